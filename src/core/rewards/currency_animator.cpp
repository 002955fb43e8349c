/*
 * Turns a reward kind and an amount into a burst of icons taken from a pool. An entry point picks
 * the pool and finds the counter by tag, then Burst starts four routines that scatter the icons,
 * fly them, play the sounds and switch the icons off. The routines do not wait for one another:
 * only their start delays and intervals keep them in step. The icons belong to the pools and are
 * used again, so nothing is created or destroyed here.
 */
#include "core/rewards/currency_animator.h"

#include <algorithm>
#include <array>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/scene_names.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"

REGISTER(CurrencyAnimator)

using GlobalEnum::RewardTypes;

namespace {

constexpr int kMostIcons = 15;
// Seconds from the start of a burst, and from one icon to the next.
constexpr float kFlightStart = 0.5f, kSoundStart = 0.85f, kCleanUpStart = 1;
// Icon i leaves at 0.5 + 0.1i seconds and is hidden at 1 + 0.1i, which leaves 0.5 seconds for a
// flight. With the default moveDuration of 0.25, icon 3 leaves at 0.8, lands at 1.05 and is hidden
// at 1.3.
constexpr float kScatterInterval = 0.05f, kInterval = 0.1f;

struct Route {
    RewardTypes kind;
    CurrencyAnimator::Pool CurrencyAnimator::* pool;
    std::string_view tag;
    std::string_view shopTag;  // without one, the kind does not fly in the shop
};

constexpr std::array<Route, 12> kRoutes{{
    {RewardTypes::COIN, &CurrencyAnimator::coins, "Coin", "s_coin"},
    {RewardTypes::DIAMOND, &CurrencyAnimator::diamonds, "Diamond", "s_diamond"},
    {RewardTypes::SILVERKEY, &CurrencyAnimator::silverKeys, "Inventory", "s_silverkey"},
    {RewardTypes::GOLDKEY, &CurrencyAnimator::goldKeys, "Inventory", "s_goldkey"},
    {RewardTypes::ENERGY, &CurrencyAnimator::energies, "Energy", "s_energy"},
    {RewardTypes::ARMORSCROLL, &CurrencyAnimator::scrollArmors, "Inventory", ""},
    {RewardTypes::ACCESSORIESSCROLL, &CurrencyAnimator::scrollAccs, "Inventory", ""},
    {RewardTypes::WEAPONSCROLL, &CurrencyAnimator::scrollWeapons, "Inventory", ""},
    {RewardTypes::ESSENCE, &CurrencyAnimator::essences, "Inventory", ""},
    {RewardTypes::ALLSCROLL, &CurrencyAnimator::scrolls, "Inventory", ""},
    {RewardTypes::REVIVALTOKEN, &CurrencyAnimator::revivals, "Inventory", ""},
    {RewardTypes::ACCEXP, &CurrencyAnimator::accountExps, "EXP", ""},
}};

}  // namespace

void CurrencyAnimator::OnStart() {
    if (initDefPos) initialPos = initDefPos->Position();
}

void CurrencyAnimator::AnimateCurrency(RewardTypes curType, int count) {
    // CurrencyAnimMission leaves a star's position in initialPos, so the usual origin is read
    // again here.
    if (initDefPos) initialPos = initDefPos->Position();
    const bool inShop = Scenes::IsLoaded(SceneName::shop);
    const auto route = std::ranges::find(kRoutes, curType, &Route::kind);
    if (route == kRoutes.end() || (inShop && route->shopTag.empty())) {
        DebugLogger::Log("The type is not yet available");
        return;
    }
    const Ref<Object> shopCounter = inShop ? FindWithTag(route->shopTag) : nullptr;
    // In the shop a counter that is not found gives way to the one with the menu's tag; with
    // neither, Burst does nothing.
    Burst(this->*route->pool, shopCounter ? shopCounter : FindWithTag(route->tag), count);
}

void CurrencyAnimator::CurrencyAnimCourage(RewardTypes curType, int count) {
    if (curType == RewardTypes::COIN) Burst(coins, FindWithTag("c_coins"), count);
    if (curType == RewardTypes::DIAMOND) Burst(diamonds, FindWithTag("c_gems"), count);
}

void CurrencyAnimator::CurrencyAnimMission(Vec3 starPos, int count) {
    initialPos = starPos;
    Burst(stars, FindWithTag("s_stars"), count);
}

void CurrencyAnimator::DisableObject(Ref<Object> obj) {
    Log::Info("AAAAA");
    obj->SetActive(false);
}

void CurrencyAnimator::Burst(const Pool& pool, Ref<Object> counter, int count) {
    if (!counter) return;
    targetCurrency = counter;
    targetPos = counter->Position();
    // An amount of 500 with a pool of 20 flies 15 icons, with a pool of 10 it flies 10, and a
    // negative amount flies none.
    const int flying = std::clamp(count, 0, std::min(kMostIcons, static_cast<int>(pool.size())));
    const Pool icons(pool.begin(), pool.begin() + flying);
    Start(Scatter(icons, initialPos));
    Start(Fly(icons, targetPos));
    Start(PlayPickUpSounds(flying));
    // The clean-up takes the whole pool, not just the icons in flight.
    Start(CleanUp(pool));
}

// The icons come by value because the routine resumes after Burst has returned and its own list is
// gone.
Routine CurrencyAnimator::Scatter(Pool icons, Vec3 from) {
    RandomSource& random = Random::Cosmetic();
    for (const Ref<Object>& icon : icons) {
        icon->SetPosition(from);
        icon->SetScale(0);
        icon->SetActive(true);
        const Vec3 offset{random.Float(minOffset, maxOffset), random.Float(minOffset, maxOffset), 0};
        Tween::Move(icon, from + offset, moveFromOriginalTime);
        Tween::Scale(icon, 1, moveFromOriginalTime).SetEase(Ease::OutBack);
        co_await Seconds(kScatterInterval);
    }
}

Routine CurrencyAnimator::Fly(Pool icons, Vec3 to) {
    co_await Seconds(kFlightStart);
    for (const Ref<Object>& icon : icons) {
        Tween::Move(icon, to, moveDuration).SetEase(Ease::InBack);
        co_await Seconds(kInterval);
    }
}

Routine CurrencyAnimator::PlayPickUpSounds(int count) {
    co_await Seconds(kSoundStart);
    for (int i = 0; i < count; ++i) {
        PlayEffect("PickEXP");
        co_await Seconds(kInterval);
    }
}

Routine CurrencyAnimator::CleanUp(Pool pool) {
    co_await Seconds(kCleanUpStart);
    for (const Ref<Object>& icon : pool) {
        icon->SetActive(false);
        co_await Seconds(kInterval);
    }
    for (const Ref<Object>& icon : pool) icon->SetScale(0);
}
