// Reading, checking and setting the game's values.
#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "drive/driver.h"
#include "drive/report.h"
#include "drive/target.h"
#include "engine/text/strings.h"

// Orders numbers only: with text on either side, < > <= >= are all false rather than a failure,
// while == and != still work. So "10" > "9" holds as numbers, though as texts "10" would sort
// first.
bool Holds(const std::string& actual, const std::string& relation, const std::string& expected) {
    double left = 0, right = 0;
    // The && stops at the first word that is no number and leaves right at 0, so left and right
    // mean something only under areNumbers.
    const bool areNumbers = ReadNumber(actual, left) && ReadNumber(expected, right);
    // Equal texts hold without being numbers, and 1.0 equals 1 by value.
    const bool equal = actual == expected || (areNumbers && left == right);
    if (relation == "==") return equal;
    if (relation == "!=") return !equal;
    if (relation == "<") return areNumbers && left < right;
    if (relation == ">") return areNumbers && left > right;
    if (relation == "<=") return areNumbers && left <= right;
    if (relation == ">=") return areNumbers && left >= right;
    Driver::Fail("expected one of == != < > <= >=, not " + relation);
}

namespace {

void Get(Driver&, const Line& line) { fmt::print("{} = {}\n", line.Word(0), ReadTarget(line.Word(0))); }

// Without a relation the test is ==. `expect T 5` has two words, so word 1 is the value; `expect T
// < 5` has three, so word 1 is the relation and word 2 the value.
void Expect(Driver&, const Line& line) {
    const std::string actual = ReadTarget(line.Word(0));
    const bool hasRelation = line.Count() > 2;
    const std::string& expected = line.Word(hasRelation ? 2 : 1);
    if (Holds(actual, hasRelation ? line.Word(1) : "==", expected)) return;
    Driver::Fail(fmt::format("it is {}, against {}", Quoted(actual), Quoted(expected)));
}

// Shared by `remember` and `let`. The value is stored for this process, and Carry gets a `let`
// line that would store it again, with name and value quoted so that each stays one word.
void Keep(Driver& driver, const std::string& name, const std::string& value) {
    driver.remembered[name] = value;
    driver.Carry("$" + name, fmt::format("let {} {}", Quoted(name), Quoted(value)));
}

// "NAME V1 V2 ... NAME V1 ...": each NAME stands for the mean of the numbers after it, and must lie within LOW and
// HIGH times the median of the means.
void WithinMedian(Driver&, const Line& line) {
    // A vector rather than a map, so the groups keep the script's order and a name given twice
    // makes two groups.
    std::vector<std::pair<std::string, std::vector<double>>> groups;
    // Words 0 and 1 are LOW and HIGH.
    for (int i = 2; i < line.Count(); ++i) {
        double number = 0;
        // Whatever does not read as a number opens a new group, so a name may not itself be a
        // number.
        if (!ReadNumber(line.Word(i), number)) {
            groups.push_back({line.Word(i), {}});
        } else if (groups.empty()) {
            Driver::Fail("a number before any name: " + line.Word(i));
        } else {
            groups.back().second.push_back(number);
        }
    }
    std::vector<double> means;
    for (const auto& [name, values] : groups) {
        // Two names in a row leave the first without numbers; its mean would divide by zero.
        if (values.empty()) Driver::Fail("no numbers for " + name);
        means.push_back(std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size()));
    }
    if (means.empty()) Driver::Fail("nothing to compare");
    // A sorted copy, because means must stay in step with groups by index for the loop below.
    std::vector<double> sorted = means;
    std::ranges::sort(sorted);
    const std::size_t middle = sorted.size() / 2;
    // Means of 10, 20 and 40 have the median 20; 10, 20, 40 and 80 have (20 + 40) / 2 = 30. An
    // even count here is at least 2, so middle - 1 exists.
    const double median = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    std::vector<std::string> outside;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        fmt::print("{} {:.0f} {:.2f}\n", groups[i].first, means[i], means[i] / median);
        // The bounds themselves pass: with 0.5 and 1.5 around a median of 20, a mean of 10 is
        // within and 40 is outside. Failing waits until the loop is done, so that every group is
        // printed first.
        if (means[i] < line.Number(0) * median || means[i] > line.Number(1) * median)
            outside.push_back(groups[i].first);
    }
    if (!outside.empty()) {
        Driver::Fail(
            fmt::format("outside {} to {} times the median: {}", line.Word(0), line.Word(1), Join(outside, " ")));
    }
}

void Call(Driver& driver, const Line& line) {
    CallTarget(line.Word(0), line.Count() > 1 ? line.Word(1) : "");
    // Frames pass before the next line of the script, so it sees what the game made of the action.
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
    {"within-median", "LOW HIGH NAME NUMBER...", WithinMedian},
};

}  // namespace
