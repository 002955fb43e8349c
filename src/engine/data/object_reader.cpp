/*
 * Builds objects and components from nodes in two stages: first every object with its components,
 * then the components' fields. Tree holds the state of both, a stack of objects still to build and
 * a list of components with their unread fields, so the work can stop after any step and go on
 * later. SceneReader spreads it over calls, while ReadScene and the dormant objects run it to the
 * end at once. Dormant objects are kept in one map and reused while they are alive.
 */
#include "engine/data/object_reader.h"

#include <cctype>
#include <limits>

#include "engine/base/game_static.h"
#include "engine/data/rect_reader.h"
#include "engine/data/template_expansion.h"
#include "engine/data/value_reader.h"
#include "engine/physics/layers.h"
#include "engine/scene/lifecycle.h"

namespace {

// By a template's name, or by the contents of an object that is written in place.
GameStatic<std::map<std::string, Ref<Object>>> dormantObjects;

}  // namespace

// Makes the whole tree first and sets the fields afterwards, so that a reference may point forwards. Objects are made
// depth first, each before its children, as a recursive reading would make them.
class SceneReader::Tree {
public:
    explicit Tree(Object& top) : top(&top) {}

    void Push(Node written, Object& parent) { toBuild.push_back({std::move(written), &parent}); }

    void PushAll(Node list, Object& parent) {
        std::vector<Node> objects = ExpandRepeats(std::move(list));
        // Pushed backwards because the stack is taken from its end: for A, B the order is B, A, so
        // A is built first, then A's children, then B.
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) Push(std::move(*object), parent);
    }

    // Each takes one from `work`, and stops when it is spent; true when nothing is left to do.
    bool BuildObjects(int& work) {
        for (; !toBuild.empty() && work > 0; --work) {
            Written written = std::move(toBuild.back());
            toBuild.pop_back();
            Object& object = Build(std::move(written.object), *written.parent);
            // The stack begins with the outermost object, which BuildOnce needs back.
            if (!firstBuilt) firstBuilt = &object;
        }
        return toBuild.empty();
    }

    bool SetFields(int& work) {
        // The position is a member, so a later call goes on with the next component.
        for (; fieldsSet < components.size() && work > 0; ++fieldsSet, --work) {
            const auto& [component, fields] = components[fieldsSet];
            ReadFields(DescribeEntity(*component), component->GetType().name, fields,
                       {component->object.Get(), top.Get()});
        }
        return fieldsSet == components.size();
    }

    Ref<Object> FirstBuilt() const { return firstBuilt; }
    void SetTop(Object& object) { top = &object; }

private:
    struct Written {
        Node object;
        Ref<Object> parent;
    };

    Object& Build(Node written, Object& parent) {
        Node node = ExpandObject(std::move(written));
        // Name and children are taken out, so the loop below meets only components and properties.
        Object& object = Lifecycle::NewObject(node.Take("name").AsText(), parent);
        Node children = node.Take("children");
        for (Node& item : node.items) {
            // A capital marks a component, and one without any fields is still added. A property
            // left null is skipped and keeps its default.
            if (!item.key.empty() && std::isupper(static_cast<unsigned char>(item.key.front()))) {
                AddComponent(std::move(item), object);
            } else if (!item.IsNull()) {
                SetProperty(item, object);
            }
        }
        // Children are only queued, not built here, so the work can stop between a parent and its
        // children.
        PushAll(std::move(children), object);
        return object;
    }

    void AddComponent(Node fields, Object& object) {
        // Lets a text in place of the fields leave out a component, such as one that came from a
        // template.
        if (fields.text == "remove") return;
        // Only the part before the first space names the type, so "Sound 2" is a second Sound
        // under a key of its own.
        const ComponentType* type = ComponentType::Find(fields.key.substr(0, fields.key.find(' ')));
        if (!type || !type->create) fields.Fail("there is no component " + fields.key);
        Component& component = Lifecycle::NewComponent(object, *type);
        // Taken out of the fields, which would otherwise pass it on to ReadFields.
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
            // Two numbers leave the depth unscaled: [2, 3] gives (2, 3, 1).
            return object.SetScale(item.items.size() == 2 ? Vec3(scale.XY(), 1) : scale);
        }
        if (item.key != "layer") item.Fail("an object has no " + item.key);
        object.SetLayer(ReadAs<LayerId>(item).number);
    }

    Ref<Object> top;
    std::vector<Written> toBuild;  // the next one last
    Ref<Object> firstBuilt;
    std::vector<std::pair<Ref<Component>, Node>> components;
    std::size_t fieldsSet = 0;
};

namespace {

// File and line are left out, so objects written alike in different places share one dormant
// object.
std::string Contents(const Node& node) {
    std::string text = node.key + ":" + node.text + "(";
    for (const Node& item : node.items) text += Contents(item);
    return text + ")";
}

// Listed before its fields are set, so that a template may refer to itself.
Object& BuildOnce(const std::string& key, const Node& written) {
    // References into a map stay valid when entries are added, so building other dormant objects
    // meanwhile does not disturb this one.
    Ref<Object>& built = (*dormantObjects)[key];
    if (built.IsAlive()) return *built;
    SceneReader::Tree tree(Lifecycle::DormantRoot());
    tree.Push(written, Lifecycle::DormantRoot());
    int work = std::numeric_limits<int>::max();
    tree.BuildObjects(work);
    Object& object = *tree.FirstBuilt();
    built = &object;
    // The tree was made under the dormant root; from here the fields are read with the new object
    // as their top.
    tree.SetTop(object);
    try {
        work = std::numeric_limits<int>::max();
        tree.SetFields(work);
    } catch (...) {
        // The object is already listed, so one whose fields fail is destroyed before the error
        // goes on.
        object.Destroy();
        throw;
    }
    return object;
}

}  // namespace

void ReadScene(const Node& objects, Object& root) {
    int work = std::numeric_limits<int>::max();
    SceneReader(objects, root).Advance(work);
}

SceneReader::SceneReader(const Node& objects, Object& root) : tree(std::make_unique<Tree>(root)) {
    tree->PushAll(objects, root);
}

// Defined here, where Tree is complete, as the unique_ptr needs for deleting it.
SceneReader::SceneReader(SceneReader&&) noexcept = default;
SceneReader& SceneReader::operator=(SceneReader&&) noexcept = default;
SceneReader::~SceneReader() = default;

// No field is set before the last object is built. With work = 5, three objects and four
// components, the first call builds all three and sets two components; the next sets the other two
// and returns true.
bool SceneReader::Advance(int& work) { return tree->BuildObjects(work) && tree->SetFields(work); }

Object& ReadTemplate(std::string_view name, const Node& asker) {
    Node object;
    // Carries the asker's file and line, so that a failure points to where the template was asked
    // for.
    object.Set("use", {.kind = Node::Kind::Text, .text = std::string(name), .file = asker.file, .line = asker.line});
    return BuildOnce(std::string(name), object);
}

Object& ReadDormantObject(const Node& object) { return BuildOnce(Contents(object), object); }
