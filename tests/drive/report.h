// What the driver prints about the game as it stands.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

void PrintScenes();
void PrintTexts();
void PrintButtons();

// As a script would write it.
std::string Quoted(std::string_view text);
// Scripts measure from the upper left, as in a picture, and the engine from the lower left. This goes either way.
Vec2 FlipY(Vec2 point);
