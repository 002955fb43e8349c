// What scripts read, set and call: "[object/]Type.field[i].member" or "pref.KEY". All throw when it names nothing.
#pragma once

#include <string>

std::string ReadTarget(const std::string& target);
void WriteTarget(const std::string& target, const std::string& value);
// "[object/]Type.Action".
void CallTarget(const std::string& target, const std::string& argument);
// `expect`'s comparison: as numbers when both are, else as texts. Fails on an unknown relation.
bool Holds(const std::string& actual, const std::string& relation, const std::string& expected);
