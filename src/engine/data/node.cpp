/*
 * Turns YAML text into a tree of Node values, and edits such trees by key. Parse loads the text
 * with yaml-cpp and converts it recursively, giving each node its file and line so that Fail can
 * point to the place. Override and Substitute then merge trees and fill in parameters, both
 * relying on Find, which sees entries of maps only. Mistakes end as an AssetError that begins with
 * file and line.
 */
#include "engine/data/node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>

#include "engine/data/assets.h"

namespace {

Node Convert(const YAML::Node& yaml, std::string_view file) {
    // yaml-cpp counts lines from 0, messages from 1.
    Node node{.file = file, .line = yaml.Mark().line + 1};
    if (yaml.IsScalar()) {
        node.kind = Node::Kind::Text;
        node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, file));
    } else if (yaml.IsMap()) {
        node.kind = Node::Kind::Map;
        for (const auto& entry : yaml) {
            Node item = Convert(entry.second, file);
            // A key that YAML reads as null has no text of its own, so it gets this name.
            item.key = entry.first.IsNull() ? "Null" : entry.first.Scalar();
            // An entry is placed at its key, since its value may begin on a later line.
            item.line = entry.first.Mark().line + 1;
            if (node.Find(item.key)) item.Fail(item.key + " is given twice");
            node.items.push_back(std::move(item));
        }
    }
    return node;
}

void SubstituteInside(std::string& text, const Node& parameters) {
    // With n = 12, "a${n}b" has open = 1 and close = 4; four characters are replaced and the
    // search goes on at 3, behind the inserted text, so a value that itself contains "${" is not
    // expanded again.
    for (auto open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) return;
        const Node* value = parameters.Find(std::string_view(text).substr(open + 2, close - open - 2));
        if (!value) {
            open = close;
            continue;
        }
        const std::string replacement = value->AsText();
        text.replace(open, close + 1 - open, replacement);
        open += replacement.size();
    }
}

}  // namespace

Node Node::Parse(std::string_view yaml, std::string_view fileName) {
    try {
        return Convert(YAML::Load(std::string(yaml)), KeepFileName(fileName));
    } catch (const YAML::Exception& error) {
        throw AssetError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

std::string_view Node::KeepFileName(std::string_view fileName) {
    // A set never moves its elements and nothing is erased here, so the views held by nodes stay
    // valid.
    static std::set<std::string, std::less<>> names;
    return *names.emplace(fileName).first;
}

Node Node::OfText(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }

const Node* Node::Find(std::string_view wanted) const {
    const auto item = std::ranges::find(items, wanted, &Node::key);
    return !IsMap() || item == items.end() ? nullptr : &*item;
}

Node* Node::Find(std::string_view wanted) { return const_cast<Node*>(std::as_const(*this).Find(wanted)); }

Node Node::Take(std::string_view wanted) {
    Node* item = Find(wanted);
    if (!item) return {};
    Node taken = std::move(*item);
    items.erase(items.begin() + (item - items.data()));
    return taken;
}

void Node::Set(std::string newKey, Node value) {
    // Must come before Find, which gives null for anything but a map.
    kind = Kind::Map;
    value.key = std::move(newKey);
    if (Node* existing = Find(value.key)) {
        *existing = std::move(value);
    } else {
        items.push_back(std::move(value));
    }
}

void Node::Override(Node other) {
    if (!IsMap() || !other.IsMap()) {
        // The key belongs to the place in the parent map, not to the value that replaces this one.
        other.key = key;
        *this = std::move(other);
        return;
    }
    file = other.file;
    line = other.line;
    for (Node& item : other.items) {
        if (Node* own = Find(item.key)) {
            own->Override(std::move(item));
        } else {
            items.push_back(std::move(item));
        }
    }
}

void Node::Substitute(const Node& parameters) {
    SubstituteInside(key, parameters);
    for (Node& item : items) item.Substitute(parameters);
    if (!IsText()) return;
    // "$size" alone takes the whole node, so a list or a map keeps its kind. "${size}" finds no
    // parameter called "{size}" and goes on to be filled in as text.
    const Node* whole = text.starts_with('$') ? parameters.Find(std::string_view(text).substr(1)) : nullptr;
    if (!whole) return SubstituteInside(text, parameters);
    Node replacement = *whole;
    // A value made in code has no file, so it takes the place where it is used.
    if (replacement.file.empty()) std::tie(replacement.file, replacement.line) = std::tie(file, line);
    Override(std::move(replacement));
}

std::string Node::AsText() const {
    // A null node passes and gives its text, which is empty for an entry that Take did not find.
    if (IsMap()) Fail("a single value was expected, not a map");
    if (!IsList()) return text;
    std::string joined;
    for (const Node& item : items) joined += (joined.empty() ? "" : ",") + item.AsText();
    return "[" + joined + "]";
}

void Node::Fail(std::string_view problem) const { throw AssetError(fmt::format("{}:{}: {}", file, line, problem)); }
