/*
 * Builds and drives a carousel with a card for each story and a closing card, and a pointer for
 * each card. OnFrame follows the scrollbar while the pointer is held, then glides to the nearest
 * card and enlarges it. A card's PlayButton hands its story to OpenStoryScene, which turns the
 * story's place in the list into a comic scene. The cards, the pointers and the children of
 * storyParent must therefore stay in the same order as storyInfos.
 */
#include "menu/comics/story_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/audio/audio_player.h"
#include "core/debug_logger.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/prefs.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "menu/comics/comic_manager.h"

REGISTER(StoryCard)
REGISTER(StoryPointer)
REGISTER(StoryController)

namespace {

// Applied per frame and not per second, so the glide is faster at higher frame rates. After ten
// frames about 35% of the way is left.
constexpr float kGlide = 0.1f;  // of the way, each frame
constexpr float kSmallCard = 0.8f;

}  // namespace

// ---- A card

void StoryCard::SetCard(Ref<StoryController> controller, Shared<StoryInfo> info, int index) {
    storyController = controller;
    storyInfo = std::move(info);
    myIndex = index;
    comingSoonPanel->SetActive(false);
    mainPanel->SetActive(true);
    episodeText->SetText("<color=#FFA41B>" + Localization::Text("Episode") + "</color> <color=#FFD50C>" +
                         storyInfo->episodeNumber + "</color>");
    subEpsText->SetText(Localization::Text(storyInfo->episodeName));
    epsImage->SetSprite(storyInfo->episodeBanner);
}

// Sets every part of the look, so a card can change from any state to any other without leftovers.
void StoryCard::SetLook(bool locked, bool isNew, bool claimed, bool notif) {
    lockEpsPanel->SetActive(locked);
    newIcon->SetActive(isNew);
    buttonRead->SetInteractable(!locked);
    rewardObj->object->SetActive(claimed);
    rewardObj->SetInteractable(false);
    // Needs both icons; with a shorter list the icon stays as it is.
    if (rewardIconList.size() > 1) rewardIcon->SetSprite(rewardIconList[claimed ? 1 : 0]);
    rewardNotif->SetActive(notif);
}

void StoryCard::SetAsRead() { SetLook(false, false, false, true); }
void StoryCard::SetAsLocked() { SetLook(true, false, false, false); }
void StoryCard::SetAsNewEps() { SetLook(false, true, false, false); }
void StoryCard::SetAsHasClaimed() { SetLook(false, false, true, false); }

void StoryCard::SetTobeContinue() {
    comingSoonPanel->SetActive(true);
    mainPanel->SetActive(false);
}

void StoryCard::PlayButton() { storyController->OpenStoryScene(storyInfo); }

void StoryPointer::SetCurrent(bool current) {
    currObj->SetActive(current);
    unselectObj->SetActive(!current);
}

// ---- The screen

void StoryController::OnStart() {
    sceneController = SceneController::instance;
    BuildCards();
    BuildPointers();
}

void StoryController::BuildCards() {
    cards.clear();
    // The first chapter is open when nothing is stored. With a stored 2, cards 0 and 1 are open
    // and the rest are locked.
    const int open = Prefs::GetInt(kOpenChaptersKey, 1);
    for (std::size_t i = 0; i < storyInfos.size(); ++i) {
        const Ref<StoryCard> card = Instantiate(storyCardPrefab, storyParent);
        card->object->SetName("Episode " + storyInfos[i]->episodeNumber);
        card->SetCard(this, storyInfos[i], static_cast<int>(i));
        static_cast<int>(i) < open ? card->SetAsRead() : card->SetAsLocked();
        cards.push_back(card);
    }
    // This card never goes through SetCard, so it has no story and no controller, and PlayButton
    // must not be called on it.
    const Ref<StoryCard> toBeContinued = Instantiate(storyCardPrefab, storyParent);
    toBeContinued->myIndex = static_cast<int>(storyInfos.size());
    toBeContinued->SetTobeContinue();
    cards.push_back(toBeContinued);
}

void StoryController::BuildPointers() {
    pointers.clear();
    // Runs one past the last story to give the closing card a pointer too.
    for (std::size_t i = 0; i <= storyInfos.size(); ++i) {
        const Ref<StoryPointer> pointer = Instantiate(storyPointerPrefab, pointerParent);
        pointer->SetIndex(static_cast<int>(i));
        pointer->SetCurrent(false);
        pointers.push_back(pointer);
    }
}

void StoryController::OnFrame() {
    const int n = storyParent->ChildCount();
    // A single card would make the division below divide by zero.
    if (n < 2) return;
    distance = 1.0f / static_cast<float>(n - 1);
    pos.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) pos[static_cast<std::size_t>(k)] = static_cast<float>(k) * distance;

    // scroll_pos changes only while the pointer is held. After release it stays put and marks the
    // chosen card while the bar glides there. With five cards the places are 0.25 apart: a release
    // at 0.6 is within 0.125 of 0.5, so the third card is chosen.
    if (Input::PointerHeld()) {
        scroll_pos = scrollBar->Value();
    } else {
        for (const float place : pos) {
            if (std::abs(scroll_pos - place) < distance / 2) {
                scrollBar->SetValue(std::lerp(scrollBar->Value(), place, kGlide));
            }
        }
    }
    for (int k = 0; k < n; ++k) {
        const Ref<Object> card = storyParent->Child(k);
        const bool centred = std::abs(scroll_pos - pos[static_cast<std::size_t>(k)]) < distance / 2;
        const float target = centred ? 1 : kSmallCard;
        const Vec3 scale = card->Scale();
        card->SetScale({std::lerp(scale.x, target, kGlide), std::lerp(scale.y, target, kGlide), scale.z});
        // The child count and the pointer count come from different lists, hence the bounds check.
        if (k < static_cast<int>(pointers.size())) pointers[static_cast<std::size_t>(k)]->SetCurrent(centred);
    }
}

void StoryController::OpenStoryScene(Shared<StoryInfo> info) {
    currStory = info;
    if (audioPlayer) audioPlayer->PlaySFX("SFXButton");
    const auto found = std::ranges::find(storyInfos, info);
    // The place in storyInfos is the chapter index, so that list has to follow the order of the
    // comic scenes. An index past the last scene gives an empty name, and nothing is loaded.
    const int chapter = static_cast<int>(found - storyInfos.begin());
    const std::string scene = Parameter::GetSceneComicName(chapter);
    if (!scene.empty()) sceneController->LoadSceneAdditive(scene);
}

void StoryController::CloseStoryScene() {
    if (audioPlayer) audioPlayer->PlaySFX("SFXClose");
    sceneController->CloseScene(SceneName::story);
}

void StoryController::PaddingCalculate() {
    if (cards.empty()) return;
    const float screenWidth = static_cast<float>(Screen::Width());
    const float cardWidth = cards.front()->object->WorldBounds().Size().x;
    // Half of the leftover width on each side lets the first and last cards reach the centre: a
    // screen of 1080 and a card of 600 give 240. The card's world width is taken to be in the same
    // unit as the screen's.
    const float padding = (screenWidth - cardWidth) / 2;
    DebugLogger::Log(fmt::format("{} | {} | {}", screenWidth, cardWidth, padding));
    if (const Ref<Row> row = horizontalLayout->Get<Row>()) {
        row->padLeft = padding;
        row->padRight = padding;
    }
}
