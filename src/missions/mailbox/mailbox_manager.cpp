/*
 * Fills the mailbox from the server's list, shows one mail at a time and grants what claims bring.
 * A load turns each mail into a row and an entry of mailDataList under one index; a tapped row
 * opens that entry, and the tiles built for it become the attachments of a claim. Claims run
 * detached, are written to Prefs before they are sent, and leave it before they are paid out. A
 * claim left open by its answer is settled by the next readable list. The claiming flag lets one
 * mailbox send one claim at a time.
 */
#include "missions/mailbox/mailbox_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_box.h"
#include "engine/base/game_static.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/net/http.h"
#include "engine/scene/find.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "equipment/characters/character_info.h"
#include "equipment/items/equipment_info.h"
#include "menu/hub/main_menu_manager.h"
#include "missions/mission_rewards.h"
#include "shop/subscription/monthly_sub_manager.h"

using GlobalEnum::RewardTypes;

REGISTER(MailboxRewardItem)
REGISTER(MailboxItem)
REGISTER(MailboxManager)

namespace {

// The same numbers travel both ways: they are sent as "hit" to change a mail's state and compared
// with the "hit" that a list gives.
constexpr int kClaimHit = MailboxItem::kClaimed, kReadHit = MailboxItem::kRead;
// A costume tile takes this picture of rewardSprite, where the other types use their own number as
// the index.
constexpr int kCostumeIcon = 12;
// Text fields of a mail hold this when there is nothing in them; IsSet treats it like an empty
// string.
constexpr char kNone[] = "-";
// The amounts of a mail, in the order of RewardType.
constexpr std::array kAmountKeys{"cin", "gem", "svk", "gdk", "peg", "esn", "wps", "ams", "acs"};
// The panel that leaves shrinks in the short time, the one that arrives grows in the long one,
// whichever of the two it is.
constexpr float kListOutTime = 0.1f, kPanelInTime = 0.5f;

bool IsSet(const std::string& value) { return !value.empty() && value != kNone; }

// What is passed as signedValues goes into the signature, so it has to match the values that the
// caller then adds to the form.
Form SignedForm(const std::string& signedValues = "") {
    const PlayerInfo& player = *PlayerInfo::instance;
    return {{"uid", player.GetUID()},
            {"pid", player.GetPlayerID()},
            {"gid", Config::kGameId},
            {"sig", player.Signature(signedValues)}};
}

// The claim of every mail names the game first and the device last.
Form ClaimAllForm() {
    const PlayerInfo& player = *PlayerInfo::instance;
    return {
        {"gid", Config::kGameId}, {"pid", player.GetPlayerID()}, {"uid", player.GetUID()}, {"sig", player.Signature()}};
}

// An unset list gives no ids; otherwise each id is rewritten so that PlayerInfo can be asked for
// it.
std::vector<std::string> EquipmentIdsOf(const std::string& list) {
    std::vector<std::string> ids;
    if (!IsSet(list)) return ids;
    for (const std::string& id : Split(list)) ids.push_back(MailboxManager::RewriteEquipmentId(id));
    return ids;
}

// A missing object is passed over, so callers need not test what ReferenceObject gave them.
void Show(Ref<Object> target, bool shown) {
    if (target) target->SetActive(shown);
}

// Claims whose answer did not say whether the server took them: one that never came, for a kill or a lost connection,
// or a 200 with a body that is not the server's word, which may come from a server that never saw the claim or from
// one that took it and whose answer was spoilt. They wait here, for the player who made them, until a list that the
// server gives settles each: a mail shown as claimed there is paid, any other is dropped, so that such an answer
// neither loses a mail nor pays it twice. Each is kept before its request leaves.
constexpr char kUnsettledKey[] = "mailbox_unsettled_claims";

// The mails whose claim waits for its answer in this run: a list that comes in meanwhile leaves them to the answer.
GameStatic<std::set<int>> claimsInFlight;

// Claims kept under another player's id read as an empty list, so nobody is paid for a claim made
// under a different account on this device.
Json UnsettledClaims() {
    const Json kept = Json::Parse(Prefs::GetString(kUnsettledKey));
    if (kept["player"].AsString() != PlayerInfo::instance->GetPlayerID()) return Json::Array();
    return kept["mails"];
}

// An empty list removes the key instead of storing an empty record. The save follows at once,
// because a claim has to be on the device before its request is sent.
void KeepUnsettledClaims(const Json& mails) {
    if (mails.Count() == 0) {
        Prefs::DeleteKey(kUnsettledKey);
    } else {
        Prefs::SetString(
            kUnsettledKey,
            Json::Object().Set("player", PlayerInfo::instance->GetPlayerID()).Set("mails", mails).ToText());
    }
    Prefs::Save();
}

// Every claim but the one of this mail.
Json ClaimsBut(const Json& mails, int mailId) {
    // Adding a claim to this result replaces any earlier one of the same mail, so a mail has at
    // most one entry and can be paid only once from the store. An entry without an id reads as -1.
    Json others = Json::Array();
    for (const Json& mail : mails.Items()) {
        if (mail["id"].AsInt(-1) != mailId) others.Add(mail);
    }
    return others;
}

// What a list of the server's says of a mail: its state, or nothing when the list cannot be read.
std::optional<std::map<int, int>> StatesOf(const Json& inbox) {
    // One unreadable mail voids the whole list. Were it merely skipped, SettleClaims would take
    // its absence for a refusal and drop a claim that the server may have honoured.
    if (!inbox["ibx"].IsArray()) return std::nullopt;
    std::map<int, int> states;
    for (const Json& mail : inbox["ibx"].Items()) {
        const int id = mail["id"].AsInt(-1), hit = mail["hit"].AsInt(-1);
        if (id < 0 || hit < 0) return std::nullopt;
        states[id] = hit;
    }
    return states;
}

// The nine amounts of a claim-all answer, or nothing when it is not the server's.
std::optional<std::vector<int>> AmountsOf(const Json& reply) {
    // Zero is a valid amount, but a missing key falls back to -1 and voids the answer: eight good
    // amounts and no "acs" give nothing at all. The result is in the order of kAmountKeys, so a
    // position can be cast to a RewardType.
    if (!reply.IsObject()) return std::nullopt;
    std::vector<int> amounts;
    for (const char* key : kAmountKeys) {
        const int amount = reply[key].AsInt(-1);
        if (amount < 0) return std::nullopt;
        amounts.push_back(amount);
    }
    return amounts;
}

}  // namespace

