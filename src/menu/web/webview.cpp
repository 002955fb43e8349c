/*
 * Shows web pages in two ways. Webview looks up a name in its table, works out a place below the
 * header and opens the address in the in-game browser, whose events come back to
 * OnWebViewCallback. SampleWebView creates an embedded view when it is enabled, loads either a web
 * address or a page copied out of the game's assets, and reveals it after a wait. Webview needs
 * its url before OpenWebView runs, and SetWebViewURL does both in that order.
 */
#include "menu/web/webview.h"

#include <fmt/core.h>

#include "core/audio/audio_player.h"
#include "core/debug_logger.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/data/assets.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"
#include "menu/web/web_address.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(Webview)
REGISTER(SampleWebView)

namespace {

constexpr int kHeaderGap = 10;  // pixels between the header and the page
constexpr int kUpY = 100;
constexpr float kSetUpWait = 2;  // seconds
// Registered with the browser at each opening, and compared with the start of a Scheme event's
// data.
constexpr char kCloseScheme[] = "CUSTOM_SCHEME_POST_CLOSE";

// Only spaces are replaced, so "a b.html" becomes "a%20b.html" and an address that is already
// encoded is not encoded twice.
std::string WithoutBlanks(const std::string& address) { return ReplaceAll(address, " ", "%20"); }

}  // namespace

// ---- A named page

void Webview::OnStart() {
    // The music stays paused until CloseWebView resumes it.
    if (audioPlayer) audioPlayer->PauseBGM(true);
    Application::LockToPortrait();
    if (browser) browser->happened.Add(this, &Webview::OnWebViewCallback);
}

// Finds the row by name regardless of case; the first match wins. Without a match, url and the
// title text keep what they had, and the browser is opened with that.
void Webview::SetWebViewURL(const std::string& name, Ref<SceneController> controller) {
    sceneController = controller;
    for (const WebviewURL& row : urlList) {
        if (ToLower(row.webName) != ToLower(name)) continue;
        url = PageAddress(row.webURL);
        if (titleText) titleText->SetText(row.webTitle);
        break;
    }
    // Replaces any margin set before. A header 150 pixels high gives 160, and no header gives 10.
    margin = (headerObj ? static_cast<int>(headerObj->WorldBounds().Size().y) : 0) + kHeaderGap;
    OpenWebView();
}

Webview::Place Webview::PlaceOnScreen(int screenWidth, int screenHeight) {
    Place place;
    if (!fullScreen) {
        if (width == 0) width = screenWidth;
        place.hasPosition = true;
        // Centres the page: on a screen 1080 wide, a width of 600 gives 540 - 300 = 240. A width
        // of 0 has just become the screen's, which gives 0.
        place.x = width == 0 ? 0 : screenWidth / 2 - width / 2;
        switch (positionY) {
            case PositionY::Default: place.y = 0; break;
            case PositionY::Up: place.y = kUpY; break;
            case PositionY::Mid: place.y = screenHeight / 2 - height / 2; break;
            case PositionY::Bottom: place.y = screenHeight - height; break;
        }
    }
    // The height alone decides whether a size is given. Without one, OpenWebView stretches the
    // page to the right and bottom edges of the screen.
    if (height != 0) {
        place.hasSize = true;
        place.width = width;
        place.height = height;
    }
    // Kept apart from y; OpenWebView adds the two.
    place.marginTop = margin;
    return place;
}

void Webview::OpenWebView() {
    if (url.empty()) {
        DebugLogger::Error("[SampleWebView] Input url is empty.");
    } else if (browser) {
        // Built anew at each opening, so that the close scheme added next does not pile up.
        browser->customSchemes = title.empty() ? std::vector<std::string>{} : Split(title, ',');
        browser->customSchemes.push_back(kCloseScheme);
        const Place place = PlaceOnScreen(Screen::Width(), Screen::Height());
        const Vec2 corner(place.x, place.y + place.marginTop);
        // In full screen without a height, a margin of 160 on a 1080 by 1920 screen gives the
        // corner (0, 160) and the size 1080 by 1760.
        const Vec2 size =
            place.hasSize ? Vec2(place.width, place.height) : Screen::Size() - Vec2(place.x, place.y + place.marginTop);
        browser->SetPlace(corner, size);
        browser->pageName = titleText ? titleText->text : "";
        browser->Open(url);
    }
    Application::LockToPortrait();
}

