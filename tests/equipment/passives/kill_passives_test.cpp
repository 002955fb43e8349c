/*
 * Tests the equipment passives that answer to kills by loading one into a small scene and raising
 * the enemy kill events by hand. Equip must come before Kill, as it creates the passive and starts
 * listening to the bonus it raises.
 */
#include "equipment/passives/kill_passives.h"

#include "combat/enemies/enemy.h"
#include "core/actions.h"
#include "support/engine_test.h"

namespace {

class KillPassives : public EngineTest {
protected:
    void Equip(const std::string& passive, Event<float>& raised) {
        LoadScene("[{name: Passive, " + passive + "}]");
        // Adds up signed changes, so bonus is the amount in force at that moment and returns to 0
        // only if the passive takes back exactly what it gave.
        raised.Add(FindObject("Passive"), [this](float change) { bonus += change; });
    }
    static void Kill(int count) {
        for (int i = 0; i < count; ++i) Enemy::OnEnemyKilled();
    }

    float bonus = 0;
};

TEST_F(KillPassives, CriticalDamageGrowsToItsLimitAndIsTakenBackWhole) {
    Equip("use: equipment/passives/crit_damage_for_kills, with: {by: 5, kills: 10, upTo: 15}",
          Actions::AddCriticalDamage);
    // 29 kills make two full tens, 2 x 5 = 10. A hundred more would pass the limit, so the bonus
    // stops at 15.
    Kill(29);
    EXPECT_EQ(bonus, 10);
    Kill(100);
    EXPECT_EQ(bonus, 15);
    Find<EquipmentPassiveSkill>()->RemoveSkill();
    EXPECT_EQ(bonus, 0);
}

TEST_F(KillPassives, SpeedEarnedAgainOnlyLastsLonger) {
    Equip("use: equipment/passives/speed_for_kills, with: {by: 1, kills: 5, seconds: 3}",
          Actions::AddMovementSpeedBonus);
    Kill(5);
    Play(2);
    Kill(5);
    Play(2);
    // The first five kills last until second 3 and the next five, at second 2, move the end to
    // second 5. At second 4 the bonus is still 1, not 2; at 5.1 it is gone.
    EXPECT_EQ(bonus, 1);
    Play(1.1f);
    EXPECT_EQ(bonus, 0);
}

TEST_F(KillPassives, TheEliteKindIgnoresOtherKills) {
    Equip("use: equipment/passives/speed_for_elites", Actions::AddMovementSpeedBonus);
    Kill(5);
    EXPECT_EQ(bonus, 0);
    Enemy::OnEliteEnemyKilled();
    EXPECT_EQ(bonus, 1);
}

}  // namespace