// ---- A tile

void MailboxRewardItem::SetRarity(RarityReward rarity) {
    rarityReward = rarity;
    backgroundImage->SetSprite(SpriteOrFirst(backgroundSprite, static_cast<int>(rarity)));
}

// Reads rewardType and rewardAmount, which must be set first, as AddTile does.
void MailboxRewardItem::SetReward() {
    rewardAmountText->SetText(SetNumber(rewardAmount));
    const int icon = rewardType == RewardType::Costume ? kCostumeIcon : static_cast<int>(rewardType);
    rewardImage->SetSprite(SpriteOrFirst(rewardSprite, icon));
    glow->SetActive(rewardType == RewardType::Gems);
}

// For a picture of the item's own, as equipment has, in place of the one that stands for its type.
// The amount is written plainly here, without the formatting of RewardAmountText.
void MailboxRewardItem::SetReward(Sprite picture) {
    rewardAmountText->SetText(ToText(rewardAmount));
    rewardImage->SetSprite(picture);
    glow->SetActive(rewardType == RewardType::Gems);
}

std::string MailboxRewardItem::SetNumber(int number) { return RewardAmountText(number); }

// Translates the mail's own reward types into those of the game. Three are named here, the rest
// are currencies, and a type that CurrencyKindOf does not know counts as coins. It reads only
// rewardType and rewardAmount, which lets SpawnReward call it on an item that was never placed in
// the scene.
RewardTypes MailboxRewardItem::GetReward() const {
    DebugLogger::Log(fmt::format("Get Reward: {} = {}", NameOf(rewardType), rewardAmount));
    switch (rewardType) {
        case RewardType::Equipment: return RewardTypes::EQUIPMENT;
        case RewardType::Subs: return RewardTypes::SUBSCRIBE;
        case RewardType::Costume: return RewardTypes::COSTUMES;
        default: return CurrencyKindOf(rewardType).value_or(RewardTypes::COIN);
    }
}

Sprite MailboxRewardItem::GetIcon() const { return rewardImage->sprite; }

// ---- A row

void MailboxItem::OpenItem() {
    // Only the first opening tells the server. The row counts as read at once, without waiting for
    // the answer, and no attachments are passed because nothing is claimed.
    if (hit == kNew) {
        hit = kRead;
        mailboxManager->Start(MailboxManager::ClaimOrOpenMail(mailboxManager, mailId, kReadHit));
    }
    RefreshItem();
    // This must come before OpenMessage, which decides by mailHit whether to show the claim button
    // and by the stored id whether a late picture belongs to the open message.
    mailboxManager->SetOpenMail(id, mailId, hit);
    mailboxManager->OpenMessage(id, static_cast<int>(categoryMail));
}

