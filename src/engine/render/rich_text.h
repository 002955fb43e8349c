// Reads UTF-8 with the tags of text_layout.h into letters that have a style and no place yet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"

struct RichText {
    RichText(std::string_view text, float size, bool readTags);

    std::vector<TextLayout::Letter> letters;
    std::vector<std::string> links;
    std::string plain;
};
