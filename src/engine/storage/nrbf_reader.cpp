/*
 * Turns a stream of records into a tree of Values, in two passes. The first takes the records in
 * order and stores each object under its id, with its members as slots; a slot may name an object
 * that has not come yet. The second starts at the root's id and follows the references, copying
 * what they lead to. Both passes draw on one memory budget, and both bound their depth. Any rule
 * that the bytes break ends the reading with a FormatError.
 */
#include <algorithm>
#include <cstring>
#include <map>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_codes.h"

namespace nrbf {
namespace {

using Kind = Value::Kind;

// Bounds the recursion of both passes: objects written inside one another, and references followed
// from the root.
constexpr int kMaxDepth = 32;
// References, runs of nulls and shared class descriptions let a few bytes stand for many values. Honest files stay far
// below this many bytes of memory for each byte read.
constexpr size_t kMemoryPerByte = 256;
// Lets small streams through whatever their make-up. A stream of 1000 bytes may use 65536 + 256000
// = 321536 bytes.
constexpr size_t kMemoryAllowance = 64 * 1024;

void Require(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

// The primitive code has a meaning for Primitive and PrimitiveArray alone. The default, Object,
// says that a record follows, which suits arrays of objects and of strings.
struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive{};
};

// Names and types are matched by index.
struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

// A member or an element as the stream holds it: a number, null, or the id of an object that may come later.
struct Slot {
    Kind kind = Kind::Null;
    bool isReference = false;
    int64_t integer = 0;  // also the id
    double real = 0;
};

// The text is a view into the input, and classInfo points into the reader's classes, so an object
// must not outlive either. Slots follow the order of the class's members.
struct StreamObject {
    Kind kind = Kind::Null;
    std::string_view text;
    const ClassInfo* classInfo = nullptr;
    std::vector<Slot> slots;
};

class Reader {
public:
    explicit Reader(std::string_view bytes)
        : rest(bytes), memoryLeft(kMemoryAllowance + bytes.size() * kMemoryPerByte) {}

    Value Read() {
        const int32_t rootId = TakeHeader();
        for (RecordType type = TakeRecordType(); type != RecordType::MessageEnd; type = TakeRecordType()) {
            TakeObject(type, 0);
        }
        // A reference may come before its object, so nothing is resolved until the end record has
        // been read.
        return Resolve(Reference(rootId), 0);
    }

private:
    static Slot Reference(int32_t id) { return {.isReference = true, .integer = id}; }

    void Spend(size_t memory) {
        // Comparing before subtracting keeps the unsigned budget from wrapping round.
        Require(memory <= memoryLeft, "it describes more data than it can hold");
        memoryLeft -= memory;
    }

