/*
 * Loads small scenes, plays exact physics steps and checks who met whom, where bodies ended up and
 * what queries find. ContactDiary writes down the calls that a collider's object or its body's
 * object receives, and HeardAfterSteps plays steps and empties the diary, so each check sees just
 * what is new. A step lasts 0.02 seconds, so a body at speed 10 moves 0.2 in each, and most
 * expected numbers follow from that and from the sizes in the scenes. Many tests write a setting
 * or a position between steps and expect queries to see it at once and contacts to follow at the
 * next step.
 */
#include "engine/physics/physics.h"

#include "engine/base/clock.h"
#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "engine/render/draw_offset.h"
#include "support/engine_test.h"

namespace {

// Writes down what it hears as "enter:Name", "bump:Name" and so on.
class ContactDiary : public Component {
public:
    std::vector<std::string> heard;
    // Counts trigger and collision stays together, so a test has to know which kind its scene
    // gives.
    int stays = 0;
    Vec2 normal;
    bool vanishes = false;

    DESCRIBE(ContactDiary, Component, FIELDS(vanishes))

private:
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter:" + other.object->Name());
        // Destroys the object in the middle of the report, before the other contacts of the same
        // step are told.
        if (vanishes) object->Destroy();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit:" + other.object->Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("bump:" + collision.other.object->Name());
        normal = collision.normal;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override {
        heard.push_back("part:" + collision.other.object->Name());
    }
};
REGISTER(ContactDiary)

using Words = std::vector<std::string>;

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { UseLayers(); }

    // Restart puts another layer table in place, so a test that restarts and needs these layers
    // has to call this again.
    static void UseLayers() {
        // Ghost and Wall do not meet at all, while two of the Crowd push each other apart but no
        // diary hears of it.
        Layers::Use({.layers = {{"Ghost", 23}, {"Crowd", 20}, {"Wall", 21}},
                     .ignores = {{"Ghost", {"Wall"}}},
                     .unreported = {{"Crowd", {"Crowd"}}}});
    }
    void Step(int count = 1) {
        // A frame exactly as long as a step, so that one frame plays one step.
        for (int i = 0; i < count; ++i) engine->RunFrame(Time::kPhysicsStep);
    }
    Words HeardAfterSteps(std::string_view name, int steps = 2) {
        Step(steps);
        // Takes the words out, so that the next call starts from an empty diary.
        return std::exchange(Diary(name).heard, {});
    }
    static ContactDiary& Diary(std::string_view name) { return *FindObject(name)->Get<ContactDiary>(); }
    static Body& BodyOf(std::string_view name) { return *FindObject(name)->Get<Body>(); }
    static Ref<Collider> ColliderOf(std::string_view name) { return FindObject(name)->Get<Collider>(); }
    // Keeps the order and the repeats of the result; an object with two colliders found is named
    // twice.
    static Words Names(const std::vector<Ref<Collider>>& colliders) {
        Words names;
        for (const Ref<Collider> collider : colliders) names.push_back(collider->object->Name());
        return names;
    }
};

TEST_F(PhysicsTest, ATriggerMeetsRestingTriggersAndFollowsSwitchesAndScale) {
    LoadScene(R"(
- {name: Net, CircleCollider: {radius: 1, isTrigger: true}, ContactDiary: {}}
- {name: Gem, at: [1, 0], CircleCollider: {radius: 0.2, isTrigger: true}}
- {name: Rock, at: [3, 0], BoxCollider: {}}
)");
    const Ref<Object> net = FindObject("Net"), gem = FindObject("Gem");
    // Neither has a body and neither moves, and still the two triggers must meet.
    EXPECT_EQ(HeardAfterSteps("Net", 10), Words{"enter:Gem"});
    EXPECT_GE(Diary("Net").stays, 8);

    // A negative scale counts by its size: the radius becomes 3 and reaches the rock, whose near
    // side is at 2.5.
    net->SetScale(-3);
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"enter:Rock"});
    // Off and on again between two steps must still be told as leaving and entering, though the
    // gem did not move.
    gem->SetActive(false);
    gem->SetActive(true);
    EXPECT_EQ(HeardAfterSteps("Net"), (Words{"exit:Gem", "enter:Gem"}));
    // With the scale of 3 the radius is now 1.5, which still covers the gem at 1 but not the rock.
    ColliderOf("Net").As<CircleCollider>()->SetRadius(0.5f);
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"exit:Rock"});
    FindObject("Rock")->SetPosition({0, 1});
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"enter:Rock"});
    gem->Destroy();
    PlayFrames();
    net->SetScale(0);
    // Just the last word is checked, since the gem's own exit may stand before it. At scale 0 the
    // net shrinks to a point below the rock, which begins at y = 0.5.
    EXPECT_EQ(HeardAfterSteps("Net").back(), "exit:Rock");
}