void MailboxItem::RefreshItem() {
    // A new mail looks the same whatever its category. After that, pictures 0 and 1 are an
    // unclaimed and a claimed reward, 2 is a reminder and 3 any other category.
    if (hit == kNew) return ResetItem();
    newIndicator->SetActive(false);
    int icon = 0;
    if (categoryMail == Category::Reward) {
        icon = hit == kClaimed ? 1 : 0;
    } else {
        icon = categoryMail == Category::Reminder ? 2 : 3;
    }
    // A mail without a reward is done as soon as it is read: a read reminder gets icon 2 on
    // background 1, while a read but unclaimed reward keeps icon 0 on background 0.
    const bool done = categoryMail != Category::Reward || hit == kClaimed;
    rewardIcon->SetSprite(SpriteOrFirst(rewardSprite, icon));
    backgroundImage->SetSprite(SpriteOrFirst(backgroundSprite, done ? 1 : 0));
}

void MailboxItem::ResetItem() {
    newIndicator->SetActive(true);
    rewardIcon->SetSprite(SpriteOrFirst(rewardSprite, 0));
    backgroundImage->SetSprite(SpriteOrFirst(backgroundSprite, 0));
}

// ---- The list

void MailboxManager::OnStart() {
    debugText->object->SetActive(isDebugging);
    mainMenuManager = Find<MainMenuManager>();
    // The message starts at scale 0 so that the first OpenMessage has something to grow from.
    panelMessage->SetScale(0);
    panelMessage->SetActive(false);
    StartLoad();
}

// The running load is stopped first. Two at once would both add rows and entries, and the index
// shared by rows and mailDataList would no longer hold.
void MailboxManager::StartLoad() {
    loading.Stop();
    loading = Start(LoadMail());
}

void MailboxManager::ClearRows() {
    for (const Ref<Object>& row : mailItemList) row->Destroy();
    mailItemList.clear();
    mailParent->DestroyChildren();
}

// The rows come as soon as the list does, and the pictures after them, one by one: a message opened before its
// picture shows it when it lands.
Routine MailboxManager::LoadMail() {
    loadingMail->SetActive(true);
    ClearRows();
    mailDataList.clear();
    // Goes back to zero with the list, since it counts pictures of this list only.
    picturesSettled = 0;
    // Until the list comes, the mailbox is neither empty nor has anything to claim.
    SetListKnown(false);
    btnClaimAll->SetInteractable(false);
    const WebReply reply = co_await Http::Post({.url = Config::URL() + "/redeem/inbox_load", .form = SignedForm()});
    if (!reply.Ok()) {
        DebugLogger::Error("LOAD MAIL FAILED: " + reply.error);
        loadingMail->SetActive(false);
        // A failed load ends with mailDataList empty and the claim-all button still disabled, so
        // nothing can be opened or claimed until another load succeeds.
        emptyMailText->SetActive(true);
        mailParent->Parent()->SetActive(false);  // its own note would say the mailbox is empty
        co_return;
    }
    DebugLogger::Log("LOAD MAIL SUCCESS: " + reply.text);
    emptyMailText->SetActive(false);
    mailParent->Parent()->SetActive(true);
    const Json inbox = Json::Parse(reply.text);
    // Every list that arrives is used for this, before its rows are made, so a claim left over
    // from an earlier run is settled as soon as the mailbox is opened.
    SettleClaims(inbox);
    // A count beyond the list would make empty mails, or never end.
    mailCount = std::clamp(inbox["noi"].AsInt(), 0, inbox["ibx"].Count());
    // The server sends this as text, and only the exact word "True" enables the button.
    btnClaimAll->SetInteractable(inbox["bst"].AsString() == "True");

    for (int i = 0; i < mailCount; ++i) {
        const Json& mail = inbox["ibx"][i];
        // The id is the position in this list, not the server's mail id. Row i and mailDataList[i]
        // are added in the same pass, which is what lets OpenMessage use a row's id as an index.
        MailData data{.id = i,
                      .mail_id = mail["id"].AsInt(),
                      .mail_hit = mail["hit"].AsInt(),
                      .mail_category = mail["cat"].AsInt(),
                      .mail_title = mail["tle"].AsString(),
                      .mail_message = mail["msg"].AsString(),
                      .mail_endDate = mail["edt"].AsString(),
                      .equipment_list = EquipmentIdsOf(mail["eqp"].AsString()),
                      .sub_id = mail["sub"].AsString(),
                      .costumes = mail["cst"].AsString()};
        // Amounts are stored in the order of the keys, zeros included, because AttachmentsOf reads
        // the reward type from the position.
        for (const char* key : kAmountKeys) data.mail_reward_list.push_back(mail[key].AsInt());

        const Ref<MailboxItem> row = Instantiate(mailItem, mailParent);
        row->mailboxManager = this;
        row->id = i;
        row->mailId = data.mail_id;
        row->hit = data.mail_hit;
        row->categoryMail = static_cast<MailboxItem::Category>(data.mail_category);
        row->descriptionText->SetText(ToUpper(data.mail_title));
        row->expiredTimeText->SetText(ExpiryText(data.mail_endDate));
        row->RefreshItem();
        mailItemList.push_back(row->object);
        mailDataList.push_back(std::move(data));
    }
    SetListKnown(true);
    loadingMail->SetActive(false);

    // Pictures are fetched one after another. StartLoad stops this routine before another load
    // clears mailDataList, so after each wait i still names the same mail.
    for (int i = 0; i < mailCount; ++i) {
        // The name is the server's, and stays one segment of the address.
        const ImageReply picture = co_await Http::GetImage(
            {.url = Config::WWW_URL() + "page/message_sponsor/" + EscapeUrl(inbox["ibx"][i]["img"].AsString())});
        // Counted whether or not the picture came, so that a failed download also ends the loading
        // sign. Once picture 2 is through, the count is 3 and indexes 0 to 2 are settled.
        picturesSettled = i + 1;
        if (picture.Ok() && picture.image) {
            DebugLogger::Log("Download IMG " + picture.ResultName());
            mailDataList.at(i).mail_image = picture.image;
        } else {
            DebugLogger::Error("Download IMG " + picture.error + " " + picture.text);
        }
        // The id remains set after a message is closed, so the panel has to be tested as well.
        if (panelMessage->IsActiveSelf() && id == i) ShowPicture(i);
    }
}

