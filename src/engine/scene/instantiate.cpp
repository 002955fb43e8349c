// Deep copies of objects.
#include <unordered_map>

#include "engine/scene/calls.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

namespace {

// Works in two passes. The tree is copied first, with references still pointing at the originals;
// then they are remapped, since a field may refer to something copied later than itself.
class Copier {
public:
    Object& Copy(Object& original, Object& parent) {
        Object& copy = CopyTree(original, parent);
        copy.SetName(original.Name() + "(Clone)");
        for (const Field& field : copiedFields) Remap(*field.type, field.value);
        return copy;
    }

private:
    Object& CopyTree(Object& original, Object& parent) {
        // Taken before the copy exists, because the parent may be the original itself, which would
        // then list its own copy as a child.
        const std::vector<Ref<Object>> children = original.Children();
        Object& copy = Lifecycle::NewObject(original.Name(), parent);
        // The first copy has the lowest serial of all copies. Say original 5 has child 8, and the
        // copy, 20, is put under 8: the walk through 8 meets 20, finds it not below 20 and skips
        // it, so the recursion ends.
        firstSerial = std::min(firstSerial, copy.Serial());
        copies[&original] = copy.Id();
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        Lifecycle::Preset(copy, original.IsActiveSelf());
        Lifecycle::CopyPlace(original, copy);
        for (const auto& component : original.Components()) {
            if (!component->IsDestroyed()) CopyComponent(*component, copy);
        }
        for (Ref<Object> child : children) {
            // The copy may have been put inside the original.
            if (child->Serial() < firstSerial) CopyTree(*child, copy);
        }
        return copy;
    }

    void CopyComponent(Component& original, Object& holder) {
        Component& copy = Lifecycle::NewComponent(holder, original.GetType());
        copies[&original] = copy.Id();
        Lifecycle::Preset(copy, original.IsEnabled());
        Description from, to;
        original.Describe(from);
        copy.Describe(to);
        // Fields are paired by position, so Describe must list the same ones in the same order for
        // both components.
        for (std::size_t i = 0; i < from.fields.size(); ++i) {
            to.fields[i].type->assign(to.fields[i].value, from.fields[i].value);
        }
        copiedFields.insert(copiedFields.end(), to.fields.begin(), to.fields.end());
    }

    // A Shared record belongs to no one tree, so what it refers to stays.
    void Remap(const ValueType& type, void* value) {
        switch (type.kind) {
            case ValueType::Kind::Ref: return Remap(*static_cast<EntityId*>(value));
            case ValueType::Kind::Calls: return Remap(*static_cast<Calls*>(value));
            case ValueType::Kind::Record:
                for (const Field& field : DescribeRecord(type, value).fields) Remap(*field.type, field.value);
                return;
            case ValueType::Kind::List:
            case ValueType::Kind::Map:
                return type.forEach(value, [&](void*, void* item) { Remap(type.element(), item); });
            default: return;
        }
    }

    void Remap(Calls& calls) {
        for (Calls::Call& call : calls.list) {
            call.target = Ref<Entity>(CopyOf(call.target.Id()));
            call.referenceArgument = Ref<Entity>(CopyOf(call.referenceArgument.Id()));
        }
    }

    void Remap(EntityId& id) { id = CopyOf(id); }

    // An id without an entry in the map comes back unchanged, so a reference to something outside
    // the copied tree keeps its target.
    EntityId CopyOf(EntityId id) const {
        const auto entry = copies.find(id.Find());
        return entry == copies.end() ? id : entry->second;
    }

    std::unordered_map<const Entity*, EntityId> copies;
    std::vector<Field> copiedFields;
    std::uint64_t firstSerial = UINT64_MAX;
};

Object& CopyUnder(Ref<Object> original, Ref<Object> parent) {
    return Copier().Copy(*original, parent ? *parent : SceneStack::DefaultRoot());
}

}  // namespace

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
    Object& copy = CopyUnder(original, parent);
    // The create and enable steps wait until here, when all fields are filled and remapped.
    Lifecycle::Refresh(copy);
    return &copy;
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, float rotation, Ref<Object> parent) {
    Object& copy = CopyUnder(original, parent);
    // The place is set before Refresh, so OnCreate and OnEnable already see it.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    Lifecycle::Refresh(copy);
    return &copy;
}
