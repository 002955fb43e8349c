/*
 * Stores the character's index in PlayerInfo, asks the main menu, which must be present, to
 * redirect, and then closes the shop.
 */
#include "shop/screen/redirect_from_shop_button.h"

#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "menu/hub/main_menu_manager.h"

REGISTER(RedirectFromShopButton)

void RedirectFromShopButton::RedirectToCharacter() {
    PlayerInfo::instance->SetRedirectParam(1);
    PlayerInfo::instance->redirectToCharIndex = characterIndexToRedirect;
    Find<MainMenuManager>()->RedirectFromShop();
    Scenes::Close(SceneName::shop);
}