// A query before the step takes a move at once, so these have stirred before they go or come back; the trigger search
// must leave the one that is gone and find the one that came back.
TEST_F(PhysicsTest, CollidersThatStirredAndThenWentOrCameBackBeforeTheStep) {
    LoadScene(R"(
- {name: Net, CircleCollider: {radius: 1, isTrigger: true}, ContactDiary: {}}
- {name: Gem, at: [5, 0], CircleCollider: {radius: 0.2, isTrigger: true}}
- {name: Shell, at: [-5, 0], CircleCollider: {radius: 0.2, isTrigger: true}}
)");
    Step();
    const Ref<Object> gem = FindObject("Gem"), shell = FindObject("Shell");
    gem->SetPosition({0.5f, 0});
    shell->SetPosition({-0.5f, 0});
    // The query makes the colliders take their new places before the step, which is the state that
    // this test needs.
    EXPECT_EQ(Names(Physics::OverlapCircle({}, 0.9f)), (Words{"Net", "Gem", "Shell"}));
    shell->Destroy();
    gem->SetActive(false);
    gem->SetActive(true);
    engine->RunFrame(Time::kPhysicsStep / 4);  // too short for a step: the shell is gone before the next one
    EXPECT_FALSE(shell);
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"enter:Gem"});
    gem->SetPosition({0.6f, 0});
    Physics::OverlapCircle({}, 0.9f);
    // Here the gem has moved, been taken up by a query and gone inactive, and what is left to
    // report is its exit.
    gem->SetActive(false);
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"exit:Gem"});
}

TEST_F(PhysicsTest, AWallStopsABodyAndResizingIsNoNewContact) {
    LoadScene(R"(
- {name: Crab, Body: {velocity: [5, 0]}, BoxCollider: {}, ContactDiary: {}}
- {name: Wall, at: [3, 0], BoxCollider: {size: [1, 9]}, ContactDiary: {}}
)");
    const Ref<Object> crab = FindObject("Crab");
    EXPECT_EQ(HeardAfterSteps("Crab", 50), Words{"bump:Wall"});
    // The wall's near side is at 2.5 and the crab is half a unit wide on each side, so it stops at
    // 2.
    EXPECT_NEAR(crab->Position().x, 2, 0.03f);
    // The normal points from the other collider towards the one that hears of it, so the two
    // diaries have opposite ones.
    EXPECT_EQ(Diary("Crab").normal, Vec2(-1, 0));
    EXPECT_EQ(Diary("Wall").normal, Vec2(1, 0));

    // Twice the width, and flipped. The crab now overlaps the wall and is pushed back to 2.5 - 1 =
    // 1.5, but the contact is still the same one: no new words, and a stay for each of the 100
    // steps.
    crab->SetScale({-2, 1, 1});
    Diary("Crab").stays = 0;
    EXPECT_EQ(HeardAfterSteps("Crab", 100), Words{});
    EXPECT_EQ(Diary("Crab").stays, 100);
    EXPECT_NEAR(crab->Position().x, 1.5f, 0.03f);

    // Setting the position carries the crab to the far side of the wall without a bump on the way,
    // and its depth stays as given through the steps.
    crab->SetPosition({7, 0, 0.25f});
    EXPECT_EQ(HeardAfterSteps("Crab"), Words{"part:Wall"});
    EXPECT_EQ(crab->Position(), Vec3(7, 0, 0.25f));
}

