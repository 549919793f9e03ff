// chalkdust_manifest ENTRIES OUT_MANIFEST
// Joins the entry list written at configure time with the frame tables and attributes that
// the generators wrote, into the one manifest the game reads.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/toolkit/OutputFile.h"

namespace {

// Keeps empty fields, so the number of fields is one more than the number of tabs: two tabs in a
// row yield an empty string between them, and an empty line yields one empty field. The callers
// depend on this when they check field counts.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (true) {
        std::size_t tab = line.find('\t', from);
        fields.push_back(
            line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return fields;
        from = tab + 1;
    }
}

// Frames keep the order of the file, while attributes are sorted by key and hold one value per
// key.
struct Meta {
    std::vector<std::pair<std::string, std::string>> frames;  // name, rect
    std::map<std::string, std::string> attributes;
};

// Takes only three-field lines tagged "frame" or "attr" and passes over the rest. A repeated
// attribute keeps its last value.
Meta ReadMeta(const std::string& path) {
    Meta meta;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f = SplitTabs(line);
        if (f.size() == 3 && f[0] == "frame") meta.frames.emplace_back(f[1], f[2]);
        if (f.size() == 3 && f[0] == "attr") meta.attributes[f[1]] = f[2];
    }
    return meta;
}

// try_emplace adds a value only where the key is absent, so this has to run after all explicit
// attributes are in place.
void Defaults(const std::string& kind, std::map<std::string, std::string>& attributes) {
    if (kind == "sprite") {
        attributes.try_emplace("pivot", "0.5,0.5");
        attributes.try_emplace("ppu", "16");
    } else if (kind == "texture") {
        attributes.try_emplace("tiling", "0.1,0.1");
    } else if (kind == "sky") {
        attributes.try_emplace("unlit", "1");
    }
}

// Puts the rect first and the attributes after it in key order, such as "rect=0,0,16,16
// pivot=0.5,0.5 ppu=16". The fixed order gives identical text for identical input, and "-" keeps
// the column from being empty.
std::string Params(const std::map<std::string, std::string>& attributes, const std::string& rect) {
    std::string out = rect.empty() ? "" : "rect=" + rect;
    for (const auto& [key, value] : attributes) {
        if (!out.empty()) out += ' ';
        out += key + "=" + value;
    }
    return out.empty() ? "-" : out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: chalkdust_manifest ENTRIES OUT_MANIFEST\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "chalkdust_manifest: cannot open " << argv[1] << '\n';
        return 1;
    }
    // The manifest is built in memory and written at the end, so a malformed entry returns before
    // the output file is touched.
    std::ostringstream out;
    out << "# Chalkdust assets. Generated; edit the sources in content/assets.\n"
        << "# id\tkind\tfile\tsource\tparams\tcaption\n";
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so that messages give the true line of the entry
        // list.
        ++number;
        if (line.empty()) continue;
        std::vector<std::string> f = SplitTabs(line);
        // The fields are kind, id, file, source, meta path, caption and extra attributes; "-"
        // marks an absent meta path or absent extras.
        if (f.size() != 7) {
            std::cerr << argv[1] << ':' << number << ": expected 7 fields\n";
            return 1;
        }
        const std::string &kind = f[0], &id = f[1], &file = f[2], &source = f[3];
        Meta meta = f[4] == "-" ? Meta{} : ReadMeta(f[4]);
        // Applied after the meta file, so these values win over the generator's. Pairs are split
        // at white space, which means a value cannot contain a space, and at the first '=', so
        // "a=b=c" sets a to "b=c".
        if (f[6] != "-") {
            std::istringstream extra(f[6]);
            std::string pair;
            while (extra >> pair) {
                std::size_t eq = pair.find('=');
                if (eq != std::string::npos)
                    meta.attributes[pair.substr(0, eq)] = pair.substr(eq + 1);
            }
        }
        bool framed = kind == "sprite" || kind == "picture";
        Defaults(kind, meta.attributes);
        // Several frames become one entry each, sharing file, attributes and caption: id "door"
        // with frames "open" and "shut" gives "door_open" and "door_shut". A single frame keeps
        // the plain id and contributes only its rect.
        if (framed && meta.frames.size() > 1) {
            for (const auto& [name, rect] : meta.frames) {
                out << id << '_' << name << '\t' << kind << '\t' << file << '\t' << source << '\t'
                    << Params(meta.attributes, rect) << '\t' << f[5] << '\n';
            }
        } else {
            std::string rect = framed && !meta.frames.empty() ? meta.frames[0].second : "";
            out << id << '\t' << kind << '\t' << file << '\t' << source << '\t'
                << Params(meta.attributes, rect) << '\t' << f[5] << '\n';
        }
    }
    try {
        assetgen::OutputFile::WriteText(argv[2], out.str());
    } catch (const std::exception& error) {
        std::cerr << "chalkdust_manifest: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
