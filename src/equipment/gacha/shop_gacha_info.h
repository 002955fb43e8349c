// The pop-up that lists what a chest can give, with the details of one item.
#pragma once

#include <string>
#include <vector>

#include "equipment/items/equipment_info.h"

class Button;
class GachaShop;
class Image;
class Label;

// One cell of the list.
class ShopGachaInfoItem : public Component {
public:
    Ref<Image> icon;
    Ref<Object> glow;  // shown for a special item
    Ref<Button> button;
    Shared<EquipmentInfo> info;

    DESCRIBE(ShopGachaInfoItem, Component, FIELDS(icon, glow, button), STATE(info))
};

class ShopGachaInfo : public Component {
public:
    Ref<GachaShop> gachaShop;
    Ref<ShopGachaInfoItem> itemPrefab;
    Ref<Object> popUpPanel, listParent;
    Ref<Label> headerText, descText, hpText, defText, atkText;
    Ref<Object> sssIcon, glow;
    Ref<Image> iconImage;
    std::vector<Ref<ShopGachaInfoItem>> listItems;

    // The special items come first; for the themed chest, only those of the current theme.
    void ShowGachaInfo(bool themed);
    void UpdateCurrentSelect(Ref<ShopGachaInfoItem> cell);
    void UpdateCurrentFirst();
    void ClosePopUp();

    DESCRIBE(ShopGachaInfo, Component,
             FIELDS(gachaShop, itemPrefab, popUpPanel, listParent, headerText, descText, hpText, defText, atkText,
                    sssIcon, glow, iconImage),
             STATE(listItems), ACTIONS(ShowGachaInfo, ClosePopUp))

private:
    void OnStart() override;
    void AddCell(const std::string& id, bool special);
    void ShowDetails(const ShopGachaInfoItem& cell);
};
