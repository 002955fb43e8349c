// Bursts of small icons that fly into a counter. It lives in the scene "Currency Animator", and credits nothing.
//
// Counters are found by tag: Coin, Diamond, Energy, Inventory and EXP in the main menu; s_coin, s_diamond, s_energy,
// s_silverkey and s_goldkey in the shop; c_coins and c_gems in the courage test; s_stars among the missions.
#pragma once

#include <string_view>
#include <vector>

#include "core/global_enum.h"
#include "core/singleton.h"

class CurrencyAnimator : public Singleton<CurrencyAnimator> {
public:
    using Pool = std::vector<Ref<Object>>;

    Pool diamonds, coins, energies, accountExps, scrolls, scrollAccs, scrollArmors, scrollWeapons, essences, silverKeys,
        goldKeys, revivals, stars;
    Ref<Object> initDefPos;
    Vec3 initialPos;
    float minOffset = -120, maxOffset = 120;  // the scatter, in pixels
    float moveFromOriginalTime = 0.02f;       // seconds
    float moveDuration = 0.25f;
    Ref<Object> targetCurrency;  // of the latest burst
    Vec3 targetPos;

    // `count` is the reward's amount; at most 15 icons fly.
    void AnimateCurrency(GlobalEnum::RewardTypes curType, int count);
    void CurrencyAnimCourage(GlobalEnum::RewardTypes curType, int count);
    void CurrencyAnimMission(Vec3 starPos, int count);
    void DisableObject(Ref<Object> obj);

    DESCRIBE(CurrencyAnimator, Component,
             FIELDS(diamonds, coins, energies, accountExps, scrolls, scrollAccs, scrollArmors, scrollWeapons, essences,
                    silverKeys, goldKeys, revivals, stars, initDefPos, minOffset, maxOffset, moveFromOriginalTime,
                    moveDuration),
             STATE(initialPos, targetCurrency, targetPos))

private:
    void OnStart() override;
    void Burst(const Pool& pool, Ref<Object> counter, int count);
    Routine Scatter(Pool icons, Vec3 from);
    Routine Fly(Pool icons, Vec3 to);
    Routine PlayPickUpSounds(int count);
    Routine CleanUp(Pool pool);
};
