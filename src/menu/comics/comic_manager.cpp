/*
 * Plays a chapter as a chain of routines: ShowPage starts PlayPage, which fades the panels in,
 * waits, hides them, plays the sounds for the page just left and calls ShowPage again. On the last
 * page the chain stops and the button for leaving appears. SkipToLastPage breaks the chain and
 * restarts it at the end. CloseComicPage starts the zoom, and LeaveComic then restores the menu's
 * music and closes the comic scenes. currentPageIndex is the state that these steps share.
 */
#include "menu/comics/comic_manager.h"

#include <array>

#include "core/audio/audio_manager.h"
#include "core/scene_names.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"
#include "engine/render/tinted.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "menu/tutorial/tutorial_manager.h"

REGISTER(ComicPanel)
REGISTER(ComicPage)
REGISTER(ComicManager)

namespace {

// A name's position is its chapter index. LeaveComic also walks this list, so a scene missing from
// it would not be closed there.
constexpr std::array<const char*, Parameter::kComicCount> kComicScenes{"Comic Ch1", "Comic Ch2", "Comic Ch2.5",
                                                                       "Comic Ch3"};
constexpr char kComicCountKey[] = "comic_count";
constexpr float kMusicDelay = 0.5f;  // seconds
constexpr float kLeaveZoom = 5;
constexpr float kLeaveTime = 1.5f;
constexpr float kFinishDelay = 1;

}  // namespace

std::string Parameter::GetSceneComicName(int index) {
    // Callers can pass any index: the story screen takes the empty name to mean that there is
    // nothing to load.
    if (index < 0 || index >= kComicCount) return "";
    return kComicScenes.at(static_cast<std::size_t>(index));
}

void ComicPanel::Hide(float duration) { Tween::Fade(panelImage, 0, duration); }

void ComicManager::OnStart() {
    audioManager = AudioManager::instance;
    if (audioManager) {
        audioManager->bgmSource->loop = false;
        After(kMusicDelay, [this] { audioManager->PlayBGM("BGMComic"); });
    }
    for (const Ref<ComicPage>& page : Pages) {
        page->object->SetActive(true);
        // All pages are active at once, so only the panels' alpha keeps the later ones out of
        // sight.
        for (const Ref<ComicPanel>& panel : page->Panels) panel->panelImage->color = Color{1, 1, 1, 0};
    }
    Prefs::SetInt(kComicCountKey, 1);
    ShowPage(currentPageIndex);
}

void ComicManager::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(Pages.size())) return;
    // Keeps the handle of the newest page's routine, which SkipToLastPage has to stop.
    playing = Start(PlayPage(index));
}

Routine ComicManager::PlayPage(int index) {
    const Ref<ComicPage> page = Pages.at(static_cast<std::size_t>(index));
    const float step = PanelShowDuration + DelayBetweenPanels;
    for (std::size_t k = 0; k < page->Panels.size(); ++k) {
        // With the default times a step is 1.5 seconds: three panels start at 0, 1.5 and 3, and
        // the wait below ends at 4.5, half a second after the last has faded in.
        Tween::Fade(page->Panels[k]->panelImage, 1, PanelShowDuration).SetDelay(step * static_cast<float>(k));
    }
    co_await Seconds(step * static_cast<float>(page->Panels.size()));
    if (isSkipping) co_return;
    if (currentPageIndex >= static_cast<int>(Pages.size()) - 1) {
        tapToContinueButton->object->SetActive(true);
        skipButton->object->SetActive(false);
        co_return;
    }
    for (const Ref<ComicPanel>& panel : page->Panels) panel->Hide(PageHideDuration);
    co_await Seconds(PageHideDuration);
    // Must run before the increment, because the sounds are chosen by the page that was just
    // hidden.
    PlayPageSounds(currentPageIndex);
    ++currentPageIndex;
    if (currentPageIndex > 1) skipButton->object->SetActive(true);
    ShowPage(currentPageIndex);
}

// The same beats in every chapter: the foe's arrival, the blows, the escape and the march.
void ComicManager::PlayPageSounds(int hiddenPage) {
    if (!audioManager) return;
    // Pages count from 0, so case 1 sounds as the third page begins. Page 0 has no sound of its
    // own.
    switch (hiddenPage) {
        case 1: After(1.5f, [this] { audioManager->PlaySFX("SFXBossEncounter"); }); break;
        case 2:
            audioManager->bgmSource->loop = true;
            audioManager->PlayBGM("BGMChest3");
            After(0.15f, [this] {
                audioManager->PlaySFX("SFXPavoGotHit");
                After(3, [this] { audioManager->PlaySFX("SFXVeskGotHit"); });
            });
            break;
        case 3: After(0.5f, [this] { audioManager->PlaySFX("SFXSupercarTransition"); }); break;
        case 4:
            audioManager->PlayBGM("BGMGameplay");
            audioManager->PlaySFX("SFXPavoSlowed");
            audioManager->PlaySFX("SFXVeskAfraid");
            break;
        default: break;
    }
}

void ComicManager::SkipToLastPage() {
    if (Pages.empty()) return;
    isSkipping = true;
    // The page that was playing must not turn on to the next one.
    playing.Stop();
    const int last = static_cast<int>(Pages.size()) - 1;
    // Earlier pages may still have visible panels or running fades, so their objects are switched
    // off whole.
    for (int i = 0; i < last; ++i) Pages.at(static_cast<std::size_t>(i))->object->SetActive(false);
    // Set before ShowPage, since PlayPage compares this index, not its argument, to decide whether
    // to turn the page.
    currentPageIndex = last;
    ShowPage(last);
    isSkipping = false;
    skipButton->object->SetActive(false);
    tapToContinueButton->object->SetActive(true);
}

void ComicManager::CloseComicPage() {
    // Keeps a second tap from starting another departure during the zoom.
    tapToContinueButton->SetInteractable(false);
    if (audioManager) audioManager->PlaySFX("SFXNitroWind");
    if (lastPanel) Tween::Scale(lastPanel, kLeaveZoom, kLeaveTime);
    // From the story screen the menu is still there, underneath.
    if (!Scenes::IsLoaded(SceneName::_mainMenu)) {
        After(kFinishDelay, [] { TutorialManager::Instance()->FinishReadingFirstComic(); });
    }
    Start(LeaveComic());
}

Routine ComicManager::LeaveComic() {
    // Waits as long as the zoom lasts, so the scenes close when it ends.
    co_await Seconds(kLeaveTime);
    if (audioManager) {
        // A comic skipped before its third page never turned the looping back on.
        audioManager->bgmSource->loop = true;
        audioManager->PlayBGM("BGMMenu");
    }
    for (const char* scene : kComicScenes) {
        if (Scenes::IsLoaded(scene)) Scenes::Close(scene);
    }
}