void MailboxManager::SetListKnown(bool known) {
    // Holds the note back while a load is running, when having no rows does not yet mean having no
    // mails. A list without the note is left alone.
    if (const Ref<EmptyNote> note = mailParent->Parent()->Get<EmptyNote>()) note->waiting = !known;
}

// Days are cut, not rounded: 180000 seconds are 2.08 days and give "Expires in 2d", as 2.9 days
// would. Anything under one day, a date already past included, gives the "Less Than 1d" text, and
// a date that cannot be parsed gives no text.
std::string MailboxManager::ExpiryText(const std::string& endDate) {
    const std::optional<DateTime> end = DateTime::TryParse(endDate);
    if (!end) return "";
    const DateTime now = DateTime::Now();
    const double seconds = (*end - now).TotalSeconds();
    const double days = seconds / 86400;
    DebugLogger::Log(fmt::format("Exp Time: {} - {} - {} - {}", days, endDate, now.ToText(), seconds));
    if (days < 1) return "Expires Less Than 1d";
    return fmt::format("Expires in {}d", static_cast<int>(days));
}

// Replaces whatever stands before the first underscore and keeps the rest: "abc_sword_01" becomes
// "eq_sword_01". An id with no underscore is replaced whole.
std::string MailboxManager::RewriteEquipmentId(const std::string& id) {
    std::vector<std::string> pieces = Split(id, '_');
    pieces.at(0) = "eq";
    return Join(pieces, "_");
}

int MailboxManager::GetCharNumberByCode(const std::string& costumeCode) {
    DebugLogger::Log("Get char number by costume in mailbox: " + costumeCode);
    return CharacterOfCostume(costumeCode);
}

// ---- A message

void MailboxManager::SetOpenMail(int _id, int _mailId, int _hit) {
    // Two ids are kept: id is the index into mailDataList, mailId is the server's number, which
    // claims are sent and compared by.
    id = _id;
    mailId = _mailId;
    mailHit = _hit;
}

// The type and amount are set before SetReward, which draws from them. The tile also joins
// rewardItemList, so adding one adds to what ClaimReward will take.
void MailboxManager::AddTile(RewardType type, int amount, std::optional<RarityReward> rarity, const std::string& eqName,
                             Sprite picture) {
    const Ref<MailboxRewardItem> tile = Instantiate(rewardItem, rewardParent);
    tile->rewardType = type;
    tile->rewardAmount = amount;
    tile->eqName = eqName;
    if (rarity) tile->SetRarity(*rarity);
    if (picture) {
        tile->SetReward(picture);
    } else {
        tile->SetReward();
    }
    rewardItemList.push_back(tile);
}

