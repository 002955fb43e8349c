/*
 * Finds out which packs the player already owns, offers the unlocked rest as cards in a paged
 * strip, and records each sale on the server. The owned list comes from the server, is completed
 * from a copy kept on the device, and only then decides which cards are made. A sale runs from the
 * card through the store to the reward pop-up, while a routine on the player's object saves the
 * purchase and closes the shop. When ownership cannot be read, the section is hidden, so that
 * nothing already bought is offered again.
 */
#include "shop/chapter_packs/chapter_pack_manager.h"

#include <algorithm>

#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/net/unsent_save.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_manager.h"
#include "core/scene_names.h"
#include "engine/base/log.h"
#include "engine/motion/tween.h"
#include "engine/net/http.h"
#include "engine/platform/store.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "engine/text/dates.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/tutorial/tutorial_manager.h"
#include "missions/server_time.h"
#include "shop/screen/shop_manager.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(ChapterPackRewardCard)
REGISTER(ChapterPackCard)
REGISTER(ChapterPackManager)

namespace {

constexpr const char* url_load = "purchase/chapterpack/?pid=";
constexpr const char* url_save = "purchase/chapterpack/";
constexpr float kPageWidth = 997;
constexpr float kSlideTime = 0.25f, kSettleTime = 0.1f;  // seconds

// The packs bought as this device last sent them, until the server has taken them: a pack whose record was lost must
// not be sold again.
constexpr UnsentSave kUnsent{"chapter_pack_unsent", "packs"};

// Every pack bought so far.
Routine SaveOwned(ChapterPackSaveDataList owned) {
    // The list is taken by value because a coroutine keeps its own copy of such parameters; a
    // reference could dangle once the routine waits for the reply.
    const PlayerInfo& player = *PlayerInfo::instance;
    const std::string json = Records::ToJson(owned).ToText();
    // Kept before the request goes out, so that a kill during the wait still leaves the list on
    // the device.
    const std::string unsent = kUnsent.Keep(owned);
    const Form form = {{"game_id", Config::kGameId},
                       {"player_id", player.GetPlayerID()},
                       {"uid", player.GetUID()},
                       {"chptpck", json},
                       {"signature", player.Signature()}};
    const WebReply reply = co_await Http::Post({.url = Config::URL() + url_save, .form = form});
    Log::Info(reply.Ok() ? "Save chapter pack success" : "Save chapter pack failed");
    Log::Info(json);
    kUnsent.Settle(unsent, reply);
}

// Runs on the boot object, so that a purchase is recorded though the shop closes meanwhile.
Routine RecordPurchase(ChapterPackSaveDataList owned, std::string packId) {
    // With the device's time until the server's comes: the wait for it may end in a kill.
    ChapterPackSaveDataList meanwhile = owned;
    // Only the copy gets the pack here. It is added to owned further down with the final time, and
    // adding it there now as well would record it twice.
    meanwhile.saveDatas.push_back({packId, static_cast<int>(DateTime::UtcNow().UtcToUnix())});
    kUnsent.Keep(meanwhile);  // at once, so that a kill before the server answers does not lose the packs
    const std::optional<int> serverTime = co_await AskServerTime();
    // Without the server's time the device's will do: a pack left unrecorded would be sold again.
    const int time = serverTime ? *serverTime : static_cast<int>(DateTime::UtcNow().UtcToUnix());
    Log::Error(serverTime ? "Request time SUCESS" : "Request time error");
    owned.saveDatas.push_back({std::move(packId), time});
    co_await SaveOwned(std::move(owned));
    // SaveOwned reports a failure only in the log, so the shop closes whether or not the server
    // took the list.
    Scenes::Close(SceneName::shop);
}

}  // namespace

// ---- Cards

void ChapterPackRewardCard::SetReward(const std::string& count, Sprite icon, Sprite background) {
    rewardCount->SetText(count);
    rewardIcon->SetSprite(icon);
    rewardBackground->SetSprite(background);
}

// Meant for a newly made card: the reward cards are added to those already there, so a second call
// would show the rewards twice. The title counts from one and the index from zero, so index 0 is
// titled with the pack's name and 1, while its saved id ends in 0.
void ChapterPackCard::SetChapterPack(Shared<ChapterPackData> data, Ref<ChapterPackManager> manager, int index) {
    packData = std::move(data);
    chapterPackManager = manager;
    packIndex = index;
    packNameText->SetText(packData->packName + " " + ToText(index + 1));
    packDescriptionText->SetText(packData->packDescription);
    // The price to pay is the store's; the actual price beside it is plain text from the pack's
    // data.
    priceText->SetText(Store::LocalizedPrice(packData->iapCode));
    actualPriceText->SetText(packData->actualPrice);
    packSticker->SetSprite(packData->packSticker);
    packBackground->SetSprite(packData->packBackground);
    for (const ChapterPackRewardToShow& shown : packData->rewardsToShow) {
        const Ref<ChapterPackRewardCard> card = Instantiate(rewardCardPrefab, rewardsParent);
        card->SetReward(shown.rewardCount, shown.rewardIcon, shown.rewardFrame);
        rewardCards.push_back(card);
    }
}

