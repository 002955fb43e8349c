/*
 * Checks that Json reads loosely typed values, refuses broken text and writes valid text. TryParse
 * reports a failure, whereas Parse turns it into a null that can be indexed further and reads as 0
 * or an empty text.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Json, NumbersAndTextsAreInterchangeable) {
    const Json json =
        Json::Parse(R"({"msg":200, "gems":"15", "rate":1.50, "bst":true, "big":5000000000, "none":null})");
    EXPECT_EQ(json["msg"].AsString(), "200");
    EXPECT_EQ(json["gems"].AsInt(), 15);
    // A number keeps the text it was written with, so the last zero survives.
    EXPECT_EQ(json["rate"].AsString(), "1.50");
    EXPECT_EQ(json["rate"].AsInt(), 1);
    EXPECT_EQ(json["bst"].AsString(), "True");
    EXPECT_TRUE(json["bst"].AsBool());
    EXPECT_EQ(json["big"].AsInt64(), 5'000'000'000);
    // Five billion does not fit an int, so the fallback is given instead of a cut-off number.
    EXPECT_EQ(json["big"].AsInt(-1), -1);
    EXPECT_TRUE(json.Has("none"));
    EXPECT_EQ(json["none"].AsString(), "");
}

TEST(Json, WhatIsMissingReadsAsNull) {
    const Json json = Json::Parse(R"({"list":[{"a":1}]})");
    EXPECT_EQ(json["list"][0]["a"].AsInt(), 1);
    EXPECT_TRUE(json["list"][1]["a"][-1].IsNull());
    EXPECT_EQ(Json::Parse("<html>")["message"].AsInt(), 0);
}

TEST(Json, BrokenOrBottomlessTextIsRefused) {
    const std::string whole = R"({"a":[1,"two",{"b":null}]})";
    for (size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(Json::TryParse(whole.substr(0, length)));
    // Well formed but too deep, so that nesting cannot exhaust the stack.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_FALSE(Json::TryParse("\"\xFF\""));
}

TEST(Json, WritesInOrderCompactOrPretty) {
    Json json = Json::Object().Set("z", 0).Set("a", Json::Array().Add(0.1f).Add(false)).Set("e", Json::Array());
    // Setting a key again keeps its place, first.
    json.Set("z", "\"é\"\n");
    EXPECT_EQ(json.ToText(), R"({"z":"\"é\"\n","a":[0.1,false],"e":[]})");
    EXPECT_EQ(json.ToPrettyText(), R"({
    "z": "\"é\"\n",
    "a": [
        0.1,
        false
    ],
    "e": []
})");
}

TEST(Json, AlwaysWritesValidJson) {
    // JSON has no infinity, and the lone byte starts a UTF-8 character that never ends.
    const Json awkward = Json::Array().Add(std::numeric_limits<float>::infinity()).Add("cut \xC3");
    EXPECT_TRUE(Json::TryParse(awkward.ToText()));
}

}  // namespace
