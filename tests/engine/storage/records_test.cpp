/*
 * Takes described structs through JSON, the binary format and files. Binary input is either
 * written by Records itself or put together from the small helpers below, which allows streams
 * that Records would not write. Unusable input gives an empty result from Records, while
 * nrbf::Read, one level down, throws.
 */
#include "engine/storage/records.h"

#include "engine/storage/nrbf.h"
#include "support/engine_test.h"

namespace {

using namespace std::string_literals;

// The gap before 5 shows that a grade is stored by its value and not its position.
ENUM(Grade, Plain, Fine = 5)

struct Gear {
    std::string id;
    int level = 1;
    DESCRIBE_RECORD(Gear, FIELDS(id, level))
};

struct Bag {
    std::vector<Shared<Gear>> gear;
    std::vector<int> counts;
    std::vector<std::string> notes;
    float weight = 0;
    double stamp = 0;
    int64_t serial = 0;
    bool open = false;
    Grade grade = Grade::Plain;
    int shown = 0;
    // `shown` is state and not a field, so it is absent from the JSON below.
    DESCRIBE_RECORD(Bag, FIELDS(gear, counts, notes, weight, stamp, serial, open, grade), STATE(shown))
};

struct Rack {
    std::vector<Gear> gear;
    DESCRIBE_RECORD(Rack, FIELDS(gear))
};

// In the order of the fields, as the text is compared whole. The stamp needs a double to keep its
// half, and the serial needs 64 bits.
constexpr std::string_view kBagJson =
    R"({"gear":[{"id":"bat","level":3},{"id":"é","level":-1}],"counts":[4,5],"notes":["","x"],)"
    R"("weight":0.1,"stamp":1767268800.5,"serial":5000000000,"open":true,"grade":5})";

Bag FullBag() { return Records::FromJson<Bag>(kBagJson).value(); }

// Pieces of a stream, written out by hand from the published format.
std::string Int(int32_t value) { return {reinterpret_cast<const char*>(&value), 4}; }
// The length takes one byte, which holds up to 127; the format spends more bytes on longer texts.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
// The header names object 1 as the root, so the first record passed in must have that id. The
// library gets id 2, which the classes refer to.
std::string Stream(const std::string& records) {
    return "\x00"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) +
           Text("Wildmarch, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") + records + "\x0B";
}
// Ends before the values: the caller appends the text and then the level.
std::string GearClass(int id) {
    return "\x05" + Int(id) + Text("Gear") + Int(2) + Text("id") + Text("level") + "\x01\x00\x08"s + Int(2);
}
// Its list is only a reference, so the record with that id can follow later and be of a kind the
// test chooses.
std::string RackOf(int id) {
    return "\x05" + Int(1) + Text("Rack") + Int(1) + Text("gear") + "\x02" + Int(2) + "\x09" + Int(id);
}

TEST(RecordJson, KeepsEveryKindOfFieldInOrder) { EXPECT_EQ(Records::ToJson(FullBag()).ToText(), kBagJson); }

TEST(RecordJson, IsLenientAboutValuesButNotAboutShape) {
    // Unknown keys are skipped, 7 becomes "7", "2" becomes 2, and an absent level keeps its
    // default, 1.
    const auto rack = Records::FromJson<Rack>(R"({"other":1, "gear":[{"id":7, "level":"2"}, {}]})");
    ASSERT_TRUE(rack);
    EXPECT_EQ(Records::ToJson(*rack).ToText(), R"({"gear":[{"id":"7","level":2},{"id":"","level":1}]})");
    for (const char* text : {"", "null", "[]", "12", R"({"gear":"none"})", R"({"gear":[3]})", R"({"gear":[)"}) {
        EXPECT_FALSE(Records::FromJson<Rack>(text)) << text;
    }
    // A list, an object or a word in a value's place would read as an empty text or a 0.
    for (const char* text : {R"({"gear":[{"id":[]}]})", R"({"gear":[{"id":{"a":1}}]})", R"({"gear":[{"level":[2]}]})",
                             R"({"gear":[{"level":"mistyped"}]})"}) {
        EXPECT_FALSE(Records::FromJson<Rack>(text)) << text;
    }
    // An empty text does count as a value, so the level is 0 here and not the default.
    EXPECT_EQ(Records::ToJson(Records::FromJson<Rack>(R"({"gear":[{"id":true,"level":""}]})").value()).ToText(),
              R"({"gear":[{"id":"True","level":0}]})");
}

TEST(RecordBinary, WritesThePublishedLayout) {
    EXPECT_EQ(Records::ToBinary(Gear{"bat", 3}), Stream(GearClass(1) + "\x06" + Int(3) + Text("bat") + Int(3)));
}

