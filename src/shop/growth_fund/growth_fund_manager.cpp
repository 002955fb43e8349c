/*
 * Keeps the player's entry for each fund, whether it is bought and how many rows are claimed, and
 * syncs it with the server. A load takes the server's list, or defaults when that fails, and
 * merges in what this device saved but could not deliver. SetBuy and SetClaimed change the entries
 * and start SaveFund, which stores a copy on the device before posting and refreshes the screen
 * after success. Entries are found by fund position in EntryOf and by id when merged or changed.
 */
#include "shop/growth_fund/growth_fund_manager.h"

#include <algorithm>

#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/net/unsent_save.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/scene/find.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "shop/growth_fund/growth_fund_controller.h"

REGISTER(GrowthFundManager)

namespace {

constexpr const char* url_load = "purchase/growthfund/?pid=";
constexpr const char* url_save = "purchase/growthfund/";
constexpr float kLoadTimeout = 3;  // seconds
// The funds as this device last saved them, until the server has taken them: a bought fund or claimed rows whose save
// was lost must neither vanish nor be paid again when the next load brings the server's older list.
constexpr UnsentSave kUnsent{"growth_fund_unsent", "funds"};

// The basic fund counts as bought from the start; the others begin unbought, and all begin with no
// claims.
FundSaveData DefaultOf(const GrowthFundInfo& fund) {
    return {fund.fundId, fund.fundId == GrowthFundManager::kBasicFund ? 1 : 0, 0};
}

}  // namespace

void GrowthFundManager::OnCreate() {
    if (!instance) instance = this;
}

void GrowthFundManager::LoadFundData() { Start(LoadFundAPI()); }

Routine GrowthFundManager::LoadFundAPI() {
    onLoaded = false;
    const PlayerInfo& player = *PlayerInfo::instance;
    const std::string url = Config::URL() + url_load + player.GetPlayerID() + player.SenderQuery();
    const WebReply reply = co_await Http::Get({.url = url, .timeout = kLoadTimeout});
    // A reply that arrives but cannot be read as a list of funds is treated like a failed request.
    const std::optional<FundSaveDataList> loaded =
        reply.Ok() ? Records::FromJson<FundSaveDataList>(reply.text) : std::nullopt;
    if (!loaded) {
        Log::Info("Load Fund Failed: " + (reply.Ok() ? std::string("not a list of funds") : reply.error));
        CreateDefault();
        co_return;
    }
    Log::Info(reply.ResultName() + " " + reply.text);
    ownedDataList = *loaded;
    // The default list does not set this, so until a load has succeeded the screen's CanAct stays
    // false and SetClaimed does nothing.
    serverLoaded = true;
    // The merge comes before onLoaded, so whoever waits for that flag sees the combined entries.
    if (CatchUpWithUnsent()) SaveFundAPI(false);
    onLoaded = true;
}

void GrowthFundManager::CreateDefault() {
    for (const Shared<GrowthFundInfo>& fund : growthFundList) ownedDataList.saveDatas.push_back(DefaultOf(*fund));
    CatchUpWithUnsent();
    onLoaded = true;
}

bool GrowthFundManager::CatchUpWithUnsent() {
    const std::optional<FundSaveDataList> saved = kUnsent.Mine<FundSaveDataList>();
    if (!saved) return false;
    // Gives each fund an entry first; otherwise a bought fund that the server's list lacks would
    // find nothing to merge into.
    KeepCountedEntries();
    bool behind = false;
    for (FundSaveData& entry : ownedDataList.saveDatas) {
        for (const FundSaveData& mine : saved->saveDatas) {
            if (mine.fundId != entry.fundId) continue;
            // Compared before the maximums are taken, as afterwards the device could never be
            // ahead. With 3 claims from the server and 5 kept here, the entry becomes 5 and the
            // list is saved again.
            behind |= mine.buy > entry.buy || mine.claimCount > entry.claimCount;
            entry.buy = std::max(entry.buy, mine.buy);
            entry.claimCount = std::max(entry.claimCount, mine.claimCount);
        }
    }
    if (!behind) kUnsent.Drop();
    if (behind) Log::Info("Growth fund behind this device, saving again");
    return behind;
}

