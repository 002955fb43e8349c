// Builds objects from YAML, without running any of their steps. Internal to the loading of assets.
#pragma once

#include "engine/data/node.h"
#include "engine/scene/object.h"

void ReadScene(const Node& objects, Object& root);
// Built once. `asker` gets the blame when there is no such template.
Object& ReadTemplate(std::string_view name, const Node& asker);
// The same for an object that is written where it is referred to.
Object& ReadDormantObject(const Node& object);