TEST(RecordBinary, ReadsSpareListRoomSharedTextsAndNulls) {
    // The list has room for 8 items but a size of 3: three references and then a run of five
    // nulls, which must not turn into gear.
    const std::string list = "\x04" + Int(3) + Text("List") + Int(2) + Text("_items") + Text("_size") +
                             "\x02\x00\x08"s + "\x09" + Int(4) + Int(3);
    const std::string array = "\x07" + Int(4) + "\x00"s + Int(1) + Int(8) + "\x04" + Text("Gear") + Int(2) + "\x09" +
                              Int(5) + "\x09" + Int(6) + "\x09" + Int(7) + "\x0D\x05";
    const std::string first = GearClass(5) + "\x06" + Int(8) + Text("bat") + Int(1);
    // Borrows its class from object 5 and its text from object 8, both given earlier.
    const std::string sharingItsText = "\x01" + Int(6) + Int(5) + "\x09" + Int(8) + Int(2);
    const std::string withNullText = "\x01" + Int(7) + Int(5) + "\x0A" + Int(3);

    const auto rack =
        Records::FromBinary<Rack>(Stream(RackOf(3) + list + array + first + sharingItsText + withNullText));
    ASSERT_TRUE(rack);
    EXPECT_EQ(Records::ToJson(rack->gear).ToText(),
              R"([{"id":"bat","level":1},{"id":"bat","level":2},{"id":"","level":3}])");
}

TEST(RecordBinary, KeepsEveryKindOfFieldAndLargeLists) {
    EXPECT_EQ(Records::ToJson(Records::FromBinary<Bag>(Records::ToBinary(FullBag())).value()).ToText(), kBagJson);

    // Texts of 200 bytes also need a length of two bytes.
    const Rack large{std::vector(5000, Gear{std::string(200, 'x'), 9})};
    EXPECT_EQ(Records::FromBinary<Rack>(Records::ToBinary(large)).value().gear.at(4999).id.size(), 200u);
}

TEST(RecordBinary, DamageNeverCrashes) {
    const std::string whole = Records::ToBinary(FullBag());
    for (size_t length = 0; length < whole.size(); ++length) {
        // A cut stream lacks at least its end record, so it must be refused at every length.
        EXPECT_FALSE(Records::FromBinary<Bag>(whole.substr(0, length))) << length;
    }
    for (size_t bit = 0; bit < whole.size() * 8; ++bit) {
        std::string flipped = whole;
        // Bit 13, for example, is bit 5 of byte 1, a mask of 32.
        flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
        // A flip inside a text may still give a readable bag, so only the absence of an exception
        // is asked for.
        EXPECT_NO_THROW(Records::FromBinary<Bag>(flipped)) << bit;
    }
}

TEST(RecordBinary, RefusesStreamsBuiltToExhaustMemory) {
    // A few bytes that claim two billion items.
    const std::string billionsOfNulls = "\x10" + Int(3) + Int(2'000'000'000) + "\x0E" + Int(2'000'000'000);
    // An array that holds itself, so following it would not end.
    const std::string ring = "\x10" + Int(3) + Int(1) + "\x09" + Int(3);
    std::string doubling = "\x10" + Int(31) + Int(0);
    // Arrays 3 to 30 each refer twice to the next, so 28 small records would unfold into 2^28
    // copies of the last.
    for (int id = 3; id < 31; ++id) doubling += "\x10" + Int(id) + Int(2) + "\x09" + Int(id + 1) + "\x09" + Int(id + 1);

    for (const std::string& records : {billionsOfNulls, ring, doubling}) {
        EXPECT_THROW(nrbf::Read(Stream(RackOf(3) + records)), nrbf::FormatError);
    }
}

using RecordFiles = EngineTest;

TEST_F(RecordFiles, AFileOfAnotherKindIsSetAsideAndNeverOverwritten) {
    const std::string path = Files::DataPath("bag.dat");
    EXPECT_FALSE(Records::Load<Bag>(path));

    // A Gear where a Bag is expected: the load fails and moves the file aside, which frees the
    // path for the next write.
    Records::Save(path, Gear{"bat", 3});
    EXPECT_FALSE(Records::Load<Bag>(path));
    EXPECT_TRUE(Logged("bag.dat.unreadable"));
    Files::Write(path, "");
    // The empty file is moved aside too, to a name with a 2, as the first one is taken by the
    // Gear.
    EXPECT_FALSE(Records::LoadJson<Bag>(path));
    Records::Save(path, FullBag());

    EXPECT_EQ(Records::Load<Bag>(path).value().gear.size(), 2u);
    // The Gear set aside can still be read whole.
    EXPECT_EQ(Records::Load<Gear>(path + ".unreadable").value().level, 3);
    EXPECT_TRUE(Files::Exists(path + ".unreadable2"));
}

}  // namespace
