// Finds what a scene file means by a reference or a call. Internal to the loading of assets.
#pragma once

#include <vector>

#include "engine/data/node.h"
#include "engine/scene/calls.h"
#include "engine/scene/object.h"

// Where a value is being read. In a table there is no holder, and only templates can be referred to.
struct ReadingPlace {
    Object* holder = nullptr;
    Object* top = nullptr;  // searches end here: the scene's root, or the template's own object
};

EntityId ResolveReference(const Node& node, const ValueType& type, ReadingPlace place);
// What "Cards/*" stands for.
std::vector<EntityId> ResolveChildren(const Node& node, const ValueType& type, ReadingPlace place);
Calls::Call ResolveCall(const Node& node, ReadingPlace place);
