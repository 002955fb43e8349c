// The screens that show web pages: a named page of the game's table in the in-game browser, and the leaderboard in
// a view under the screen's header.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/web_view.h"
#include "engine/scene/object.h"

class AudioPlayer;
class Label;
class MapModeManager;
class SceneController;

ENUM(PositionY, Default, Up, Mid, Bottom)

class Webview : public Component {
public:
    struct WebviewURL {
        std::string webName, webTitle;
        std::string webURL;  // a page of the web address, or a whole address

        DESCRIBE_RECORD(WebviewURL, FIELDS(webName, webTitle, webURL))
    };

    // Where the browser goes on a screen, in pixels. A size or margin of 0 is not given.
    struct Place {
        bool hasPosition = false;
        int x = 0, y = 0;
        bool hasSize = false;
        int width = 0, height = 0;
        int marginTop = 0;
    };

    Ref<AudioPlayer> audioPlayer;
    std::vector<WebviewURL> urlList;
    std::string url;
    int width = 0, height = 0;  // pixels
    bool fullScreen = true;
    int margin = 0;
    PositionY positionY = PositionY::Default;
    bool debugMode = false;
    Ref<Object> loadingObj;
    Ref<Object> headerObj;
    Ref<Label> titleText;
    Ref<SceneController> sceneController;
    std::string title;  // also its custom schemes, split at ","
    Ref<WebView> browser;

    void SetWebViewURL(const std::string& name, Ref<SceneController> controller);
    void OpenWebView();
    void CloseWebView();
    void OnWebViewCallback(WebViewEvent type, const std::string& data, const std::string& error);
    // Stores a width of 0 outside full screen as the screen's.
    Place PlaceOnScreen(int screenWidth, int screenHeight);

    DESCRIBE(Webview, Component,
             FIELDS(audioPlayer, urlList, url, width, height, fullScreen, margin, positionY, debugMode, loadingObj,
                    headerObj, titleText, title, browser),
             ACTIONS(OpenWebView, CloseWebView))

private:
    void OnStart() override;
};

// The leaderboard screen: the stage map's leaderboard page, or a page shipped with the game.
class SampleWebView : public Component {
public:
    static constexpr int kHeaderPixels = 220;

    std::string Url;
    Ref<WebView> embeddedView;
    Ref<MapModeManager> mapModeManager;
    bool isLeaderboard = false;

    void goBack();
    void CloseWebView();
    void DestroyWebview();
    void destroythisWebview() { DestroyWebview(); }
    Routine startDelay();

    DESCRIBE(SampleWebView, Component, FIELDS(Url, isLeaderboard), STATE(embeddedView),
             ACTIONS(goBack, CloseWebView, DestroyWebview))

private:
    void OnEnable() override;
    Routine SetUp(bool underThisScreen);
    Routine ShowWhenSetUp();
    Routine LoadLocalPage();
};