void MailboxManager::OpenMessage(int _id, int _category) {
    DebugLogger::Log(fmt::format("MAIL {} - {}", _id, _category));
    // A row may be tapped whose index the present list does not have; nothing is opened then.
    if (_id < 0 || _id >= std::ssize(mailDataList)) return;
    rewardParent->DestroyChildren();
    rewardItemList.clear();
    const MailData& mail = mailDataList[_id];
    headMessageText->SetText(mail.mail_title);
    bodyMessageText->SetText(mail.mail_message);

    const bool reward = static_cast<MailboxItem::Category>(_category) == MailboxItem::Category::Reward;
    claimButton->object->SetActive(reward && mailHit != kClaimHit);
    // A claim of another mail may still be waiting for its answer. The button is shown but
    // disabled until AfterClaim enables it again.
    claimButton->SetInteractable(!claiming);
    rewardHolder->SetActive(reward);
    // Mails of other categories get no tiles, even if they carry amounts. Tiles follow the order
    // of AttachmentsOf, which SpawnReward relies on for costumes.
    for (const Attachment& attachment : reward ? AttachmentsOf(mail) : std::vector<Attachment>{}) {
        const bool equipment = attachment.rewardType == RewardType::Equipment;
        const RarityReward rarity = attachment.rewardType == RewardType::Costume ? RarityReward::Legendary
                                    : equipment                                  ? RarityReward::Common
                                                                                 : RarityReward::Elit;
        // Only equipment passes its own picture; the empty Sprite makes AddTile choose the picture
        // by type.
        AddTile(attachment.rewardType, attachment.amount, rarity, attachment.eqName,
                equipment ? attachment.icon : Sprite{});
    }

    DebugLogger::Log("MAIL " + std::to_string(_id) + (mail.mail_image ? " IMG" : " No IMG"));
    ShowPicture(_id);

    Tween::Scale(panelMailbox, 0, kListOutTime);
    panelMessage->SetActive(true);
    Tween::Scale(panelMessage, 1, kPanelInTime).SetEase(Ease::OutBack);
}

void MailboxManager::ShowPicture(int index) {
    const Sprite picture = mailDataList.at(index).mail_image;
    rewardImageHold->sprite = picture;
    rewardImageHold->object->SetActive(static_cast<bool>(picture));
    // The loading sign needs both conditions. With picturesSettled at 3, message 3 without a
    // picture is still loading; at 4 its download has failed, and neither picture nor sign is
    // shown.
    Show(pictureLoading, !picture && index >= picturesSettled);
}

void MailboxManager::CloseMessage() {
    Tween::Scale(panelMailbox, 1, kPanelInTime).SetEase(Ease::OutBack);
    // The panel is switched off only when it has finished shrinking, or the animation would not be
    // seen.
    Tween::Scale(panelMessage, 0, kListOutTime).OnComplete(this, [this] { panelMessage->SetActive(false); });
    rewardParent->DestroyChildren();
    rewardItemList.clear();
}

// ---- Claims

std::vector<MailboxManager::Attachment> MailboxManager::TakeAttachments() const {
    // Copies the values out of the tiles, because CloseMessage or another OpenMessage may destroy
    // them while the claim is under way.
    std::vector<Attachment> attachments;
    for (const Ref<MailboxRewardItem>& tile : rewardItemList) {
        attachments.push_back({tile->rewardType, tile->rewardAmount, tile->eqName, tile->GetIcon()});
    }
    return attachments;
}

// The costume has to come first: SpawnReward reads the costume's code from the front of the list.
// The other kinds may follow in any order.
std::vector<MailboxManager::Attachment> MailboxManager::AttachmentsOf(const MailData& mail) const {
    std::vector<Attachment> attachments;
    if (IsSet(mail.costumes)) attachments.push_back({RewardType::Costume, 1, mail.costumes, {}});
    for (int kind = 0; kind < std::ssize(mail.mail_reward_list); ++kind) {
        const int amount = mail.mail_reward_list[kind];
        const auto type = static_cast<RewardType>(kind);
        if (amount > 0) attachments.push_back({type, amount, "", SpriteOrFirst(rewardItem->rewardSprite, kind)});
    }
    for (const std::string& eqId : mail.equipment_list) {
        const Shared<EquipmentInfo> definition = PlayerInfo::instance->GetEquipmentInfo(eqId);
        if (!definition) continue;  // no tile can show it, and nothing could be granted
        attachments.push_back({RewardType::Equipment, 1, definition->equipmentId, definition->equipmentIcon});
    }
    if (IsSet(mail.sub_id)) attachments.push_back({RewardType::Subs, 1, mail.sub_id, {}});
    return attachments;
}

void MailboxManager::ClaimReward() {
    // The reply may come after the player has opened another message: what is granted is what this tap saw.
    if (claiming) return;
    // Set before the request starts, so a second tap or a claim of all returns early. AfterClaim
    // clears it, whatever the outcome.
    claiming = true;
    claimButton->SetInteractable(false);
    // Detached, so that a player who leaves the mailbox before the answer still gets what the server gave.
    StartDetached(ClaimOrOpenMail(this, mailId, kClaimHit, TakeAttachments()));
}

