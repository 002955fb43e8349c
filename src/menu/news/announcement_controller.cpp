/*
 * Builds the news list row by row, opens and folds the rows, and acts on taps on their links and
 * buttons. The controller reads the items from AnnouncementManager and gives each row its own copy
 * with its position; a row reports its opening back by that position, which marks the item as
 * read. A row that opens asks the others to close. Addresses are opened through OpenSafely alone,
 * whether they come from a button, a text or OpenLink.
 */
#include "menu/news/announcement_controller.h"

#include <cmath>

#include "core/audio/audio_player.h"
#include "core/debug_logger.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/motion/tween.h"
#include "engine/platform/application.h"
#include "engine/platform/web_page.h"
#include "engine/scene/find.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

REGISTER(AnnouncementController)
REGISTER(NewsItem)
REGISTER(AnnouncementLinkClick)

namespace {

constexpr float kFirstRowDelay = 0.5f;  // seconds
constexpr float kRowDelay = 0.1f;
constexpr float kGotoDelay = 1;
constexpr float kOpenTime = 0.5f;

// The first labels of the maker's development and live web hosts, whose addresses may hold a hyphen.
const Regex& LinkPattern() {
    // A prefix is required, so a bare host name stays plain text. The address needs a dot with at
    // least two characters after it, and ends at the first character outside the sets, such as a
    // space or a comma.
    static const Regex pattern(
        R"((http://|https://|www\.|https://dev.|https://play.)[a-z0-9./:]+\.[a-z0-9?;~&#=\-_./]{2,})",
        Regex::Case::Ignore);
    return pattern;
}

}  // namespace

std::string SafeLinkAddress(const std::string& link) {
    const std::string trimmed = Trim(link);
    if (IsWebAddress(trimmed)) return trimmed;
    // The text pattern also takes addresses without a scheme and stores them as written, so the
    // scheme is added here.
    if (trimmed.starts_with("www.")) return "https://" + trimmed;
    return "";
}

namespace {

void OpenSafely(const std::string& address) {
    const std::string safe = SafeLinkAddress(address);
    if (safe.empty()) return DebugLogger::Warning("Not a web address, left unopened: " + address);
    Application::OpenUrl(safe);
}

}  // namespace

// ---- The screen

void AnnouncementController::OnStart() {
    manager = AnnouncementManager::Instance();
    sceneController = SceneController::instance;
    onGotoMenu = false;
    Start(BuildList());
}

Routine AnnouncementController::BuildList() {
    loadingMess->SetActive(true);
    co_await Seconds(kFirstRowDelay);
    if (NewsDatas().empty()) {
        emptyMess->SetActive(true);
        loadingMess->SetActive(false);
        co_return;
    }
    emptyMess->SetActive(false);
    // The load may still be adding items: they are shown as well.
    for (std::size_t i = 0; i < NewsDatas().size(); ++i) {
        const Ref<NewsItem> row = Instantiate(newsItemPrefab, newsParent);
        // The item is fetched afresh by index, since an addition during the pause may move the
        // vector's elements. The row's own copy is not affected by that.
        row->SetData(this, NewsDatas()[i], static_cast<int>(i));
        co_await Seconds(kRowDelay);
    }
    loadingMess->SetActive(false);
}

void AnnouncementController::OpenNews(int index) {
    AnnouncementManager::NewsDataInfo& item = NewsDatas().at(static_cast<std::size_t>(index));
    if (!item.newsNew) return;
    // Cleared before SaveOpenNews, which looks through the items for unread ones: the other way
    // round, this item would keep the mark lit. The early return above keeps a reopened item from
    // being saved again.
    item.newsNew = false;
    manager->SaveOpenNews(item.newsTitle);
}

void AnnouncementController::GotoMenu(const std::string& scene) {
    // A second tap during the one-second handover is ignored; OnStart resets the flag.
    if (std::exchange(onGotoMenu, true)) return;
    Start(LeaveFor(scene));
}

Routine AnnouncementController::LeaveFor(std::string scene) {
    sceneController->LoadSceneAdditive(scene);
    co_await Seconds(kGotoDelay);
    sceneController->CloseScene(SceneName::announcement);
}

void AnnouncementController::OpenLink(const std::string& address) { OpenSafely(address); }

void AnnouncementController::CloseNewsDetail() {
    newsParent->DestroyChildren();
    Start(BuildList());
    if (panelDetail) panelDetail->SetScale(0);
}

// ---- A row