// A body with two solid colliders carries whichever are left as either goes and comes back, in any order.
TEST_F(PhysicsTest, ABodyCarriesItsCollidersAsTheyGoAndComeBack) {
    LoadScene(R"(
- {name: Crab, Body: {velocity: [10, 0]}, BoxCollider: {size: [0.2, 0.2]}, CircleCollider: {radius: 0.5}}
)");
    const Ref<Object> crab = FindObject("Crab");
    const Ref<Collider> box = crab->Get<BoxCollider>();
    const Ref<Collider> circle = crab->Get<CircleCollider>();
    // A tiny circle works as a probe. At the body's middle it finds both colliders; 0.4 beside it
    // finds the circle alone, as the box reaches just 0.1.
    const auto foundAt = [&](float dx) { return Names(Physics::OverlapCircle({crab->Position().x + dx, 0}, 0.01f)); };
    Step(2);
    EXPECT_EQ(foundAt(0), (Words{"Crab", "Crab"}));
    EXPECT_EQ(foundAt(0.4f), Words{"Crab"});
    box->SetEnabled(false);  // the first one goes: the circle alone moves on
    Step(2);
    // Four steps of 0.2 so far: losing a collider must not cost the body its speed.
    EXPECT_NEAR(crab->Position().x, 0.8f, 0.001f);
    EXPECT_EQ(foundAt(0), Words{"Crab"});
    EXPECT_EQ(foundAt(0.4f), Words{"Crab"});
    box->SetEnabled(true);
    circle->SetEnabled(false);  // now the box alone
    Step(2);
    EXPECT_NEAR(crab->Position().x, 1.2f, 0.001f);
    EXPECT_EQ(foundAt(0), Words{"Crab"});
    EXPECT_EQ(foundAt(0.4f), Words{});
    circle->SetEnabled(true);
    Step(2);
    EXPECT_EQ(foundAt(0), (Words{"Crab", "Crab"}));
    EXPECT_EQ(foundAt(0.4f), Words{"Crab"});
    crab->SetActive(false);
    Step();
    // An inactive body takes its colliders out of the queries, and the check after it comes back
    // shows that both return.
    EXPECT_EQ(Names(Physics::OverlapCircle({0, 0}, 10)), Words{});
    crab->SetActive(true);
    Step();
    EXPECT_EQ(foundAt(0), (Words{"Crab", "Crab"}));
}

// A hold reaches its body by address, so it must empty as the body is deleted, whichever of the two goes first.
TEST_F(PhysicsTest, AHoldOnABodyEmptiesAsTheBodyIsDeleted) {
    LoadScene("[{name: Crab, Body: }, {name: Eel, Body: }]");
    BodyHold crab, eel, other;
    crab = FindObject("Crab")->Get<Body>();
    eel = FindObject("Eel")->Get<Body>();
    // Two holds on one body, and both must empty when it goes.
    other = FindObject("Eel")->Get<Body>();
    crab->velocity = {1, 0};
    EXPECT_EQ(Ref<Body>(crab), FindObject("Crab")->Get<Body>());

    crab->Destroy();
    EXPECT_TRUE(crab);  // as a Ref, until the frame's end
    {
        // This hold ends before its body does, so deleting the body afterwards must not reach for
        // it.
        BodyHold gone;
        gone = FindObject("Eel")->Get<Body>();
    }
    FindObject("Eel")->Destroy();
    Step();
    EXPECT_FALSE(crab || eel || other);
    // Using an empty hold is an error that can be caught, and not a read of freed memory.
    EXPECT_THROW(crab->velocity = {}, std::logic_error);
    other = FindObject("Crab")->Get<Body>();
    EXPECT_FALSE(other);
}

