/*
 * Walks a YAML node and a type description side by side and writes the result into the memory of a
 * live value. ReadValue chooses by the type's kind; records, lists, maps and shared records come
 * back to it for their parts, while single values end in ValueFromText. Table entries are first
 * completed with what they are `like`. Shared records read by name are kept in one map, so equal
 * names give the same record.
 */
#include "engine/data/value_reader.h"

#include <fmt/core.h>

#include "engine/base/game_static.h"
#include "engine/data/asset_files.h"

namespace {

using Kind = ValueType::Kind;

constexpr int kLongestLikeChain = 32;

struct LoadedRecord {
    const ValueType* type;
    std::shared_ptr<void> record;
};
GameStatic<std::map<std::string, LoadedRecord>> loadedRecords;

const Node& FindEntry(const std::string& name, const Node& asker) {
    const Node* entry = AssetFiles::Find("data", name);
    if (!entry) asker.Fail("there is no table entry " + name);
    return *entry;
}

// `siblings` is the table that a short name after `like` is looked for in.
Node WithLikeness(Node entry, const std::string& siblings, int depth = 0) {
    const Node like = entry.Take("like");
    if (like.IsNull()) return entry;
    if (depth > kLongestLikeChain) like.Fail("this entry is like itself");
    const std::string name = like.text.find('/') == std::string::npos ? siblings + "/" + like.text : like.text;
    Node base = WithLikeness(FindEntry(name, like), name.substr(0, name.rfind('/')), depth + 1);
    base.Override(std::move(entry));
    return base;
}

Node NamedEntry(const Node& name) {
    return WithLikeness(FindEntry(name.text, name), name.text.substr(0, name.text.rfind('/')));
}

// The record is listed before it is read, so that entries may refer to each other.
void ShareNamedRecord(const ValueType& type, void* shared, const Node& name) {
    // Reading the record may add further entries to the map. A std::map keeps `entry` valid
    // through that.
    const auto [entry, isNew] = loadedRecords->try_emplace(name.text, LoadedRecord{&type.element(), nullptr});
    if (isNew) {
        entry->second.record = type.make();
        try {
            // No place is passed on: the record is shared by its name, whoever asks first, so it
            // must not depend on one holder.
            ReadValue(type.element(), entry->second.record.get(), NamedEntry(name));
        } catch (...) {
            // A record that failed halfway must not stay listed, or the next request would get it
            // as if it were complete.
            loadedRecords->erase(entry);
            throw;
        }
    }
    // The records are stored without their type, so this comparison has to come before sharing one
    // as the wanted type.
    if (entry->second.type != &type.element()) name.Fail(fmt::format("{} is no {}", name.text, type.element().name));
    type.share(shared, entry->second.record);
}

// A name gives the common record, a map gives a new one of its own, and anything else leaves the
// value empty.
void ReadShared(const ValueType& type, void* shared, const Node& node, ReadingPlace place) {
    if (node.IsText() && !node.text.empty()) return ShareNamedRecord(type, shared, node);
    type.clear(shared);
    if (node.IsMap()) type.add(shared, {}, [&](void* record) { ReadValue(type.element(), record, node, place); });
}

// A name here copies the entry's fields into this record; nothing is shared, unlike in ReadShared.
// Fields that the map does not mention keep the values they had.
void ReadRecord(const ValueType& type, void* record, const Node& node, ReadingPlace place) {
    const Description description = DescribeRecord(type, record);
    if (node.IsText()) return ReadFields(description, type.name, NamedEntry(node), place);
    if (node.Find("like")) return ReadFields(description, type.name, WithLikeness(node, ""), place);
    ReadFields(description, type.name, node, place);
}

bool IsWildcard(const Node& node, const ValueType& element) {
    const bool expandable = element.kind == Kind::Ref || element.kind == Kind::Shared || element.kind == Kind::Record;
    return expandable && node.IsText() && node.text.ends_with("/*");
}

void AddItem(const ValueType& type, void* list, const Node& item, ReadingPlace place) {
    type.add(list, {}, [&](void* value) { ReadValue(type.element(), value, item, place); });
}

void AddAll(const ValueType& type, void* list, const Node& wildcard, ReadingPlace place) {
    if (type.element().kind == Kind::Ref) {
        for (const EntityId id : ResolveChildren(wildcard, type.element(), place)) {
            type.add(list, {}, [id](void* value) { *static_cast<EntityId*>(value) = id; });
        }
        return;
    }
    const std::string table = wildcard.text.substr(0, wildcard.text.size() - 2);
    Node name = wildcard;
    for (const Node& entry : FindEntry(table, wildcard).items) {
        name.text = table + "/" + entry.key;
        // Entries with a leading underscore are left out of the wildcard but can still be named,
        // for instance after `like`.
        if (!entry.key.starts_with('_')) AddItem(type, list, name, place);
    }
}

void ReadList(const ValueType& type, void* list, const Node& node, ReadingPlace place) {
    type.clear(list);
    if (IsWildcard(node, type.element())) return AddAll(type, list, node, place);
    if (!node.IsList() && !node.IsNull()) node.Fail("a list was expected");
    for (const Node& item : node.items) {
        (IsWildcard(item, type.element()) ? AddAll : AddItem)(type, list, item, place);
    }
}

void ReadMap(const ValueType& type, void* map, const Node& node, ReadingPlace place) {
    if (!node.IsMap() && !node.IsNull()) node.Fail("a map was expected");
    type.clear(map);
    for (const Node& item : node.items) {
        // The key becomes a node with the item's file and line, so a bad key can be reported where
        // it stands.
        const Node key{.kind = Node::Kind::Text, .text = item.key, .file = item.file, .line = item.line};
        type.add(
            map, [&](void* value) { ReadValue(type.key(), value, key); },
            [&](void* value) { ReadValue(type.element(), value, item, place); });
    }
}

// Appends without clearing, since it calls itself for nested lists; ReadValue empties the calls
// beforehand.
void ReadCalls(Calls& calls, const Node& node, ReadingPlace place) {
    if (node.IsText() && !node.text.empty()) calls.list.push_back(ResolveCall(node, place));
    for (const Node& item : node.items) ReadCalls(calls, item, place);
}

// YAML reads a bare Null as nothing, yet several enumerations have a value of that name.
void ReadNothing(const ValueType& type, void* value) {
    if (type.kind == Kind::Text || type.kind == Kind::Named) return ValueFromText(type, value, "");
    if (type.kind != Kind::Enum) return;
    for (const EnumEntry& entry : type.entries()) {
        if (entry.name == "Null") *static_cast<int*>(value) = entry.value;
    }
}

void ReadSingle(const ValueType& type, void* value, const Node& node) {
    if (node.IsNull()) return ReadNothing(type, value);
    const std::string text = node.AsText();
    try {
        // ValueFromText knows the text but not its origin; failing through the node adds that.
        ValueFromText(type, value, text);
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

}  // namespace

void ReadValue(const ValueType& type, void* value, const Node& node, ReadingPlace place) {
    switch (type.kind) {
        case Kind::Record: return ReadRecord(type, value, node, place);
        case Kind::Shared: return ReadShared(type, value, node, place);
        case Kind::List: return ReadList(type, value, node, place);
        case Kind::Map: return ReadMap(type, value, node, place);
        case Kind::Ref: *static_cast<EntityId*>(value) = ResolveReference(node, type, place); return;
        case Kind::Calls: return ReadCalls(*static_cast<Calls*>(value) = {}, node, place);
        default: return ReadSingle(type, value, node);
    }
}

void ReadFields(const Description& description, std::string_view owner, const Node& map, ReadingPlace place) {
    if (!map.IsMap() && !map.IsNull()) map.Fail(fmt::format("a map of the fields of {} was expected", owner));
    for (const Node& item : map.items) {
        const Field* field = description.FindField(item.key);
        // A field that exists but is not authored is refused just like an unknown one.
        if (!field || !field->authored) item.Fail(fmt::format("{} is not among the FIELDS of {}", item.key, owner));
        ReadValue(*field->type, field->value, item, place);
    }
}
