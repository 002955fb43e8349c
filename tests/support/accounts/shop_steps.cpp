// What the shop needs of the prepared accounts.
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "shop/bundles/main_menu_event_banner_manager.h"
#include "support/accounts/accounts.h"

namespace {

// Like the day's other pop-ups, the event bundles have shown themselves; and so that tests which move the calendar on
// find the menu uncovered, they count as shown for a year.
const AccountStep sawTheBundles([](AccountSetup&) {
    Prefs::SetString(MainMenuEventBannerManager::kStartPopUpDate, DateTime::Now().AddDays(365).ToText());
});

}  // namespace
