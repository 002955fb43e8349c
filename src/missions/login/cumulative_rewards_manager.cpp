/*
 * Draws the bar of cumulative login days with its boxes and pays the rewards. Everything follows
 * from two numbers in the mission record: the days counted and the last day paid. CheckDays reads
 * them and CheckReward redraws from them, so CheckDays must run before a claim. A tap on an
 * offered box climbs to GiveRewards, which pays every due day, stores the new last paid day and
 * redraws.
 */
#include "missions/login/cumulative_rewards_manager.h"

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_box.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_player.h"
#include "missions/board/mission_manager.h"
#include "missions/login/daily_rewards_manager.h"

using GlobalEnum::CurrencyType;
using GlobalEnum::GachaCurrencyType;
using Slot = MissionManager::LoginSlot;

REGISTER(CumulativeRewardItemHandler)
REGISTER(CumulativeRewardsManager)

namespace {

constexpr float kPanelTime = 1, kDropDelay = 0.2f;
// The step between paid days. The boxes' labels use daysRewardInterval instead, so the two must
// agree for each label to be a day that pays.
constexpr int kPaidEvery = 2;

// Whole division rounds down to the block's first count: 9 gives 0, while 10 and 14 give 10.
int BlockStart(int days) { return days / CumulativeRewardsManager::kBlock * CumulativeRewardsManager::kBlock; }

}  // namespace

// ---- A box

void CumulativeRewardItemHandler::Setup(int days, bool offeredNow) {
    // Ends the endless squeeze of an earlier offer. It also resets `offered`, so the new value has
    // to be set after it.
    ClearAction();
    daysText->SetText(ToText(days));
    offered = offeredNow;
    if (!remembered) {
        originalScale = boxImage->object->Scale();
        remembered = true;
    }
}

// Read back from the label, so Setup must have written it first. Text that is no number gives 0,
// which SetClaimed would take for a paid day.
int CumulativeRewardItemHandler::Day() const { return TryParseInt(daysText->text).value_or(0); }

void CumulativeRewardItemHandler::SetClaimed(int days) {
    // With day 4 as the last paid, boxes 2 and 4 are open and 6 is closed.
    const bool paid = days >= Day();
    boxImage->SetSprite(paid ? openedBox : closedBox);
    // This marker is optional; a box may come without one.
    if (claimedObj) claimedObj->SetActive(paid);
}

