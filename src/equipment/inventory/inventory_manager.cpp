/*
 * Builds one cell per holding with a non-zero count when the scene starts, then lets the player
 * reorder the cells, open a detail pop-up or leave for the shop. Counts come from the player's
 * record in a fixed order and are matched to inventoryDetails by position. The cells are kept in
 * inventoryItems, which both sorts rearrange before the order is copied to the scene's siblings.
 * Each cell's click handler carries its own definition and cell to OpenDetail.
 */
#include "equipment/inventory/inventory_manager.h"

#include <algorithm>
#include <array>

#include "core/analytics_manager.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/inventory/inventory_item.h"
#include "equipment/item_sorting.h"
#include "menu/hub/main_menu_manager.h"
#include "run/display/short_number.h"

REGISTER(InventoryManager)

namespace {

// In the order of inventoryDetails.
auto Holdings(const PlayerData& record) {
    // The position in this array is the index into inventoryDetails, so a new holding has to take
    // the same place in both. The cast gives essence the same type as the others, since std::array
    // deduces a single element type.
    return std::array{record.goldKey,   record.silverKey,   record.revivalToken, static_cast<int>(record.essence),
                      record.accScroll, record.armorScroll, record.weaponScroll, record.skillGem};
}

bool RarityIsHigher(const Ref<InventoryItem>& a, const Ref<InventoryItem>& b) {
    return a->rarity == b->rarity ? NameComesBefore(a->itemName, b->itemName) : a->rarity > b->rarity;
}

bool AmountIsHigher(const Ref<InventoryItem>& a, const Ref<InventoryItem>& b) { return a->value > b->value; }

}  // namespace

void InventoryManager::OnStart() {
    const PlayerInfo& record = *PlayerInfo::instance;
    coinText->SetText(ShortNumber(record.playerCoins));
    gemsText->SetText(ShortNumber(record.playerGems));
    // The index also advances past a zero count, or later holdings would get the wrong details.
    // With 0 gold keys and 3 silver keys, the first cell made uses entry 1.
    for (int index = 0; const int amount : Holdings(record)) {
        if (amount != 0) AddCell(inventoryDetails.at(index), amount);
        ++index;
    }
    // Only the list: it settles the ties of the first sort, and the screen keeps its order until then.
    QuickSort(std::span(inventoryItems), RarityIsHigher);
    invParent->SetActive(!inventoryItems.empty());
    textInvEmpty->SetActive(inventoryItems.empty());
}

void InventoryManager::AddCell(Shared<InventoryDetailItem> detail, int amount) {
    const Ref<InventoryItem> cell = Instantiate(itemPrefab, itemParent);
    cell->object->SetName(detail->itemName);
    cell->itemName = detail->itemName;
    cell->icon->sprite = detail->itemImg;
    cell->frame->sprite = detail->itemFrame;
    cell->rarity = detail->itemRarity;
    cell->value = amount;
    cell->valueText->SetText(ShortNumber(amount));
    // The handler holds copies of the two handles, because the parameter and the local are gone by
    // the time of the click.
    cell->GetButtonObj()->clicked.Add(this, [this, detail, cell] { OpenDetail(*detail, *cell); });
    inventoryItems.push_back(cell);
}

void InventoryManager::SortItems() {
    // The flag names the order that this call applies. It starts false, so the first call sorts by
    // quantity.
    if (byQuality) {
        QuickSort(std::span(inventoryItems), RarityIsHigher);
        for (const Ref<InventoryItem>& cell : inventoryItems) cell->object->SetAsFirstSibling();
    } else {
        // Stable, so cells with equal amounts keep the order they already had; on the first call
        // that is rarity, then name.
        std::stable_sort(inventoryItems.begin(), inventoryItems.end(), AmountIsHigher);
        for (const Ref<InventoryItem>& cell : inventoryItems) cell->object->SetAsLastSibling();
    }
    // Set before the flag flips, so the label names the order just applied.
    sortText->SetText(byQuality ? "RARITY" : "QUANTITY");
    byQuality = !byQuality;
}

void InventoryManager::OpenDetail(const InventoryDetailItem& detailItem, const InventoryItem& inventoryItem) {
    detailNameText->SetText(detailItem.itemName);
    // The pop-up gives the grouped amount, where the cell has the ShortNumber form.
    detailOwnedText->SetText(GroupWithSpaces(inventoryItem.value));
    detailInfoText->SetText(detailItem.itemDesc);
    detailFrameIMG->sprite = detailItem.itemFrame;
    detailIconIMG->sprite = detailItem.itemImg;
    popUpDetail->SetActive(true);
}

void InventoryManager::GotoShop(int num) {
    const Ref<MainMenuManager> menu = Find<MainMenuManager>();
    menu->ChangeShopContentKey(num);
    menu->OpenMenuAdditive(SceneName::shop);
    CloseInventory();
    AnalyticsManager::Instance()->CustomLog("Main_Menu", "Shop", "Tap");
}

void InventoryManager::CloseInventory() { SceneController::instance->CloseScene(SceneName::inventory); }
