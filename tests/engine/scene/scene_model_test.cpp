#include <gmock/gmock.h>

#include "core/singleton.h"
#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/base/random.h"
#include "engine/scene/calls.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

GameStatic<std::vector<std::string>> steps;

std::vector<std::string> TakeSteps() { return std::exchange(*steps, {}); }

struct Freed {
    bool* freed;
    ~Freed() { *freed = true; }
};

struct Marked {
    virtual ~Marked() = default;
};

class StepProbe : public Component, public Marked {
public:
    Ref<Object> link;
    Calls onUse;
    int uses = 0;
    bool throwsInFrame = false;

    void Use(int times) { uses += times; }
    Routine CountAfter(float seconds) {
        co_await Seconds(seconds);
        uses += co_await Two();
    }
    // Waits so for ever, and notes when its frame is freed.
    Routine Hold(bool* freed, Wait wait) {
        const Freed guard{freed};
        for (;;) co_await Wait(wait);
    }
    Routine StopItself() {
        co_await NextFrame();
        StopAllRoutines();
        ++uses;
        co_await NextFrame();
        ++uses;
    }

    DESCRIBE(StepProbe, Component, FIELDS(link, onUse, throwsInFrame), STATE(uses), ACTIONS(Use))

private:
    Task<int> Two() {
        co_await NextFrame();
        co_return 2;
    }
    void Note(const char* step) { steps->push_back(object->Name() + " " + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        if (throwsInFrame) link->SetActive(false);
        Note("frame");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER(StepProbe)

// Destroys its target in its late step, after the frame step of the target's components has run.
class LateDestroyer : public Component {
public:
    Ref<Object> target;
    DESCRIBE(LateDestroyer, Component, FIELDS(target))

private:
    void OnLateFrame() override {
        if (target) target->Destroy();
    }
};
REGISTER(LateDestroyer)

class OnlyOne : public Singleton<OnlyOne> {
    DESCRIBE(OnlyOne, Component)
};
REGISTER(OnlyOne)

Ref<StepProbe> Probe(std::string_view name) { return FindObject(name)->Get<StepProbe>(); }

using SceneModel = EngineTest;

TEST_F(SceneModel, StepsRunInTheOrderOfTheFileAndStartRunsOnce) {
    LoadScene("[{name: A, StepProbe: {link: B}}, {name: B, active: false, StepProbe: }, {name: C, StepProbe: }]");
    EXPECT_THAT(TakeSteps(), ElementsAre("A create", "A enable", "C create", "C enable", "A start", "C start"));

    const Ref<Object> b = Probe("A")->link;
    b->SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("B create", "B enable"));
    b->SetActive(false);
    b->SetActive(true);
    PlayFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("B disable", "B enable", "B start", "A frame", "B frame", "C frame"));
}

TEST_F(SceneModel, DestroyHidesAtOnceAndRefsEndWithTheFrame) {
    LoadScene("[{name: A, children: [{name: B, tag: T, StepProbe: }]}]");
    const Ref<StepProbe> probe = Probe("A/B");
    EXPECT_EQ(Find<Marked>(), probe);
    TakeSteps();

    probe->object->Destroy();
    EXPECT_THAT(TakeSteps(), ElementsAre("B disable", "B destroy"));
    EXPECT_FALSE(Find<Marked>() || FindWithTag("T") || FindObject("B"));
    EXPECT_EQ(FindObject("A")->ChildCount(), 0);
    EXPECT_TRUE(probe);

    PlayFrames();
    Object::Create("Reuses the slot")->Add<StepProbe>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Use(1), std::logic_error);
}

// The step lists hold their members by address, so one deleted while still listed must leave them, and those made in
// its place must be stepped once a frame.
TEST_F(SceneModel, AComponentDeletedWhileListedIsNeverSteppedAgain) {
    LoadScene("[{name: A, StepProbe: }, {name: Late, LateDestroyer: {target: A}}]");
    TakeSteps();
    PlayFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("A frame", "A disable", "A destroy"));

    for (int i = 0; i < 4; ++i) Object::Create("B")->Add<StepProbe>();
    PlayFrames(2);
    const std::vector<std::string> seen = TakeSteps();
    EXPECT_EQ(std::ranges::count(seen, "B frame"), 8);
    EXPECT_EQ(std::ranges::count(seen, "B start"), 4);
    EXPECT_EQ(std::ranges::count(seen, "A frame"), 0);
}

TEST_F(SceneModel, AnExceptionEndsOnlyItsOwnStep) {
    LoadScene("[{name: A, StepProbe: {throwsInFrame: true}}, {name: B, StepProbe: }]");
    TakeSteps();
    PlayFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("B frame"));
    EXPECT_EQ(TakeExceptions(), 1);
    EXPECT_TRUE(Logged("Test/A:StepProbe"));
}

