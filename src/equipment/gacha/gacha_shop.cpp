/*
 * Turns a press on a chest button into granted items and an opening scene. GachaButton stores the
 * chest and the number of pulls, and the later steps read them from there, so they must be set
 * before PressedChest is used. Enough currency leads to Pay and then Draw; too few keys lead to a
 * pop-up whose button calls BuyKeys, which also ends in Draw. Draw picks from the two pools that
 * LoadEqData builds at the start, saves the counters and hands the items on to be shown.
 */
#include "equipment/gacha/gacha_shop.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/custom_pop_up.h"
#include "core/scene_names.h"
#include "engine/base/random.h"
#include "engine/motion/animation.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/gacha/panel_open_gacha.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/board/mission_manager.h"
#include "missions/launch/launch_mission_manager.h"
#include "shop/screen/shop_manager.h"

using GlobalEnum::CurrencyType;
using GlobalEnum::GachaCurrencyType;
using GlobalEnum::MissionTaskTypes;

REGISTER(GachaShop)

namespace {

constexpr std::array kChestNames{"Standard", "Elite", "Special", "Special"};
// Positions in popUpList, so they must match the order in which the pop-ups are listed there.
constexpr int kBuyKeysPopUp = 0, kNotEnoughPopUp = 1;
// Positions in gachaCurrency. OfferKeys reaches the two keys between them by the number of their
// GachaCurrencyType.
constexpr int kCoinIcon = 0, kGemIcon = 3;

// Reports all legendary items of one draw in a single call with their count; a draw without any
// reports nothing.
void AchieveCheck(const std::vector<DrawnItem>& items) {
    const auto legendary = std::ranges::count(items, EquipmentPlayer::kLegendaryRarity,
                                              [](const DrawnItem& item) { return item.record->eqRarity; });
    if (legendary == 0) return;
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::GetLegendEq, static_cast<int>(legendary));
}

}  // namespace

void GachaShop::OnStart() {
    LoadPityAndPull();
    SetLableText();
    LoadEqData();
}

void GachaShop::LoadPityAndPull() {
    // The record is a flat list with two numbers for each chest, pulls before pity. From 3 1 0 0
    // 20 7 5 5, chest 0 gets {3, 1} and chest 2 gets {20, 7}. SavePityAndPull must write the same
    // order.
    std::vector<int> fields = SplitInts(PlayerInfo::instance->GetPity());
    // Pads a short or new record with zeros, so a chest that it lacks starts from zero and the
    // indexing below stays in range.
    fields.resize(2 * counters.size());
    for (size_t i = 0; i < counters.size(); ++i) counters[i] = {fields[2 * i], fields[2 * i + 1]};
    UpdatePityUI();
}

void GachaShop::SavePityAndPull() {
    std::vector<int> fields;
    for (const PityCounter& counter : counters) fields.insert(fields.end(), {counter.pulls, counter.pity});
    PlayerInfo::instance->SetPity(JoinNumbers(fields));
    UpdatePityUI();
}

void GachaShop::UpdatePityUI() {
    for (int i = 0; i < std::ssize(pityText); ++i) {
        // The first label belongs to the Special chest and the next to the chest after it. A
        // threshold of 50 with a pity of 12 shows 38.
        const int chest = static_cast<int>(GachaChest::Special) + i;
        const int left = equipmentChangeDrops.at(chest)->PityThreshold() - counters.at(chest).pity;
        pityText[i]->SetText(fmt::format("<color=#32FF6B>{}</color> pulls until <color=#FCBF29>SSS</color>", left));
    }
}

void GachaShop::SetLableText() {
    const std::vector<std::string> themes = Split(currentSpecial);
    const auto found = std::ranges::find(themes, currentTheme);
    // A theme that is not in the list falls back to the first one. With deepsea,marevo and the
    // theme marevo this gives 1, which picks both the icon and the name.
    const auto theme = found == themes.end() ? 0 : found - themes.begin();
    themedIcon->sprite = themedIconList.at(theme);
    labelText.at(0)->SetText(themes.at(theme));
    labelText.at(1)->SetText(themes.at(theme));
    // Needs at least two themes in currentSpecial, since at(1) throws otherwise.
    labelText.at(2)->SetText(themes.at(0) + "\n" + themes.at(1));
}

