#include "engine/data/object_reader.h"

#include <cctype>

#include "engine/base/game_static.h"
#include "engine/data/rect_reader.h"
#include "engine/data/template_expansion.h"
#include "engine/data/value_reader.h"
#include "engine/physics/layers.h"
#include "engine/scene/lifecycle.h"

namespace {

// By a template's name, or by the contents of an object that is written in place.
GameStatic<std::map<std::string, Ref<Object>>> dormantObjects;

// Makes the whole tree first and sets the fields afterwards, so that a reference may point forwards.
class TreeBuilder {
public:
    Object& Add(Node written, Object& parent) {
        Node node = ExpandObject(std::move(written));
        Object& object = Lifecycle::NewObject(node.Take("name").AsText(), parent);
        Node children = node.Take("children");
        for (Node& item : node.items) {
            if (!item.key.empty() && std::isupper(static_cast<unsigned char>(item.key.front()))) {
                AddComponent(std::move(item), object);
            } else if (!item.IsNull()) {
                SetProperty(item, object);
            }
        }
        AddAll(std::move(children), object);
        return object;
    }

    void AddAll(Node list, Object& parent) {
        for (Node& object : ExpandRepeats(std::move(list))) Add(std::move(object), parent);
    }

    void SetFields(Object& top) {
        for (const auto& [component, fields] : components) {
            ReadFields(DescribeEntity(*component), component->GetType().name, fields, {component->object.Get(), &top});
        }
    }

private:
    void AddComponent(Node fields, Object& object) {
        if (fields.text == "remove") return;
        const ComponentType* type = ComponentType::Find(fields.key.substr(0, fields.key.find(' ')));
        if (!type || !type->create) fields.Fail("there is no component " + fields.key);
        Component& component = Lifecycle::NewComponent(object, *type);
        if (const Node enabled = fields.Take("enabled"); !enabled.IsNull()) {
            Lifecycle::Preset(component, ReadAs<bool>(enabled));
        }
        components.emplace_back(&component, std::move(fields));
    }

    static void SetProperty(const Node& item, Object& object) {
        if (item.key == "active") return Lifecycle::Preset(object, ReadAs<bool>(item));
        if (item.key == "tag") return object.SetTag(item.AsText());
        if (item.key == "at") return object.SetLocalPosition(ReadAs<Vec3>(item));
        if (item.key == "rotation") return object.SetLocalRotation(ReadAs<float>(item));
        if (item.key == "rect") return object.SetRect(ReadRect(item));
        if (item.key == "scale") {
            const Vec3 scale = ReadAs<Vec3>(item);
            return object.SetScale(item.items.size() == 2 ? Vec3(scale.XY(), 1) : scale);
        }
        if (item.key != "layer") item.Fail("an object has no " + item.key);
        object.SetLayer(ReadAs<LayerId>(item).number);
    }

    std::vector<std::pair<Component*, Node>> components;
};

std::string Contents(const Node& node) {
    std::string text = node.key + ":" + node.text + "(";
    for (const Node& item : node.items) text += Contents(item);
    return text + ")";
}

// Listed before its fields are set, so that a template may refer to itself.
Object& BuildOnce(const std::string& key, const Node& written) {
    Ref<Object>& built = (*dormantObjects)[key];
    if (built.IsAlive()) return *built;
    TreeBuilder builder;
    Object& object = builder.Add(written, Lifecycle::DormantRoot());
    built = &object;
    try {
        builder.SetFields(object);
    } catch (...) {
        object.Destroy();
        throw;
    }
    return object;
}

}  // namespace

void ReadScene(const Node& objects, Object& root) {
    TreeBuilder builder;
    builder.AddAll(objects, root);
    builder.SetFields(root);
}

Object& ReadTemplate(std::string_view name, const Node& asker) {
    Node object;
    object.Set("use", {.kind = Node::Kind::Text, .text = std::string(name), .file = asker.file, .line = asker.line});
    return BuildOnce(std::string(name), object);
}

Object& ReadDormantObject(const Node& object) { return BuildOnce(Contents(object), object); }