void ChapterPackCard::Buy() { chapterPackManager->BuyPack(packData, packIndex); }

// ---- Loading

void ChapterPackManager::StartLoadChapterPack() {
    pageIndex = 0;
    shopManager = Find<ShopManager>();
    // During the tutorial nothing is loaded, so no cards are made.
    if (!TutorialManager::Instance()->onTutorial) Start(LoadChapterPackData());
}

Routine ChapterPackManager::LoadChapterPackData() {
    const std::string id = PlayerInfo::instance->GetPlayerID();
    Log::Info(std::string("URL load chapter pack: ") + url_load + id);
    const WebReply reply =
        co_await Http::Get({.url = Config::URL() + url_load + id + PlayerInfo::instance->SenderQuery()});
    if (!reply.Ok()) {
        Log::Info("Error loading chapter pack data, unload: " + reply.error);
        // A 404 is taken as a player without a record, so the packs are still offered, less those
        // this device holds as unsent. After any other failure the ownership is unknown and the
        // section hides.
        if (Contains(reply.error, "404")) {
            CatchUpWithUnsent();
            SetUpChapterPack();
        } else {
            ShowSection(false);
        }
        co_return;
    }
    const std::optional<ChapterPackSaveDataList> loaded = Records::FromJson<ChapterPackSaveDataList>(reply.text);
    // Taken as an empty list, an answer spoilt on the way would put every bought pack on sale again.
    if (!loaded || std::ranges::any_of(loaded->saveDatas, &std::string::empty, &ChapterPackSaveData::packId)) {
        Log::Info("Unreadable chapter pack data, unload: " + reply.text);
        ShowSection(false);
        co_return;
    }
    Log::Info("Load chapter pack success: " + reply.text);
    ownedDataList = *loaded;
    // Has to come before SetUpChapterPack, so that packs missing on the server already count as
    // owned. The save runs on the player's object with its own copy of the list.
    if (CatchUpWithUnsent()) PlayerInfo::instance->Start(SaveOwned(ownedDataList));
    SetUpChapterPack();
}

// Packs are compared by id alone; a different purchase time adds nothing. With a0 on the server
// and a0 and b1 kept here, b1 is appended and the kept copy stays. Once the server's list has
// both, the copy is dropped.
bool ChapterPackManager::CatchUpWithUnsent() {
    const std::optional<ChapterPackSaveDataList> sent = kUnsent.Mine<ChapterPackSaveDataList>();
    if (!sent) return false;
    bool behind = false;
    for (const ChapterPackSaveData& pack : sent->saveDatas) {
        const auto known = std::ranges::find(ownedDataList.saveDatas, pack.packId, &ChapterPackSaveData::packId);
        if (known != ownedDataList.saveDatas.end()) continue;
        ownedDataList.saveDatas.push_back(pack);
        behind = true;
    }
    if (!behind) kUnsent.Drop();
    if (behind) Log::Info("Chapter packs behind this device, saving again");
    return behind;
}

// Counts cleared stages wherever they stand: with stages 1 and 3 cleared the result is 2. Without
// a map it is 0, which hides the section.
int ChapterPackManager::CheckLastStage() {
    const Ref<MapModeManager> map = MapModeManager::instance;
    if (!map) return 0;
    int cleared = 0;
    for (const Shared<StageStatus>& stage : map->stageStatus) cleared += stage->status == StageStatus::kCleared ? 1 : 0;
    return cleared;
}

void ChapterPackManager::ShowSection(bool shown) {
    chapterPackBundle->SetActive(shown);
    chapterPackScroll->SetActive(shown);
}