    std::string_view TakeBytes(size_t count) {
        Require(count <= rest.size(), "it ends too early");
        const std::string_view bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    // Numbers lie at any offset in the stream, so they are copied out rather than read through a
    // cast pointer.
    template <class Scalar>
    Scalar Take() {
        Scalar value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view TakeText() {
        size_t length = 0;
        // Seven bits to a byte, lowest first, in five bytes at most; a set top bit means that more
        // follow. 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Take<uint8_t>();
            length |= static_cast<size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
        throw FormatError("a text has no valid length");
    }

    int32_t TakeHeader() {
        Require(Take<RecordType>() == RecordType::StreamHeader, "it has no stream header");
        const auto rootId = Take<int32_t>();
        Take<int32_t>();  // the id of the headers, which only method calls have
        Require(Take<int32_t>() == 1 && Take<int32_t>() == 0, "its version is not 1.0");
        return rootId;
    }

    // Passes over libraries, whose names do not matter here.
    RecordType TakeRecordType() {
        for (;;) {
            const auto type = Take<RecordType>();
            if (type != RecordType::Library) return type;
            Take<int32_t>();
            TakeText();
        }
    }

    // Gives back a reference, so that an object written in place and one named by id look the same
    // to Resolve. The object is stored after its body, hence after the objects nested in it.
    Slot TakeObject(RecordType type, int depth) {
        Require(depth < kMaxDepth, "it nests too deeply");
        const auto id = Take<int32_t>();
        StreamObject object = TakeObjectBody(type, id, depth + 1);
        Require(objects.emplace(id, std::move(object)).second, "two objects have one id");
        return Reference(id);
    }

    StreamObject TakeObjectBody(RecordType type, int32_t id, int depth) {
        switch (type) {
            case RecordType::ObjectString: return {.kind = Kind::String, .text = TakeText()};
            case RecordType::ClassWithId: return TakeMembers(KnownClass(Take<int32_t>()), depth);
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return TakeMembers(TakeClass(type, id), depth);
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return TakeArray(type, depth);
            default: throw FormatError("it holds an unknown kind of record");
        }
    }

    // The id is that of an earlier record which carried the description, not an id of the class's
    // own.
    const ClassInfo& KnownClass(int32_t id) const {
        Require(classes.contains(id), "a record's class is not described");
        return classes.at(id);
    }

    // The stream holds all names, then all type bytes, then all details, so each needs its own
    // loop. A huge count is harmless to memory: each name takes at least its length byte, and the
    // input runs out first.
    const ClassInfo& TakeClass(RecordType type, int32_t id) {
        ClassInfo info{.name = std::string(TakeText())};
        for (auto left = Take<uint32_t>(); left > 0; --left) info.memberNames.emplace_back(TakeText());
        for (size_t i = 0; i < info.memberNames.size(); ++i) info.memberTypes.push_back({Take<BinaryType>()});
        for (MemberType& member : info.memberTypes) member = TakeTypeDetail(member.type);
        if (type == RecordType::ClassWithMembersAndTypes) Take<int32_t>();  // the library
        // Map entries stay where they are when others are added, so records can keep pointers to
        // them.
        return classes.emplace(id, std::move(info)).first->second;
    }

    MemberType TakeTypeDetail(BinaryType type) {
        Require(type <= BinaryType::PrimitiveArray, "a member has an unknown type");
        if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray) return {type, Take<PrimitiveType>()};
        if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
        if (type == BinaryType::Class) Take<int32_t>();  // the library
        return {type};
    }

    StreamObject TakeMembers(const ClassInfo& info, int depth) {
        StreamObject record{.kind = Kind::Record, .classInfo = &info};
        const size_t count = info.memberTypes.size();
        while (record.slots.size() < count) TakeSlots(record.slots, info.memberTypes[record.slots.size()], depth);
        // One run can fill several slots: with two of three members read, a run of two nulls makes
        // four.
        Require(record.slots.size() == count, "a run of nulls overshoots its record");
        return record;
    }

    StreamObject TakeArray(RecordType type, int depth) {
        if (type == RecordType::BinaryArray) {
            const auto shape = Take<ArrayShape>();
            Require(shape == ArrayShape::Single && Take<int32_t>() == 1, "an array has several dimensions");
        }
        // The length comes before the element type. It reserves nothing, since it may be far
        // larger than the data that follows.
        const auto length = Take<uint32_t>();
        MemberType element;
        if (type == RecordType::BinaryArray) element = TakeTypeDetail(Take<BinaryType>());
        if (type == RecordType::ArraySinglePrimitive) element = TakeTypeDetail(BinaryType::Primitive);

        StreamObject array{.kind = Kind::Array};
        while (array.slots.size() < length) TakeSlots(array.slots, element, depth);
        Require(array.slots.size() == length, "a run of nulls overshoots its array");
        return array;
    }

    // Appends one value, or a run of nulls.
    void TakeSlots(std::vector<Slot>& slots, MemberType member, int depth) {
        // Primitives stand bare in the stream, with no record type before them.
        if (member.type == BinaryType::Primitive) return slots.push_back(TakePrimitive(member.primitive));
        switch (const RecordType type = TakeRecordType()) {
            case RecordType::ObjectNull: return AppendNulls(slots, 1);
            case RecordType::ObjectNullMultiple256: return AppendNulls(slots, Take<uint8_t>());
            case RecordType::ObjectNullMultiple: return AppendNulls(slots, Take<uint32_t>());
            case RecordType::MemberPrimitiveTyped: return slots.push_back(TakePrimitive(Take<PrimitiveType>()));
            case RecordType::MemberReference: return slots.push_back(Reference(Take<int32_t>()));
            default: return slots.push_back(TakeObject(type, depth));
        }
    }

    void AppendNulls(std::vector<Slot>& slots, size_t count) {
        // Paid for before the slots are made, as five bytes can ask for billions of them.
        Spend(count * sizeof(Slot));
        slots.resize(slots.size() + count);
    }

    Slot TakePrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return {.kind = Kind::Bool, .integer = Take<uint8_t>() != 0};
            case PrimitiveType::Int32: return {.kind = Kind::Int32, .integer = Take<int32_t>()};
            case PrimitiveType::Int64: return {.kind = Kind::Int64, .integer = Take<int64_t>()};
            case PrimitiveType::Single: return {.kind = Kind::Single, .real = Take<float>()};
            case PrimitiveType::Double: return {.kind = Kind::Double, .real = Take<double>()};
        }
        // Reached because an enum read from the stream can hold a number that has no name.
        throw FormatError("a number has an unknown type");
    }