TEST_F(PhysicsTest, AChildsColliderReportsToTheBodyAndNeverMeetsIt) {
    LoadScene(R"(
- name: Hero
  Body: {velocity: [5, 0]}
  BoxCollider: {}
  ContactDiary: {}
  children: [{name: Reach, at: [0, 1], CircleCollider: {radius: 1, isTrigger: true}, ContactDiary: {}}]
- {name: Post, at: [3, 2], BoxCollider: {}}
)");
    // The post begins at y = 1.5, above the hero's own box, so the words can come from the child's
    // circle alone. That circle overlaps the hero's box throughout, and neither diary mentions it.
    EXPECT_EQ(HeardAfterSteps("Hero", 60), (Words{"enter:Post", "exit:Post"}));
    EXPECT_EQ(Diary("Reach").heard, (Words{"enter:Post", "exit:Post"}));
}

TEST_F(PhysicsTest, AShotThatEndsItselfHitsOnlyOne) {
    LoadScene(R"(
- {name: A, BoxCollider: {}, ContactDiary: {}}
- {name: B, BoxCollider: {}, ContactDiary: {}}
- {name: Shot, at: [-2, 0], Body: {velocity: [10, 0]}, BoxCollider: {isTrigger: true}, ContactDiary: {vanishes: true}}
)");
    // A and B stand in the same place, so the shot reaches both in one step. It destroys itself at
    // the first report, and B must not hear of it any more.
    EXPECT_EQ(HeardAfterSteps("A", 20), Words{"enter:Shot"});
    EXPECT_EQ(Diary("B").heard, Words{});
}

TEST_F(PhysicsTest, MovePositionCollidesAndAddsToForces) {
    LoadScene(R"(
- {name: Hero, Body: {mass: 2, drag: 10}, BoxCollider: {}}
- {name: Wall, at: [3, 0], BoxCollider: {size: [1, 99]}}
)");
    Body& hero = BodyOf("Hero");
    Step();
    hero.AddImpulse({0, 20});
    for (int i = 0; i < 100; ++i) {
        // Asks for 10 units in all, but the wall stops the hero at 2. The impulse carries it
        // upwards in the same steps, so the asked move must not replace the velocity.
        hero.MovePosition(hero.Position() + Vec2(0.1f, 0));
        Step();
    }
    Step(20);
    EXPECT_NEAR(hero.Position().x, 2, 0.03f);
    EXPECT_NEAR(hero.Position().y, 1, 0.01f);  // impulse / mass / drag

    hero.drag = 0;
    hero.AddForce({-100, 0});
    Step(5);
    // A force of 100 on a mass of 2 for one step of 0.02 gives a speed of 1. Four steps later it
    // is still 1, so the force was used once and did not stay.
    EXPECT_NEAR(hero.velocity.x, -1, 0.01f);
}

TEST_F(PhysicsTest, BouncesOffAnEdgeAndKeepsItsVelocityWhileNotSimulated) {
    LoadScene(R"(
- {name: Ball, Body: {velocity: [10, 0]}, CircleCollider: {bounciness: 1}}
- {name: Border, EdgeCollider: {points: [[2, -5], [2, 5], [2, 5], [-9, 5]]}}
)");
    Body& ball = BodyOf("Ball");
    // The ball touches the edge when its middle is at 1.5, so it is on its way back after 15
    // steps. The repeated point in the edge must do no harm.
    Step(15);
    EXPECT_NEAR(ball.velocity.x, -10, 0.01f);

    ball.SetSimulated(false);
    const Vec2 held = ball.Position();
    Step(5);
    EXPECT_EQ(ball.Position(), held);
    // While not simulated the ball cannot be found either, although its object is still active.
    EXPECT_EQ(Names(Physics::OverlapCircle(held, 0.1f)), Words{});
    ball.SetSimulated(true);
    Step();
    // The first step after it moves 0.2 to the left again, so the velocity was kept through the
    // pause.
    EXPECT_NEAR(ball.Position().x, held.x - 0.2f, 0.001f);
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsDecideWhoMeets) {
    LoadScene(R"(
- {name: Wall, layer: Wall, at: [2, 0], BoxCollider: {size: [1, 20]}}
- {name: Ghost, layer: Ghost, at: [0, 5], Body: {velocity: [5, 0]}, BoxCollider: {}}
- {name: Hero, Body: {velocity: [5, 0]}, BoxCollider: {}, ContactDiary: {}}
- {name: A, layer: Crowd, at: [-9, 0], Body: {}, BoxCollider: {}, ContactDiary: {}}
- {name: B, layer: Crowd, at: [-9.2, 0], Body: {}, BoxCollider: {}}
)");
    EXPECT_EQ(HeardAfterSteps("Hero", 50), Words{"bump:Wall"});
    // Fifty steps of 0.1 take the ghost to 5, through the wall that stops the hero at 1.
    EXPECT_GT(BodyOf("Ghost").Position().x, 4);
    // The two started 0.2 apart and have been pushed to about their width, yet A's diary stays
    // empty.
    EXPECT_GT(Distance(BodyOf("A").Position(), BodyOf("B").Position()), 0.95f);
    EXPECT_EQ(Diary("A").heard, Words{});

    // Ignoring a pair that is already touching ends its contact, which is told as a parting. The
    // order of the two does not matter: the call that lifts it again names them the other way
    // round.
    Physics::IgnoreCollision(ColliderOf("Hero"), ColliderOf("Wall"));
    // The wall took the hero's speed, so it is set anew. Ten steps of 0.1 then lead from 1 to 2,
    // inside the wall.
    BodyOf("Hero").velocity = {5, 0};
    EXPECT_EQ(HeardAfterSteps("Hero", 10), Words{"part:Wall"});
    EXPECT_NEAR(BodyOf("Hero").Position().x, 2, 0.05f);
    Physics::IgnoreCollision(ColliderOf("Wall"), ColliderOf("Hero"), false);
    EXPECT_EQ(HeardAfterSteps("Hero"), Words{"bump:Wall"});
}

