#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ManifestEntry.h"

namespace engine {

/// The asset manifest: one line per asset, six tab-separated fields
///     id  kind  file  source  params  caption
/// where params is "-" or space-separated key=value words and caption is "-" or free text.
/// '#' lines and blank lines are skipped. A malformed line is left out and reported as
/// "name:line: why"; the rest still loads.
class Manifest {
public:
    static Manifest Parse(std::string_view text, const std::string& sourceName);

    const ManifestEntry* Find(const std::string& id) const;
    const std::vector<ManifestEntry>& entries() const { return entries_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    bool ParseLine(std::string_view line, int number, const std::string& sourceName);
    void Reject(const std::string& sourceName, int number, const std::string& why);

    std::vector<ManifestEntry> entries_;
    std::map<std::string, std::size_t> index_;
    std::vector<std::string> errors_;
};

}  // namespace engine