TEST_F(SceneModel, ScenesCloseOnALaterFrameAndSurvivorsStay) {
    LoadScene("[{name: A, StepProbe: }, {name: Kept}]");
    FindObject("Kept")->KeepAcrossScenes();
    Scenes::Load("Test");
    Scenes::Close("Test");  // cancels the load
    PlayFrames();
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("Test"));

    Scenes::Close("Test");
    EXPECT_TRUE(Scenes::IsLoaded("Test"));
    PlayFrames();
    EXPECT_THAT(Scenes::Loaded(), IsEmpty());
    EXPECT_FALSE(FindObject("A"));
    EXPECT_TRUE(FindObject("Kept"));
}

TEST_F(SceneModel, ReparentingKeepsThePlaceAndChangesTheScene) {
    LoadScene("[{name: Panel, rect: {size: [200, 100]}, children: [{name: Moved, rect: {anchor: fill, margin: 10}}]}]");
    Scenes::LoadText("Other", "[{name: Target, scale: [-2, 2], rect: {at: [50, 7], size: [900, 900]}}]");
    const Ref<Object> moved = FindObject("Moved");
    const Rect before = moved->WorldBounds();
    EXPECT_EQ(before, (Rect{{-90, -40}, {90, 40}}));

    moved->SetParent(FindObject("Target"));
    EXPECT_EQ(moved->WorldBounds(), before);
    Scenes::Close("Other");
    PlayFrames();
    EXPECT_FALSE(moved);
}

// Hidden children must follow a moved parent, and be right when shown.
TEST_F(SceneModel, HiddenChildrenFollowTheirParentWhileHiddenAndWhenShown) {
    LoadScene(
        "[{name: Crab, children: [{name: Corpse, active: false, at: [1, 0], children: [{name: Spot, at: [0, 2]}]}]}]");
    const Ref<Object> crab = FindObject("Crab");
    const Ref<Object> corpse = crab->FindChild("Corpse");
    const Ref<Object> spot = crab->FindChild("Corpse/Spot");
    EXPECT_EQ(spot->Position(), Vec3(1, 2, 0));

    crab->SetPosition({10, 0, 0});
    EXPECT_EQ(corpse->Position(), Vec3(11, 0, 0));
    crab->SetScale(2);
    crab->SetPosition({20, 0, 0});
    EXPECT_EQ(spot->Position(), Vec3(22, 4, 0));

    // Put back where it stood before the parent moved: the stale place must not pass for the wanted one.
    corpse->SetPosition({22, 0, 0});
    crab->SetPosition({30, 0, 0});
    corpse->SetPosition({22, 0, 0});
    EXPECT_EQ(corpse->Position(), Vec3(22, 0, 0));

    crab->SetPosition({40, 0, 0});
    corpse->SetActive(true);
    EXPECT_EQ(spot->Position(), Vec3(32, 4, 0));
    crab->SetPosition({50, 0, 0});
    EXPECT_EQ(spot->Position(), Vec3(42, 4, 0));
}

// A move may skip descendants that are marked already: whichever of them was asked for in between must still follow.
TEST_F(SceneModel, AMoveReachesEveryDescendantWhicheverWasAskedForBetween) {
    LoadScene("[{name: Crab, children: [{name: Body, at: [0, 1], children: [{name: Hat, at: [0, 1]}]}]}]");
    const Ref<Object> crab = FindObject("Crab");
    const Ref<Object> body = crab->FindChild("Body"), hat = crab->FindChild("Body/Hat");
    const std::vector<std::vector<Ref<Object>>> asked{{hat}, {body}, {crab}, {}, {body, hat}, {crab, hat}, {body}};
    Vec3 place;
    for (const std::vector<Ref<Object>>& between : asked) {
        for (const Ref<Object> object : between) object->Position();
        place += (place.x < 3 ? Vec3(1, 0, 0) : Vec3(0, 0, 0.5f));  // moves in the plane, then of depth alone
        crab->SetPosition(place);
        EXPECT_EQ(hat->Position(), place + Vec3(0, 2, 0));
        EXPECT_EQ(body->Position(), place + Vec3(0, 1, 0));
    }
}

