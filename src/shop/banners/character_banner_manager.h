// The shop's banners of the heroes not yet owned, shown while a limited event runs.
#pragma once

#include <string>
#include <vector>

#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Image;
class Label;
class RedirectFromShopButton;

// Lock stands for a level of 0, Unlock for any other.
ENUM(BannerStatus, Lock, Unlock)

struct BannerData {
    std::string charName;
    Sprite imgBackground;
    // Place of the hero in the player's list of levels, and what the card's redirect button is
    // given.
    int characterIndex = 0;
    // LoadCardBanner overwrites it wherever the player has a level for characterIndex.
    BannerStatus status{};

    DESCRIBE_RECORD(BannerData, FIELDS(charName, imgBackground, characterIndex, status))
};

class CharacterBannerCard : public Component {
public:
    Ref<Image> imgBackground;
    Ref<Label> txtRemaining;
    // The card's own copy, filled by SetBannerCard and so not among the described fields.
    BannerData bannerData;
    Ref<RedirectFromShopButton> toCharacter;

    // The index is ignored; the text is shown as given, already formatted.
    void SetBannerCard(const BannerData& bd, int bannerIndex, const std::string& timeRemaining);

    DESCRIBE(CharacterBannerCard, Component, FIELDS(imgBackground, txtRemaining, toCharacter))
};

class CharacterBannerManager : public Component {
public:
    // Order here is the order in which the cards are created.
    std::vector<BannerData> listBannerData;
    Ref<Object> bannerCardParent;
    Ref<CharacterBannerCard> bannerCardPrefab;
    Ref<Object> eventParent, scrollSnapParent;

    void LoadCardBanner();

    DESCRIBE(CharacterBannerManager, Component,
             FIELDS(listBannerData, bannerCardParent, bannerCardPrefab, eventParent, scrollSnapParent))

private:
    void OnStart() override;
};
