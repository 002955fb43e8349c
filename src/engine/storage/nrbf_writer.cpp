/*
 * Writes a tree of Values as a stream that the reader in this folder takes back. Write puts the
 * header and the game's library, then works through a queue that starts with the root. Numbers,
 * texts and nulls go straight into the record being written, while a nested record or array gets
 * an id, a reference in its place, and a turn in the queue. Nesting therefore costs no recursion.
 * The queue holds pointers into the tree, which must not change meanwhile.
 */
#include <map>
#include <queue>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_codes.h"

namespace nrbf {
namespace {

using Kind = Value::Kind;

const std::string kGameLibrary = "Wildmarch, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Objects and libraries draw on one range of ids. These two are taken, so the first nested object
// gets 3.
constexpr int32_t kRootId = 1;
constexpr int32_t kGameLibraryId = 2;

struct Primitive {
    PrimitiveType code;
    const char* className;
};

// Null for texts, arrays, records and nulls, which callers take as a sign that no primitive code
// applies.
const Primitive* PrimitiveOf(Kind kind) {
    static const std::map<Kind, Primitive> primitives = {
        {Kind::Bool, {PrimitiveType::Boolean, "System.Boolean"}},
        {Kind::Int32, {PrimitiveType::Int32, "System.Int32"}},
        {Kind::Int64, {PrimitiveType::Int64, "System.Int64"}},
        {Kind::Single, {PrimitiveType::Single, "System.Single"}},
        {Kind::Double, {PrimitiveType::Double, "System.Double"}},
    };
    const auto found = primitives.find(kind);
    return found == primitives.end() ? nullptr : &found->second;
}

bool IsSystemClass(std::string_view className) { return className.starts_with("System."); }

// A class name with its library, as a generic type's name needs it: an Int32 sample gives
// "System.Int32, " and the system library.
std::string QualifiedName(const Value& sample) {
    std::string name = sample.kind == Kind::String ? "System.String" : sample.className;
    if (const Primitive* primitive = PrimitiveOf(sample.kind)) name = primitive->className;
    return name + ", " + (IsSystemClass(name) ? kSystemLibrary : kGameLibrary);
}

BinaryType ClassType(std::string_view className) {
    return IsSystemClass(className) ? BinaryType::SystemClass : BinaryType::Class;
}

BinaryType TypeOf(const Value& value) {
    switch (value.kind) {
        // A null does not tell its type, and Object lets any record stand there, a null among
        // them.
        case Kind::Null: return BinaryType::Object;
        case Kind::String: return BinaryType::String;
        case Kind::Record: return ClassType(value.className);
        case Kind::Array:
            if (value.elementKind == Kind::Record) return ClassType(value.className);
            return value.elementKind == Kind::String ? BinaryType::StringArray : BinaryType::PrimitiveArray;
        default: return BinaryType::Primitive;
    }
}

// Records and arrays are written one after another; a member that holds one is a reference to it.
class Writer {
public:
    std::string Write(const Value& root) {
        constexpr int32_t noHeaders = -1, majorVersion = 1, minorVersion = 0;
        Put(RecordType::StreamHeader, kRootId, noHeaders, majorVersion, minorVersion);
        Put(RecordType::Library, kGameLibraryId);
        PutText(kGameLibrary);
        for (waiting.emplace(kRootId, &root); !waiting.empty(); waiting.pop()) {
            // The pair is copied, and popped after its body is written, while that body may add to
            // the queue.
            const auto [id, value] = waiting.front();
            value->kind == Kind::Array ? PutArray(id, *value) : PutRecord(id, *value);
        }
        Put(RecordType::MessageEnd);
        // A member is not moved by a plain return. The writer is used up afterwards.
        return std::move(out);
    }

private:
    // The type of each argument decides how many bytes are written, so callers must cast: a bare
    // size() would put eight bytes where the format has four.
    template <class... Scalars>
    void Put(Scalars... values) {
        (out.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    // The length comes first, seven bits to a byte.
    void PutText(std::string_view text) {
        size_t length = text.size();
        // The cast keeps the low eight bits, of which the top one says that more follow. A length
        // of 300 gives 0xAC, then 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        out += text;
    }

    void PutRecord(int32_t id, const Value& record) {
        // The first record of a class carries its description, and later ones name that record's
        // id. They must therefore have the same members in the same order, with the same primitive
        // types, or their bare numbers would be misread.
        const auto [described, isFirst] = classIds.try_emplace(record.className, id);
        if (isFirst) {
            PutClass(id, record);
        } else {
            Put(RecordType::ClassWithId, id, described->second);
        }
        for (const Value& member : record.items) PutMember(member);
    }

    void PutClass(int32_t id, const Value& record) {
        const bool isSystem = IsSystemClass(record.className);
        Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(record.className);
        Put(static_cast<int32_t>(record.items.size()));
        for (const std::string& name : record.memberNames) PutText(name);
        // All types come before all details, as TakeClass in the reader expects. Names and items
        // must be equally many, since the one count above serves both.
        for (const Value& member : record.items) Put(TypeOf(member));
        for (const Value& member : record.items) PutTypeDetail(member);
        if (!isSystem) Put(kGameLibraryId);
    }

    // Texts and arrays of texts have no detail. A member that is an array of records names its
    // class with "[]" added.
    void PutTypeDetail(const Value& member) {
        const bool isArray = member.kind == Kind::Array;
        const Kind kind = isArray ? member.elementKind : member.kind;
        if (const Primitive* primitive = PrimitiveOf(kind)) Put(primitive->code);
        if (kind == Kind::Record) PutClassName(isArray ? member.className + "[]" : member.className);
    }

    void PutClassName(std::string_view className) {
        PutText(className);
        if (!IsSystemClass(className)) Put(kGameLibraryId);
    }

    // The elements' declared kind picks the form, not the elements themselves, so an empty array
    // keeps its type.
    void PutArray(int32_t id, const Value& array) {
        const auto length = static_cast<int32_t>(array.items.size());
        if (const Primitive* primitive = PrimitiveOf(array.elementKind)) {
            Put(RecordType::ArraySinglePrimitive, id, length, primitive->code);
        } else if (array.elementKind == Kind::String) {
            Put(RecordType::ArraySingleString, id, length);
        } else {
            constexpr int32_t rank = 1;
            Put(RecordType::BinaryArray, id, ArrayShape::Single, rank, length, ClassType(array.className));
            PutClassName(array.className);
        }
        for (const Value& element : array.items) PutMember(element);
    }

    // Must agree with the types that TypeOf declared: a primitive is put bare, and anything else
    // starts with a record type.
    void PutMember(const Value& value) {
        switch (value.kind) {
            case Kind::Null: return Put(RecordType::ObjectNull);
            case Kind::Bool: return Put(static_cast<uint8_t>(value.integer));
            case Kind::Int32: return Put(static_cast<int32_t>(value.integer));
            case Kind::Int64: return Put(value.integer);
            case Kind::Single: return Put(static_cast<float>(value.real));
            case Kind::Double: return Put(value.real);
            // Each text gets an id of its own, even when an equal one was written before.
            case Kind::String: Put(RecordType::ObjectString, ++lastId); return PutText(value.text);
            case Kind::Array:
            // The id is raised first, so the queue and the reference share it.
            case Kind::Record: waiting.emplace(++lastId, &value); return Put(RecordType::MemberReference, lastId);
        }
    }

    std::string out;
    int32_t lastId = kGameLibraryId;
    std::queue<std::pair<int32_t, const Value*>> waiting;
    std::map<std::string, int32_t> classIds;  // the record that carried each class's description
};

}  // namespace

Value MakeList(const Value& sample, std::vector<Value> elements) {
    Value list{.kind = Kind::Record,
               .className = "System.Collections.Generic.List`1[[" + QualifiedName(sample) + "]]",
               .memberNames = {"_items", "_size", "_version"}};
    // Taken before the elements are moved away, after which their count could not be relied on.
    const auto size = static_cast<int64_t>(elements.size());
    list.items.push_back(
        {.kind = Kind::Array, .className = sample.className, .elementKind = sample.kind, .items = std::move(elements)});
    list.items.push_back({.kind = Kind::Int32, .integer = size});
    list.items.push_back({.kind = Kind::Int32});
    return list;
}

std::string Write(const Value& root) { return Writer().Write(root); }

}  // namespace nrbf
