#pragma once

#include "engine/data/node.h"
#include "engine/scene/object.h"

// An object's `rect`, as docs/assets.md describes it.
UiRect ReadRect(const Node& node);