FundSaveData GrowthFundManager::EntryOf(int fund) const {
    // A list shorter than the funds is no error: the missing ones read as defaults. The caller
    // gets a copy, so changing it does not change the list.
    if (fund < std::ssize(ownedDataList.saveDatas)) return ownedDataList.saveDatas[fund];
    return DefaultOf(*growthFundList.at(fund));
}

bool GrowthFundManager::GetNotification() {
    const int level = PlayerInfo::instance->GetAccountLevel();
    for (int i = 0; i < std::ssize(growthFundList); ++i) {
        const FundSaveData entry = EntryOf(i);
        // The count is compared with the level because each row is one level: 3 claims at level 5
        // leave something to collect.
        if (entry.buy == 1 && entry.claimCount < level) return true;
    }
    return false;
}

void GrowthFundManager::KeepCountedEntries() {
    FundSaveDataList counted;
    // Rebuilds the list with exactly one entry per fund, in fund order: gaps become defaults and
    // surplus entries at the end are dropped.
    for (int i = 0; i < std::ssize(growthFundList); ++i) counted.saveDatas.push_back(EntryOf(i));
    ownedDataList = counted;
}

void GrowthFundManager::SetClaimed(const std::string& id, int claim) {
    if (!serverLoaded) return;
    KeepCountedEntries();
    for (FundSaveData& entry : ownedDataList.saveDatas) {
        if (entry.fundId != id) continue;
        // The count never goes down, so a lower claim cannot reopen rows that were already paid.
        entry.claimCount = std::max(entry.claimCount, claim);
        break;
    }
    SaveFundAPI(false);
}

void GrowthFundManager::SetBuy(const std::string& id) {
    KeepCountedEntries();
    // The entries now match the funds one to one, so the index is in range. Writing the ids anew
    // lets the search below find the fund even if a loaded entry carried another id.
    for (int i = 0; i < std::ssize(growthFundList); ++i) ownedDataList.saveDatas[i].fundId = growthFundList[i]->fundId;
    for (FundSaveData& entry : ownedDataList.saveDatas) {
        if (entry.fundId != id) continue;
        entry.buy = 1;
        break;
    }
    SaveFundAPI(true);
}

void GrowthFundManager::SaveFundAPI(bool buy) { Start(SaveFund(buy)); }

Routine GrowthFundManager::SaveFund(bool buy) {
    const PlayerInfo& player = *PlayerInfo::instance;
    const Form form = {{"uid", player.GetUID()},
                       {"game_id", Config::kGameId},
                       {"player_id", player.GetPlayerID()},
                       {"grwthfnd", Records::ToJson(ownedDataList).ToText()},
                       {"signature", player.Signature()}};
    // Copied before the wait, since another purchase may change nameTemp while the request runs.
    const std::string name = nameTemp;
    // Kept on the device before posting, so that a request that gets lost still leaves a record
    // for CatchUpWithUnsent at the next load.
    const std::string unsent = kUnsent.Keep(ownedDataList);
    const WebReply reply = co_await Http::Post({.url = Config::URL() + url_save, .form = form});
    if (!reply.Ok()) {
        Log::Info("Fund Save Failed: " + reply.error);
        // The kept record stays in place, and neither the screen refresh nor the purchase pop-up
        // follows.
        co_return;
    }
    Log::Info("Fund Save: " + reply.text);
    kUnsent.Settle(unsent, reply);
    // The reference is empty until the screen has started or after a save could not find it, so it
    // is looked up here; without a screen there is nothing to refresh.
    if (!fundController) fundController = Find<GrowthFundController>();
    if (fundController) fundController->LoadData();
    if (buy) PopUpController::Instance()->OpenGrowthFundReward(name);
}

std::string GrowthFundManager::GetMd5Hash(const std::string& input) { return PlayerInfo::GetMd5Hash(input); }
