/*
 * Fills a pop-up with the items a chest can give and shows the details of one. ShowGachaInfo
 * rebuilds the cells from the shop's id lists at each opening and then shows the first; a press on
 * a cell leads to the same ShowDetails.
 */
#include "equipment/gacha/shop_gacha_info.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/record/player_info.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/gacha/gacha_shop.h"

REGISTER(ShopGachaInfoItem)
REGISTER(ShopGachaInfo)

void ShopGachaInfo::OnStart() {
    // Sorts the shop's own lists in place, so everything that reads them later sees this order.
    std::ranges::sort(gachaShop->listEquipmentCommon);
    std::ranges::sort(gachaShop->listEquipmentSpecial);
}

void ShopGachaInfo::ShowGachaInfo(bool themed) {
    PlayEffect("SFXButton");
    // Dropped together with the cells themselves, or UpdateCurrentFirst could pick a destroyed
    // one.
    listItems.clear();
    listParent->DestroyChildren();
    popUpPanel->SetActive(true);
    for (const std::string& id : gachaShop->GetEqListSpecial()) {
        // Matches the theme against the id, while the draw matches it against the name, so a
        // themed item needs it in both.
        if (!themed || ContainsIgnoreCase(id, gachaShop->GetCurrentTheme())) AddCell(id, true);
    }
    for (const std::string& id : gachaShop->GetEqListCommon()) AddCell(id, false);
    UpdateCurrentFirst();
}

void ShopGachaInfo::AddCell(const std::string& id, bool special) {
    const Shared<EquipmentInfo> definition = PlayerInfo::instance->GetEquipmentInfo(id);
    if (!definition) return;
    const Ref<ShopGachaInfoItem> cell = Instantiate(itemPrefab, listParent);
    cell->info = definition;
    cell->icon->sprite = definition->equipmentIcon;
    cell->glow->SetActive(special);
    // Captures the cell by value, so each button keeps its own.
    cell->button->clicked.Add(this, [this, cell] { UpdateCurrentSelect(cell); });
    listItems.push_back(cell);
}

void ShopGachaInfo::UpdateCurrentSelect(Ref<ShopGachaInfoItem> cell) {
    ShowDetails(*cell);
    PlayEffect("SFXButton");
}

void ShopGachaInfo::UpdateCurrentFirst() {
    // Skips UpdateCurrentSelect, which would play the button sound a second time. An empty list
    // leaves the old details in place.
    if (!listItems.empty()) ShowDetails(*listItems.front());
}

void ShopGachaInfo::ShowDetails(const ShopGachaInfoItem& cell) {
    const EquipmentInfo& item = *cell.info;
    headerText->SetText(item.equipmentName);
    descText->SetText(item.equipmentDesc);
    iconImage->sprite = item.equipmentIcon;
    hpText->SetText("+" + ToText(item.baseHp));
    defText->SetText("+" + ToText(item.baseDefense));
    atkText->SetText("+" + ToText(item.baseAttack));
    // The cell's glow doubles as its mark for a special item, as AddCell set it.
    sssIcon->SetActive(cell.glow->IsActiveSelf());
    glow->SetActive(cell.glow->IsActiveSelf());
}

void ShopGachaInfo::ClosePopUp() {
    PlayEffect("SFXClose");
    popUpPanel->SetActive(false);
}
