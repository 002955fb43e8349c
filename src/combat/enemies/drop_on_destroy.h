// An enemy's class, and what it leaves behind when it is killed.
#pragma once

#include <vector>

#include "core/global_enum.h"
#include "engine/scene/object.h"

class DropOnDestroy : public Component {
public:
    struct EnemyDropItems {
        std::vector<Ref<Object>> expDropPrefab;  // the common gem, and the rarer one
        std::vector<int> expDropChange;          // a draw of 0 to 99 above the first takes the rarer gem
        Ref<Object> chestItemPrefab;             // of elites and bosses; optional

        DESCRIBE_RECORD(EnemyDropItems, FIELDS(expDropPrefab, expDropChange, chestItemPrefab))
    };

    GlobalEnum::EnemiesType enemiesType{};
    EnemyDropItems enemyDrop;

    void CheckDrop();
    GlobalEnum::EnemiesType GetEnemyType() const { return enemiesType; }

    DESCRIBE(DropOnDestroy, Component, FIELDS(enemiesType, enemyDrop))

private:
    void OnEnable() override { onDrop = false; }

    bool DropChest();
    void DropEXP();
    void DropItems(Ref<Object> pickup);
    void DropTreasure();
    void DropDiamond(int value);
    void DropRandomScroll(int value);
    void DropCoin(int value);

    bool onDrop = false;  // this life's chest has fallen
};
