/*
 * Keeps a level and its experience, while AccountLevel does the reading and the arithmetic. A gain
 * is worked out in full first and then shown level by level.
 */
#include "core/legacy/account_level_manager.h"

#include "core/record/account_level.h"
#include "core/rewards/pop_up_controller.h"
#include "run/hero/character_detail.h"
#include "run/hero/player_movement.h"

REGISTER(AccountLevelManager)

void AccountLevelManager::LoadFromAPI() {
    const AccountLevel stored = AccountLevel::Parse(account_level);
    accountLevel = stored.level;
    currentExp = stored.exp;
}

void AccountLevelManager::AddExp(float expValue) {
    // Worked out on a copy, so the old level remains to compare with. Going from 3 to 5 opens
    // pop-ups for 4 and 5, in that order.
    AccountLevel account{accountLevel, currentExp};
    account.Add(expValue);
    currentExp = account.exp;
    while (accountLevel < account.level) {
        ++accountLevel;
        // Looks up the hero for its name, so a gain that reaches a new level needs a
        // PlayerMovement in the scene.
        PopUpController::Instance()->ShowLevelUp(accountLevel, Find<PlayerMovement>()->characterDetail->characterName);
    }
}
