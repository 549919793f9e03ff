#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

/// A rendered sound and its manifest attributes (for example loop=1).
struct Sound {
    int sampleRate = 22050;
    std::vector<float> samples;
    std::map<std::string, std::string> attributes;
};

}  // namespace assetgen
