/*
 * Fills the shop with a card for each hero whose banner is locked, provided there is a limited
 * event. The manager reads the event's end and the player's levels, marks each banner by the level
 * at its character's index, then instantiates the cards and shows or hides the parents around
 * them. Each card hands its character's index to the button that leads to that hero.
 */
#include "shop/banners/character_banner_manager.h"

#include "core/record/player_info.h"
#include "engine/base/log.h"
#include "engine/text/dates.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "missions/events/data_event_list_manager.h"
#include "shop/screen/redirect_from_shop_button.h"

REGISTER(CharacterBannerCard)
REGISTER(CharacterBannerManager)

void CharacterBannerCard::SetBannerCard(const BannerData& bd, int /*bannerIndex*/, const std::string& timeRemaining) {
    bannerData = bd;
    imgBackground->SetSprite(bd.imgBackground);
    txtRemaining->SetText(timeRemaining);
    toCharacter->characterIndexToRedirect = bd.characterIndex;
}

void CharacterBannerManager::OnStart() { LoadCardBanner(); }

void CharacterBannerManager::LoadCardBanner() {
    const Ref<DataEventListManager> events = DataEventListManager::instance;
    // With no event or no banners the parents keep whatever state they were in.
    if (!events || events->EventLimited.empty() || listBannerData.empty()) return;
    const std::optional<int64_t> end = TryParseInt64(events->EventLimited.front().edt);
    const std::vector<std::string> levels = Split(PlayerInfo::instance->GetPlayerLevels());
    std::vector<int> parsedLevels;
    for (const std::string& level : levels) {
        const std::optional<int> value = TryParseInt(level);
        // One unreadable number stops the whole load before any banner or card is touched.
        if (!end || !value) {
            Log::Error("Character banners: the event's end or a level is not a number");
            return;
        }
        parsedLevels.push_back(*value);
    }
    const std::string text =
        "Available Until: " + DateTime::UtcFromUnix(static_cast<double>(*end)).Format("dd MMM yyyy");
    int locked = 0;
    for (int s = 0; s < std::ssize(parsedLevels); ++s) {
        for (BannerData& banner : listBannerData) {
            if (banner.characterIndex != s) continue;
            // Level 0 means not owned: with levels 3, 0 and 1, the banner whose characterIndex is
            // 1 is locked. A banner with an index past the levels keeps the status it was
            // described with.
            banner.status = parsedLevels[s] != 0 ? BannerStatus::Unlock : BannerStatus::Lock;
            if (banner.status == BannerStatus::Lock) ++locked;
        }
    }
    for (const BannerData& banner : listBannerData) {
        if (banner.status != BannerStatus::Lock) continue;
        const Ref<CharacterBannerCard> card = Instantiate(bannerCardPrefab, bannerCardParent);
        card->object->SetScale(1);
        card->object->SetName("Banner " + banner.charName);
        card->SetBannerCard(banner, 0, text);
    }
    // Both go together, so no empty frame stays on screen when every hero is owned.
    eventParent->SetActive(locked > 0);
    scrollSnapParent->SetActive(locked > 0);
}
