// Turns `use`, `with`, `repeat` and `each` into plain objects. Internal to the loading of assets.
#pragma once

#include <vector>

#include "engine/data/node.h"

// The object with its template merged in. Its children are left as written.
Node ExpandObject(Node object);
// The objects that a list stands for, repeats written out and removed ones left out.
std::vector<Node> ExpandRepeats(Node list);
