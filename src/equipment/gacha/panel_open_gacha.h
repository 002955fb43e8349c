// The scene "OpenGacha": a short fight, the chest, the items one by one and then all together. It grants nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/render/text_layout.h"
#include "equipment/gacha/drawn_item.h"

class Animator;
class Image;
class Label;
struct AnimationSet;

// One cell of the result grid.
class EqItemGacha : public Component {
public:
    std::vector<Ref<Object>> uICorners;  // by rarity
    Ref<Image> icon, frame;
    Ref<Object> iconSSS, glowBack;

    // Takes a DrawnItem's marker.
    void SetColor(int marker);
    void SetFrame(Sprite sprite);

    DESCRIBE(EqItemGacha, Component, FIELDS(uICorners, icon, frame, iconSSS, glowBack))
};

class PanelOpenGacha : public Component {
public:
    // The fight.
    Ref<Object> enemyObj, enemyDeadFX, playerWeapon;
    // The chest.
    Ref<Object> panelChest, panelChestHeader, btnOpenChest, panelGlow2, glowsTemp;
    Ref<Image> gotIcon;
    Ref<Label> gotText, gotTypeText;
    // One item.
    Ref<Animator> panel2;
    Ref<Object> panelOverlay, imageGotSSS, panelConfetti;
    std::vector<Ref<Object>> panelConfettiItem;  // its two stages
    Ref<Image> imageGot, glowPanel2;
    Ref<Label> skillNumberText;  // the item's name
    // All items.
    Ref<Object> panel3, btnTapTopClose2;
    std::vector<Ref<Object>> itemParent;  // the rows
    Ref<EqItemGacha> itemPrefab;
    // By rarity.
    std::vector<TextGradient> textColor;
    std::vector<Sprite> glowSpriteList;
    std::vector<Ref<Object>> glows;

    void SetGotType(std::vector<DrawnItem> drawn, Sprite icon, const std::string& chestName, Shared<AnimationSet> anim);
    void OpenChest();
    // Goes on to the next item. Taps during a high-grade item's confetti are ignored.
    void SpawnEq();
    // From here on, only the high-grade items that have not been seen are revealed.
    void SkipGacha();
    void CloseGacha();

    DESCRIBE(PanelOpenGacha, Component,
             FIELDS(enemyObj, enemyDeadFX, playerWeapon, panelChest, panelChestHeader, btnOpenChest, panelGlow2,
                    glowsTemp, gotIcon, gotText, gotTypeText, panel2, panelOverlay, imageGotSSS, panelConfetti,
                    panelConfettiItem, imageGot, glowPanel2, skillNumberText, panel3, btnTapTopClose2, itemParent,
                    itemPrefab, textColor, glowSpriteList, glows),
             STATE(dropCount, onSkipGacha), ACTIONS(OpenChest, SpawnEq, SkipGacha, CloseGacha))

private:
    void OnStart() override;
    Routine Fight();
    Routine BurstOpen();
    void SetChestDrop();
    void RevealNext();
    Routine Reveal(DrawnItem item);
    Routine Celebrate();
    void ShowItem(const DrawnItem& item);
    Routine GachaResult();

    std::vector<DrawnItem> items;
    int dropCount = 0;  // items revealed or skipped
    bool onSkipGacha = false;
    bool celebrating = false;
    RoutineHandle fight, repeatedSound, reveal;
};
