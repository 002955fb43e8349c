// Reading, checking and setting the game's values.
#include <fmt/core.h>

#include "drive/driver.h"
#include "drive/report.h"
#include "drive/target.h"

namespace {

bool Holds(const std::string& actual, const std::string& relation, const std::string& expected) {
    double left = 0, right = 0;
    const bool areNumbers = ReadNumber(actual, left) && ReadNumber(expected, right);
    const bool equal = actual == expected || (areNumbers && left == right);
    if (relation == "==") return equal;
    if (relation == "!=") return !equal;
    if (relation == "<") return areNumbers && left < right;
    if (relation == ">") return areNumbers && left > right;
    if (relation == "<=") return areNumbers && left <= right;
    if (relation == ">=") return areNumbers && left >= right;
    Driver::Fail("expected one of == != < > <= >=, not " + relation);
}

void Get(Driver&, const Line& line) { fmt::print("{} = {}\n", line.Word(0), ReadTarget(line.Word(0))); }

void Expect(Driver&, const Line& line) {
    const std::string actual = ReadTarget(line.Word(0));
    const bool hasRelation = line.Count() > 2;
    const std::string& expected = line.Word(hasRelation ? 2 : 1);
    if (Holds(actual, hasRelation ? line.Word(1) : "==", expected)) return;
    Driver::Fail(fmt::format("it is {}, against {}", Quoted(actual), Quoted(expected)));
}

void Keep(Driver& driver, const std::string& name, const std::string& value) {
    driver.remembered[name] = value;
    driver.Carry("$" + name, fmt::format("let {} {}", Quoted(name), Quoted(value)));
}

void Call(Driver& driver, const Line& line) {
    CallTarget(line.Word(0), line.Count() > 1 ? line.Word(1) : "");
    driver.PlayFrames();
}

const DriveCommand commands[] = {
    {"get", "TARGET", Get},
    {"expect", "TARGET [RELATION] VALUE", Expect},
    {"remember", "NAME TARGET",
     [](Driver& driver, const Line& line) { Keep(driver, line.Word(0), ReadTarget(line.Word(1))); }},
    {"let", "NAME VALUE", [](Driver& driver, const Line& line) { Keep(driver, line.Word(0), line.Word(1)); }},
    {"set", "TARGET VALUE", [](Driver&, const Line& line) { WriteTarget(line.Word(0), line.Word(1)); }},
    {"call", "Type.Action [ARGUMENT]", Call},
};

}  // namespace
