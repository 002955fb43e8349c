/*
 * Lays out short strings and checks the results through character and line counts, size, font size
 * and the link under a point. Set fills in a default box and style, so a case names only what it
 * varies, while nested colours and sizes are read per letter from RichText.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/rich_text.h"

namespace {

// A box of zero width sets no wrap limit, which the wrapping test relies on to measure an unbroken
// line.
TextLayout Set(std::string_view text, Vec2 box = {}, TextStyle style = {}) { return {text, style, {{}, box}}; }

TEST(TextLayoutTest, KnownTagsVanishAndTheRestPrints) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#B946FF>Epic</color> <#FFB200>gear", "Epic gear"},
        {"<size=30><u>a</u></size><s>b</s><br><link=\"x\">c</link>", "ab\nc"},
        {"Lv 1 > Lv 2 <3", "Lv 1 > Lv 2 <3"},
        {"<name> <color=#12> <size=big>", "<name> <color=#12> <size=big>"},
        {"</color></size>a < <color=orange>b", "a < b"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(TextLayout::WithoutTags(text), plain);
    EXPECT_EQ(Set("<u>", {}, {.rich = false}).CharacterCount(), 3);
    // The complete two-byte and three-byte UTF-8 sequences count once each; the stray 0xff and the
    // cut-off tail add one each, making 4.
    EXPECT_EQ(Set("\xc3\x97\xe2\x86\x92\xff\xe2\x86").CharacterCount(), 4);
}

TEST(TextLayoutTest, ColoursAndSizesNest) {
    const auto letters = RichText("<#f00>a<color=orange><size=50%>b</size></color>c</color>d", 40, true).letters;
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].color, Palette::orange);
    // 50% of the base size 40; closing the tag brings 40 back for the next letter.
    EXPECT_EQ(letters[1].size, 20);
    EXPECT_EQ(letters[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(letters[2].size, 40);
    EXPECT_FALSE(letters[3].hasOwnColor);
}

TEST(TextLayoutTest, WrapsBetweenWordsAndInsideOneThatIsTooLong) {
    const float width = Set("sea creatures").Size().x;
    EXPECT_EQ(Set("sea creatures", {width, 0}).LineCount(), 1);
    // One unit too narrow breaks at the space, leaving "creatures" as the widest line.
    EXPECT_EQ(Set("sea creatures", {width - 1, 0}).Size().x, Set("creatures").Size().x);
    EXPECT_EQ(Set("sea creatures", {width - 1, 0}, {.wrap = false}).LineCount(), 1);
    EXPECT_EQ(Set("sea", {1, 0}).LineCount(), 3);
    EXPECT_EQ(Set("a\n\nb").LineCount(), 3);
}

TEST(TextLayoutTest, ShrinksToFitWithoutBreakingAWord) {
    const TextLayout word = Set("Bramwick", {120, 500}, {.minSize = 10});
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_NEAR(word.Size().x, 119, 1.1f);
    EXPECT_LE(Set("sea creatures are marching inland", {200, 70}, {.minSize = 10}).Size().y, 70);
    // The minimum size wins over fitting: the text stays at 24 although it overflows.
    EXPECT_FLOAT_EQ(Set("Bramwick", {10, 10}, {.minSize = 24}).FontSize(), 24);
}

TEST(TextLayoutTest, FindsALinkWhereTheAlignmentPutsIt) {
    const TextLayout text = Set("Read the\n<link=terms>terms</link>", {400, 400}, {.align = TextAlign::BottomRight});
    // Y grows upwards, so 20 falls on the bottom line.
    EXPECT_EQ(text.LinkAt({390, 20}), "terms");
    EXPECT_EQ(text.LinkAt({390, 90}), "");
    EXPECT_EQ(text.LinkAt({200, 20}), "");
}

}  // namespace
