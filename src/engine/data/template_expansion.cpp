/*
 * Rewrites object nodes before objects are made from them. Expanding an object copies the template
 * it uses, fills in the parameters, expands the template's own `use` in the same way and lays the
 * object's own fields on top. Expanding a list writes out its repeats and then drops the removed
 * entries. Children meet in between: a change with the name of an inherited child is merged into
 * it, and others are appended.
 */
#include "engine/data/template_expansion.h"

#include <algorithm>

#include "engine/data/asset_files.h"
#include "engine/data/describe.h"

namespace {

constexpr int kDeepestUse = 32;

std::string NameOf(const Node& object) {
    const Node* name = object.Find("name");
    return name ? name->AsText() : "";
}

// Both keys are taken out, so the copies made from the object do not repeat again. `repeat` wins
// over `each`, and a negative count gives no rows.
std::vector<Node> RowsOf(Node& object) {
    Node each = object.Take("each");
    const Node repeat = object.Take("repeat");
    if (repeat.IsNull()) return std::move(each.items);
    int count = 0;
    try {
        ValueFromText(TypeOf<int>(), &count, repeat.AsText());
    } catch (const std::invalid_argument& error) {
        repeat.Fail(error.what());
    }
    return std::vector<Node>(std::max(count, 0));
}

void AppendRepeats(Node object, std::vector<Node>& objects) {
    if (!object.IsMap()) object.Fail("an object was expected");
    if (!object.Find("each") && !object.Find("repeat")) return objects.push_back(std::move(object));
    int index = 0;
    for (Node& row : RowsOf(object)) {
        // `i` counts from 0 and `n` from 1: `repeat: 3` gives i = 0, 1, 2 and n = 1, 2, 3.
        row.Set("i", Node::OfText(std::to_string(index)));
        row.Set("n", Node::OfText(std::to_string(++index)));
        objects.push_back(object);
        objects.back().Substitute(row);
    }
}

std::vector<Node> WriteOutRepeats(Node list) {
    if (!list.IsList() && !list.IsNull()) list.Fail("a list of objects was expected");
    std::vector<Node> objects;
    for (Node& object : list.items) AppendRepeats(std::move(object), objects);
    return objects;
}

void OverrideObject(Node& base, Node changes);

void OverrideChildren(Node& base, Node changes) {
    std::vector<Node> children = WriteOutRepeats(base.Take("children"));
    const std::size_t inherited = children.size();
    for (Node& change : WriteOutRepeats(std::move(changes))) {
        // Found anew in each round, since push_back may move the children. The search stops at the
        // inherited ones, so two new children with the same name stay separate.
        const auto last = children.begin() + inherited;
        const auto same = std::ranges::find(children.begin(), last, NameOf(change), NameOf);
        if (same != last && !NameOf(change).empty()) {
            OverrideObject(*same, std::move(change));
        } else {
            children.push_back(std::move(change));
        }
    }
    base.Set("children", {.kind = Node::Kind::List, .items = std::move(children)});
}

void OverrideObject(Node& base, Node changes) {
    // Children are held back from Override because they are merged by name, not replaced as a
    // whole.
    Node children = changes.Take("children");
    base.Override(std::move(changes));
    if (!children.IsNull()) OverrideChildren(base, std::move(children));
}

Node Expand(Node object, int depth) {
    const Node use = object.Take("use");
    const Node with = object.Take("with");
    if (use.IsNull()) {
        if (!with.IsNull()) with.Fail("`with` needs a `use`");
        return object;
    }
    if (depth > kDeepestUse) use.Fail("this template uses itself");
    const Node* found = AssetFiles::Find("templates", use.AsText());
    if (!found || !found->IsMap()) use.Fail("there is no template " + use.AsText());

    Node base = *found;
    Node parameters = base.Take("params");
    for (const Node& given : with.items) {
        if (!parameters.Find(given.key)) given.Fail(use.text + " has no parameter " + given.key);
        parameters.Set(given.key, given);
    }
    // Parameters go in before the expansion below, so they can also fill the template's own `use`
    // and `with`.
    base.Substitute(parameters);
    // "ui/Button" gives the name "Button". It is set before the nested expansion, so it wins over
    // the name of a deeper template, while the object's own name still wins over it.
    if (!base.Find("name")) base.Set("name", Node::OfText(use.text.substr(use.text.rfind('/') + 1)));
    base = Expand(std::move(base), depth + 1);
    OverrideObject(base, std::move(object));
    return base;
}

}  // namespace

Node ExpandObject(Node object) { return Expand(std::move(object), 0); }

std::vector<Node> ExpandRepeats(Node list) {
    std::vector<Node> objects = WriteOutRepeats(std::move(list));
    std::vector<Node> kept;
    for (Node& object : objects) {
        // Checked after merging, so a change with `remove: true` can also drop a child that came
        // from a template.
        if (object.Take("remove").text != "true") kept.push_back(std::move(object));
    }
    return kept;
}
