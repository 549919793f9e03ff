/*
 * Reads a school map from text or a file and returns either the whole map or the reasons it was
 * rejected. Run feeds the text line by line to ReadLine, which uses the current section to pick
 * the reader for top-level, legend, grid or object lines. Grid lines and legend are only collected
 * at first. Once the text has been read without errors, the grid is parsed, and then names and
 * positions are checked against the rooms, doorways and walls it gave. Any error on the way means
 * no map is returned.
 */
#include "content/levels/MapReader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "content/Tuning.h"
#include "content/levels/GridParser.h"
#include "content/levels/ObjectLineParser.h"
#include "engine/core/FloatChars.h"

namespace game {

namespace {

// Fail and ReadObjectLine both stop adding at this count; the list from GridParser is taken over
// as it comes.
constexpr size_t kMaxReadErrors = 20;
// A map is a few kilobytes; anything much larger is not one.
constexpr size_t kMaxBytes = 4 * 1024 * 1024;

// The number must use up the whole text, so "12x" is refused. Infinity and NaN are refused too, as
// no position could be worked out from them.
std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = engine::FloatFromChars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Indexed by the numeric value of Section, so the words must stay in the order of its enumerators.
std::string_view SectionWord(int section) {
    constexpr std::string_view words[] = {"", "legend", "grid", "objects"};
    return words[section];
}

// %g drops trailing zeros, so the point 12.5, 3 prints as "(12.5, 3)".
std::string Point(glm::vec2 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%g, %g)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return buffer;
}

}  // namespace

// Every read gets a reader of its own, because Run moves the map and errors out and leaves the
// reader spent.
MapReadResult MapReader::ReadText(std::string_view text, std::string fileName) {
    return MapReader(std::move(fileName)).Run(text);
}

MapReadResult MapReader::ReadFile(const std::filesystem::path& path) {
    // Binary mode passes line endings through as stored; Run strips the '\r' itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Position 0, 0 because there is no place in the text to point at.
        return {std::nullopt, {MapError{path.string(), {0, 0}, "cannot open the map file"}}};
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return ReadText(contents.str(), path.string());
}

MapReader::MapReader(std::string fileName) {
    map_.fileName = std::move(fileName);
}

