/*
 * Writes described records as nrbf values and restores them. Blank states how a type is stored;
 * Store fills that form with content, and Restore compares it with what was read before touching a
 * plain value or a record. Both walk nested types by recursion. Errors in the data are thrown as
 * nrbf::FormatError from any depth and become a problem text in ReadBinary, while a type that
 * cannot be stored at all throws std::logic_error, which passes through.
 */
#include "engine/storage/nrbf.h"
#include "engine/storage/records.h"
#include "engine/text/strings.h"

namespace {

using Kind = ValueType::Kind;
using Stored = nrbf::Value::Kind;

// Nested classes are joined with a plus sign in .NET type names: Outer::Inner is stored as
// Outer+Inner.
std::string ClassName(const ValueType& type) { return ReplaceAll(type.name, "::", "+"); }

// How values of a type are stored, with no content yet.
nrbf::Value Blank(const ValueType& type) {
    switch (type.kind) {
        case Kind::Bool: return {.kind = Stored::Bool};
        case Kind::Int:
        case Kind::Enum: return {.kind = Stored::Int32};
        case Kind::Long: return {.kind = Stored::Int64};
        case Kind::Float: return {.kind = Stored::Single};
        case Kind::Double: return {.kind = Stored::Double};
        case Kind::Text: return {.kind = Stored::String};
        case Kind::Record: return {.kind = Stored::Record, .className = ClassName(type)};
        // A Shared has no form of its own: it is stored exactly as its element would be.
        case Kind::Shared: return Blank(type.element());
        // The element's form goes along even without elements, so an empty list still tells what
        // it is a list of.
        case Kind::List: return nrbf::MakeList(Blank(type.element()), {});
        // Maps, Ref and Calls end here. Store and Restore both ask Blank, so such a field fails in
        // either direction.
        default: throw std::logic_error("A save file holds only numbers, texts, records and lists of these");
    }
}

nrbf::Value Store(const ValueType& type, void* value);

std::vector<nrbf::Value> StoreElements(const ValueType& type, void* container) {
    std::vector<nrbf::Value> elements;
    type.forEach(container, [&](void*, void* item) { elements.push_back(Store(type.element(), item)); });
    return elements;
}

void StoreFields(const Description& description, nrbf::Value& record) {
    for (const Field& field : description.fields) {
        // Only authored is tested here, unlike in FieldsToJson: an authored Ref is not skipped but
        // makes Blank throw.
        if (!field.authored) continue;
        // memberNames and items run in parallel, and RestoreFields pairs them by index, so both
        // must grow together.
        record.memberNames.emplace_back(field.name);
        record.items.push_back(Store(*field.type, field.value));
    }
}

nrbf::Value Store(const ValueType& type, void* value) {
    nrbf::Value stored = Blank(type);
    switch (type.kind) {
        case Kind::Bool: stored.integer = *static_cast<bool*>(value); break;
        case Kind::Int:
        case Kind::Enum: stored.integer = *static_cast<int*>(value); break;
        case Kind::Long: stored.integer = *static_cast<int64_t*>(value); break;
        case Kind::Float: stored.real = *static_cast<float*>(value); break;
        case Kind::Double: stored.real = *static_cast<double*>(value); break;
        case Kind::Text: stored.text = *static_cast<std::string*>(value); break;
        // An empty Shared becomes a default nrbf::Value. The size is tested first because front()
        // on an empty vector is undefined.
        case Kind::Shared: return type.size(value) == 0 ? nrbf::Value() : StoreElements(type, value).front();
        case Kind::List: return nrbf::MakeList(Blank(type.element()), StoreElements(type, value));
        // Only records arrive here, since Blank has already thrown for the kinds that cannot be
        // stored.
        default: StoreFields(DescribeRecord(type, value), stored);
    }
    return stored;
}

void Restore(const ValueType& type, void* value, const nrbf::Value& stored);

void RestoreElements(const ValueType& type, void* container, const std::vector<const nrbf::Value*>& elements) {
    // Cleared first, so that elements which a default-constructed record already has do not stay
    // in front of the stored ones.
    type.clear(container);
    for (const nrbf::Value* element : elements) {
        type.add(container, nullptr, [&](void* item) { Restore(type.element(), item, *element); });
    }
}

// An unknown member is an error: its name may be damaged, and the next save would drop its value for good.
void RestoreFields(const Description& description, const nrbf::Value& record) {
    // Walks the stored members and not the described fields, so a field that the data lacks keeps
    // its value, and the order of members does not matter.
    for (size_t i = 0; i < record.items.size(); ++i) {
        const Field* field = description.FindField(record.memberNames[i]);
        if (!field || !field->authored) throw nrbf::FormatError("it holds an unknown member");
        Restore(*field->type, field->value, record.items[i]);
    }
}

// Null stands for an empty text, list or Shared.
void RestoreNull(const ValueType& type, void* value) {
    if (type.kind == Kind::Text) return static_cast<std::string*>(value)->clear();
    if (type.kind == Kind::List || type.kind == Kind::Shared) return type.clear(value);
    // Numbers, truths and records have no empty state that null could stand for.
    throw nrbf::FormatError("a value is missing");
}

void Restore(const ValueType& type, void* value, const nrbf::Value& stored) {
    // Null comes first because it would match no expected kind. Shared and List come next, as
    // their contents are checked element by element in the recursion.
    if (stored.kind == Stored::Null) return RestoreNull(type, value);
    // A Shared is restored as a container of one, the counterpart of front() in Store.
    if (type.kind == Kind::Shared) return RestoreElements(type, value, {&stored});
    if (type.kind == Kind::List) return RestoreElements(type, value, nrbf::ListElements(stored));

    const nrbf::Value expected = Blank(type);
    // Kinds must match exactly, with no widening: a field that was saved as int and is now int64_t
    // finds Int32 where Int64 is expected, and the whole read fails. The class name is compared
    // too, so renaming a described record makes its older files unreadable.
    if (stored.kind != expected.kind || stored.className != expected.className) {
        throw nrbf::FormatError("it holds another kind of data");
    }
    switch (type.kind) {
        case Kind::Bool: *static_cast<bool*>(value) = stored.integer != 0; break;
        case Kind::Int:
        // The check above let only Int32 through, so the cast down from the wider integer loses
        // nothing.
        case Kind::Enum: *static_cast<int*>(value) = static_cast<int>(stored.integer); break;
        case Kind::Long: *static_cast<int64_t*>(value) = stored.integer; break;
        case Kind::Float: *static_cast<float*>(value) = static_cast<float>(stored.real); break;
        case Kind::Double: *static_cast<double*>(value) = stored.real; break;
        case Kind::Text: *static_cast<std::string*>(value) = stored.text; break;
        default: RestoreFields(DescribeRecord(type, value), stored);
    }
}

}  // namespace

std::string Records::WriteBinary(const ValueType& type, void* record) { return nrbf::Write(Store(type, record)); }

std::string Records::ReadBinary(const ValueType& type, void* record, std::string_view bytes) {
    try {
        // The value from Read is a temporary that lives until Restore returns, which covers the
        // element pointers used on the way.
        Restore(type, record, nrbf::Read(bytes));
        return "";
    } catch (const nrbf::FormatError& error) {
        // Members restored before the error stay set in the record, so a caller must not use it
        // when the text is not empty.
        return error.what();
    }
}
