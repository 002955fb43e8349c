// The scene "Mailbox": the server's mails for the player, their messages and their attachments.
//
// Nothing is kept on the device but the claims whose answer was spoilt, until the server's list settles them. Every
// claim reloads the list; its rows come with it, and their pictures one by one after them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/global_enum.h"
#include "core/rewards/reward_object.h"
#include "engine/scene/object.h"

class Button;
class Image;
class Json;
class Label;
class MailboxManager;
class MainMenuManager;

// One attachment of the open message.
class MailboxRewardItem : public Component {
public:
    RewardType rewardType{};
    RarityReward rarityReward{};
    std::vector<Sprite> backgroundSprite;  // by rarity
    Ref<Image> backgroundImage;
    std::vector<Sprite> rewardSprite;  // by RewardType; a costume takes entry 12
    Ref<Image> rewardImage;
    int rewardAmount = 0;
    Ref<Label> rewardAmountText;
    Ref<Object> glow;    // gems only
    std::string eqName;  // the equipment id, costume code or subscription id that it stands for

    int RewardAmount() const { return rewardAmount; }
    void SetRarity(RarityReward rarity);
    void SetReward();
    void SetReward(Sprite picture);
    static std::string SetNumber(int number);
    GlobalEnum::RewardTypes GetReward() const;
    Sprite GetIcon() const;
    int GetAmount() const { return rewardAmount; }
    void SetEqName(std::string name) { eqName = std::move(name); }
    const std::string& GetEqName() const { return eqName; }

    DESCRIBE(MailboxRewardItem, Component,
             FIELDS(rewardType, rarityReward, backgroundSprite, backgroundImage, rewardSprite, rewardImage,
                    rewardAmountText, glow),
             STATE(rewardAmount, eqName))
};

// One row of the list.
class MailboxItem : public Component {
public:
    NESTED_ENUM(Category, Reminder, Warning, Reward)
    enum State { kNew, kRead, kClaimed };

    Ref<MailboxManager> mailboxManager;
    Category categoryMail{};
    int id = 0;  // the place in the latest reply
    int mailId = 0;
    int hit = kNew;
    std::vector<Sprite> backgroundSprite;  // unread or unclaimed; done
    Ref<Image> backgroundImage;
    std::vector<Sprite> rewardSprite;  // a reward to take; taken; a reminder; a warning
    Ref<Image> rewardIcon;
    Ref<Object> newIndicator;
    Ref<Label> descriptionText, expiredTimeText;

    void OpenItem();
    void RefreshItem();
    void ResetItem();

    DESCRIBE(MailboxItem, Component,
             FIELDS(mailboxManager, backgroundSprite, backgroundImage, rewardSprite, rewardIcon, newIndicator,
                    descriptionText, expiredTimeText),
             STATE(categoryMail, id, mailId, hit), ACTIONS(OpenItem))

private:
    void OnStart() override { RefreshItem(); }
};

class MailboxManager : public Component {
public:
    struct MailData {
        int id = 0;
        int mail_id = 0, mail_hit = 0, mail_category = 0;
        std::string mail_title, mail_message, mail_link, mail_endDate;
        std::vector<int> mail_reward_list;  // Coins to AccScroll
        std::vector<std::string> equipment_list;
        Sprite mail_image;
        std::string sub_id = "-", costumes = "-";

        DESCRIBE_RECORD(MailboxManager::MailData,
                        FIELDS(id, mail_id, mail_hit, mail_category, mail_title, mail_message, mail_link, mail_endDate,
                               mail_reward_list, equipment_list, sub_id, costumes))
    };

    // What one tile grants, taken from the message when the claim is tapped.
    struct Attachment {
        RewardType rewardType{};
        int amount = 0;
        std::string eqName;
        Sprite icon;
    };

    Ref<MainMenuManager> mainMenuManager;
    Ref<Object> panelMailbox, emptyMailText, loadingMail, mailParent;
    Ref<MailboxItem> mailItem;
    std::vector<Ref<Object>> mailItemList;
    Ref<Button> btnClaimAll;
    Ref<Object> panelMessage;
    Ref<Label> headMessageText, bodyMessageText;
    Ref<Object> rewardHolder, rewardParent;
    Ref<MailboxRewardItem> rewardItem;
    Ref<Image> rewardImageHold;
    Ref<Object> pictureLoading;  // optional; in the picture's place while it is on its way
    std::vector<Ref<MailboxRewardItem>> rewardItemList;
    Ref<Button> claimButton;
    bool isDebugging = false;
    Ref<Label> debugText;
    std::vector<MailData> mailDataList;
    int mailCount = 0;

    int ID() const { return id; }
    int MailID() const { return mailId; }
    int MailHit() const { return mailHit; }

    Routine LoadMail();
    void OpenMessage(int _id, int _category);
    void CloseMessage();
    void ClaimReward();
    // The claims run on when the screen has closed, and reach it through `self` alone: `claim` is what a claim (hit 2)
    // grants, `claimable` the mails that a claim-all may settle and `icons` those of the currencies.
    static Routine ClaimOrOpenMail(Ref<MailboxManager> self, int mail_id, int hit, std::vector<Attachment> claim = {});
    void ClaimAll();
    static Routine ClaimAllMail(Ref<MailboxManager> self, Json claimable, std::vector<Sprite> icons);
    void CloseMail();
    void SetOpenMail(int _id, int _mailId, int _hit);

    static int GetCharNumberByCode(const std::string& costumeCode);
    // The first piece becomes "eq": "xx_boots_flip_flops" is "eq_boots_flip_flops".
    static std::string RewriteEquipmentId(const std::string& id);
    static std::string ExpiryText(const std::string& endDate);

    DESCRIBE(MailboxManager, Component,
             FIELDS(panelMailbox, emptyMailText, loadingMail, mailParent, mailItem, btnClaimAll, panelMessage,
                    headMessageText, bodyMessageText, rewardHolder, rewardParent, rewardItem, rewardImageHold,
                    pictureLoading, claimButton, isDebugging, debugText),
             STATE(mailDataList, mailCount, id, mailId, mailHit, claiming),
             ACTIONS(CloseMessage, ClaimReward, ClaimAll, CloseMail))

private:
    void OnStart() override;
    void ClearRows();
    void AddTile(RewardType type, int amount, std::optional<RarityReward> rarity, const std::string& eqName = "",
                 Sprite picture = {});
    std::vector<Attachment> TakeAttachments() const;
    std::vector<Attachment> AttachmentsOf(const MailData& mail) const;
    static Json UnsettledClaim(int mail_id, const std::vector<Attachment>& attachments);
    // Back from a claim's request, or from a claim-all's (mail_id -1), which the server `answered` with a 200.
    void AfterClaim(int mail_id, bool took, bool answered);
    // Pays the claims of unknown fate that the server's list shows as claimed.
    void SettleClaims(const Json& inbox);
    static void SpawnReward(const std::vector<Attachment>& attachments);
    static void SpawnClaimAll(const Json& reply, const std::vector<Sprite>& icons);
    void ShowDebug(const std::string& text);
    void StartLoad();
    // While it is not, the list is neither empty nor full.
    void SetListKnown(bool known);
    // That of the mail at this place in the list, or that it is still to come.
    void ShowPicture(int index);

    int id = 0, mailId = 0, mailHit = 0;
    bool claiming = false;    // a claim's request is on its way
    int picturesSettled = 0;  // the mails of the list whose picture has come, or will not come
    RoutineHandle loading;
};