// Children without children of their own are not marked by a move: they compare their parent's place with the one
// theirs was worked out from. That must hold through a put-back, a reparenting, and a family that grows while stale.
TEST_F(SceneModel, ChildlessChildrenFollowTheirParentAsTheFamilyChanges) {
    LoadScene(
        "[{name: Crab, children: [{name: Body, at: [0, 1]}, {name: Corpse, at: [1, 0]}]}, {name: Rock, at: [5, 5]}]");
    const Ref<Object> crab = FindObject("Crab"), rock = FindObject("Rock");
    const Ref<Object> body = crab->FindChild("Body"), corpse = crab->FindChild("Corpse");
    EXPECT_EQ(body->Position(), Vec3(0, 1, 0));

    crab->SetPosition({2, 0, 0.5f});
    EXPECT_EQ(body->Position(), Vec3(2, 1, 0.5f));
    crab->SetPosition({2, 0, 0.25f});  // depth alone
    EXPECT_EQ(corpse->Position(), Vec3(3, 0, 0.25f));
    const unsigned version = body->PlaceVersion();
    crab->SetPosition({4, 0, 0.25f});
    EXPECT_NE(body->PlaceVersion(), version);

    // Put back where it stood before the parent moved: the stale place must not pass for the wanted one.
    corpse->SetPosition({22, 0, 0});
    EXPECT_EQ(corpse->Position(), Vec3(22, 0, 0));
    crab->SetPosition({30, 0, 0});
    corpse->SetPosition({22, 0, 0});
    EXPECT_EQ(corpse->Position(), Vec3(22, 0, 0));

    // Moved while nobody asked, then the family grows: the children are marked from then on.
    crab->SetPosition({40, 0, 0});
    const Ref<Object> hat = Object::Create("Hat", body);
    EXPECT_EQ(body->Position(), Vec3(40, 1, 0));
    crab->SetPosition({50, 0, 0});
    EXPECT_EQ(hat->Position(), Vec3(50, 1, 0));
    EXPECT_EQ(corpse->Position(), Vec3(42, 0, 0));

    // One that leaves for a family that follows, and one that joins while its new parent is stale.
    corpse->SetParent(rock);
    rock->SetScale(2);
    EXPECT_EQ(corpse->Position(), Vec3(79, -5, 0));
    rock->SetPosition({6, 5, 0});
    body->SetParent(rock, false);
    EXPECT_EQ(body->Position(), Vec3(6, 7, 0));
    EXPECT_EQ(hat->Position(), Vec3(6, 7, 0));
    rock->SetPosition({7, 5, 0});
    EXPECT_EQ(corpse->Position(), Vec3(81, -5, 0));
    EXPECT_EQ(hat->Position(), Vec3(7, 7, 0));
}

// A change of depth alone is taken at once on a place that is up to date. The place in the plane must stay exact under
// a turned and scaled parent, the children must take the new depth, and one whose parent moved meanwhile must not keep
// its old place.
TEST_F(SceneModel, ADepthAloneLeavesThePlaceInThePlaneExactAndReachesTheChildren) {
    LoadScene(
        "[{name: Rock, rotation: 30, scale: 3, children: [{name: Crab, at: [0.7, 0.3], children: [{name: Body, "
        "at: [0, 1]}]}]}]");
    const Ref<Object> rock = FindObject("Rock");
    const Ref<Object> crab = rock->FindChild("Crab"), body = rock->FindChild("Crab/Body");
    const Vec3 start = crab->Position();
    const Vec3 bodyStart = body->Position();
    const unsigned version = crab->PlaceVersion();

    crab->SetPosition({start.XY(), 0.5f});
    EXPECT_EQ(crab->Position(), Vec3(start.XY(), 0.5f));
    EXPECT_NE(crab->PlaceVersion(), version);
    EXPECT_EQ(body->Position(), Vec3(bodyStart.XY(), 0.5f));

    crab->SetLocalPosition({crab->LocalPosition().XY(), -2});
    EXPECT_EQ(body->Position(), Vec3(bodyStart.XY(), -2));

    // The parent moves unasked, then the depth alone is written: the plane follows the parent too.
    rock->SetPosition({10, 0, 1});
    body->SetLocalPosition({0, 1, 4});
    crab->SetLocalPosition({crab->LocalPosition().XY(), 0});
    EXPECT_EQ(crab->Position(), Vec3(start.XY() + Vec2(10, 0), 1));
    EXPECT_EQ(body->Position(), Vec3(bodyStart.XY() + Vec2(10, 0), 5));
}

TEST_F(SceneModel, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    LoadScene(R"(
      - {name: Outside, StepProbe: }
      - name: Card
        StepProbe: {link: Inner}
        children: [{name: Inner, StepProbe: {link: Outside, onUse: [Card/StepProbe.Use 2, Outside/StepProbe.Use 5]}}]
    )");
    const Ref<StepProbe> copy = Instantiate(Probe("Card"), FindObject("Inner"));
    const Ref<StepProbe> inner = copy->link->Get<StepProbe>();
    EXPECT_EQ(inner->object->Path(), "Test/Card/Inner/Card(Clone)/Inner");
    EXPECT_EQ(inner->object->ChildCount(), 0);
    EXPECT_EQ(inner->link, FindObject("Outside"));

    inner->onUse();
    EXPECT_EQ(copy->uses, 2);
    EXPECT_EQ(Probe("Card")->uses, 0);
    EXPECT_EQ(Probe("Outside")->uses, 5);
}

