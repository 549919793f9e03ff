#pragma once

#include <stdexcept>
#include <string>

namespace assetgen {

/// A fault in an asset source, located by file and line so the author can fix it.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace assetgen
