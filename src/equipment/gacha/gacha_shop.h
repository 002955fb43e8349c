// The shop's four chests: takes the price, draws the items into the inventory and starts their opening.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "equipment/gacha/drawn_item.h"
#include "equipment/gacha/gacha_rules.h"

class CustomPopUp;
class Image;
class Label;
class ShopManager;
struct AnimationSet;

class GachaShop : public Component {
public:
    Ref<ShopManager> shopManager;
    // These three are in the order of GachaChest.
    std::vector<Shared<EquipmentChangeDrop>> equipmentChangeDrops;
    std::vector<Sprite> gachaIcon;
    std::vector<Shared<AnimationSet>> gachaIconAnim;
    std::vector<Sprite> gachaCurrency;                                   // coins, silver key, gold key, gems
    std::vector<Ref<CustomPopUp>> popUpList;                             // buy keys; not enough
    std::vector<std::string> listEquipmentCommon, listEquipmentSpecial;  // ids
    std::vector<Ref<Label>> pityText;                                    // of the special and the themed chest
    std::vector<Ref<Label>> labelText;                                   // the theme, twice; the first two themes
    std::vector<Sprite> themedIconList;                                  // one for each theme
    Ref<Image> themedIcon;
    std::string currentTheme = "marevo";  // occurs in the id and the name of an SSS item
    std::string currentSpecial = "deepsea,marevo";

    // "chest-currency-pulls", such as "2-2-10". The chest's own currency counts, whatever the text says.
    void GachaButton(const std::string& gachaType);
    // Pays for the press that lacked keys with the keys held and with gems, and draws.
    void BuyKeys();

    const std::vector<std::string>& GetEqListCommon() const { return listEquipmentCommon; }
    const std::vector<std::string>& GetEqListSpecial() const { return listEquipmentSpecial; }
    const std::string& GetCurrentTheme() const { return currentTheme; }

    DESCRIBE(GachaShop, Component,
             FIELDS(shopManager, equipmentChangeDrops, gachaIcon, gachaIconAnim, gachaCurrency, popUpList,
                    listEquipmentCommon, listEquipmentSpecial, pityText, labelText, themedIconList, themedIcon,
                    currentTheme, currentSpecial),
             ACTIONS(GachaButton))

private:
    void OnStart() override;
    void LoadPityAndPull();
    void SavePityAndPull();
    void UpdatePityUI();
    void SetLableText();
    void LoadEqData();

    const EquipmentChangeDrop& PressedChest() const { return *equipmentChangeDrops.at(chestIndex); }
    int HeldCurrency() const;
    void Pay(int price);
    void OfferKeys();
    void ShowNotEnough(const std::string& message, int currencyIcon);

    void Draw();
    DrawnItem EquipChecking(const GachaDrop& drop);
    Shared<EquipmentInfo> PickFrom(GachaDrop::Pool pool) const;
    Routine OpenGachaUI(std::vector<DrawnItem> items);

    std::array<PityCounter, 4> counters;
    std::vector<Shared<EquipmentInfo>> EqTemp, EqTempSS;  // the ordinary pool and the SSS pool
    // Of the latest press.
    int chestIndex = 0, pulls = 0;
    int keyPrice = 0;  // gems
};
