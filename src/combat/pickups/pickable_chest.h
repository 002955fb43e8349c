// A treasure chest. Its tier is drawn when it drops; the hero's touch pauses the run and opens the chest panel.
#pragma once

#include <string>
#include <vector>

#include "combat/pickups/pickable.h"

class Animator;
class PanelChestNew;
class Particles;
class PickableChestTrackingHandler;
class SpriteRenderer;

class PickableChest : public Pickable {
public:
    struct ItemDropChange {
        std::string NAME;
        int VALUE = 0;

        DESCRIBE_RECORD(ItemDropChange, FIELDS(NAME, VALUE))
    };

    std::vector<Shared<PickableInfo>> chestInfo;  // four tiers; the last is also that of a run's first two chests
    std::vector<int> dropRate;                    // three rising thresholds for the first three tiers
    std::vector<ItemDropChange> itemDropChanges;  // the thresholds of a bomb and a magnet; the rest is food
    std::vector<Ref<Pickable>> itemLists;         // templates: the bomb, the magnet
    std::vector<Ref<Pickable>> foodLists;
    std::vector<Sprite> openSprites;  // by rarity
    Ref<SpriteRenderer> picture;
    Ref<Particles> particle;
    Ref<Animator> animator;
    Shared<PickableInfo> tier;  // of this drop

    DESCRIBE(PickableChest, Pickable,
             FIELDS(chestInfo, dropRate, itemDropChanges, itemLists, foodLists, openSprites, picture, particle,
                    animator),
             STATE(tier))

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnHeroTouch() override;

    Routine Chest();
    void DrawTier();
    Routine MoveApart();
    Routine Open();
    Routine RollItems();
    Routine GiveRainbowSet();
    void AddCard(int item);
    void DropItem(int item);
    void GiveFood();

    Ref<PickableChestTrackingHandler> trackLayer;
    Ref<PanelChestNew> panelChestNew;
    float dropPos = 0;  // of the last item dropped
    bool respwanTrack = false;
};

// Lets one chest open at a time.
class ChestManager : public Component {
public:
    static inline Ref<ChestManager> instance;

    bool onOpenChest = false;  // set by the chest, and cleared by its panel

    bool GetOnOpenChest() const { return onOpenChest; }
    void SetOnOpenChest(bool value) { onOpenChest = value; }

    DESCRIBE(ChestManager, Component, STATE(onOpenChest))

private:
    void OnCreate() override;
};
