// The scene "Inventory": a cell for each kind of key, token, essence, scroll and skill gem that the player holds.
// It reads the record only when it opens.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Image;
class InventoryItem;
class Label;

struct InventoryDetailItem {
    std::string itemName;
    Sprite itemImg, itemFrame;
    int itemRarity = 0;
    std::string itemDesc;

    DESCRIBE_RECORD(InventoryDetailItem, FIELDS(itemName, itemImg, itemFrame, itemRarity, itemDesc))
};

class InventoryManager : public Component {
public:
    // Gold keys, silver keys, revival tokens, essence, accessory, armor and weapon scrolls, skill gems.
    std::vector<Shared<InventoryDetailItem>> inventoryDetails;
    Ref<InventoryItem> itemPrefab;
    Ref<Object> itemParent, invParent, textInvEmpty;
    Ref<Label> coinText, gemsText, sortText;
    Ref<Object> popUpDetail;
    Ref<Label> detailNameText, detailOwnedText, detailInfoText;
    Ref<Image> detailFrameIMG, detailIconIMG;

    std::vector<Ref<InventoryItem>> inventoryItems;
    bool byQuality = false;  // the next sort is by rarity

    // By quantity and by rarity in turn.
    void SortItems();
    void OpenDetail(const InventoryDetailItem& detailItem, const InventoryItem& inventoryItem);
    // Leaves for that section of the shop.
    void GotoShop(int num);
    void CloseInventory();

    DESCRIBE(InventoryManager, Component,
             FIELDS(inventoryDetails, itemPrefab, itemParent, invParent, textInvEmpty, coinText, gemsText, sortText,
                    popUpDetail, detailNameText, detailOwnedText, detailInfoText, detailFrameIMG, detailIconIMG),
             STATE(inventoryItems, byQuality), ACTIONS(SortItems, GotoShop, CloseInventory))

private:
    void OnStart() override;
    void AddCell(Shared<InventoryDetailItem> detail, int amount);
};