// Serves both opening and claiming; hit tells which, and only a claim is kept, paid and followed
// by AfterClaim. The mailbox may be destroyed during the wait, so self is tested at each use
// afterwards, while everything needed for the payment is in claim, held by value.
Routine MailboxManager::ClaimOrOpenMail(Ref<MailboxManager> self, int mail_id, int hit, std::vector<Attachment> claim) {
    Form form = SignedForm(ToText(mail_id));
    form.push_back({"idi", ToText(mail_id)});
    form.push_back({"hit", ToText(hit)});
    if (hit == kClaimHit) {
        KeepUnsettledClaims(ClaimsBut(UnsettledClaims(), mail_id).Add(UnsettledClaim(mail_id, claim)));
        // Marks the mail as waiting, so that a list loaded in the meantime does not settle it as
        // well.
        claimsInFlight->insert(mail_id);
    }
    const WebReply reply = co_await Http::Post({.url = Config::URL() + "/redeem/inbox_claim", .form = form});
    // Taken out as soon as the wait ends, on failure too; otherwise no later list of this run
    // could settle the claim.
    if (hit == kClaimHit) claimsInFlight->erase(mail_id);
    if (!reply.Ok()) {
        DebugLogger::Error("CLAIM/OPEN MAIL FAILED: " + reply.error);
        if (self) self->ShowDebug("CLAIM/OPEN MAIL FAILED: " + reply.error);
        // The claim remains in Prefs here, since the server may have taken it although no answer
        // came.
        if (self && hit == kClaimHit) self->AfterClaim(mail_id, false, false);
        co_return;
    }
    DebugLogger::Log("CLAIM/OPEN MAIL SUCCESS: " + reply.text);
    if (self) self->ShowDebug("CLAIM/OPEN MAIL SUCCESS: " + reply.text);
    if (hit != kClaimHit) co_return;

    const bool took = CommonWebRequest::Took(reply);
    // Read afresh, because the store may have changed during the wait.
    Json unsettled = ClaimsBut(UnsettledClaims(), mail_id);
    if (!took) {
        DebugLogger::Error("CLAIM MAIL UNSETTLED: an answer that does not say the server took it");
        unsettled.Add(UnsettledClaim(mail_id, claim));
    }
    // Written before the payment. If the claim were still stored when AfterClaim reloads the list,
    // SettleClaims would find the mail claimed and pay it again.
    KeepUnsettledClaims(unsettled);
    // OpenReward
    if (took) SpawnReward(claim);
    if (self) self->AfterClaim(mail_id, took, true);
}

// The icon is not kept, as a picture cannot go into the record; SettleClaims looks it up again by
// kind.
Json MailboxManager::UnsettledClaim(int mail_id, const std::vector<Attachment>& attachments) {
    Json grants = Json::Array();
    for (const Attachment& attachment : attachments) {
        grants.Add(Json::Object()
                       .Set("kind", static_cast<int>(attachment.rewardType))
                       .Set("amount", attachment.amount)
                       .Set("name", attachment.eqName));
    }
    return Json::Object().Set("id", mail_id).Set("grants", grants);
}

// Took says that the server granted the claim, answered that a reply came at all. A claim of all
// passes -1, as it concerns no single mail. Both buttons are enabled here, and a reload then sets
// the claim-all button by the server's word.
void MailboxManager::AfterClaim(int mail_id, bool took, bool answered) {
    claiming = false;
    claimButton->SetInteractable(true);
    btnClaimAll->SetInteractable(true);
    if (took) {
        // The player may have moved on to another message, whose claim button must stay as it is.
        if (mailId == mail_id) {
            claimButton->object->SetActive(false);
            mailHit = kClaimHit;
        }
        for (MailData& mail : mailDataList) {
            if (mail.mail_id == mail_id) mail.mail_hit = kClaimHit;
        }
    }
    // A claim of unknown fate is settled by the list.
    if (answered) return StartLoad();
    // Else the tap would pass unanswered.
    PopUpController::Instance()->ShowNotification(
        Localization::Text("Mailbox"), Localization::Text("The mailbox cannot be reached. Try again later."));
}