void NewsItem::SetData(Ref<AnnouncementController> controller, AnnouncementManager::NewsDataInfo item, int itemIndex) {
    announcementController = controller;
    newsDataInfo = std::move(item);
    index = itemIndex;
    const AnnouncementManager::NewsDataInfo& news = newsDataInfo;
    newsImage->SetSprite(news.newsImage);
    newIcon->SetActive(news.newsNew);
    titleText->SetText(news.newsTitle);
    newsInfoTitle->SetText(news.newsTitle);
    newsInfoDate->SetText(news.newsDate);
    newsInfoText->SetText(news.newsText);
    if (const Ref<AnnouncementLinkClick> links = newsInfoText->object->Get<AnnouncementLinkClick>())
        links->CheckLinks();

    newsInfoBtnParent->SetActive(news.newsMenu != 0 || !news.newsLink.empty());
    if (news.newsMenu != 0) {
        // Removing first keeps a single handler on the button if SetData runs again.
        newsInfoBtn->clicked.Remove(this);
        DebugLogger::Log("News Info: " + ToText(news.newsMenu));
        std::string target;
        if (news.newsMenu == 2) target = SceneName::mailbox;
        if (news.newsMenu == 1) target = SceneName::shop;
        if (!target.empty()) {
            newsInfoBtnText->SetText(Localization::Text(target));
            newsInfoBtn->clicked.Add(this, [this, target] { announcementController->GotoMenu(target); });
        }
    }
    // Comes after the menu target and so wins: with newsMenu 1 and a link, the button gets the
    // "Check Now" text and opens the link, not the shop.
    if (!news.newsLink.empty()) {
        newsInfoBtnText->SetText(Localization::Text("Check Now"));
        newsInfoBtn->clicked.Remove(this);
        newsInfoBtn->clicked.Add(this, [this] { OpenUrl(newsDataInfo.newsLink); });
    }
    Start(MeasureHeight());
}

Routine NewsItem::MeasureHeight() {
    co_await NextFrame();
    Layout::Rebuild(rectTransform);
    // Measured with the details at full size, so they are flattened only afterwards. A height of
    // 900 gives heightTemp 580, and a bottom padding of -580 brings the row back to 320.
    heightTemp = static_cast<int>(rectTransform->SizeDelta().y) - kClosedHeight;
    verticalLayout->padBottom = static_cast<float>(-heightTemp);
    newsInfo->SetScale({1, 0, 1});
}

void NewsItem::OpenNews() {
    if (onOpen) return Close();
    onOpen = true;
    announcementController->OpenNews(index);
    Start(ChangeHeight(1, 0));
    Start(CloseOthers());
    titleText->SetText("");
}

void NewsItem::Close() {
    onOpen = false;
    Start(ChangeHeight(0, static_cast<float>(-heightTemp)));
    titleText->SetText(newsDataInfo.newsTitle);
}

Routine NewsItem::ChangeHeight(float scale, float target) {
    co_await NextFrame();
    Tween::ScaleY(newsInfo, scale, kOpenTime).SetEase(Ease::OutQuad);
    if (chevron) Tween::Rotate(chevron, scale > 0 ? 180.0f : 0.0f, kOpenTime).SetEase(Ease::OutQuad);
    Tween::Value(this, verticalLayout->padBottom, target, kOpenTime, [this](float value) {
        verticalLayout->padBottom = value;
    }).SetEase(Ease::OutQuad);
}

Routine NewsItem::CloseOthers() {
    co_await NextFrame();
    // The opening row is in this list too; CheckOpen leaves it alone because its newsID matches.
    for (const Ref<NewsItem>& row : FindAll<NewsItem>()) row->CheckOpen(newsDataInfo);
}

void NewsItem::CheckOpen(const AnnouncementManager::NewsDataInfo& item) {
    if (onOpen && item.newsID != newsDataInfo.newsID) Close();
}

void NewsItem::OpenUrl(const std::string& address) {
    if (audioPlayer) audioPlayer->PlaySFXButton();
    OpenSafely(address);
}

// ---- Links in a text

void AnnouncementLinkClick::CheckLinks() {
    // Needs the raw text, as SetData has just set it: a second pass would match the address inside
    // the link tag and wrap it again.
    textMessage->SetText(
        LinkPattern().Replace(textMessage->text, R"(<#FFB200><u><link="$&">Click Here</link></u></color>)"));
}

void AnnouncementLinkClick::OnClick(const PointerEvent& event) {
    const std::string link = textMessage->LinkAt(event.position);
    if (link.empty()) return;
    DebugLogger::Log("Open link " + link);
    OpenSafely(link);
}