// The definition's grade decides the pool, not the list that the id came from. The pools are
// appended to and not cleared, so a second run would double them.
void GachaShop::LoadEqData() {
    std::vector<std::string> ids = listEquipmentCommon;
    ids.insert(ids.end(), listEquipmentSpecial.begin(), listEquipmentSpecial.end());
    for (size_t i = 0; i < ids.size(); ++i) {
        const Shared<EquipmentInfo> definition = PlayerInfo::instance->GetEquipmentInfo(ids[i]);
        if (!definition) continue;
        const char* grade = definition->isSSSGrade ? "SSS" : "common";
        DebugLogger::Log(fmt::format("Adding equipment info {}: {}, index number: {}", grade, ids[i], i));
        (definition->isSSSGrade ? EqTempSS : EqTemp).push_back(definition);
    }
}

void GachaShop::GachaButton(const std::string& gachaType) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial->onTutorial && tutorial->tutorialIndex == TutorialStep::kGacha) tutorial->CloseGachaTutorial();
    shopManager->UpdateInventoryBar();

    // The text 2-2-10 sets chest 2 and ten pulls. Both stay in the members because BuyKeys may
    // need them later, after the pop-up.
    const std::vector<int> fields = SplitInts(gachaType, '-');
    chestIndex = fields.at(0);
    pulls = fields.at(2);
    const int price = PressedChest().PriceOf(pulls);
    // An exact amount is enough.
    if (HeldCurrency() >= price) {
        Pay(price);
        Draw();
        PlayEffect("OpenChest");
    } else if (PressedChest().equipmentCurrencyType == GachaCurrencyType::Coins) {
        // Names the shortfall: a price of 1,000 with 700 held asks for 300.
        ShowNotEnough(fmt::format("You Need {} Coins", FormatNumber(price - HeldCurrency(), "#,##0")), kCoinIcon);
    } else {
        OfferKeys();
    }
}

int GachaShop::HeldCurrency() const {
    const PlayerInfo& player = *PlayerInfo::instance;
    const GachaCurrencyType currency = PressedChest().equipmentCurrencyType;
    if (currency == GachaCurrencyType::Coins) return player.playerCoins;
    return currency == GachaCurrencyType::SilverKey ? player.silverKey : player.goldKey;
}

void GachaShop::Pay(int price) {
    const GachaCurrencyType currency = PressedChest().equipmentCurrencyType;
    // Keys go one for each pull, so the price passed in matters only for coins.
    if (currency != GachaCurrencyType::Coins) return PlayerInfo::instance->SetKeys(currency, -pulls);
    PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Coin, price);
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::Spend, CurrencyType::Coin, price);
}

void GachaShop::OfferKeys() {
    const EquipmentChangeDrop& chest = PressedChest();
    const int keyNeed = pulls - HeldCurrency();
    // The ten-key price applies only when all ten keys are missing. Ten pulls with no keys cost
    // tenKeyPrice; with three keys held they cost seven times oneKeyPrice.
    keyPrice = pulls == 10 && keyNeed == pulls ? chest.tenKeyPrice : keyNeed * chest.oneKeyPrice;
    if (PlayerInfo::instance->playerGems < keyPrice) {
        return ShowNotEnough(fmt::format("<size=40>You Need {} Diamonds</size>", keyPrice), kGemIcon);
    }

    const Ref<CustomPopUp> popUp = popUpList.at(kBuyKeysPopUp);
    popUp->SetTitle("Insufficient Key");
    popUp->SetMessage(fmt::format("You Need {} More {}\n<size=30>({} Diamonds)</size>", keyNeed,
                                  keyNeed == 1 ? "Key" : "Keys", keyPrice));
    popUp->SetImage(gachaCurrency.at(static_cast<int>(chest.equipmentCurrencyType)));
    popUp->GetButtonText(0)->SetText("Buy");
    // The pop-up is reused. Without clearing, each offer would add one more handler, and a single
    // tap would buy and draw several times.
    popUp->GetButton(0)->clicked.Clear();
    popUp->GetButton(0)->clicked.Add(this, &GachaShop::BuyKeys);
    popUp->object->SetActive(true);
}