// The step looks only at the colliders whose settings were written: each way of writing one must reach it.
TEST_F(PhysicsTest, EachKindOfSettingCountsFromTheNextStep) {
    LoadScene(R"(
- {name: Net, layer: Ghost, CircleCollider: {radius: 1, isTrigger: true}, ContactDiary: {}}
- {name: Rock, layer: Wall, at: [0.5, 0], BoxCollider: {}}
- {name: Post, at: [4, 0], BoxCollider: {}}
- name: Hero
  at: [0, 9]
  Body: {}
  children: [{name: Reach, CircleCollider: {radius: 1, isTrigger: true}, ContactDiary: {}}]
- {name: Stone, at: [0, 9], BoxCollider: {}}
)");
    // The rock lies within the net, but their layers ignore each other until the rock's layer is
    // changed.
    EXPECT_EQ(HeardAfterSteps("Net"), Words{});
    FindObject("Rock")->SetLayer(0);
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"enter:Rock"});
    FindObject("Rock")->SetLayer(Layers::Named("Wall"));
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"exit:Rock"});
    // Seven wide around x = 4, the post begins at 0.5 and so reaches into the net's radius of 1.
    ColliderOf("Post").As<BoxCollider>()->SetSize({7, 1});
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"enter:Post"});
    ColliderOf("Post").As<BoxCollider>()->SetSize({1, 1});
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"exit:Post"});
    // The offset moves the collider's middle to 0.5 while the object stays at 4.
    ColliderOf("Post")->SetOffset({-3.5f, 0});
    EXPECT_EQ(HeardAfterSteps("Net"), Words{"enter:Post"});

    EXPECT_EQ(HeardAfterSteps("Reach"), Words{"enter:Stone"});
    // The trigger sits on a child, and switching off the simulation of the body above must take it
    // out as well.
    BodyOf("Hero").SetSimulated(false);
    EXPECT_EQ(HeardAfterSteps("Reach"), Words{"exit:Stone"});
    // Without its body the trigger stands alone, and so meets things again.
    BodyOf("Hero").SetEnabled(false);
    EXPECT_EQ(HeardAfterSteps("Reach"), Words{"enter:Stone"});
}

