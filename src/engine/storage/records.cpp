/*
 * Turns described records into JSON and back by walking their type descriptions, and loads save
 * files through a reader that is passed in. ValueToJson and ValueFromJson call themselves for
 * elements and go through the field functions for nested records. Misfits travel up as false, and
 * LoadFile turns a reader's problem text into setting the file aside. A target may be partly
 * filled by then; the templates that call these functions fill a fresh record and drop it on
 * failure.
 */
#include "engine/storage/records.h"

namespace {

using Kind = ValueType::Kind;

// The cast is unchecked: T must be the C++ type that goes with the kind the caller has just
// switched on.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

// Pointers into a scene mean nothing outside it.
bool IsStored(const Field& field) {
    return field.authored && field.type->kind != Kind::Ref && field.type->kind != Kind::Calls;
}

// Turns the exception of a text that does not fit into false, the way the JSON readers report
// misfits.
bool TrySetFromText(const ValueType& type, void* value, std::string_view text) {
    try {
        ValueFromText(type, value, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

Json Records::FieldsToJson(const Description& description) {
    Json json = Json::Object();
    for (const Field& field : description.fields) {
        if (IsStored(field)) json.Set(field.name, ValueToJson(*field.type, field.value));
    }
    return json;
}

bool Records::FieldsFromJson(const Description& description, const Json& json) {
    if (!json.IsObject()) return false;
    for (const Field& field : description.fields) {
        const Json& member = json[field.name];
        // A member that is null is skipped like a missing one, and the field keeps the value it
        // had. The first misfit ends the loop with the earlier fields already set.
        if (IsStored(field) && !member.IsNull() && !ValueFromJson(*field.type, field.value, member)) return false;
    }
    return true;
}

Json Records::ValueToJson(const ValueType& type, void* value) {
    Json json;
    switch (type.kind) {
        case Kind::Bool: return As<bool>(value);
        case Kind::Int:
        case Kind::Enum: return As<int>(value);
        case Kind::Long: return As<int64_t>(value);
        case Kind::Float: return As<float>(value);
        case Kind::Double: return As<double>(value);
        case Kind::Text: return As<std::string>(value);
        case Kind::Record: return FieldsToJson(DescribeRecord(type, value));
        case Kind::Shared:
            // A Shared is written as its element alone, without a wrapper. When it is empty the
            // callback does not run and json stays as it was constructed.
            type.forEach(value, [&](void*, void* record) { json = ValueToJson(type.element(), record); });
            return json;
        case Kind::List:
            json = Json::Array();
            type.forEach(value, [&](void*, void* item) { json.Add(ValueToJson(type.element(), item)); });
            return json;
        case Kind::Map:
            json = Json::Object();
            type.forEach(value, [&](void* key, void* item) {
                // Object keys are texts, so a map's key goes through ValueToText; ItemsFromJson
                // reads it back with TrySetFromText.
                json.Set(ValueToText(type.key(), key), ValueToJson(type.element(), item));
            });
            return json;
        default: return ValueToText(type, value);
    }
}

bool Records::ValueFromJson(const ValueType& type, void* value, const Json& json) {
    bool fits = true;
    // This first switch only tests whether the JSON suits the type, so an unfit number, truth or
    // text returns before its value is touched. The second switch stores.
    switch (type.kind) {
        case Kind::Int:
        case Kind::Enum:
        case Kind::Long:
        case Kind::Float:
        case Kind::Double:
            // A list, an object or a word would read as 0; an empty text stays the 0 it always was.
            if (!json.IsNumeric() && !(json.IsPlain() && json.AsString().empty())) return false;
            break;
        case Kind::Bool:
        case Kind::Text:
            if (!json.IsPlain()) return false;
            break;
        default: break;
    }
    switch (type.kind) {
        case Kind::Bool: As<bool>(value) = json.AsBool(); break;
        case Kind::Int:
        case Kind::Enum: As<int>(value) = json.AsInt(); break;
        case Kind::Long: As<int64_t>(value) = json.AsInt64(); break;
        case Kind::Float: As<float>(value) = json.AsFloat(); break;
        case Kind::Double: As<double>(value) = json.AsDouble(); break;
        case Kind::Text: As<std::string>(value) = json.AsString(); break;
        case Kind::Record: return FieldsFromJson(DescribeRecord(type, value), json);
        case Kind::Shared:
            // The element is made by add and filled inside the callback, so its result has to come
            // out through fits.
            type.add(value, nullptr, [&](void* record) { fits = ValueFromJson(type.element(), record, json); });
            break;
        case Kind::List: return json.IsArray() && ItemsFromJson(type, value, json);
        case Kind::Map: return json.IsObject() && ItemsFromJson(type, value, json);
        default: return TrySetFromText(type, value, json.AsString());
    }
    return fits;
}

bool Records::ItemsFromJson(const ValueType& type, void* container, const Json& json) {
    // What the container held before, defaults included, is replaced and not added to.
    type.clear(container);
    bool fits = true;
    // Stops at the first misfit: reading [1, "x", 3] into a list of int fails at "x" and never
    // looks at 3.
    for (int i = 0; fits && i < json.Count(); ++i) {
        type.add(
            container, [&](void* key) { fits &= TrySetFromText(type.key(), key, json.Keys()[i]); },
            [&](void* item) { fits &= ValueFromJson(type.element(), item, json[i]); });
    }
    return fits;
}

std::string Records::ReadJson(const ValueType& type, void* record, std::string_view bytes) {
    return ValueFromJson(type, record, Json::Parse(bytes)) ? "" : "it is not the expected JSON";
}

bool Records::LoadFile(const ValueType& type, void* record, const std::string& path, Reader read) {
    // A missing file is no problem to report: nothing is set aside. A file that exists but cannot
    // be opened or understood is.
    if (!Files::Exists(path)) return false;
    const std::optional<std::string> bytes = Files::Read(path);
    const std::string problem = bytes ? read(type, record, *bytes) : "it cannot be opened";
    if (!problem.empty()) Files::SetAside(path, problem);
    return problem.empty();
}
