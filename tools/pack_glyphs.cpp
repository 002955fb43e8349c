// wildmarch-glyphs OUTPUT draws the masters of the game's glyphs once, at build time, into the pack that the game reads
// at launch in place of drawing them again.
#include <cstdio>
#include <exception>

#include "engine/render/font.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wildmarch-glyphs OUTPUT\n");
        return 2;
    }
    try {
        Font::PackMasters(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wildmarch-glyphs: %s\n", error.what());
        return 1;
    }
}
