// chalkdust_synth sound|song SOURCE OUT.wav OUT.meta
// chalkdust_synth placeholder MILLISECONDS OUT.wav OUT.meta
// Renders a sound effect or a song to 16-bit mono WAV, or the beep that stands in for a voice.
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/toolkit/OutputFile.h"
#include "tools/toolkit/SongScript.h"
#include "tools/toolkit/SoundScript.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: chalkdust_synth sound|song|placeholder SOURCE OUT.wav OUT.meta\n";
        return 2;
    }
    try {
        std::string mode = argv[1];
        assetgen::Sound sound;
        if (mode == "sound") {
            sound = assetgen::SoundScript::Render(assetgen::SourceFile::Load(argv[2]));
        } else if (mode == "song") {
            sound = assetgen::SongScript::Render(assetgen::SourceFile::Load(argv[2]));
        } else if (mode == "placeholder") {
            sound = assetgen::SoundScript::Placeholder(static_cast<float>(std::stoi(argv[2])) /
                                                       1000.0f);
        } else {
            std::cerr << "chalkdust_synth: unknown mode '" << mode << "'\n";
            return 2;
        }
        std::ostringstream meta;
        for (const auto& [key, value] : sound.attributes)
            meta << "attr\t" << key << '\t' << value << '\n';
        assetgen::OutputFile::WriteWav(argv[3], sound.samples, sound.sampleRate);
        assetgen::OutputFile::WriteText(argv[4], meta.str());
    } catch (const std::exception& error) {
        std::cerr << "chalkdust_synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
