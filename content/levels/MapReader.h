#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/GridLine.h"
#include "content/levels/LegendEntry.h"
#include "content/levels/LevelGeometry.h"
#include "content/levels/LineTokens.h"
#include "content/levels/MapReadResult.h"

namespace game {

// Reads a school map (format in docs/school.md):
//
//   origin <x> <z>              world position of the grid's south-west corner
//   legend ... end              one "<symbol> <kind> <room name>" per line
//   grid ... end                the drawing, taken verbatim
//   objects ... end             one "<kind> <name> <x> <y> <z> [key=value ...]" per line
//
// '#' starts a comment outside the grid. Any text is safe to read: bad input gives errors
// with file, line and column, never a crash.
class MapReader {
public:
    static MapReadResult ReadText(std::string_view text, std::string fileName);
    static MapReadResult ReadFile(const std::filesystem::path& path);

private:
    enum class Section { Top, Legend, Grid, Objects };

    MapReader(std::string fileName);

    MapReadResult Run(std::string_view text);
    void ReadLine(std::string_view line, int number);
    void ReadTopLine(const LineTokens& tokens, int number);
    void ReadOrigin(const LineTokens& tokens, int number);
    void ReadLegendLine(const LineTokens& tokens, int number);
    void ReadObjectLine(const LineTokens& tokens, int number);
    void CheckNames();
    void CheckPlacement(const LevelGeometry& geometry);
    void CheckPoint(const PlacedObject& object, glm::vec2 point, std::string_view what,
                    bool clearOfWalls, const LevelGeometry& geometry);
    void Fail(SourcePos pos, std::string message);

    LevelMap map_;
    Section section_ = Section::Top;
    int sectionLine_ = 0;
    int gridLine_ = 0;
    bool originSeen_ = false;
    bool gridSeen_ = false;
    std::vector<LegendEntry> legend_;
    std::vector<GridLine> grid_;
    std::vector<MapError> errors_;
};

}  // namespace game