    // An object is copied anew for each reference to it, and each copy is paid for: a text of 10
    // bytes named three times costs three Values and 30 bytes. An array's elementKind stays Null;
    // the kinds are on its items.
    Value Resolve(const Slot& slot, int depth) {
        Spend(sizeof(Value));
        if (!slot.isReference) return {.kind = slot.kind, .integer = slot.integer, .real = slot.real};

        // A ring of references would otherwise never end. The root is at depth 0, so 32 objects
        // can be nested.
        Require(depth < kMaxDepth, "its references nest too deeply or form a ring");
        const auto found = objects.find(static_cast<int32_t>(slot.integer));
        Require(found != objects.end(), "a reference leads nowhere");
        const StreamObject& object = found->second;

        Value value{.kind = object.kind, .text = Copy(object.text)};
        if (object.classInfo) {
            value.className = Copy(object.classInfo->name);
            for (const std::string& name : object.classInfo->memberNames) value.memberNames.push_back(Copy(name));
        }
        for (const Slot& inner : object.slots) value.items.push_back(Resolve(inner, depth + 1));
        return value;
    }

    std::string Copy(std::string_view text) {
        Spend(text.size());
        return std::string(text);
    }

    std::string_view rest;
    size_t memoryLeft;
    std::map<int32_t, ClassInfo> classes;
    std::map<int32_t, StreamObject> objects;
};

}  // namespace

const Value* Value::Member(std::string_view name) const {
    const auto found = std::ranges::find(memberNames, name);
    return found == memberNames.end() ? nullptr : &items[found - memberNames.begin()];
}

// The pointers lead into the given list, which must outlive them and stay unchanged.
std::vector<const Value*> ListElements(const Value& list) {
    const Value* array = list.kind == Kind::Array ? &list : list.Member("_items");
    Require(array && array->kind == Kind::Array, "a list was expected");
    // A list's array has room to spare.
    const Value* size = list.Member("_size");
    // With a size of 3 and an array of 4, the first three elements count. A negative size turns
    // into a huge one and is refused below.
    const size_t count = size ? static_cast<size_t>(size->integer) : array->items.size();
    Require(count <= array->items.size(), "a list is longer than its array");

    std::vector<const Value*> elements;
    for (size_t i = 0; i < count; ++i) elements.push_back(&array->items[i]);
    return elements;
}

Value Read(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace nrbf
