// The published binary object format MS-NRBF, as far as save files need it. Game code uses engine/storage/records.h.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

struct Value {
    enum class Kind { Null, Bool, Int32, Int64, Single, Double, String, Array, Record };

    Kind kind = Kind::Null;
    int64_t integer = 0;  // also a Bool
    double real = 0;
    std::string text;
    std::string className;          // of a Record, or of the records in an Array
    Kind elementKind = Kind::Null;  // of an Array
    std::vector<std::string> memberNames;
    std::vector<Value> items;  // the members of a Record, or the elements of an Array

    // Null when the record has no such member.
    const Value* Member(std::string_view name) const;
};

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The standard growable list, which the format holds as a record around an array. The sample gives the elements' type.
Value MakeList(const Value& sample, std::vector<Value> elements);
// The elements of such a list or of a plain array. Throws FormatError for anything else.
std::vector<const Value*> ListElements(const Value& list);

// The root must be a Record.
std::string Write(const Value& root);
// Throws FormatError. Whatever the bytes, it takes memory and time only in proportion to their number.
Value Read(std::string_view bytes);

}  // namespace nrbf
