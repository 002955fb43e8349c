/*
 * Checks how numbers become text and how text becomes numbers, both plainly and by the rules of a
 * culture. Plain text must survive a round trip and ignores the device's culture, while formatted
 * labels follow it. Parsing either accepts the whole text or gives nothing.
 */
#include "engine/text/numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, PlainTextIsTheShortestThatReadsBack) {
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(100000.f), "100000");
    EXPECT_EQ(ToText(-0.f), "0");
    EXPECT_EQ(ToText(true), "True");
    for (const float value : {1.f / 3, 1e-20f, 3e38f, -16777216.f}) EXPECT_EQ(ParseFloat(ToText(value)), value);
}

TEST(Numbers, Formats) {
    // Halves round away from zero in the decimal digits as written: 2.675 gives 2.68 although its
    // binary value lies just below. A result of zero loses its minus sign, and # shows no digit
    // for zero where 0 does.
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {123.456, "F2", "123.46"},
        {999.995, "F2", "1000.00"},
        {-0.001, "F2", "0.00"},
        {2.675, "F2", "2.68"},
        {1234567, "N0", "1,234,567"},
        {-123456.5, "N0", "-123,457"},
        {6.2375, "N2", "6.24"},
        {7, "D2", "07"},
        {123, "D2", "123"},
        {1.5, "0.#", "1.5"},
        {1.96, "0.#", "2"},
        {0.25, "0.#", "0.3"},
        {150, "0", "150"},
        {5, "00", "05"},
        {59.7, "0.", "60"},
        {16, "0.0", "16.0"},
        {0, "#,#", ""},
        {12000, "#,#", "12,000"},
        {0, "#,##0", "0"},
        {12.5, "G", "12.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " as " << c.format;
    EXPECT_EQ(FormatNumber(1.15f, "0.#"), "1.2");  // not by the float's hidden 1.1499999
    EXPECT_EQ(GroupWithSpaces(12345), "12 345");
    EXPECT_THROW(FormatNumber(1, "Q2"), std::invalid_argument);
}

TEST(Numbers, TheDeviceCultureChangesLabelsButNeverSaves) {
    Culture::SetDevice("de_AT.UTF-8");
    EXPECT_EQ(FormatNumber(114285.714, "N2"), "114.285,71");
    // The decimal point stays, since the comma already separates the numbers.
    EXPECT_EQ(JoinNumbers(std::vector{1.5f, 2.f}), "1.5,2");
    // The device culture is shared by the process, so it is put back for the tests that follow.
    Culture::SetDevice("C");
    EXPECT_EQ(FormatNumber(114285.714, "N2"), "114,285.71");
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(TryParseInt(" +12\n"), 12);
    EXPECT_EQ(TryParseFloat("-1.5E+2"), -150.f);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "1.5", "12x", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(TryParseFloat(text)) << text;
    EXPECT_THROW(ParseInt("x"), std::invalid_argument);
    // An unreadable piece becomes 0 instead of vanishing, so the later numbers keep their places.
    EXPECT_EQ(SplitInts("1,x,3"), (std::vector{1, 0, 3}));
    EXPECT_TRUE(SplitInts("").empty());
}

TEST(Numbers, PricesReadOnlyInACultureThatCouldHaveWrittenThem) {
    const struct {
        const char* text;
        const char* culture;
        std::optional<double> value;
    } cases[] = {
        {"4.99", "en-US", 4.99},        {"12,99", "en-US", 1299},   {"80.000,00", "en-US", {}},
        {"80.000,00 ", "de-DE", 80000}, {"1 299,50", "de-DE", {}},  {"1\u00A0299,50", "fr-FR", 1299.5},
        {"1.299", "fr-FR", {}},         {"15.000", "id-ID", 15000}, {",", "en-US", {}},
    };
    // In en-US the comma only groups digits, so "12,99" reads as 1299, but a comma after the
    // decimal point is refused. French accepts the no-break space as a group mark.
    for (const auto& c : cases) EXPECT_EQ(TryParseNumber(c.text, Culture::Named(c.culture)), c.value) << c.text;
}

}  // namespace
