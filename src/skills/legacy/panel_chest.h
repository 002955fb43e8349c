// The chest panel that PanelChestNew replaced, with its companions. Nothing opens it.
//
// It has three pages: the chest, its cards, and its items.
#pragma once

#include <string>
#include <vector>

#include "skills/chest/chest_panel_base.h"

class Animator;

// The chest that the panel shows.
class PanelChestDropObj : public Component {
public:
    Ref<Object> glow;
    Ref<Animator> anim;

    // Its glow and its animation, on or off.
    void SetObj(bool value);
    void OpenIMG();

    DESCRIBE(PanelChestDropObj, Component, FIELDS(glow, anim))
};

// The light behind the chest.
class ChestSkillGlowUI : public Component {
public:
    std::vector<Ref<Object>> glow, glow2;  // by rarity

    void EnableGlow(GlobalEnum::Rarity rarity);
    // The second glow stays.
    void DisableGlow();

    DESCRIBE(ChestSkillGlowUI, Component, FIELDS(glow, glow2))

private:
    void OnStart() override;
};

// The small chest from which one card comes.
class ChestSkillItem : public Component {
public:
    static constexpr float kOpenTime = 0.5f;  // seconds, after which it is gone

    Ref<Animator> anim;

    void OpenChest();

    DESCRIBE(ChestSkillItem, Component, FIELDS(anim))
};

class PanelChest : public ChestPanelBase {
public:
    using ItemDropItem = ::ItemDropItem;

    Ref<Object> panel1, chestParent, btnOpen, btnSkip;
    Ref<ChestSkillGlowUI> pn1Glow;
    std::vector<Ref<Object>> pn1Explo;       // by rarity
    Ref<Object> layerFx, textFx, confetiFx;  // for gold and rainbow chests

    Ref<Object> panel2, btnTapTopClose;
    std::vector<Ref<Object>> skillParent;  // rows of three
    Ref<SkillOps> skillPrefab;
    Ref<ChestSkillItem> skillChestPrefab;
    Ref<Label> skillNumberText;

    Ref<Object> panel3, btnTapTopClose2;
    std::vector<Ref<Object>> itemParent;  // rows of two

    // `chestObj` has a PanelChestDropObj, and is copied.
    void SetChestType(const std::string& chestName, Shared<PickableInfo> info, Ref<Object> chestObj);
    void OpenChest();
    // Without the small chests.
    void SkipChest();
    // Without the opening either.
    void SkipChestAnim();
    void TapTo1();
    void TapTo2();

    DESCRIBE(PanelChest, ChestPanelBase,
             FIELDS(panel1, chestParent, btnOpen, btnSkip, pn1Glow, pn1Explo, layerFx, textFx, confetiFx, panel2,
                    btnTapTopClose, skillParent, skillPrefab, skillChestPrefab, skillNumberText, panel3,
                    btnTapTopClose2, itemParent),
             ACTIONS(OpenChest, SkipChest, SkipChestAnim, TapTo1, TapTo2))

private:
    Routine Introduce();
    void AddSkillDrop();
    void HideButtons();
    Routine Open(bool fullReveal);
    Routine Fanfare();
    Routine LeaveFirstPage(bool fullReveal);
    Routine Reveal(bool full);
    Routine ShowItems();
    Ref<Object> RowOfCard(int index) const;

    Ref<PanelChestDropObj> chestUIDrop;
};
