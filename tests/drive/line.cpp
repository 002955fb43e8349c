/*
 * Splits a line of script into a command and its arguments. Blanks separate words, quotes hold
 * blanks and escapes, and a bare $NAME is replaced by its remembered value. Malformed lines and
 * missing or non-numeric arguments throw.
 */
#include "drive/line.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

constexpr std::string_view kBlanks = " \t\r";

char TakeCharacter(std::string_view& rest) {
    if (rest.empty()) throw std::runtime_error("a quote is not closed");
    const char character = rest.front();
    rest.remove_prefix(1);
    return character;
}

std::string TakeQuoted(std::string_view& rest) {
    TakeCharacter(rest);
    std::string word;
    for (char character = TakeCharacter(rest); character != '"'; character = TakeCharacter(rest)) {
        // A backslash keeps the next character as it is, so \" does not end the word; only n and b
        // are translated.
        if (character == '\\') {
            character = TakeCharacter(rest);
            if (character == 'n') character = '\n';
            if (character == 'b') character = '\b';
        }
        word += character;
    }
    return word;
}

std::string TakeBare(std::string_view& rest) {
    std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
    rest.remove_prefix(word.size());
    return word;
}

}  // namespace

Line::Line(std::string_view text, const std::map<std::string, std::string>& remembered) {
    while (text.find_first_not_of(kBlanks) != text.npos) {
        text.remove_prefix(text.find_first_not_of(kBlanks));
        if (text.starts_with('"')) {
            // Quoted words skip the checks below, so "$x" and "#" in quotes stay literal.
            words.push_back(TakeQuoted(text));
            continue;
        }
        std::string word = TakeBare(text);
        // A lone # ends the line anywhere, but "#3" is a comment only as the first word and
        // otherwise an argument.
        if (word == "#" || (words.empty() && word.starts_with('#'))) return;
        if (word.starts_with('$')) {
            const auto value = remembered.find(word.substr(1));
            if (value == remembered.end()) throw std::runtime_error("nothing is remembered as " + word);
            // The value becomes one word even if it holds blanks.
            word = value->second;
        }
        words.push_back(std::move(word));
    }
}

const std::string& Line::Word(int index) const {
    if (index >= Count()) throw std::runtime_error("an argument is missing");
    return words.at(index + 1);
}

double Line::Number(int index) const {
    double number = 0;
    if (!ReadNumber(Word(index), number)) throw std::runtime_error("\"" + Word(index) + "\" is not a number");
    return number;
}

bool ReadNumber(std::string_view text, double& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px" and an empty text both fail.
    return error == std::errc() && stop == end;
}
