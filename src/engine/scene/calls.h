// A list of calls that a scene file wires up, such as what a button does:
//
//     onClick: [Shop.Buy 3, Popup/Object.SetActive false]
//
// Each is "[object/]Class.Action [argument]". Without an object it goes to the nearest component of that class in
// the scene or, if the scene has none, to the first active one anywhere at the time of the call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

struct ComponentType;
struct Description;

class Calls {
public:
    struct Call {
        const ComponentType* type = nullptr;  // set only where the target is looked for at the time of the call
        Ref<Entity> target;
        std::string action;
        std::string argument;
        Ref<Entity> referenceArgument;
    };

    // `value` goes to the actions that take an argument and were given none, such as a slider's position.
    void operator()(std::string_view value = {}) const;

    std::vector<Call> list;
};

// The fields and actions of an object or component.
Description DescribeEntity(Entity& entity);

// Calls one action of an object or component by name; throws when there is none.
void CallAction(Entity& target, std::string_view action, std::string_view argument = {}, Ref<Entity> reference = {});
