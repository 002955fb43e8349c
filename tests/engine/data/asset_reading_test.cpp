/*
 * Reads small asset files and scenes written by the tests themselves and checks the objects that
 * come out. The fixture puts a table and two templates into a folder of its own and restarts the
 * engine on it; the tests then load scenes that use them. They cover templates with parameters and
 * overrides, table entries shared by name, and the messages for mistakes.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/data/assets.h"
#include "engine/scene/calls.h"
#include "support/engine_test.h"

namespace {

// Null follows Sour = 4 and so is 5. It is also a word that YAML reads as no value, which makes it
// a test of its own.
ENUM(Flavour, Sweet, Sour = 4, Null)

struct Snack {
    int price = 1;
    Flavour flavour = Flavour::Sweet;
    Shared<Snack> side;
    DESCRIBE_RECORD(Snack, FIELDS(price, flavour, side))
};

// A component with a field of many kinds, for the scenes to fill. `sold` is described as STATE,
// not among the FIELDS, so an asset that sets it is refused.
class SnackStall : public Component {
public:
    std::string sign;
    Color paint;
    std::vector<Shared<Snack>> snacks;
    std::vector<Ref<SnackStall>> branches;
    Ref<Object> model;
    Calls onOpen;
    int sold = 0;

    DESCRIBE(SnackStall, Component, FIELDS(sign, paint, snacks, branches, model, onOpen), STATE(sold))
};
REGISTER(SnackStall)

class AssetReading : public EngineTest {
protected:
    AssetReading() {
        // The folder must be set before Write, which builds its paths from it.
        options.assetFolder = options.dataFolder + "/assets";
        Write("data/snacks.yaml", R"(
          _base: {price: 7}
          lemon: {like: _base, flavour: Sour, side: snacks/water}
          water: {flavour: Null}
        )");
        Write("templates/stalls.yaml", R"(
          plain:
            params: {sign: Open}
            SnackStall: {sign: $sign, paint: gold 0.5}
            children: [{name: Roof, at: [0, 2]}, {name: Flag}]
          fancy:
            params: {owner: Nobody}
            use: stalls/plain
            with: {sign: "${owner}'s"}
            children: [{name: Roof, scale: 3}, {name: Flag, remove: true}, {name: Lamp}]
        )");
        // Comes last, so that the engine starts with the new folder and finds the files already
        // there.
        Restart();
    }

    void Write(const std::string& file, std::string_view text) {
        const std::filesystem::path path = options.assetFolder + "/" + file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(AssetReading, TemplatesTakeParametersAndOverrides) {
    LoadScene(R"(
      - name: Street
        SnackStall: {branches: ./*, model: {use: stalls/plain, with: {sign: Model}}}
        children:
          - {name: "Stall ${n}", each: [{who: Ann}, {who: Bo}], use: stalls/fancy, with: {owner: $who}}
    )");
    const Ref<SnackStall> street = Find<SnackStall>();
    ASSERT_EQ(street->branches.size(), 2u);
    const Ref<SnackStall> second = street->branches[1];
    EXPECT_EQ(second->object->Name(), "Stall 2");
    // `who` is Bo in the second entry; it becomes fancy's `owner`, whose "${owner}'s" becomes
    // plain's `sign`.
    EXPECT_EQ(second->sign, "Bo's");
    EXPECT_EQ(second->paint, Palette::gold.WithAlpha(0.5f));
    // The two Roofs are merged by name: the place comes from plain, the scale from fancy.
    EXPECT_EQ(second->object->Child(0)->Position(), Vec3(0, 2));
    EXPECT_EQ(second->object->Child(0)->Scale(), Vec3::All(3));
    // With Flag removed, Lamp moves up to index 1.
    EXPECT_EQ(second->object->Child(1)->Name(), "Lamp");

    // A template held in a field is not in the scene until it is instantiated.
    EXPECT_FALSE(FindObject("plain"));
    Instantiate(street->model);
    EXPECT_EQ(FindObject("plain(Clone)")->Get<SnackStall>()->sign, "Model");
}

TEST_F(AssetReading, TableEntriesAreSharedByName) {
    LoadScene("[{name: A, SnackStall: {snacks: snacks/*}}]");
    const auto& snacks = Find<SnackStall>()->snacks;
    // The pattern leaves out `_base`, which serves only as a model for other entries.
    ASSERT_EQ(snacks.size(), 2u);
    // The 7 comes from `_base` through `like`; Snack's own default is 1.
    EXPECT_EQ(snacks[0]->price, 7);
    // Compares the pointers: both ways of naming water lead to one object, not to equal copies.
    EXPECT_EQ(snacks[0]->side, snacks[1]);
    EXPECT_EQ(snacks[1], Assets::Load<Snack>("snacks/water"));
    EXPECT_EQ(static_cast<int>(snacks[1]->flavour), 5);
    EXPECT_EQ(NameOf(snacks[0]->flavour), "Sour");
}

TEST_F(AssetReading, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"SnackStall: {colour: red}", "colour is not among the FIELDS"},
        {"SnackStall: {sold: 3}", "sold is not among the FIELDS"},
        {"SnackStall: {model: Nowhere}", "no object \"Nowhere\""},
        {"SnackStall: {paint: shiny}", "not a colour"},
        {"SnackStall: {snacks: [snacks/cake]}", "no table entry snacks/cake"},
        {"SnackStall: {onOpen: [SnackStall.Burn]}", "Burn is not among the ACTIONS"},
        {"Stall: {}", "no component Stall"},
        {"use: stalls/missing", "no template"},
        {"rect: {anchor: middle}", "no anchor"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { LoadScene("- name: A\n  " + line); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::StartsWith("Test:2: "), testing::HasSubstr(message))));
    }
    // No failed load may leave a half-made scene behind.
    EXPECT_TRUE(Scenes::Loaded().empty());
}

}  // namespace