void GachaShop::ShowNotEnough(const std::string& message, int currencyIcon) {
    const Ref<CustomPopUp> popUp = popUpList.at(kNotEnoughPopUp);
    popUp->SetTitle("Not Enough");
    popUp->SetMessage(message);
    popUp->SetImage(gachaCurrency.at(currencyIcon));
    popUp->object->SetActive(true);
}

// Finishes the press that OfferKeys interrupted, using the chest, pulls and price stored then.
// With three keys held for ten pulls, the three are used up and the gems pay for the other seven.
// The bought keys never enter the record.
void GachaShop::BuyKeys() {
    popUpList.at(kBuyKeysPopUp)->object->SetActive(false);
    // keyPrice was fixed when the offer was shown, so using up the keys first does not change it.
    PlayerInfo::instance->SetKeys(PressedChest().equipmentCurrencyType, -HeldCurrency());
    PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Gems, keyPrice);
    // The missions count purchases with gems, not the gems.
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::Spend, CurrencyType::Gems, 1);
    Draw();
}

void GachaShop::Draw() {
    // Both callers have paid by now, so the bar is refreshed after the price is taken.
    shopManager->UpdateInventoryBar();
    const auto kind = static_cast<GachaChest>(chestIndex);
    std::vector<DrawnItem> items;
    for (const GachaDrop& drop : DrawFromChest(kind, PressedChest(), counters.at(chestIndex), pulls)) {
        // Puts the item into the inventory at once, so the grant does not depend on the opening
        // scene.
        items.push_back(EquipChecking(drop));
    }
    // The counters land with the price and the items, at the end of this frame: a game closed while the chest
    // opens keeps the pulls made towards the next sure item.
    SavePityAndPull();
    AchieveCheck(items);
    LaunchMissionManager::instance->LaunchMissionCheck(MissionTaskTypes::GetEquipment, pulls);
    // Moves the items away, so AchieveCheck has to come before this.
    Start(OpenGachaUI(std::move(items)));
}

DrawnItem GachaShop::EquipChecking(const GachaDrop& drop) {
    // The drop's pool decides which item it is, and the drop's rarity goes into the player's
    // record. The definition is used unchecked, so the pools need at least one item.
    const Shared<EquipmentInfo> definition = PickFrom(drop.pool);
    const Shared<EquipmentPlayer> record = EquipmentPlayer::Granted(definition->equipmentId, drop.rarity);
    PlayerInfo::instance->AddnewEquipment(record);
    return {definition, record};
}

Shared<EquipmentInfo> GachaShop::PickFrom(GachaDrop::Pool pool) const {
    if (pool == GachaDrop::Pool::Normal) return Random::Pick(EqTemp);
    if (pool == GachaDrop::Pool::SSS) return Random::Pick(EqTempSS);
    // Filters a copy, because EqTempSS must stay whole for later draws. When no name contains the
    // theme, the full SSS pool is used instead.
    std::vector<Shared<EquipmentInfo>> themed = EqTempSS;
    std::erase_if(themed, [this](const auto& item) { return !ContainsIgnoreCase(item->equipmentName, currentTheme); });
    return Random::Pick(themed.empty() ? EqTempSS : themed);
}

// Takes the items by value, because the routine is still waiting after Draw has returned.
Routine GachaShop::OpenGachaUI(std::vector<DrawnItem> items) {
    Scenes::Load(SceneName::openGacha);
    PlayEffect("SFXColorBomb");
    // The panel belongs to the scene, so Find has to wait until the scene is loaded.
    co_await Until([] { return Scenes::IsLoaded(SceneName::openGacha); });
    PlayEffect("SFXUnlock");
    Find<PanelOpenGacha>()->SetGotType(items, gachaIcon.at(chestIndex), kChestNames.at(chestIndex),
                                       gachaIconAnim.at(chestIndex));
}
