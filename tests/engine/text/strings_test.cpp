/*
 * Checks splitting, trimming, case changes, UTF-8 counting, MD5 digests and regular expressions on
 * short texts, with the empty and extreme inputs beside the usual ones.
 */
#include "engine/text/strings.h"

#include <gtest/gtest.h>

#include "engine/text/md5.h"
#include "engine/text/regex.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(Strings, SplittingKeepsEmptyPiecesSoThatJoiningRestoresTheText) {
    EXPECT_EQ(Split("a,,b,"), (Pieces{"a", "", "b", ""}));
    // There is one piece more than there are separators, so even an empty text gives one.
    EXPECT_EQ(Split(""), Pieces{""});
    EXPECT_EQ(Join(Split(",a,,b,")), ",a,,b,");
    EXPECT_EQ(SplitNonEmpty(";a;;b", ';'), (Pieces{"a", "b"}));
    EXPECT_EQ(JoinRepeated("0", 3), "0,0,0");
    EXPECT_EQ(JoinRepeated("0", -1), "");
}

TEST(Strings, TrimsReplacesAndChangesCase) {
    EXPECT_EQ(Trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    // Inserted text is not searched again, or this would never end. An empty search text changes
    // nothing.
    EXPECT_EQ(ReplaceAll("a.a", "a", "aa"), "aa.aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    // Only ASCII letters change; the characters just outside a to z and the bytes of é stay.
    EXPECT_EQ(ToUpper("az{`é"), "AZ{`é");
    EXPECT_TRUE(ContainsIgnoreCase("eq_Biker_bat", "BIKER"));
}

TEST(Strings, CountsCharactersRatherThanBytes) {
    // These four characters take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(Utf8Length("añ€😀"), 4);
    EXPECT_EQ(Utf8Prefix("añ€😀", 3), "añ€");
    EXPECT_EQ(Utf8Prefix("añ", 5), "añ");
}

TEST(Md5, GivesThePublishedDigests) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Regex, FindsGroupsAndReplacesMatches) {
    const auto price = Regex(R"(^([^\d]*)([\d,.\s]+))").Match("Rp 80.000,00");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->groups, (Pieces{"Rp 80.000,00", "Rp ", "80.000,00"}));

    const Regex link(R"(www\.\w+)", Regex::Case::Ignore);
    EXPECT_EQ(link.Matches("www.a or WWW.b").at(1).position, 9u);
    EXPECT_EQ(link.Replace("www.a or WWW.b", "<$&>"), "<www.a> or <WWW.b>");
}

TEST(Regex, AnEscapedTextMatchesOnlyItself) {
    const Regex literal(Regex::Escape("a.(b*"));
    EXPECT_TRUE(literal.IsMatch("xa.(b*"));
    EXPECT_FALSE(literal.IsMatch("ax(b*"));
}

TEST(Regex, AHugeTextNeitherOverflowsTheStackNorLosesItsEnd) {
    const std::string huge = std::string(1'000'000, 'a') + "!";
    // The million letters are a single match that $& puts back, and the "!" lies beyond it, so a
    // lost tail would show.
    EXPECT_EQ(Regex("[a-z]+").Replace(huge, "$&"), huge);
}

}  // namespace