TEST_F(PhysicsTest, AnAnimatedSettingCountsLikeAWrittenOne) {
    LoadScene(R"(
- name: Net
  CircleCollider: {radius: 0.2, isTrigger: true}
  ContactDiary: {}
  Animator: {animations: {states: {Grow: {length: 0.1, tracks: {CircleCollider.radius: {0: 0.2, 0.1: 1}}}}}}
- {name: Rock, at: [0.9, 0], BoxCollider: {size: [0.2, 0.2]}}
)");
    EXPECT_EQ(HeardAfterSteps("Net"), Words{});
    FindObject("Net")->Get<Animator>()->Play("Grow");
    // Growing from 0.2 to 1 takes 0.1 seconds, five steps, and the rock's near side is at 0.8. The
    // track writes the field with no call to SetRadius and must still reach the physics.
    EXPECT_EQ(HeardAfterSteps("Net", 10), Words{"enter:Rock"});
}

TEST_F(PhysicsTest, TheGamesTableLoadsAndAnUnknownLayerIsRefused) {
    // Drops the layers that the fixture set, so that the names below are looked up in the game's
    // own table.
    Restart();
    EXPECT_EQ(Layers::Named("Default"), 0);
    EXPECT_THROW(LayerMask::FromText("Default Nowhere"), std::runtime_error);
    EXPECT_THROW(Layers::Named("32"), std::runtime_error);
}

TEST_F(PhysicsTest, ADropThatIsSolidForAMomentIsPushedClear) {
    LoadScene(R"(
- {name: Rock, BoxCollider: {}}
- {name: Gem, at: [0.4, 0], Body: {}, CircleCollider: {radius: 0.2, isTrigger: true}}
)");
    Step(2);
    // As a trigger the gem is not pushed, so it stands exactly where the scene put it, within the
    // rock.
    EXPECT_EQ(BodyOf("Gem").Position().x, 0.4f);
    ColliderOf("Gem")->SetTrigger(false);
    Step(20);
    // The rock ends at 0.5 and the gem's radius is 0.2, so it is clear at 0.7, less a little
    // overlap that the solver tolerates.
    EXPECT_GT(BodyOf("Gem").Position().x, 0.68f);
}

