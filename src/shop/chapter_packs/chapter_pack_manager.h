// The shop's chapter packs: one-time offers that cleared stages unlock one by one, recorded on the server.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Button;
class ChapterPackManager;
class Image;
class Label;
class ShopManager;

// What a sale pays out: GiveRewardChapterPack hands the type and count to the RewardManager.
struct ChapterPackReward {
    GlobalEnum::RewardTypes rewardType{};
    int rewardCount = 0;
    Sprite rewardIcon, rewardFrame;

    DESCRIBE_RECORD(ChapterPackReward, FIELDS(rewardType, rewardCount, rewardIcon, rewardFrame))
};

// What the card displays. It is independent of the rewards paid out, so a change to one list needs
// the matching change in the other.
struct ChapterPackRewardToShow {
    Sprite rewardIcon, rewardFrame;
    std::string rewardCount;  // as written

    DESCRIBE_RECORD(ChapterPackRewardToShow, FIELDS(rewardIcon, rewardFrame, rewardCount))
};

// Since the place in the list is part of the saved id, inserting, removing or reordering packs
// breaks the match with purchases already recorded. New packs belong at the end.
struct ChapterPackData {
    std::string cpId;  // the pack at place i of the list is cpId followed by i
    std::string packName;
    // The store product that is bought, and whose localised price the card shows.
    std::string iapCode;
    std::string packDescription;
    std::string actualPrice;
    Sprite packBackground, packSticker;
    std::vector<ChapterPackReward> rewards;
    std::vector<ChapterPackRewardToShow> rewardsToShow;

    DESCRIBE_RECORD(ChapterPackData, FIELDS(cpId, packName, iapCode, packDescription, actualPrice, packBackground,
                                            packSticker, rewards, rewardsToShow))
};

struct ChapterPackSaveData {
    std::string packId;
    // Unix time, the server's or, when that cannot be had, the device's.
    int purchaseTime = 0;

    DESCRIBE_RECORD(ChapterPackSaveData, FIELDS(packId, purchaseTime))
};

// The same shape is sent to the server, read back from it and kept on the device while unsent, so
// a change to it affects all three.
struct ChapterPackSaveDataList {
    std::vector<ChapterPackSaveData> saveDatas;

    DESCRIBE_RECORD(ChapterPackSaveDataList, FIELDS(saveDatas))
};

class ChapterPackRewardCard : public Component {
public:
    Ref<Label> rewardCount;
    Ref<Image> rewardIcon, rewardBackground;

    void SetReward(const std::string& count, Sprite icon, Sprite background);

    DESCRIBE(ChapterPackRewardCard, Component, FIELDS(rewardCount, rewardIcon, rewardBackground))
};

class ChapterPackCard : public Component {
public:
    Ref<Label> packNameText, packDescriptionText, priceText, actualPriceText;
    Ref<ChapterPackRewardCard> rewardCardPrefab;
    Ref<Object> rewardsParent;
    Ref<Image> packSticker, packBackground;
    std::vector<Ref<ChapterPackRewardCard>> rewardCards;
    // Handed back to the manager together with packIndex when the card's Buy runs.
    Shared<ChapterPackData> packData;
    Ref<ChapterPackManager> chapterPackManager;
    int packIndex = 0;

    void SetChapterPack(Shared<ChapterPackData> data, Ref<ChapterPackManager> manager, int index);
    void Buy();

    DESCRIBE(ChapterPackCard, Component,
             FIELDS(packNameText, packDescriptionText, priceText, actualPriceText, rewardCardPrefab, rewardsParent,
                    packSticker, packBackground),
             STATE(packIndex), ACTIONS(Buy))
};

class ChapterPackManager : public Component {
public:
    // In the order of unlocking: n cleared stages offer the first n packs.
    std::vector<Shared<ChapterPackData>> chapterPackDatas;
    Ref<Object> chapterPackContent;  // the pages side by side
    Ref<ChapterPackCard> chapterPackPrefab;
    Ref<Object> chapterPackParentScroll;
    Ref<Object> chapterPackBundle, chapterPackScroll;  // shown or hidden together
    Ref<Object> rightButton, leftButton;
    ChapterPackSaveDataList ownedDataList;
    // Holds cards just for packs that are not owned, so a position here can differ from packIndex:
    // with the pack at 0 owned, the first card has packIndex 1.
    std::vector<Ref<ChapterPackCard>> chapterPacks;
    // Set with currentSelectedPack once the store has sold a pack; GiveRewardChapterPack reads
    // both.
    Shared<ChapterPackData> currentData;
    int currentSelectedPack = 0;
    int unixTimeNow = 0;
    // The index counts from zero, while maxPageIndex is the number of pages, one past the last
    // index.
    int pageIndex = 0, maxPageIndex = 0;
    // Where the strip rests or is sliding to: zero or less, in steps of one page width.
    float currentXPos = 0;
    bool chapterPackExist = false;
    Ref<ShopManager> shopManager;

    void StartLoadChapterPack();
    // The number of stages cleared in the normal mode.
    static int CheckLastStage();
    // The store sold the pack being bought.
    void GiveRewardChapterPack();
    void BuyPack(Shared<ChapterPackData> data, int index);
    void ShiftChapterPackRight();
    void ShiftChapterPackLeft();
    void ButtonCheck();
    void AdjustMaxPageIndex();
    // False until AdjustMaxPageIndex has counted at least one page.
    bool IsChapterPackActive() const { return chapterPackExist; }
    static std::string GetMd5Hash(const std::string& input);

    DESCRIBE(ChapterPackManager, Component,
             FIELDS(chapterPackDatas, chapterPackContent, chapterPackPrefab, chapterPackParentScroll, chapterPackBundle,
                    chapterPackScroll, rightButton, leftButton),
             STATE(ownedDataList, currentSelectedPack, unixTimeNow, pageIndex, maxPageIndex, currentXPos,
                   chapterPackExist),
             ACTIONS(ShiftChapterPackRight, ShiftChapterPackLeft))

private:
    Routine LoadChapterPackData();
    // Adds the packs that this device bought and the server has not confirmed; true when there were any.
    bool CatchUpWithUnsent();
    // Needs ownedDataList to be complete, because a pack missing from it is put on sale.
    void SetUpChapterPack();
    void ShowSection(bool shown);
};
