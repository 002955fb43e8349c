// Takes the application from a cold start to its first screen. It sits on the boot object, since its last step comes
// after "_Loading" has closed.
#pragma once

#include "engine/scene/object.h"

class Label;
class Slider;

class LoadingMenu : public Component {
public:
    Ref<Slider> slider;
    Ref<Label> loadingText;

    static void LoadPlugIns();

    DESCRIBE(LoadingMenu, Component, FIELDS(slider, loadingText))

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Loading();
    void ShowProgress(int percent);
};