TEST_F(SceneModel, RoutinesWaitAndEndWithTheirHostOrOwner) {
    LoadScene("[{name: Host, StepProbe: }, {name: Owner, StepProbe: }, {name: Plain, StepProbe: }]");
    const Ref<StepProbe> host = Probe("Host"), owner = Probe("Owner"), plain = Probe("Plain");
    plain->Start(plain->CountAfter(1));
    const RoutineHandle ofOwner = plain->Start(owner->CountAfter(1));
    host->Start(host->CountAfter(0));
    host->After(0.5f, [&] { host->Use(100); });

    owner->Destroy();
    host->object->SetActive(false);
    host->object->SetActive(true);
    Play(1);
    EXPECT_EQ(plain->uses, 0);
    PlayFrames();
    EXPECT_EQ(plain->uses, 2);
    EXPECT_EQ(host->uses, 100);
    EXPECT_FALSE(ofOwner.IsRunning());
}

TEST_F(SceneModel, ARoutineOfAGoneOwnerIsFreedAtTheFramesEndWhateverItWaitsFor) {
    LoadScene("[{name: Owner, StepProbe: }, {name: Plain, StepProbe: }]");
    const Ref<StepProbe> owner = Probe("Owner"), plain = Probe("Plain");
    std::array<bool, 4> freed{};
    const std::array<Wait, 4> waits{NextFrame(), Seconds(10), NextPhysicsStep(), EndOfFrame()};
    for (std::size_t i = 0; i < waits.size(); ++i) plain->Start(owner->Hold(&freed[i], waits[i]));
    PlayFrames();
    EXPECT_THAT(freed, testing::Each(false));

    owner->Destroy();
    engine->RunFrame(Time::kPhysicsStep / 10);  // too short for a physics step
    EXPECT_THAT(freed, testing::Each(true));
}

TEST_F(SceneModel, ARoutineThatStopsItselfRunsToItsNextWait) {
    LoadScene("[{name: A, StepProbe: }]");
    Probe("A")->Start(Probe("A")->StopItself());
    PlayFrames(5);
    EXPECT_EQ(Probe("A")->uses, 1);
}

TEST_F(SceneModel, RepeatingCallsDoNotDriftAndAreCancelledSingly) {
    LoadScene("[{name: A, StepProbe: }]");
    int first = 0, second = 0;
    RoutineHandle handle = Probe("A")->Every(0.025f, 0.025f, [&] { ++first; });
    Probe("A")->Every(1, 1, [&] { ++second; });
    Play(1.01f);
    handle.Stop();
    Play(1);
    EXPECT_EQ(first, 40);
    EXPECT_EQ(second, 2);
}

TEST_F(SceneModel, AnEventSurvivesRemovalWhileRaised) {
    LoadScene("[{name: A, StepProbe: }, {name: B, StepProbe: }, {name: C, StepProbe: }]");
    Event<int> event;
    event.Add(Probe("A"), [&](int) { event.Remove(Probe("A")), event.Remove(Probe("B")); });
    event.Add(Probe("B").Get(), &StepProbe::Use);
    event.Add(Probe("C").Get(), &StepProbe::Use);
    event(3);
    EXPECT_EQ(Probe("B")->uses, 0);
    EXPECT_EQ(Probe("C")->uses, 3);
}

TEST_F(SceneModel, TheFirstSingletonWinsAndIsMadeWhenMissing) {
    LoadScene("[{name: First, OnlyOne: }, {name: Second, OnlyOne: }]");
    EXPECT_EQ(OnlyOne::Instance()->object->Name(), "First");
    EXPECT_FALSE(FindObject("Second"));
    Scenes::Close("Test");
    PlayFrames();
    EXPECT_EQ(OnlyOne::Instance()->object->Name(), "OnlyOne (Singleton)");
}

TEST_F(SceneModel, RandomRangesMayBeEmptyOrReversedAndRepeatBySeed) {
    EXPECT_EQ(Random::Int(4, 4), 4);
    for (int i = 0; i < 100; ++i) EXPECT_THAT(Random::Int(3, 1), testing::AnyOf(3, 2));
    Restart();
    const float first = Random::Value();
    Restart();
    Random::Cosmetic().Float(0, 1);
    EXPECT_EQ(Random::Value(), first);
}

}  // namespace
