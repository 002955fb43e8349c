// One row of the shop's gems, keys, coins or energy: what it sells, and its card.
#pragma once

#include <string>

#include "core/global_enum.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Button;
class Image;
class Label;

struct ShopItemData {
    GlobalEnum::CurrencyType product{};  // what a gem or coin row adds
    Sprite productIcon;
    int quantity = 0;
    bool isAds = false;
    std::string iapCode;         // the store product of a gem row that is sold for money
    int nonIapProductPrice = 0;  // in gems

    DESCRIBE_RECORD(ShopItemData, FIELDS(product, productIcon, quantity, isAds, iapCode, nonIapProductPrice))
};

class ShopItemCard : public Component {
public:
    Ref<Label> productPrice, productQuantity, productBonus;
    Ref<Image> productIcon;
    Ref<Object> panelBonus;
    Ref<Object> normalPanel, freePanel, adsPanel;  // at most one is shown
    Ref<Button> buyButton;
    Ref<Object> actualPriceObj, discountLabel;  // the price before a discount, struck through, and the percentage
    Ref<Label> actualPriceText, discountText;

    void SetCardProperties(Sprite icon, const std::string& price, const std::string& quantity,
                           const std::string& bonus);
    void SetNormalPricePanel() { ShowPricePanel(normalPanel); }
    void SetFreePricePanel() { ShowPricePanel(freePanel); }
    void SetAdsPricePanel() { ShowPricePanel(adsPanel); }
    void ApplyDiscount(const std::string& actualPrice, const std::string& discount);
    void SetBuyButton(bool interactable);
    void SetBonus(bool shown);
    void SetPrice(const std::string& price);

    DESCRIBE(ShopItemCard, Component,
             FIELDS(productPrice, productQuantity, productBonus, productIcon, panelBonus, normalPanel, freePanel,
                    adsPanel, buyButton, actualPriceObj, discountLabel, actualPriceText, discountText))

private:
    void ResetPricePanel();
    void ShowPricePanel(Ref<Object> panel);
};
