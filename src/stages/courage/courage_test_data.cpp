#include "stages/courage/courage_test_data.h"

#include "engine/base/log.h"

REGISTER(CourageTestData)

void CourageTestData::GetCourageTestStatus(const std::string&, const std::string&) {
    NotBuiltYet("CourageTestData::GetCourageTestStatus");
}

void CourageTestData::ParsingToCourageDataString() { NotBuiltYet("CourageTestData::ParsingToCourageDataString"); }
