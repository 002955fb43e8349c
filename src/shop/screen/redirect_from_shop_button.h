// A button that leaves the shop for a character's page.
#pragma once

#include "engine/scene/object.h"

class RedirectFromShopButton : public Component {
public:
    int characterIndexToRedirect = 0;

    void RedirectToCharacter();

    DESCRIBE(RedirectFromShopButton, Component, FIELDS(characterIndexToRedirect), ACTIONS(RedirectToCharacter))
};
