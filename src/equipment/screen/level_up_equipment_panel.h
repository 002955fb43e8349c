// The dialog that shows an equipped item and the cost of its next level. The EquipmentManager does the levelling.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "equipment/stat_counters.h"

class Button;
class EquipmentItem;
class Image;

class LevelUpEquipmentPanel : public Component {
public:
    Ref<Image> equipmentBorder, equipmentIcon, scrollIcon;
    Ref<Label> equipmentName, equipmentLevelText, attackStatText, defenseStatText, hpStatText;
    Ref<Label> coinCostText, scrollCostText;
    Ref<Object> costLayoutGroup, sssGradeIcon;
    Ref<Button> confirmButton, confirmMaxLevelButton;
    Ref<Button> closeButton, tapToClosebutton;  // the tutorial disables these
    std::vector<Ref<Object>> uparrows;          // by stat
    std::vector<Sprite> scrollIcons;            // by slot
    std::vector<Sprite> rariryBorder;           // by rarity
    Ref<Object> arrow;                          // the tutorial's pointer
    float duration = 0.75f;                     // seconds that the stats count up
    Ref<EquipmentItem> data;

    void ShowPanel();
    void HidePanel() { object->SetActive(false); }
    void DisplayData(Ref<EquipmentItem> eqItem, int maxLevel);
    // The two level-up buttons. The tutorial's lesson allows a single level only.
    void EnableButton();
    void DisableButton();
    // The tutorial's one level has been bought.
    void OnTutorialUp();
    static std::string SetNumber(int number);

    DESCRIBE(LevelUpEquipmentPanel, Component,
             FIELDS(equipmentBorder, equipmentIcon, scrollIcon, equipmentName, equipmentLevelText, attackStatText,
                    defenseStatText, hpStatText, coinCostText, scrollCostText, costLayoutGroup, sssGradeIcon),
             FIELDS(confirmButton, confirmMaxLevelButton, closeButton, tapToClosebutton, uparrows, scrollIcons,
                    rariryBorder, arrow, duration),
             STATE(data), ACTIONS(HidePanel))

private:
    void ShowStats();
    void ShowCosts();

    StatCounters counters;
};