// With 3 stages cleared and 5 packs, the packs at 0 to 2 are on offer. If the one at 1 is owned,
// cards are made for 0 and 2; if all three are owned, the section hides.
void ChapterPackManager::SetUpChapterPack() {
    const int cleared = CheckLastStage();
    if (cleared == 0) return ShowSection(false);
    Log::Error("TOTAL STAGE CLEAR : " + ToText(cleared));
    std::vector<bool> owned(chapterPackDatas.size(), false);
    for (const ChapterPackSaveData& saved : ownedDataList.saveDatas) {
        for (std::size_t j = 0; j < chapterPackDatas.size(); ++j) {
            // The id must be built exactly as in GiveRewardChapterPack, or bought packs would not
            // be recognised. Saved ids that match no pack are ignored.
            if (chapterPackDatas[j]->cpId + ToText(j) == saved.packId) owned[j] = true;
        }
    }
    const int offered = std::min<int>(cleared, std::ssize(chapterPackDatas));
    int ownedCount = 0;
    for (int i = 0; i < offered; ++i) {
        if (owned[i]) {
            ++ownedCount;
            continue;
        }
        const Ref<ChapterPackCard> card = Instantiate(chapterPackPrefab, chapterPackParentScroll);
        card->object->SetName("Chapter Pack " + ToText(i + 1));
        card->SetChapterPack(chapterPackDatas[i], this, i);
        Log::Info("Add Chapter Pack: " + chapterPackDatas[i]->cpId + " " + ToText(i));
        chapterPacks.push_back(card);
    }
    ShowSection(offered != ownedCount);
    // Pages are counted from the cards, so this follows the loop, and the arrows in turn depend on
    // the count.
    AdjustMaxPageIndex();
    ButtonCheck();
}

// ---- Buying

void ChapterPackManager::BuyPack(Shared<ChapterPackData> data, int index) {
    // The pack is noted when the store reports the sale, not at the tap, so a tap on another card
    // in between cannot change what is paid out.
    Store::Buy(data->iapCode, this, PlayerInfo::WrittenAtOnce([this, data, index] {
                   currentData = data;
                   currentSelectedPack = index;
                   GiveRewardChapterPack();
               }));
}

void ChapterPackManager::GiveRewardChapterPack() {
    const Ref<RewardManager> rewards = RewardManager::Instance();
    // The reward list is shared, so entries left by an earlier grant are removed before this
    // pack's are added.
    rewards->ClearList();
    for (const ChapterPackReward& reward : currentData->rewards) {
        rewards->AddCurrencyReward(reward.rewardType, reward.rewardCount);
    }
    PlayerInfo::instance->Start(RecordPurchase(ownedDataList, currentData->cpId + ToText(currentSelectedPack)));
    shopManager->UpdateInventoryBar();
    PopUpController::Instance()->ShowStandardReward();
}

// ---- Paging, one card a page

void ChapterPackManager::ShiftChapterPackRight() {
    // With 3 pages the last index is 2 and a tap there does nothing. With no pages the limit is
    // -1, so the tap is ignored as well.
    if (pageIndex >= maxPageIndex - 1) return;
    // This is the slide's target, not the present position. Stepping from it keeps the strip on
    // page borders even when a tap comes in mid-slide.
    currentXPos -= kPageWidth;
    Tween::AnchoredMoveX(chapterPackContent, currentXPos, kSlideTime);
    ++pageIndex;
    ButtonCheck();
}

void ChapterPackManager::ShiftChapterPackLeft() {
    if (pageIndex <= 0) return;
    currentXPos += kPageWidth;
    Tween::AnchoredMoveX(chapterPackContent, currentXPos, kSlideTime);
    --pageIndex;
    ButtonCheck();
}

// With one page or none, both arrows are hidden.
void ChapterPackManager::ButtonCheck() {
    leftButton->SetActive(pageIndex != 0);
    rightButton->SetActive(pageIndex + 1 < maxPageIndex);
}

// Counts the cards that still exist and are switched on, and pulls pageIndex back when it lies
// past the last page. The position is computed afresh from the index, so index 2 lies at -1994.
void ChapterPackManager::AdjustMaxPageIndex() {
    maxPageIndex = 0;
    for (const Ref<ChapterPackCard>& card : chapterPacks) {
        if (!card || !card->object->IsActiveSelf()) continue;
        Log::Info("Add Page");
        ++maxPageIndex;
    }
    if (pageIndex >= maxPageIndex) pageIndex = std::max(0, maxPageIndex - 1);
    chapterPackExist = maxPageIndex > 0;
    Log::Info("Page Index: " + ToText(pageIndex));
    currentXPos = static_cast<float>(pageIndex) * -kPageWidth;
    Tween::AnchoredMoveX(chapterPackContent, currentXPos, kSettleTime);
}

std::string ChapterPackManager::GetMd5Hash(const std::string& input) { return PlayerInfo::GetMd5Hash(input); }
