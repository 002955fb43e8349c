/*
 * Cuts a delimited text into fields, then picks, replaces or counts them. The four public
 * functions share one splitter, so a field number means the same in each. They differ in how they
 * treat bad input: some log it and return an error text as if it were the field, others throw.
 * SplitBuild cuts and joins with the same separator, so the fields it does not replace come back
 * unchanged.
 */
#include "core/common/split_string.h"

#include <stdexcept>
#include <vector>

#include "core/debug_logger.h"
#include "engine/text/strings.h"

namespace Wildmarch::Common {
namespace {

// Empty fields are kept: "3,,5" cut at "," gives "3", "" and "5". The rest after the last
// separator is added too, so there is at least one field, even for an empty text. An empty
// separator skips the loop, since it would be found at 0 for ever and remove nothing; the whole
// text is then one field.
std::vector<std::string> Fields(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::string LoggedError(const std::string& message) {
    DebugLogger::Log(message);
    return "Error - " + message;
}

}  // namespace

std::string SplitString::SplitSplit(int splitQueue, std::string_view separator, std::string_view stringValue) {
    if (stringValue.empty()) return LoggedError("Please check the value");
    if (separator.size() != 1) throw std::invalid_argument("The separator must be exactly one character");
    // A negative number becomes a huge index here, so at() throws for it as it does for one past
    // the end.
    return Fields(stringValue, separator).at(splitQueue);
}

std::string SplitString::SplitLongSeparator(int splitQueue, std::string_view separator, std::string_view stringValue) {
    if (separator.empty()) return LoggedError("Separator must not be null or empty.");
    if (stringValue.empty()) return LoggedError("Input string must not be null or empty.");
    const std::vector<std::string> fields = Fields(stringValue, separator);
    // std::ssize is signed, so this compares correctly with an int. The check has to come first,
    // because the [] below makes none.
    if (splitQueue < 0 || splitQueue >= std::ssize(fields)) return LoggedError("Split queue index is out of bounds.");
    return fields[splitQueue];
}

std::string SplitString::SplitBuild(int queueReplacement, std::string_view separator, std::string_view dataString,
                                    std::string_view dataReplacement) {
    std::vector<std::string> fields = Fields(dataString, separator);
    // Throws before anything is joined, so a wrong number never gives a partly built text.
    fields.at(queueReplacement) = dataReplacement;
    return Join(fields, separator);
}

// "3,1,0,5" counts 4, and an empty text counts 1, not 0.
int SplitString::SplitCount(std::string_view separator, std::string_view dataString) {
    return static_cast<int>(Fields(dataString, separator).size());
}

}  // namespace Wildmarch::Common
