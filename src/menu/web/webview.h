// The screen that shows one of the game's web pages.
#pragma once

#include "engine/scene/object.h"

class SceneController;

class Webview : public Component {
public:
    void SetWebViewURL(const std::string& name, Ref<SceneController> controller);

    DESCRIBE(Webview, Component)
};