void MailboxManager::SettleClaims(const Json& inbox) {
    const Json unsettled = UnsettledClaims();
    if (unsettled.Count() == 0) return;
    const std::optional<std::map<int, int>> states = StatesOf(inbox);
    // With an unreadable list all claims are left in the store for the next one.
    if (!states) return;
    const auto inFlight = [](const Json& mail) { return claimsInFlight->contains(mail["id"].AsInt(-1)); };
    Json waiting = Json::Array();
    for (const Json& mail : unsettled.Items()) {
        if (inFlight(mail)) waiting.Add(mail);
    }
    // Only claims in flight stay; the others leave the store before any is paid, so the next list
    // cannot pay them twice. With 5, 7 and 9 stored, 9 in flight, and a list that shows 5 claimed
    // and 7 read, 9 is kept, 5 is paid and 7 is dropped.
    KeepUnsettledClaims(waiting);
    for (const Json& mail : unsettled.Items()) {
        if (inFlight(mail)) continue;
        const auto state = states->find(mail["id"].AsInt(-1));
        // A mail that is gone from the list is treated like one not claimed: nothing is paid for
        // it.
        if (state == states->end() || state->second != kClaimHit) continue;
        std::vector<Attachment> attachments;
        for (const Json& grant : mail["grants"].Items()) {
            const int kind = grant["kind"].AsInt();
            attachments.push_back({static_cast<RewardType>(kind), grant["amount"].AsInt(), grant["name"].AsString(),
                                   SpriteOrFirst(rewardItem->rewardSprite, kind)});
        }
        DebugLogger::Log(fmt::format("CLAIM MAIL SETTLED: {}", mail["id"].AsInt()));
        SpawnReward(attachments);
    }
}

// Grants each attachment by its kind. Costumes and subscriptions take effect inside the loop,
// while currencies and equipment are gathered and credited together by CreditAndShow at the end.
void MailboxManager::SpawnReward(const std::vector<Attachment>& attachments) {
    const Ref<PopUpController> popUps = PopUpController::Instance();
    const Ref<Object> figure = popUps->ReferenceObject("ImageSpriteRenderer");
    const Ref<Object> display = popUps->ReferenceObject("ImageCharDisplay");
    // Both are hidden first, because the popup is shared and may still show the figure of an
    // earlier costume.
    Show(figure, false);
    Show(display, false);

    PopUpController::Lines lines;
    PopUpController::Items items;
    PlayerInfo& player = *PlayerInfo::instance;
    for (const Attachment& attachment : attachments) {
        // A throwaway item, used only for the mapping in GetReward.
        MailboxRewardItem kind;
        kind.rewardType = attachment.rewardType;
        kind.rewardAmount = attachment.amount;
        switch (kind.GetReward()) {
            case RewardTypes::COSTUMES: {
                Show(figure, true);
                Show(display, true);
                // Owned costumes are one comma-separated text, saved at once and not left to the
                // crediting at the end.
                player.costumes += "," + attachment.eqName;
                player.Save();
                const int character = GetCharNumberByCode(attachments.front().eqName);
                const Shared<CostumeInfo> costume =
                    player.charInfos.at(character)->FindCostume(attachments.front().eqName);
                if (figure && costume) figure->Get<Animator>()->animations = costume->costumeAnimator;
                break;
            }
            case RewardTypes::SUBSCRIBE:
                // The name is empty when SpawnClaimAll has already handed the subscription over;
                // the test keeps it from being started twice.
                if (IsSet(attachment.eqName)) {
                    MonthlySubManager::instance->SubsFromMailbox(attachment.eqName);
                } else {
                    DebugLogger::Log("Subs id kosog");
                }
                break;
            case RewardTypes::EQUIPMENT:
                // Equipment from a mail enters at level 1 and rarity 1, not in use.
                items.push_back(MakeShared<EquipmentPlayer>(
                    EquipmentPlayer{.eqId = attachment.eqName, .eqLevel = 1, .eqRarity = 1, .isUsed = 0}));
                break;
            default: lines.push_back({kind.GetReward(), attachment.icon, attachment.amount, ""}); break;
        }
    }
    CreditAndShow(lines, items);
}

void MailboxManager::ClaimAll() {
    if (claiming) return;
    rewardItemList.clear();
    claiming = true;
    btnClaimAll->SetInteractable(false);
    // What the answer may settle, should it not be the server's word.
    Json claimable = Json::Array();
    for (const MailData& mail : mailDataList) {
        const bool reward = static_cast<MailboxItem::Category>(mail.mail_category) == MailboxItem::Category::Reward;
        // Mails already claimed are left out: the list would show them as claimed, and settling
        // would then pay them a second time.
        if (reward && mail.mail_hit != kClaimHit) claimable.Add(UnsettledClaim(mail.mail_id, AttachmentsOf(mail)));
    }
    // The pictures are copied along, since rewardItem belongs to a mailbox that may be gone when
    // the answer comes.
    StartDetached(ClaimAllMail(this, claimable, rewardItem->rewardSprite));
}