MapReadResult MapReader::Run(std::string_view text) {
    if (text.size() > kMaxBytes) {
        Fail({1, 1}, "the file is too large to be a map");
        return {std::nullopt, std::move(errors_)};
    }
    int number = 0;
    size_t start = 0;
    // `<=` gives text that ends in a newline one last empty line, and empty text one line instead
    // of none: "a\n" is read as "a" and "".
    while (start <= text.size()) {
        const size_t newline = text.find('\n', start);
        std::string_view line =
            text.substr(start, newline == text.npos ? text.npos : newline - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ReadLine(line, ++number);
        if (newline == text.npos) break;
        start = newline + 1;
    }
    // Still inside a block at the end of the text. The error points at the line that opened it,
    // not at the last line.
    if (section_ != Section::Top) {
        Fail({sectionLine_, 1}, "the " + std::string(SectionWord(static_cast<int>(section_))) +
                                    " block opened here is never closed with 'end'");
    }
    if (!originSeen_) Fail({1, 1}, "the map needs an 'origin <x> <z>' line");
    if (!gridSeen_) Fail({1, 1}, "the map needs a grid block");
    if (gridSeen_ && grid_.empty()) Fail({gridLine_, 1}, "the grid block holds no lines");
    // GridParser needs the origin, the legend and the grid lines, so a fault in any of them would
    // only cause misleading errors further on.
    if (!errors_.empty()) return {std::nullopt, std::move(errors_)};

    errors_ = GridParser::Parse(grid_, legend_, map_);
    if (!errors_.empty()) return {std::nullopt, std::move(errors_)};
    // Both checks need what the parser has just filled in: doorways for the names, tiles and edges
    // for the positions. Neither stops the other, so their errors are reported together.
    CheckNames();
    CheckPlacement(LevelGeometry::Build(map_));
    if (!errors_.empty()) return {std::nullopt, std::move(errors_)};
    return {std::move(map_), {}};
}

void MapReader::ReadLine(std::string_view line, int number) {
    // Grid lines bypass the word splitter because the column of each character, spaces included,
    // carries meaning.
    if (section_ == Section::Grid) {
        const auto first = line.find_first_not_of(' ');
        const auto last = line.find_last_not_of(' ');
        if (first != line.npos && line.substr(first, last - first + 1) == "end") {
            section_ = Section::Top;
            return;
        }
        // A comment may annotate a row after the drawing: '#' is no symbol of the grid.
        line = line.substr(0, line.find('#'));
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        // Leading spaces stay, since they place the tiles; the line number is kept for later error
        // positions.
        grid_.push_back(GridLine{std::string(line), number});
        return;
    }
    const LineTokens tokens = LineTokens::Split(line);
    if (tokens.unterminatedQuoteColumn) {
        Fail({number, *tokens.unterminatedQuoteColumn}, "a quote that is never closed");
        return;
    }
    // Blank and comment-only lines end here, so the readers below can count on a first word.
    if (tokens.tokens.empty()) return;
    // A quoted "end" is an ordinary word. An unquoted one outside a block falls through to
    // ReadTopLine, which reports it as unknown.
    const bool end = tokens.tokens[0].text == "end" && !tokens.tokens[0].quoted;
    if (end && section_ != Section::Top) {
        section_ = Section::Top;
        return;
    }
    switch (section_) {
        case Section::Top:
            ReadTopLine(tokens, number);
            break;
        case Section::Legend:
            ReadLegendLine(tokens, number);
            break;
        case Section::Objects:
            ReadObjectLine(tokens, number);
            break;
        // Grid lines have already returned above; this case only completes the switch.
        case Section::Grid:
            break;
    }
}

void MapReader::ReadTopLine(const LineTokens& tokens, int number) {
    const auto& word = tokens.tokens[0];
    const SourcePos pos{number, word.column};
    if (word.text == "origin") {
        ReadOrigin(tokens, number);
        return;
    }
    // Top doubles as "no block word", which the next test turns into an error.
    const Section next = word.text == "legend"    ? Section::Legend
                         : word.text == "grid"    ? Section::Grid
                         : word.text == "objects" ? Section::Objects
                                                  : Section::Top;
    if (next == Section::Top || word.quoted) {
        Fail(pos, "unknown line '" + word.text + "' (expected origin, legend, grid or objects)");
        return;
    }
    // Reported, but the block still opens; otherwise each of its lines would be read as a
    // top-level line and add an error of its own.
    if (tokens.tokens.size() > 1) {
        Fail({number, tokens.tokens[1].column}, "nothing may follow '" + word.text + "' here");
    }
    if (next == Section::Grid) {
        if (gridSeen_) Fail(pos, "a second grid block; a map has one");
        gridSeen_ = true;
        gridLine_ = number;
        // After a second grid block only the later lines remain, but the error above already
        // rejects the map.
        grid_.clear();
    }
    // Legend and objects blocks may be opened again and their entries add up. Blocks may come in
    // any order, because the checks between them wait until Run has read all the text.
    section_ = next;
    sectionLine_ = number;
}

void MapReader::ReadOrigin(const LineTokens& tokens, int number) {
    const auto& words = tokens.tokens;
    if (originSeen_) {
        Fail({number, words[0].column}, "origin is given twice");
        return;
    }
    // Set before the numbers are checked, so that a malformed origin is not also reported as
    // missing.
    originSeen_ = true;
    if (words.size() != 3) {
        Fail({number, words[0].column},
             "origin needs two numbers: the world x and z of the "
             "grid's south-west corner");
        return;
    }
    for (size_t i = 0; i < 2; ++i) {
        const auto value = ParseFloat(words[i + 1].text);
        if (!value) {
            Fail({number, words[i + 1].column}, "'" + words[i + 1].text + "' is not a number");
            return;
        }
        // The second number is the world z but is stored in origin.y: "origin 5 -20" gives x = 5
        // and z = -20.
        map_.origin[static_cast<int>(i)] = *value;
    }
}

void MapReader::ReadLegendLine(const LineTokens& tokens, int number) {
    const auto& words = tokens.tokens;
    const SourcePos pos{number, words[0].column};
    // A room name with spaces has to be quoted to count as one word, as in: A classroom "Room 7".
    if (words.size() != 3) {
        Fail(pos, "a legend line reads: <symbol> <kind> <room name>");
        return;
    }
    const std::string& symbol = words[0].text;
    // The three excluded signs draw edges and corners. The cast matters where char is signed, as
    // bytes above 127 would otherwise be negative. '#' never arrives here, since the splitter
    // takes it as a comment.
    if (symbol.size() != 1 || words[0].quoted || symbol[0] == '+' || symbol[0] == '-' ||
        symbol[0] == '|' || static_cast<unsigned char>(symbol[0]) < 33 ||
        static_cast<unsigned char>(symbol[0]) > 126) {
        Fail(pos, "a tile symbol is one printable character other than '+', '-' and '|'");
        return;
    }
    const auto kind = FloorKindFromWord(words[1].text);
    if (!kind) {
        Fail({number, words[1].column}, "unknown floor kind '" + words[1].text +
                                            "' (hall, classroom, office, faculty, room, outside)");
        return;
    }
    // Symbol and room name must each be unique. Only accepted lines are compared, as a rejected
    // one is never stored.
    for (const auto& entry : legend_) {
        if (entry.symbol == symbol[0]) {
            Fail(pos, "symbol '" + symbol + "' is defined twice (first at line " +
                          std::to_string(entry.source.line) + ")");
            return;
        }
        if (entry.name == words[2].text) {
            Fail({number, words[2].column}, "room name '" + words[2].text +
                                                "' is used twice (first at line " +
                                                std::to_string(entry.source.line) + ")");
            return;
        }
    }
    legend_.push_back(LegendEntry{symbol[0], *kind, words[2].text, pos});
}

void MapReader::ReadObjectLine(const LineTokens& tokens, int number) {
    auto parsed = ObjectLineParser::Parse(tokens, number, map_.fileName);
    if (auto* error = std::get_if<MapError>(&parsed)) {
        // The error already carries its file and position, so it is added directly, and the limit
        // that Fail applies has to be repeated here.
        if (errors_.size() < kMaxReadErrors) errors_.push_back(std::move(*error));
        return;
    }
    map_.objects.push_back(std::move(std::get<PlacedObject>(parsed)));
}

// Compares each object with those before it, so the error falls on the later one and names the
// earlier line. Only two pickups may share a name; a pickup and an object of another kind may not.
void MapReader::CheckNames() {
    for (size_t i = 0; i < map_.objects.size(); ++i) {
        const auto& object = map_.objects[i];
        for (size_t j = 0; j < i; ++j) {
            // The pickup rule knows an item by its pickup's name: several pickups share it.
            const bool pickups =
                object.kind == ObjectKind::Pickup && map_.objects[j].kind == ObjectKind::Pickup;
            if (map_.objects[j].name == object.name && !pickups) {
                Fail(object.source, "'" + object.name + "' is placed twice (first at line " +
                                        std::to_string(map_.objects[j].source.line) + ")");
                // One report per object is enough, even if its name occurs several times before.
                break;
            }
        }
        // Objects and doorways share one set of names, so this has to run after the grid has
        // produced the doorways.
        if (const Doorway* doorway = map_.FindDoorway(object.name)) {
            Fail(object.source, "'" + object.name + "' is already the doorway drawn at line " +
                                    std::to_string(doorway->source.line) + ", column " +
                                    std::to_string(doorway->source.column));
        }
    }
}

void MapReader::CheckPlacement(const LevelGeometry& geometry) {
    for (const auto& object : map_.objects) {
        const glm::vec2 at(object.position.x, object.position.z);
        // A volume only needs its position to be on a floor tile and may reach up to or across
        // walls; other objects, and the extra points below, must also keep clear of them.
        CheckPoint(object, at, "", !IsVolume(object.kind), geometry);
        if (object.paper)
            CheckPoint(object, {object.paper->x, object.paper->z}, "paper", true, geometry);
        if (object.meet)
            CheckPoint(object, {object.meet->x, object.meet->z}, "meet", true, geometry);
        if (object.flee)
            CheckPoint(object, {object.flee->x, object.flee->z}, "flee", true, geometry);
    }
}

void MapReader::CheckPoint(const PlacedObject& object, glm::vec2 point, std::string_view what,
                           bool clearOfWalls, const LevelGeometry& geometry) {
    // The subject reads 'name' for the object itself and, for example, 'name' (its flee point) for
    // an extra point.
    const std::string subject =
        "'" + object.name + "'" + (what.empty() ? "" : " (its " + std::string(what) + " point)");
    // Off the floor the wall distance says nothing more, so a point gets at most one error.
    if (map_.RoomAtPoint(point) < 0) {
        Fail(object.source, subject + " at " + Point(point) + " is outside every floor tile");
        return;
    }
    // A character starts as an agent of its radius; everything else is a small thing.
    const bool agent = object.kind == ObjectKind::Start && what.empty();
    // Only the start position itself needs room for a whole agent; the extra points of a start use
    // the small clearance.
    const float clearance = agent ? tuning::agents::radius : tuning::level::objectClearance;
    // Walls are lines without thickness here, so this is the distance to the line itself. A point
    // at exactly the clearance passes.
    if (clearOfWalls && geometry.DistanceToWall(point) < clearance) {
        char distance[32];
        std::snprintf(distance, sizeof distance, "%g", static_cast<double>(clearance));
        Fail(object.source, subject + " at " + Point(point) + " is inside a wall (closer than " +
                                distance + " to it)");
    }
}

void MapReader::Fail(SourcePos pos, std::string message) {
    // Errors past the limit are dropped silently while reading goes on, so the first ones found
    // are those kept.
    if (errors_.size() >= kMaxReadErrors) return;
    errors_.push_back(MapError{map_.fileName, pos, std::move(message)});
}

}  // namespace game
