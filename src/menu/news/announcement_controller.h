// The news screen: one row for each item, which opens to its whole text, its links and its button.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"
#include "menu/news/announcement_manager.h"

class AudioPlayer;
class Button;
class Column;
class Image;
class Label;
class NewsItem;
class SceneController;

// http and https go to the system's browser, a bare "www." address as https; "" for anything else.
std::string SafeLinkAddress(const std::string& link);

class AnnouncementController : public Component {
public:
    Ref<Object> emptyMess, loadingMess;
    Ref<Object> panelDetail;
    Ref<Object> newsParent;
    Ref<NewsItem> newsItemPrefab;
    Ref<AnnouncementManager> manager;
    Ref<SceneController> sceneController;
    bool onGotoMenu = false;

    void OpenNews(int index);
    void GotoMenu(const std::string& scene);
    void OpenLink(const std::string& address);
    void CloseNewsDetail();
    std::vector<AnnouncementManager::NewsDataInfo>& NewsDatas() { return manager->newsDatas; }

    DESCRIBE(AnnouncementController, Component, FIELDS(emptyMess, loadingMess, panelDetail, newsParent, newsItemPrefab),
             STATE(onGotoMenu), ACTIONS(OpenNews, GotoMenu, OpenLink, CloseNewsDetail))

private:
    void OnStart() override;
    Routine BuildList();
    Routine LeaveFor(std::string scene);
};

class NewsItem : public Component {
public:
    static constexpr int kClosedHeight = 320;

    Ref<AudioPlayer> audioPlayer;
    Ref<Image> newsImage;
    Ref<Object> newIcon;
    Ref<Label> titleText;
    Ref<Object> newsInfo;
    Ref<Label> newsInfoTitle, newsInfoDate, newsInfoText;
    Ref<Object> newsInfoBtnParent;
    Ref<Button> newsInfoBtn;
    Ref<Label> newsInfoBtnText;
    Ref<Object> rectTransform;
    Ref<Column> verticalLayout;
    Ref<Object> chevron;  // points down while closed, up while open
    Ref<AnnouncementController> announcementController;
    AnnouncementManager::NewsDataInfo newsDataInfo;
    bool onOpen = false;
    int index = 0;
    int heightTemp = 0;  // what the closed row hides

    void SetData(Ref<AnnouncementController> controller, AnnouncementManager::NewsDataInfo item, int itemIndex);
    void OpenNews();
    void CheckOpen(const AnnouncementManager::NewsDataInfo& item);
    void OpenUrl(const std::string& address);

    DESCRIBE(NewsItem, Component,
             FIELDS(audioPlayer, newsImage, newIcon, titleText, newsInfo, newsInfoTitle, newsInfoDate, newsInfoText,
                    newsInfoBtnParent, newsInfoBtn, newsInfoBtnText, rectTransform, verticalLayout, chevron),
             STATE(newsDataInfo, onOpen, index, heightTemp), ACTIONS(OpenNews, OpenUrl))

private:
    Routine MeasureHeight();
    Routine ChangeHeight(float scale, float target);
    Routine CloseOthers();
    void Close();
};

// Makes the addresses in its label's text into links, and opens the one that is tapped.
class AnnouncementLinkClick : public Component, public PressHandler {
public:
    Ref<Label> textMessage;

    void CheckLinks();

    DESCRIBE(AnnouncementLinkClick, Component, FIELDS(textMessage), ACTIONS(CheckLinks))

private:
    void OnClick(const PointerEvent& event) override;
};
