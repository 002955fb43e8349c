// One line of a script: a command and its arguments.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Line {
public:
    // Splits at blanks. Double quotes hold a word together, with \", \\ and \n inside them; outside them, a "#" that
    // stands alone or begins the line starts a comment, and $NAME is a remembered value.
    explicit Line(std::string_view text, const std::map<std::string, std::string>& remembered = {});

    bool IsEmpty() const { return words.empty(); }
    const std::vector<std::string>& Words() const { return words; }
    const std::string& Command() const { return words.at(0); }

    // The arguments, from 0. These throw when one is missing or is no number.
    int Count() const { return static_cast<int>(words.size()) - 1; }
    const std::string& Word(int index) const;
    double Number(int index) const;
    float Float(int index) const { return static_cast<float>(Number(index)); }
    int Int(int index) const { return static_cast<int>(Number(index)); }

private:
    std::vector<std::string> words;
};

// The whole text as a number.
bool ReadNumber(std::string_view text, double& number);
