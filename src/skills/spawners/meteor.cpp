/*
 * Drops salvos of meatballs, each on its own random spot near the hero, with a marker below and an
 * explosion at the end. The manager hands values and sizes to a meatball as it takes it; the
 * meatball's routine then places the marker, falls, and passes the values on to the explosion.
 * Marker and meatball are not linked while they run: their constants alone keep them in step.
 */
#include "skills/spawners/meteor.h"

#include "combat/depth.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "run/game_manager.h"

REGISTER(SkillMeatballTarget)
REGISTER(SkillMeatballFX)
REGISTER(SkillMeatball)
REGISTER(ManagerMeatballMeteor)

namespace {

constexpr Vec2 kReach{4.5f, 4};  // from the hero, to either side
constexpr float kDropHeight = 10, kMarkerLift = 0.2f;
constexpr float kAimDelay = 0.5f, kHoverSeconds = 1, kFallSeconds = 0.5f, kLingerSeconds = 0.1f;
constexpr float kMarkerDelay = 0.5f, kMarkerGrowth = 1;  // seconds
constexpr float kEvolvedBlast = 1.5f;

void GrowTo(Object& object, float scale) {
    if (scale > object.Scale().x) object.SetScale(scale);
}

}  // namespace

void SkillMeatballTarget::SetLevel(int level) { renderer->color = colors.at(SkillRules::IsEvolved(level) ? 1 : 0); }

// The delay and growth add up to 0.5 + 1 = 1.5 seconds, the same as the meatball's hover and fall
// of 1 + 0.5. Change one side and the marker no longer reaches full size at the impact.
Routine SkillMeatballTarget::GoScale(Vec3 targetSize) {
    object->SetScale(0);
    co_await Seconds(kMarkerDelay);
    co_await Tween::Scale(object, targetSize, kMarkerGrowth).SetEase(Ease::Linear).Finished();
    co_await ReturnAfter(kLingerSeconds);
}

void SkillMeatballFX::OnEnable() {
    PlaySkillSound("SFXMeteor");
    Start(ReturnAfter(meatballDuration));
}

void SkillMeatballFX::Explode(Vec3 place, float leastScale) {
    // The floor comes before the evolved factor. An explosion at scale 1 with a leastScale of 2
    // goes to 2 and then 3; at its next use the floor of 2 leaves it at 3, and onEvo prevents a
    // second enlargement.
    GrowTo(*object, leastScale);
    if (values.IsEvolved() && !onEvo) {
        onEvo = true;
        object->SetScale(object->Scale() * kEvolvedBlast);
    }
    PlayState("MeatballIFX", values.IsEvolved());
    object->SetPosition(place);
    SetDepthByHeight(*object);
}

void SkillMeatball::SetSizes(const MeatballSizes& given) {
    sizes = given;
    GrowTo(*object, sizes.meatballUp);
}

Routine SkillMeatball::Fall() {
    picture->SetActive(false);
    // DropSalvo sets the values and sizes right after taking the meatball, and nothing here reads
    // them until this wait is over.
    co_await Seconds(kAimDelay);

    const Vec3 hero = HeroPosition();
    const Vec2 spot = hero.XY() + Vec2{Random::Float(-kReach.x, kReach.x), Random::Float(-kReach.y, kReach.y)};
    // The height is counted from the hero, not from the spot, so the fall covers between 6 and 14
    // units, always in half a second.
    object->SetPosition({spot.x, hero.y + kDropHeight, hero.z});
    Mark(spot);
    co_await Seconds(kHoverSeconds);

    picture->SetActive(true);
    PlayState("MeatballIdle", values.IsEvolved());
    co_await Tween::MoveY(object, spot.y, kFallSeconds).SetEase(Ease::Linear).SetSnapping().Finished();

    // With no explosion to be had, the meatball ends without one and still returns to its pool.
    if (const Ref<SkillMeatballFX> explosion = TakeLike(vfxPrefab)) {
        explosion->SetSkillValue(spawner, values);
        explosion->Explode(object->Position(), sizes.explodeUp);
    }
    picture->SetActive(false);
    co_await ReturnAfter(kLingerSeconds);
}

void SkillMeatball::Mark(Vec2 spot) {
    const Ref<SkillMeatballTarget> marker = TakeLike(targetPrefab);
    marker->object->SetPosition({spot.x, spot.y + kMarkerLift});
    marker->SetLevel(values.level);
    marker->Start(marker->GoScale(sizes.targetUp));
}

void ManagerMeatballMeteor::SetUpSkill() {
    if (IsFirstSetUp()) Start(SpawnMeatball());
}

Routine ManagerMeatballMeteor::SpawnMeatball() {
    while (true) {
        if (!GameManager::IsPaused()) DropSalvo();
        co_await Seconds(skillUpdateTime);
    }
}

void ManagerMeatballMeteor::DropSalvo() {
    for (int i = 0; i < Count(); ++i) {
        const Ref<SkillMeatball> meatball = TakeLike(meatballPrefabs);
        if (!meatball) return;
        meatball->SetSkillValue(this, CurrentValues());
        meatball->SetSizes(SizeCalculate());
    }
}

MeatballSizes ManagerMeatballMeteor::SizeCalculate() {
    // Percent to fraction: a skillSize of 20 and a BakingSoda of 30 give 0.5, so a meatballDef of
    // 1 becomes 1.5. With ExplodeDef 1, explodeUp is 0.5, a floor that changes nothing on an
    // explosion already at scale 1.
    const float growth = (skillSize + GetBakingSoda()) / 100;
    return {.meatballUp = meatballDef * (1 + growth),
            .targetUp = targetDef * (1 + growth),
            .explodeUp = ExplodeDef * ExplodeDef * growth};
}