// Claims every mail with one request, but stores each as a claim of its own, so that a list can
// later settle them one by one. What is paid on success comes from the answer; claimable serves
// only the settling.
Routine MailboxManager::ClaimAllMail(Ref<MailboxManager> self, Json claimable, std::vector<Sprite> icons) {
    Json unsettled = UnsettledClaims();
    for (const Json& mail : claimable.Items()) {
        unsettled = ClaimsBut(unsettled, mail["id"].AsInt(-1)).Add(mail);
        claimsInFlight->insert(mail["id"].AsInt(-1));
    }
    KeepUnsettledClaims(unsettled);
    const WebReply reply =
        co_await Http::Post({.url = Config::URL() + "/redeem/inbox_claim_all", .form = ClaimAllForm()});
    // Done before the reply is looked at, so that on each way out the next list is free to settle
    // these mails.
    for (const Json& mail : claimable.Items()) claimsInFlight->erase(mail["id"].AsInt(-1));
    if (!reply.Ok()) {
        DebugLogger::Error("CLAIM ALL MAIL FAILED: " + reply.error);
        if (self) self->AfterClaim(-1, false, false);
        co_return;
    }
    DebugLogger::Log("CLAIM ALL MAIL SUCCESS: " + reply.text);
    const Json answer = Json::Parse(reply.text);
    if (!AmountsOf(answer)) {
        DebugLogger::Error("CLAIM ALL MAIL UNSETTLED: an answer that does not say what the server gave");
        // The claims stay stored, and since an answer did come, AfterClaim loads the list that
        // settles them.
        if (self) self->AfterClaim(-1, false, true);
        co_return;
    }
    // The answer says what the server gave, which settles every claim that it was sent for.
    Json settled = UnsettledClaims();
    for (const Json& mail : claimable.Items()) settled = ClaimsBut(settled, mail["id"].AsInt(-1));
    // Saved before SpawnClaimAll pays, so that the reload below finds none of these mails left to
    // settle.
    KeepUnsettledClaims(settled);
    SpawnClaimAll(answer, icons);
    if (self) {
        // Cleared here because AfterClaim is not called on this path; the load sets the claim-all
        // button itself.
        self->claiming = false;
        self->ClearRows();
        self->StartLoad();
    }
}

// Turns the server's totals into attachments, skipping zeros: "cin" 200, "gem" 0 and "svk" 5 give
// two, of kinds 0 and 2.
void MailboxManager::SpawnClaimAll(const Json& reply, const std::vector<Sprite>& icons) {
    std::vector<Attachment> attachments;
    const std::vector<int> amounts = AmountsOf(reply).value_or(std::vector<int>{});
    for (int kind = 0; kind < std::ssize(amounts); ++kind) {
        if (amounts[kind] == 0) continue;
        attachments.push_back({static_cast<RewardType>(kind), amounts[kind], "", SpriteOrFirst(icons, kind)});
    }
    const std::string subscription = reply["sub"].AsString();
    if (IsSet(subscription)) {
        MonthlySubManager::instance->SubsFromMailbox(subscription);
        // Goes in without a name, as the subscription was started on the line before and
        // SpawnReward must only pass over it.
        attachments.push_back({RewardType::Subs, 1, "", SpriteOrFirst(icons, 11)});
    } else {
        DebugLogger::Log("Subs id kosog");
    }
    const std::string costume = reply["cst"].AsString();
    if (IsSet(costume)) {
        // The costume is granted here and not attached, so SpawnReward neither adds it again nor
        // shows its figure.
        PlayerInfo::instance->costumes += "," + costume;
        PlayerInfo::instance->Save();
    }
    const std::string equipment = reply["eqp"].AsString();
    DebugLogger::Log("EQ Mail: " + equipment);
    if (IsSet(equipment)) {
        DebugLogger::Log("EQ Mail ADA: " + equipment);
        for (const std::string& eqId : EquipmentIdsOf(equipment)) {
            const Shared<EquipmentInfo> definition = PlayerInfo::instance->GetEquipmentInfo(eqId);
            // An id without a definition is skipped, as in AttachmentsOf. The icon can stay empty
            // because SpawnReward does not read it for equipment.
            if (definition) attachments.push_back({RewardType::Equipment, 1, definition->equipmentId, {}});
        }
    }
    SpawnReward(attachments);
}

void MailboxManager::ShowDebug(const std::string& text) {
    if (debugText) debugText->SetText(text);
}

// Closing is left to the main menu, and nothing happens if OnStart found none.
void MailboxManager::CloseMail() {
    if (mainMenuManager) mainMenuManager->CloseMail();
}