void Webview::CloseWebView() {
    if (audioPlayer) {
        audioPlayer->PauseBGM(false);
        audioPlayer->PlaySFX("SFXClose");
    }
    if (browser) browser->Close();
    // The controller is the one handed to SetWebViewURL; a screen that got none closes its scene
    // directly.
    if (sceneController)
        sceneController->CloseScene(SceneName::webview);
    else
        Scenes::Close(SceneName::webview);
}

void Webview::OnWebViewCallback(WebViewEvent type, const std::string& data, const std::string& error) {
    DebugLogger::Log("OnWebViewCallback: " + std::string(NameOf(type)));
    switch (type) {
        case WebViewEvent::Open:
            if (!error.empty()) DebugLogger::Log(fmt::format("Fail to open WebView. Error:{}", error));
            break;
        case WebViewEvent::Close:
            if (!error.empty()) DebugLogger::Log(fmt::format("Fail to close WebView. Error:{}", error));
            break;
        case WebViewEvent::PageLoad:
            // The loading sign goes only when the event names a page.
            if (!data.empty()) {
                DebugLogger::Log(fmt::format("Loaded Page:{}", data));
                if (loadingObj) loadingObj->SetActive(false);
            }
            break;
        // Closes the browser alone, without CloseWebView, so the music stays paused as well.
        case WebViewEvent::Scheme:
            DebugLogger::Log(fmt::format("Scheme:{}", data));
            // The page asks to be closed; the screen stays until its own button.
            if (data.starts_with(kCloseScheme) && browser) browser->Close();
            break;
        case WebViewEvent::GoBack: DebugLogger::Log("GoBack"); break;
        default: break;
    }
}

// ---- The leaderboard

void SampleWebView::OnEnable() { Start(ShowWhenSetUp()); }

Routine SampleWebView::ShowWhenSetUp() {
    // Covers the loading and the wait at the end of SetUp, during which the view is invisible.
    co_await SetUp(true);
    if (embeddedView) embeddedView->SetVisible(true);
}

// With underThisScreen the view hangs below this object, may take its address from the stage map,
// and is given time to load. Without it, as from startDelay, the holder has no parent, Url is used
// as it stands, and there is no wait at the end.
Routine SampleWebView::SetUp(bool underThisScreen) {
    if (underThisScreen) {
        mapModeManager = Find<MapModeManager>();
        // The stage map's link replaces the Url set on the component; without a map manager that
        // Url stays.
        if (isLeaderboard && mapModeManager) Url = mapModeManager->generatedLink;
    }
    const Ref<Object> holder = Object::Create("Embedded View", underThisScreen ? object : Ref<Object>());
    holder->SetRect({.anchorMin = {0, 0}, .anchorMax = {1, 1}});
    embeddedView = WebView::Create(holder);
    // Leaves room for the header and a hundredth of the screen's height, 19 pixels of 1920.
    embeddedView->SetMargins(0, kHeaderPixels, 0, Screen::Height() / 100);
    embeddedView->SetVisible(false);
    // Matches https too; anything else is taken for a page in the game's assets.
    if (Url.starts_with("http")) {
        embeddedView->Load(WithoutBlanks(Url));
    } else {
        co_await LoadLocalPage();
    }
    if (underThisScreen) co_await Seconds(kSetUpWait);
}

// A page shipped with the game is copied out with its picture and script, and shown from the data folder.
Routine SampleWebView::LoadLocalPage() {
    std::string destination;
    // The page must come last: destination keeps the value of the final pass, and that is what
    // gets loaded. For "board.html" the passes copy board.jpg, board.js and board.html.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        const std::string relative = ReplaceAll(Url, ".html", extension);
        const std::string source = Assets::PathOf("streaming/" + relative);
        destination = Files::DataPath(relative);
        std::optional<std::string> bytes;
        // Where the platform gives assets an address instead of a plain path, they are fetched by
        // request.
        if (Contains(source, "://")) {
            const WebReply reply = co_await Http::Get({.url = source});
            if (reply.Ok()) bytes = reply.text;
        } else {
            bytes = Files::ReadAsset("streaming/" + relative);
        }
        // A failed read writes nothing, so a missing picture or script does not stop the page, and
        // a copy from an earlier visit stays.
        if (bytes) Files::Write(destination, *bytes);
    }
    embeddedView->Load(WithoutBlanks("file://" + destination));
}

Routine SampleWebView::startDelay() {
    co_await Seconds(1);
    co_await SetUp(false);
}

void SampleWebView::goBack() {
    if (embeddedView) embeddedView->GoBack();
}

void SampleWebView::CloseWebView() { Scenes::Close(SceneName::leaderboard); }

void SampleWebView::DestroyWebview() { object->Destroy(); }
