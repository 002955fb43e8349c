/*
 * Turns the text of a URL-encoded form into a map of decoded fields, then hands them out through
 * getters that check the shape asked for. Splitting and decoding happen once, in the constructor,
 * so one malformed pair refuses the whole form. Every getter reaches its field through Text, which
 * refuses a missing one; bad input ends in a thrown Refusal, never in a default value.
 */
#include "server/form.h"

#include <charconv>

#include "server/reply.h"
#include "server/text.h"

namespace server {
namespace {

constexpr std::size_t maxWordBytes = 128;

[[noreturn]] void RefuseForm() { throw Refusal(Status::BadRequest, "malformed form"); }

char HexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = digits.data() + digits.size();
    // The parse must reach the end, or "4g" would pass as 4. A "%" cut short by the end of the
    // text comes here with fewer than two digits.
    if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end) RefuseForm();
    return static_cast<char>(byte);
}

// Fields end up in JSON, so its writer is the judge of what is text.
void RequireText(const std::string& text) {
    if (text.find('\0') != std::string::npos) RefuseForm();
    try {
        // The output is not used: dump runs because it throws type_error on bytes that are not
        // UTF-8.
        Json(text).dump();
    } catch (const Json::type_error&) {
        RefuseForm();
    }
}

std::string Decode(std::string_view encoded) {
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%') {
            text += HexByte(encoded.substr(i + 1, 2));
            i += 2;
        } else {
            text += encoded[i] == '+' ? ' ' : encoded[i];
        }
    }
    RequireText(text);
    return text;
}

bool IsCount(const std::string& text) { return ParseInt(text).value_or(-1) >= 0; }

}  // namespace

void RefuseField(const std::string& name) { throw Refusal(Status::BadRequest, "malformed field " + name); }

Form::Form(std::string_view encoded) {
    // The split comes before decoding, so that an encoded "&" or "=" stays part of its value:
    // "a=1%262" gives the field a the text "1&2".
    for (const std::string& text : Split(encoded, '&')) {
        if (text.empty()) continue;
        const std::string_view pair = text;
        const std::size_t sign = pair.find('=');
        if (sign == std::string::npos) RefuseForm();
        // Only the first "=" divides the pair, and of two fields with one name the later wins.
        fields[Decode(pair.substr(0, sign))] = Decode(pair.substr(sign + 1));
    }
}

const std::string& Form::Text(const std::string& name) const {
    const auto found = fields.find(name);
    if (found == fields.end()) throw Refusal(Status::BadRequest, "missing field " + name);
    return found->second;
}

const std::string& Form::Word(const std::string& name) const {
    const std::string& text = Text(name);
    if (text.empty() || text.size() > maxWordBytes) RefuseField(name);
    return text;
}

int Form::Int(const std::string& name, int least, int most) const {
    const std::optional<int> number = ParseInt(Text(name));
    if (!number || *number < least || *number > most) RefuseField(name);
    return *number;
}

const std::string& Form::Counts(const std::string& name, std::size_t group) const {
    for (const std::string& entry : Split(Text(name))) {
        const std::vector<std::string> numbers = Split(entry, '-');
        // With a group of 2, "3-1,4-0" passes and "3-1,4" is refused.
        if (numbers.size() != group || !std::all_of(numbers.begin(), numbers.end(), IsCount)) RefuseField(name);
    }
    return Text(name);
}

Json Form::Document(const std::string& name) const {
    Json document = Json::parse(Text(name), nullptr, false);
    if (document.is_discarded()) RefuseField(name);
    return document;
}

Json Form::Records(const std::string& name, const std::string& member, Shape texts, Shape integers) const {
    const Json document = Document(name);
    // The constant operator[] below must not meet an absent key, so contains goes first; it is
    // also false for a value that is not an object.
    if (!member.empty() && !document.contains(member)) RefuseField(name);
    const Json& entries = member.empty() ? document : document[member];
    if (!entries.is_array()) RefuseField(name);

    Json records = Json::array();
    for (const Json& entry : entries) {
        Json& record = records.emplace_back();
        for (const char* key : texts) {
            if (!entry.contains(key) || !entry[key].is_string()) RefuseField(name);
            record[key] = entry[key];
        }
        for (const char* key : integers) {
            // A number written as 1.0 is a float to the parser, and is refused.
            if (!entry.contains(key) || !entry[key].is_number_integer()) RefuseField(name);
            record[key] = entry[key];
        }
    }
    return records;
}

}  // namespace server