TEST_F(PhysicsTest, QueriesSeeWhereThingsAreNow) {
    LoadScene(R"(
- {name: Far, layer: Wall, at: [9, 0], EdgeCollider: {points: [[0, -1], [0, 1]]}}
- {name: Crab, at: [4, 0], Body: {}, BoxCollider: {}}
- {name: Ball, CircleCollider: {isTrigger: true}}
)");
    // No step has been played yet, and the queries must find the things all the same. The
    // direction need not have length 1, and the hits come nearest first, with the ball, in which
    // the ray starts, at the front.
    const std::vector<RayHit> hits = Physics::RaycastAll({}, {2, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(Names({hits[0].collider, hits[1].collider, hits[2].collider}), (Words{"Ball", "Crab", "Far"}));
    EXPECT_NEAR(hits[1].point.x, 3.5f, 0.001f);
    EXPECT_EQ(hits[2].normal, Vec2(-1, 0));
    EXPECT_EQ(Physics::Raycast({}, {1, 0}, 20, LayerMask::FromText("Wall"))->collider, ColliderOf("Far"));
    // The edge is at 9, so a ray of length 8 ends before it.
    EXPECT_FALSE(Physics::Raycast({}, {1, 0}, 8, LayerMask::FromText("Wall")));
    // Without a direction there is nothing to hit, though the ray would start within the ball.
    EXPECT_FALSE(Physics::Raycast({}, {}));

    FindObject("Crab")->SetPosition({3, 3});
    // Turned by 45 degrees the long box lies along the diagonal and covers (3, 3); turned the
    // other way it misses the crab. The crab is named before the ball although it is farther from
    // the middle.
    EXPECT_EQ(Names(Physics::OverlapBox({}, {10, 1}, 45)), (Words{"Crab", "Ball"}));
    EXPECT_EQ(Names(Physics::OverlapBox({}, {10, 1}, -45)), Words{"Ball"});
    FindObject("Ball")->SetPosition({3, 4});
    EXPECT_EQ(Names(Physics::OverlapCircle({3, 3}, 1)), (Words{"Crab", "Ball"}));
}

// A change of depth alone is not told to the colliders, and must not hide a move in the plane that follows it.
TEST_F(PhysicsTest, CollidersFollowAMoveThatComesAfterAChangeOfDepth) {
    LoadScene(R"(
- name: Crab
  Body: {}
  BoxCollider: {}
  children: [{name: Claw, at: [0, 2], CircleCollider: {radius: 0.5, isTrigger: true}}]
- {name: Mole, at: [-5, 0], children: [{name: Fur}]}
- {name: Pin, at: [-5, 0], CircleCollider: {radius: 0.5, isTrigger: true}}
)");
    const Ref<Object> crab = FindObject("Crab");
    Step();
    float depth = 0;
    for (const Vec2 spot : {Vec2(5, 0), Vec2(5, 7)}) {
        depth += 0.5f;
        // First the depth alone and then the place alone, in two calls, because the second move is
        // the one that could get lost.
        crab->SetPosition({crab->Position().XY(), depth});
        crab->SetPosition({spot, crab->Position().z});
        EXPECT_EQ(Names(Physics::OverlapCircle(spot, 0.2f)), Words{"Crab"});
        // The claw's collider hangs on a child and has to follow its parent's move before a step
        // is played.
        EXPECT_EQ(Names(Physics::OverlapCircle(spot + Vec2(0, 2), 0.2f)), Words{"Claw"});
        Step();
        // The step writes back the place in the plane and must leave the depth alone.
        EXPECT_EQ(crab->Position(), Vec3(spot.x, spot.y, depth));
        EXPECT_EQ(FindObject("Claw")->Position().z, depth);
    }

    // One that joins a family that had nothing to hear must hear of its parents' moves from then on.
    const Ref<Object> mole = FindObject("Mole");
    mole->SetPosition({-5, 0, 1});
    FindObject("Pin")->SetParent(mole->FindChild("Fur"));
    EXPECT_EQ(Names(Physics::OverlapCircle({-5, 0}, 0.2f)), Words{"Pin"});
    mole->SetPosition({-5, 0, 2});
    mole->SetPosition({-9, 0, 2});
    EXPECT_EQ(Names(Physics::OverlapCircle({-9, 0}, 0.2f)), Words{"Pin"});
}

// The collider on a body's own object takes the step's move at once, for queries and for the trigger search.
TEST_F(PhysicsTest, WhatTheStepMovesIsFoundWhereItStopped) {
    LoadScene(R"(
- {name: Crab, Body: {velocity: [10, 0]}, CircleCollider: {radius: 0.25}, ContactDiary: {}}
- {name: Net, at: [2, 0], BoxCollider: {size: [0.5, 0.5], isTrigger: true}}
)");
    const Ref<Object> crab = FindObject("Crab");
    for (int step = 1; step <= 8; ++step) {
        Step();
        const float x = crab->Position().x;
        ASSERT_NEAR(x, 0.2f * static_cast<float>(step), 0.001f);
        EXPECT_EQ(Names(Physics::OverlapCircle({x, 0}, 0.05f)), Words{"Crab"});
        // The circle reaches 0.25 from its middle, so a probe 0.3 behind finds it only if the
        // collider lagged behind the object.
        EXPECT_EQ(Names(Physics::OverlapCircle({x - 0.3f, 0}, 0.01f)), Words{});
        // The two first overlap once the crab is past 1.5.
        EXPECT_EQ(std::exchange(Diary("Crab").heard, {}), x > 1.5f && x < 1.7f ? Words{"enter:Net"} : Words{});
    }
}

// Where many solids that meet a layer have stirred, its few resting triggers look for them instead: a crowd must still
// meet them where it passes, a collider on a body's child must still report to the body, and a trigger that moves along
// must meet its solid once.
TEST_F(PhysicsTest, ACrowdMeetsTheFewTriggersThatItPasses) {
    LoadScene(R"(
- {name: Net, at: [2, 0], BoxCollider: {size: [0.5, 0.5], isTrigger: true}, ContactDiary: {}}
- {name: Pond, at: [2, 6], layer: Wall, BoxCollider: {size: [0.5, 0.5], isTrigger: true}}
- {name: Ring, at: [0, 3], layer: Ghost, CircleCollider: {radius: 0.5, isTrigger: true}}
- {name: Crab, layer: Crowd, Body: {velocity: [10, 0]}, CircleCollider: {radius: 0.25}, ContactDiary: {}}
- {name: Shrimp, at: [0, 3], layer: Crowd, Body: {velocity: [10, 0]}, CircleCollider: {radius: 0.25}, ContactDiary: {}}
- {name: Hermit, at: [0, 6], layer: Crowd, Body: {velocity: [10, 0]}, ContactDiary: {},
   children: [{name: Shell, layer: Crowd, CircleCollider: {radius: 0.25}}]}
- {name: Prawn, at: [0, 100], repeat: 50, layer: Crowd, Body: {velocity: [0, 10]}, CircleCollider: {radius: 0.25}}
)");
    // The fifty prawns move far away from the rest; they are there to make the number of moving
    // solids large.
    const Ref<Object> ring = FindObject("Ring"), shrimp = FindObject("Shrimp");
    for (int step = 1; step <= 16; ++step) {
        Step();
        // Puts the ring back onto the shrimp after each step, so the two overlap all the way and
        // the shrimp must hear of the ring once, at the first step.
        ring->SetPosition(shrimp->Position());
        // Each crosses its box from x = 1.6 to 2.4, 0.2 a step.
        const Words crossing = step == 8 ? Words{"enter:"} : step == 13 ? Words{"exit:"} : Words{};
        const auto with = [&](std::string_view name) {
            // Adds the name to the word that this step expects; on steps without a crossing the
            // list stays empty.
            Words heard = crossing;
            for (std::string& word : heard) word += name;
            return heard;
        };
        SCOPED_TRACE(step);
        EXPECT_EQ(std::exchange(Diary("Crab").heard, {}), with("Net"));
        EXPECT_EQ(std::exchange(Diary("Net").heard, {}), with("Crab"));
        // The collider sits on the child Shell, and the words must still arrive at the body's
        // object.
        EXPECT_EQ(std::exchange(Diary("Hermit").heard, {}), with("Pond"));
        EXPECT_EQ(std::exchange(Diary("Shrimp").heard, {}), step == 1 ? Words{"enter:Ring"} : Words{});
    }
}

TEST_F(PhysicsTest, ABodyIsDrawnMovingEvenlyBetweenSteps) {
    LoadScene("- {name: Shot, Body: {velocity: [6, 0]}}");
    const Ref<Object> shot = FindObject("Shot");
    const auto drawnX = [&] { return shot->Position().x + DrawOffset::Of(*shot).x; };
    // Some frames first, so that there are steps to draw between before the measuring begins.
    PlayFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = drawnX();
        PlayFrames();
        // A frame is a little shorter than a step, so some frames contain no step and the position
        // itself moves by 0 or by 0.12. The draw offset has to even that out to 6 / 60 = 0.1 a
        // frame.
        EXPECT_NEAR(drawnX() - before, 0.1f, 0.001f);
    }
}

TEST_F(PhysicsTest, ACrowdEndsUpTheSameEachTime) {
    const auto playCrowd = [this] {
        LoadScene("- {name: Crab, repeat: 60, layer: Crowd, Body: {}, BoxCollider: {}}");
        std::vector<Vec2> places;
        for (int step = 0; step < 40; ++step) {
            places.clear();
            for (const Ref<Body> body : FindAll<Body>()) {
                // Each crab heads for its own point on a circle, chosen by its place in the list,
                // so the order in which bodies are found counts too. All start in one spot, which
                // gives the solver plenty to push apart.
                body->velocity = Vec2::FromAngle(37.f * static_cast<float>(places.size())) - body->Position();
                places.push_back(body->Position());
            }
            Step();
        }
        return places;
    };
    const std::vector<Vec2> first = playCrowd();
    Restart();
    // The restart has dropped the test's layers, and without Crowd the second run could not be the
    // same scene.
    UseLayers();
    // Compared exactly and without a tolerance, as the smallest difference in order or rounding
    // would grow over the steps.
    EXPECT_EQ(playCrowd(), first);
}

}  // namespace