void CumulativeRewardItemHandler::OnReadyToClaimed() {
    claimButton->SetInteractable(true);
    boxImage->SetSprite(closedBox);
    glow->SetActive(true);
    // Runs back and forth with no end of its own; ClearAction is what stops it.
    Tween::Scale(boxImage->object, originalScale * squeezeScale, animationDuration)
        .SetEase(Ease::OutQuad)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void CumulativeRewardItemHandler::OnClaimed() {
    boxImage->SetSprite(openedBox);
    glow->SetActive(false);
}

void CumulativeRewardItemHandler::OnNotReadyToClaim() {
    claimButton->SetInteractable(false);
    boxImage->SetSprite(closedBox);
    glow->SetActive(false);
}

void CumulativeRewardItemHandler::ClearAction() {
    offered = false;
    Tween::KillAll(boxImage->object);
    boxImage->object->SetScale(originalScale);
}

void CumulativeRewardItemHandler::ClaimBox() {
    if (!offered) return;
    // The box has no reference to its manager, so it must sit below it in the scene. Otherwise the
    // tap does nothing.
    if (const Ref<CumulativeRewardsManager> manager = object->GetInParents<CumulativeRewardsManager>()) {
        manager->GiveRewards();
    }
}

// ---- The bar

int CumulativeRewardsManager::BarValue(int cumulative, int claimed) {
    // The block follows the last paid day, not the days counted. With 12 counted and 8 paid the
    // bar stays full at 10; once day 10 is paid it moves on and shows 2.
    if (BlockStart(claimed) > BlockStart(cumulative)) return kBlock;
    return std::clamp(cumulative - BlockStart(claimed), 0, kBlock);
}

// Any box whose day has come and is not paid. A claim pays every such day at once.
bool CumulativeRewardsManager::IsOffered(int label, int cumulative, int claimed) {
    // With 7 counted and 4 paid, only box 6 is offered: 4 is already paid and 8 has not come.
    return claimed < label && label <= cumulative;
}

void CumulativeRewardsManager::CheckDays() {
    MissionManager& record = *MissionManager::instance;
    daysCumulative = record.GetLoginData(Slot::kCumulativeDays);
    daysClaimed = record.GetLoginData(Slot::kCumulativeDaysClaimed);
    dayText->SetText(ToText(daysCumulative) + "\n day");
    CheckReward();
}

void CumulativeRewardsManager::CheckReward() {
    // Cast before dividing, as whole division would leave the bar either empty or full.
    rewardsSlider->fillAmount = static_cast<float>(BarValue(daysCumulative, daysClaimed)) / kBlock;
    const int block = BlockStart(daysClaimed);
    for (int k = 0; k < std::ssize(cumulativeRewardItemHandlersList); ++k) {
        CumulativeRewardItemHandler& box = *cumulativeRewardItemHandlersList[k];
        // With an interval of 2 in the block that starts at 10, the boxes read 12, 14, 16 and so
        // on.
        const int label = daysRewardInterval * (k + 1) + block;
        const bool offered = IsOffered(label, daysCumulative, daysClaimed);
        box.Setup(label, offered);
        if (offered) {
            DebugLogger::Log("Can Claim Cumulative");
            box.OnReadyToClaimed();
        } else {
            box.OnNotReadyToClaim();
        }
        // Must come last: both calls above put the closed sprite on the box, and this one opens it
        // again if its day is paid.
        box.SetClaimed(daysClaimed);
    }
}

void CumulativeRewardsManager::GiveRewards() {
    PlayEffect("pavo_happy");
    PanelRewards->SetActive(true);
    PanelRewardsContent->SetScale(0);
    Tween::Scale(PanelRewardsContent, 1, kPanelTime).SetEase(Ease::OutBack);
    // Clears the drops of an earlier claim before new ones are added.
    ContentRewards->DestroyChildren();
    // The list repeats for a count beyond it.
    if (cumulativeRewardItemList.empty()) return;
    // Starts at the first even day after the last paid one. With 4 paid and 9 counted it pays 6
    // and 8; day 9 pays nothing.
    for (int day = (daysClaimed / kPaidEvery + 1) * kPaidEvery; day <= daysCumulative; day += kPaidEvery) {
        // Day 2 takes entry 0. In a list of five, day 10 takes entry 4 and day 12 starts over at
        // 0.
        const int entry = (day - kPaidEvery) / kPaidEvery % std::ssize(cumulativeRewardItemList);
        for (const CumulativeItemType& item : cumulativeRewardItemList[entry]->cumulativeItemTypeList) Pay(item);
        // Ends on the last day really paid, not on daysCumulative, so an odd day counted is not
        // marked as paid.
        daysClaimed = day;
    }
    // The claim is held by the mission record at once: the pay must not wait for the record's save.
    PlayerInfo::instance->WriteAtFrameEnd();
    MissionManager::instance->SetLoginData(Slot::kCumulativeDaysClaimed, daysClaimed);
    // Uses the new daysClaimed. If the claim reached the block's last day, the boxes are
    // relabelled for the next block.
    CheckReward();
}

void CumulativeRewardsManager::Pay(const CumulativeItemType& item) {
    PlayerInfo& player = *PlayerInfo::instance;
    const std::string amount = RewardAmountText(item.amount);
    switch (item.cumulativeReward) {
        case CumulativeRewardType::Currency:
            // Revival tokens are added through a call of their own, not through the general
            // currency one.
            if (item.currencyType == CurrencyType::RevivalToken) {
                player.AddPlayerRevivalToken(item.amount);
            } else {
                player.SetCurrencyAdd(item.currencyType, item.amount);
            }
            DropRewards(amount, item.itemReward);
            break;
        case CumulativeRewardType::GachaCurrency: {
            // Whatever is not a silver key is paid as a gold one.
            const auto keys = item.gachaCurrencyType == GachaCurrencyType::SilverKey ? GachaCurrencyType::SilverKey
                                                                                     : GachaCurrencyType::GoldKey;
            player.SetKeys(keys, item.amount);
            DropRewards(amount, item.itemReward);
            break;
        }
        case CumulativeRewardType::Equiptment: {
            // Picked once for the whole item, so an amount of 3 grants three pieces with the same
            // id.
            const std::string& id = Random::Pick(equipmentIds);
            for (int i = 0; i < item.amount; ++i) {
                player.AddnewEquipment(EquipmentPlayer::Granted(id, static_cast<int>(item.gachaRarity) + 1));
                DropRewards(amount, item.itemReward);
            }
            break;
        }
        case CumulativeRewardType::EquiptmentScroll:
            // The amounts go in the order weapon, armor, acc, which differs from the order in
            // ScrollType. The two that do not match are 0.
            player.SetScollAdd(item.scrollType == ScrollType::Weapon ? item.amount : 0,
                               item.scrollType == ScrollType::Armor ? item.amount : 0,
                               item.scrollType == ScrollType::Acc ? item.amount : 0);
            DropRewards(amount, item.itemReward);
            break;
    }
}

void CumulativeRewardsManager::DropRewards(const std::string& value, Sprite icon) {
    DebugLogger::Log("DropRewards");
    // The text and icon are captured by copy, because the caller's string is gone when the delay
    // ends. Each delay counts from its own call, so the drops of one claim appear together, not
    // one after another.
    After(kDropDelay, [this, value, icon] {
        PlayEffect("ChestDrop");
        Instantiate(rewardPrefab, ContentRewards)->SetDailyValue(value, icon);
    });
}
