#pragma once

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace server {

using Json = nlohmann::json;

// A request's fields. Whatever is missing or malformed throws a Refusal with status 400.
class Form {
public:
    explicit Form(std::string_view encoded);

    bool Has(const std::string& name) const { return fields.contains(name); }
    const std::string& Text(const std::string& name) const;
    // Between 1 and 128 bytes: an id, a code or a name.
    const std::string& Word(const std::string& name) const;
    int Int(const std::string& name, int least = 0, int most = std::numeric_limits<int>::max()) const;
    // Whole numbers from 0 up, joined by ","; each entry is `group` of them joined by "-". May be empty.
    const std::string& Counts(const std::string& name, std::size_t group = 1) const;
    Json Document(const std::string& name) const;

    using Shape = std::initializer_list<const char*>;
    // The array `member` of a JSON field (the field itself when empty), each of whose entries is an object with the
    // given text and integer members. Other members are dropped.
    Json Records(const std::string& name, const std::string& member, Shape texts, Shape integers) const;

private:
    std::map<std::string, std::string> fields;
};

[[noreturn]] void RefuseField(const std::string& name);

}  // namespace server
