/*
 * Gives launched objects their values, size, look and damage. A spawner passes its values in
 * through SetSkillValue, and contacts go through Hit, which rolls the damage, applies it and
 * reports it to that same spawner. One object can serve before and after the evolution, since its
 * looks trade places instead of being replaced.
 */
#include "skills/spawners/skill_object.h"

#include <fmt/core.h>

#include "combat/enemies/enemy.h"
#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "run/pools/pooler_manager.h"

REGISTER(SkillObject)
REGISTER(SkillBlast)
REGISTER(SkillLook)

namespace {

constexpr float kFadeSeconds = 0.35f;  // as long as the "Fade" states

}  // namespace

void SkillObject::SetSkillValue(Ref<SkillData> from, const SkillValues& given) {
    spawner = from;
    values = given;
    SkillLook::Show(*object, values.IsEvolved());
}

void SkillObject::SetBakingSoda(float percent) {
    // The percentage starts at 0, so growing a new object by 0 leaves its scale alone.
    if (percent == currentBakingSoda) return;
    currentBakingSoda = percent;
    // Read once, before the first growth, or the growths would multiply: a scale of 2 becomes 3 at
    // 50 percent and then 4 at 100 percent, not 6.
    if (defaultSize == 0) defaultSize = object->Scale().x;
    const float size = defaultSize * (1 + percent / 100);
    DebugLogger::Log(fmt::format("Baking Soda: {}", size));
    object->SetScale(size);
}

// For 2 seconds the fade starts after 1.65.
void SkillObject::FadeOutIn(float seconds) { Start(FadeOut(seconds - kFadeSeconds)); }

Routine SkillObject::FadeOut(float delay) {
    co_await Seconds(delay);
    animator->Play("Fade");
}

Ref<Object> SkillObject::TakeFromPool() const {
    const Ref<PoolerManager> pools = Find<PoolerManager>();
    return pools ? pools->CallItem(skillName) : Ref<Object>();
}

bool SkillObject::Hit(const Collider& other) {
    const Ref<IDamageable> target = other.object->Get<IDamageable>();
    if (!target || GameManager::IsPaused()) return false;

    // One roll serves the number shown, the damage and the skill's total, so that they agree.
    const WeaponHit hit = RollHit(values.damage);
    bool counted = false;  // not a shield's or a pot's
    if (const Ref<Enemy> enemy = other.object->Get<Enemy>()) {
        counted = PostDamage(hit.damage, other.object->Position(), hit.isCrit, enemy);
        // Comes before TakeDamage, so a blast has marked the enemy by the time the damage lands.
        OnEnemyHit(*enemy);
    }
    target->TakeDamage(hit.damage);
    if (spawner && counted) spawner->UpdateSkillDmgCount(hit.damage);
    return true;
}

Vec3 SkillObject::HeroPosition() const { return playerStatus->object->Position(); }

void SkillObject::PlayState(const std::string& state, bool evolved, const std::string& evolvedSuffix) {
    animator->Play(evolved ? state + evolvedSuffix : state);
}

Routine SkillObject::ReturnAfter(float seconds) {
    co_await Seconds(seconds);
    ReturnToPool(object);
}

void SkillBlast::OnEnemyHit(Enemy& enemy) { enemy.AoEDamage(); }

void SkillLook::Show(const Object& root, bool evolved) {
    for (const Ref<SkillLook> look : root.GetAllInChildren<SkillLook>(true)) {
        // Only looks that differ are swapped, so repeating the same level changes nothing.
        if (look->showsEvolved != evolved) look->Swap();
    }
}

// The component and the fields trade contents, so a second swap brings the first look back. The
// flag must turn with them, or Show would pick the wrong set.
void SkillLook::Swap() {
    showsEvolved = !showsEvolved;
    if (const Ref<SpriteRenderer> renderer = object->Get<SpriteRenderer>()) std::swap(renderer->sprite, sprite);
    if (const Ref<Particles> particles = object->Get<Particles>()) std::swap(particles->colors, colors);
}

void PlaySkillSound(const std::string& name) {
    if (!GameManager::IsPaused()) PlayEffect(name);
}
