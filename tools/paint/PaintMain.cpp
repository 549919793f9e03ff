// chalkdust_paint PALETTE SOURCE.pic OUT.png OUT.meta
// Paints one picture source and writes the PNG and the frame table the manifest needs.
#include <exception>
#include <iostream>
#include <sstream>

#include "tools/toolkit/OutputFile.h"
#include "tools/toolkit/Painter.h"

// Painting and the frame table are finished before the first write, so an error thrown by the
// palette or the source leaves both outputs as they were.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: chalkdust_paint PALETTE SOURCE.pic OUT.png OUT.meta\n";
        return 2;
    }
    try {
        assetgen::Palette palette = assetgen::Palette::Load(argv[1]);
        assetgen::Painter painter(palette);
        assetgen::Picture picture = painter.Paint(assetgen::SourceFile::Load(argv[2]));
        std::ostringstream meta;
        for (std::size_t i = 0; i < picture.frameNames.size(); ++i) {
            // Frames lie side by side in one row, so frame i starts at i times the width: the
            // third of several 16 by 24 frames gets "32,0,16,24". The manifest tool accepts only
            // lines of exactly three tab-separated fields, which an unnamed frame still satisfies
            // with an empty name.
            meta << "frame\t" << picture.frameNames[i] << '\t' << i * picture.frameWidth << ",0,"
                 << picture.frameWidth << ',' << picture.frameHeight << '\n';
        }
        for (const auto& [key, value] : picture.attributes)
            meta << "attr\t" << key << '\t' << value << '\n';
        assetgen::OutputFile::WritePng(argv[3], picture.canvas);
        assetgen::OutputFile::WriteText(argv[4], meta.str());
    } catch (const std::exception& error) {
        std::cerr << "chalkdust_paint: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
