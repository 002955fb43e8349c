// The numbers that MS-NRBF gives to its records and types, for the reader and the writer.
#pragma once

#include <bit>
#include <cstdint>

namespace nrbf {

// Put in the writer and Take in the reader copy the raw bytes of each number, and the stream is
// little-endian.
static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

enum class RecordType : uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Counted from 0 in the format's own order, so nothing may be moved or inserted. The reader's
// range check relies on PrimitiveArray being last.
enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

enum class ArrayShape : uint8_t { Single = 0 };

}  // namespace nrbf
