// Keeps the shop's button closed until the time server answers. Its result decides whether the whole game is offline.
#pragma once

#include "engine/scene/object.h"

class ButtonChecking;
class MainMenuManager;

class NetworkButtonChecker : public Component {
public:
    static constexpr float kRetryDelay = 30;  // seconds

    Ref<ButtonChecking> enabledButon;
    Ref<MainMenuManager> menuManager;  // found when not set

    // Checks now, and again and again until it succeeds.
    void ShopChecking();

    DESCRIBE(NetworkButtonChecker, Component, FIELDS(enabledButon, menuManager))

private:
    Routine CheckUntilOnline();
    void Apply(bool online);
};
