// What a chest's panel does apart from its show: it deals and grants the cards, and notes the items.
#pragma once

#include <string>
#include <vector>

#include "skills/chest/skill_ops.h"

class ChestPanelBase : public Component {
public:
    Shared<SkillInfo> skillTutorial;                  // every card of the tutorial's chest
    std::vector<Shared<PickableInfo>> pickableInfos;  // for when no skill can grow. The last is never drawn.
    std::vector<Sprite> itemSprite;                   // coin, food, bomb, magnet

    // Each adds a line to the end of the reveal. Coins and food take effect at once.
    void AddItemCoin(Shared<PickableInfo> itemData);
    void AddItemPowerUp(const std::string& name, const std::string& value, int icon);
    void AddItemFood(const std::string& name, const std::string& value, int icon, float heal);

    DESCRIBE(ChestPanelBase, Component, FIELDS(skillTutorial, pickableInfos, itemSprite),
             STATE(chestCount, skillFromDrop))

protected:
    // The run's first chest deals nothing, and leads to a level-up offer. The tutorial's always deals.
    void TakeChest(Shared<PickableInfo> tier, bool inTutorial);
    bool DealsCards() const { return chestCount > 1; }
    int CardCount() const { return static_cast<int>(skillFromDrop.size()); }
    // Fills the card with an evolution, a rank or a pickup, the first that is possible, and grants it.
    void Deal(Ref<SkillOps> card);
    // Lets the tutorial go on, if it waits for the cards.
    static void TellTutorial();
    // Opens the offer, and ends when that covers this panel. The run stays paused.
    static Routine HandOverToLevelUp();
    static void ResumeRun();
    static void CloseScene();
    static void PauseMusic(bool paused);

    Shared<PickableInfo> chestInfo;
    std::vector<Ref<SkillOps>> skillFromDrop;
    std::vector<ItemDropItem> itemToAdd;

private:
    int chestCount = 0;
    bool isTutorialChest = false;
};
