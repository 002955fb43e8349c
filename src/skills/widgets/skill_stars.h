// The stars by which cards and rows show a skill's rank.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Image;

// `rows` are the normal row and the evolved one. Shows one of them.
void ShowStarRow(const std::vector<Ref<Object>>& rows, bool evolved);
void HideStarRows(const std::vector<Ref<Object>>& rows);
void FillStars(const std::vector<Ref<Image>>& stars, int count, Sprite filled, Sprite empty);
