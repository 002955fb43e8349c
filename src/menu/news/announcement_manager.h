// Loads the news, keeps them between openings of the news screen, and lights the main menu's news mark.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/render/sprite.h"

class MainMenuManager;

class AnnouncementManager : public Singleton<AnnouncementManager> {
public:
    static constexpr const char* kOpenedKey = "NewsOpen";  // the opened titles, joined by ","

    struct NewsDataInfo {
        Sprite newsImage;
        std::string newsTitle;  // also what an opened item is remembered by
        std::string newsDate;   // "dd MMMM yyyy"
        std::string newsText;
        std::string newsLink;
        bool newsNew = true;
        int newsMenu = 0;  // 0 no button, 1 the shop, 2 the mailbox
        int newsID = 0;

        DESCRIBE_RECORD(NewsDataInfo,
                        FIELDS(newsImage, newsTitle, newsDate, newsText, newsLink, newsNew, newsMenu, newsID))
    };

    std::vector<NewsDataInfo> newsDatas;
    std::vector<std::string> newsHistory;
    std::string urlLoad = "get_news/";
    std::string imgUrl = "page/image_news/";
    bool onLoad = false;
    Ref<MainMenuManager> mainMenuManager;

    void LoadNewsAPI(Ref<MainMenuManager> menu);
    void SaveOpenNews(const std::string& title);
    std::vector<NewsDataInfo>& GetNewsData() { return newsDatas; }
    bool GetOnLoad() const { return onLoad; }

    DESCRIBE(AnnouncementManager, Component, STATE(newsDatas, newsHistory, onLoad))

private:
    Routine LoadNews();
    void ShowNewsMark();
};
