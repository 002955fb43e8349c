// Described records (DESCRIBE_RECORD) as JSON and as save files. Their FIELDS are stored, in order and by name.
//
//     Records::Save(Files::DataPath("wallet.dat"), wallet);
//     if (auto loaded = Records::Load<Wallet>(Files::DataPath("wallet.dat"))) wallet = *loaded;
//     form.push_back({"wallet", Records::ToJson(wallet).ToText()});
//     std::optional<Wallet> sent = Records::FromJson<Wallet>(reply.text);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/describe.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

class Records {
public:
    // Also takes a vector of records. An enumeration is written as its number.
    template <class T>
    static Json ToJson(const T& record) {
        return ValueToJson(TypeOf<T>(), const_cast<T*>(&record));
    }
    // Unknown keys are ignored, a missing key leaves its field's default, and numbers and texts are interchangeable.
    // Gives nothing when the text is not JSON, has something else where an object or an array belongs, a list or an
    // object where a text, a truth or a number belongs, or a word where a number belongs.
    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        return Filled<T>([&](T* record) { return ValueFromJson(TypeOf<T>(), record, Json::Parse(text)); });
    }

    // The same for the FIELDS of a live component. FieldsFromJson may have set some of them when it returns false.
    static Json FieldsToJson(const Description& description);
    static bool FieldsFromJson(const Description& description, const Json& json);

    // MS-NRBF. The class is named as in DESCRIBE_RECORD; write Outer::Inner there for a nested one.
    template <class T>
    static std::string ToBinary(const T& record) {
        return WriteBinary(TypeOf<T>(), const_cast<T*>(&record));
    }
    // Nothing when the bytes are damaged or hold another class. Fields added since they were written keep their
    // defaults.
    template <class T>
    static std::optional<T> FromBinary(std::string_view bytes) {
        return Filled<T>([&](T* record) { return ReadBinary(TypeOf<T>(), record, bytes).empty(); });
    }

    // A binary save file. Saving throws FileError. Loading gives nothing when the file is missing, and also when it
    // cannot be read: it is then set aside, so that it no longer exists, and the reason is logged.
    template <class T>
    static void Save(const std::string& path, const T& record) {
        Files::Write(path, ToBinary(record));
    }
    // For a file that the game can do without for a while: it is written away from the caller's thread
    // (Files::WriteInBackground), and a failure is logged.
    template <class T>
    static void TrySave(const std::string& path, const T& record) {
        Files::WriteInBackground(path, ToBinary(record));
    }
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        return Filled<T>([&](T* record) { return LoadFile(TypeOf<T>(), record, path, ReadBinary); });
    }
    // Loads a JSON file by the same rules. To save one, write ToJson's text with Files::Write.
    template <class T>
    static std::optional<T> LoadJson(const std::string& path) {
        return Filled<T>([&](T* record) { return LoadFile(TypeOf<T>(), record, path, ReadJson); });
    }

private:
    // Returns what is wrong with the bytes, or "".
    using Reader = std::string (*)(const ValueType& type, void* record, std::string_view bytes);

    template <class T>
    static std::optional<T> Filled(auto fill) {
        T record{};
        if (!fill(&record)) return std::nullopt;
        return record;
    }

    static Json ValueToJson(const ValueType& type, void* value);
    static bool ValueFromJson(const ValueType& type, void* value, const Json& json);
    static bool ItemsFromJson(const ValueType& type, void* container, const Json& json);
    static std::string WriteBinary(const ValueType& type, void* record);
    static std::string ReadBinary(const ValueType& type, void* record, std::string_view bytes);
    static std::string ReadJson(const ValueType& type, void* record, std::string_view bytes);
    static bool LoadFile(const ValueType& type, void* record, const std::string& path, Reader read);
};
