// A character's figure on a screen: an Image with an Animator, whose only children are its costume's effects.
#pragma once

#include <string_view>

class Animator;
struct CharacterInfo;
struct CostumeInfo;

void ShowCostume(Animator& figure, const CostumeInfo& costume);
// The costume that the preference names, or else the base costume.
void ShowWornCostume(Animator& figure, const CharacterInfo& character, std::string_view saveKey);
// A hop of joy.
void Celebrate(Animator& figure);
