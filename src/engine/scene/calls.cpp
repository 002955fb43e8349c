/*
 * Runs the calls wired up in a scene by looking up each action by name in its target's
 * description. Calls::operator() settles the target and the argument, then CallAction describes
 * the target afresh, finds the action and fills its argument from text or a reference. Each call
 * is guarded on its own, so one that throws is logged and the next still runs.
 */
#include "engine/scene/calls.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/data/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/find.h"

namespace {

Entity& TargetOf(const Calls::Call& call) {
    if (!call.type) return *call.target;
    for (Component* component : ComponentIndex::Of<Component>().All()) {
        // A derived class matches too, and the first match in the index's order wins.
        if (component->GetType().Is(*call.type)) return *component;
    }
    throw std::runtime_error(fmt::format("there is no {} to call {} on", call.type->name, call.action));
}

}  // namespace

void Calls::operator()(std::string_view value) const {
    // Walks a copy, since an action may change this very list.
    for (const Call& call : std::vector(list)) {
        if (!call.type && !call.target) continue;
        RunGuarded(call.target.Get(), [&] {
            CallAction(TargetOf(call), call.action, call.argument.empty() ? value : call.argument,
                       call.referenceArgument);
        });
    }
}

Description DescribeEntity(Entity& entity) {
    Description description;
    if (auto* component = dynamic_cast<Component*>(&entity)) {
        component->Describe(description);
    } else {
        static_cast<Object&>(entity).Describe(description);
    }
    return description;
}

void CallAction(Entity& target, std::string_view name, std::string_view argument, Ref<Entity> reference) {
    const Description description = DescribeEntity(target);
    const Action* action = description.FindAction(name);
    if (!action) throw std::invalid_argument(fmt::format("{} has no action {}", target.Path(), name));
    // An empty text leaves the argument as invoke set it up, while a Ref is written in any case.
    action->invoke(target, [&](void* value) {
        if (action->argument->kind == ValueType::Kind::Ref) {
            *static_cast<EntityId*>(value) = reference.Id();
        } else if (action->argument->kind == ValueType::Kind::Shared && !argument.empty()) {
            Assets::ReadYaml(*action->argument, value, argument);
        } else if (!argument.empty()) {
            ValueFromText(*action->argument, value, argument);
        }
    });
}
