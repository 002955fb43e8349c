// Fields of a delimited text such as "3,1,0,5". They count from 0, are not trimmed, and may be empty.
#pragma once

#include <string>
#include <string_view>

namespace Wildmarch::Common {

class SplitString {
public:
    // An empty text gives an error text in place of the field. Throws for a field that is not there, and for a
    // separator that is not one character.
    static std::string SplitSplit(int splitQueue, std::string_view separator, std::string_view stringValue);
    // Never throws: every failure gives a text that begins with "Error - ".
    static std::string SplitLongSeparator(int splitQueue, std::string_view separator, std::string_view stringValue);
    // The text with one field replaced. Throws for a field that is not there.
    static std::string SplitBuild(int queueReplacement, std::string_view separator, std::string_view dataString,
                                  std::string_view dataReplacement);
    static int SplitCount(std::string_view separator, std::string_view dataString);
};

}  // namespace Wildmarch::Common
