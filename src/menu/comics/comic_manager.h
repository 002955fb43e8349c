// Plays one comic chapter: its pages' panels fade in one after another, and a tap leaves.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class AudioManager;
class Button;
class Tinted;

// The story's chapters, in the order in which they open.
namespace Parameter {
inline constexpr int kComicCount = 4;
// "Comic Ch1" for 0; "" past the last.
std::string GetSceneComicName(int index);
}  // namespace Parameter

class ComicPanel : public Component {
public:
    Ref<Tinted> panelImage;  // its alpha is the panel's visibility

    void Hide(float duration);

    DESCRIBE(ComicPanel, Component, FIELDS(panelImage))
};

class ComicPage : public Component {
public:
    std::vector<Ref<ComicPanel>> Panels;

    DESCRIBE(ComicPage, Component, FIELDS(Panels))
};

class ComicManager : public Component {
public:
    std::vector<Ref<ComicPage>> Pages;
    int currentPageIndex = 0;
    float PanelShowDuration = 1;  // seconds
    float DelayBetweenPanels = 0.5f;
    float PageHideDuration = 1;
    bool isSkipping = false;
    Ref<Object> lastPanel;  // zoomed as the reader leaves
    Ref<Button> tapToContinueButton, skipButton;
    Ref<AudioManager> audioManager;

    void SkipToLastPage();
    void CloseComicPage();

    DESCRIBE(ComicManager, Component,
             FIELDS(Pages, currentPageIndex, PanelShowDuration, DelayBetweenPanels, PageHideDuration, lastPanel,
                    tapToContinueButton, skipButton),
             STATE(isSkipping), ACTIONS(SkipToLastPage, CloseComicPage))

private:
    void OnStart() override;
    void ShowPage(int index);
    Routine PlayPage(int index);
    void PlayPageSounds(int hiddenPage);
    Routine LeaveComic();

    RoutineHandle playing;
};
