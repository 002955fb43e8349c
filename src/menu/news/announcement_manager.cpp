/*
 * Fetches the news items with their pictures and remembers which titles have been opened. LoadNews
 * fills newsDatas one item at a time, waiting for each picture, so readers may see a list that is
 * still growing. An item counts as new when its title is not in the stored history; SaveOpenNews
 * extends that history, and ShowNewsMark lights the menu's mark from the items' flags.
 */
#include "menu/news/announcement_manager.h"

#include <algorithm>

#include "core/debug_logger.h"
#include "core/net/config.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/strings.h"
#include "menu/hub/button_checking.h"
#include "menu/hub/main_menu_manager.h"

REGISTER(AnnouncementManager)

namespace {

constexpr float kNewsTimeout = 3;  // seconds
constexpr int kNewsButton = 1;     // of the menu's buttonAPI

std::string NewsDate(const std::string& created) {
    const std::optional<DateTime> date = DateTime::TryParse(created);
    return date ? date->Format("dd MMMM yyyy") : "";
}

void MarkNewsButtonOffline(const Ref<MainMenuManager>& menu, bool offline) {
    if (menu && kNewsButton < static_cast<int>(menu->buttonAPI.size()))
        menu->buttonAPI[kNewsButton]->onOffline = offline;
}

}  // namespace

void AnnouncementManager::LoadNewsAPI(Ref<MainMenuManager> menu) {
    mainMenuManager = menu;
    // A call during a load only swaps the menu, which the running load then updates; two loads at
    // once would mix their items in newsDatas.
    if (!onLoad) Start(LoadNews());
}

Routine AnnouncementManager::LoadNews() {
    newsHistory = SplitNonEmpty(Prefs::GetString(kOpenedKey), ',');
    onLoad = true;
    newsDatas.clear();
    const WebReply reply = co_await Http::Get({.url = Config::URL() + urlLoad, .timeout = kNewsTimeout});
    if (!reply.Ok()) {
        DebugLogger::Error("LOAD NEWS FAILED: " + reply.error);
        MarkNewsButtonOffline(mainMenuManager, true);
        onLoad = false;
        co_return;
    }
    DebugLogger::Log("LOAD NEWS SUCCESS: " + reply.ResultName());
    MarkNewsButtonOffline(mainMenuManager, false);
    const Json news = Json::Parse(reply.text);
    const Json& items = news["nws"];
    // "tot" is what the server says it sent; never read past what it did send.
    const int count = std::min(news["tot"].AsInt(), items.Count());
    for (int i = 0; i < count; ++i) {
        const Json& item = items[i];
        const std::string picture = Config::WWW_URL() + imgUrl + item["image_url"].AsString();
        DebugLogger::Log("IMG URL " + picture);
        // A failed picture is only logged: the item is still added, so a bad image does not cost
        // the player its text.
        const ImageReply image = co_await Http::GetImage({.url = picture});
        if (image.Ok()) {
            DebugLogger::Log("IMG REQ " + image.ResultName());
        } else {
            DebugLogger::Error("IMG REQ " + image.error);
        }
        NewsDataInfo info{.newsImage = image.image,
                          .newsTitle = item["title"].AsString(),
                          .newsDate = NewsDate(item["created"].AsString()),
                          .newsText = item["content"].AsString(),
                          .newsLink = item["link"].AsString(),
                          .newsMenu = item["menu"].AsInt(),
                          .newsID = i};
        // Compared by title, since newsID is just the position in this reply and may differ from
        // load to load.
        info.newsNew = std::ranges::find(newsHistory, info.newsTitle) == newsHistory.end();
        newsDatas.push_back(std::move(info));
    }
    ShowNewsMark();
    onLoad = false;
}

void AnnouncementManager::ShowNewsMark() {
    const bool anyNew = std::ranges::any_of(newsDatas, &NewsDataInfo::newsNew);
    // This can light the mark but not put it out, so SaveOpenNews switches it off first and then
    // calls here to light it again while another item is unread.
    if (anyNew && mainMenuManager) mainMenuManager->announNotif->SetActive(true);
}

void AnnouncementManager::SaveOpenNews(const std::string& title) {
    newsHistory.push_back(title);
    Prefs::SetString(kOpenedKey, Join(newsHistory));
    if (!mainMenuManager) return;
    mainMenuManager->announNotif->SetActive(false);
    ShowNewsMark();
}
