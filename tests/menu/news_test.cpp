/*
 * Feeds the menu made-up news and checks the unread mark, the rows of the announcement screen and
 * the handling of links. ServeNews installs the replies and has to run before Reload, which builds
 * a new menu and waits until the news has loaded. Which items are unread depends on the titles
 * kept in the NewsOpen preference, so that is set before the reload too. The last two tests
 * concern links alone.
 */
#include "engine/net/network.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "menu/menu_test.h"
#include "menu/news/announcement_controller.h"
#include "menu/news/announcement_manager.h"

namespace {

class NewsTest : public MenuTest {
protected:
    // Joins the parts into JSON without escaping, so a title or link must not contain quotes or
    // backslashes.
    static std::string Item(const std::string& title, int menu, const std::string& link) {
        return R"({"title":")" + title + R"(","content":"Hello","link":")" + link +
               R"(","created":"2026-01-01 10:00:00","menu":)" + std::to_string(menu) + R"(,"image_url":"x.svg"})";
    }
    // Answers the news with these items, and counts the pictures asked for.
    void ServeNews(const std::vector<std::string>& items) {
        // Commas go between the items only, and an empty list gives "nws":[] with a total of "0".
        std::string list;
        for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
        const std::string body = R"({"tot":")" + std::to_string(items.size()) + R"(","nws":[)" + list + "]}";
        // The body is captured by value because the responder outlives this call. Pictures are
        // answered with 404: the tests count the requests and need no image.
        Network::SetResponder([this, body](const WebRequest& request) {
            if (request.url.find("image_news") != std::string::npos) {
                ++pictures;
                return WebReply::WithStatus(404, "");
            }
            if (request.url.find("get_news") != std::string::npos) return WebReply::WithStatus(200, body);
            // The menu's other requests get an empty object, so they are answered without adding
            // news.
            return WebReply::WithStatus(200, "{}");
        });
    }
    void Reload() {
        ReloadMenu();
        WaitFor([] { return !AnnouncementManager::Instance()->onLoad; }, "the news");
        PlayFrames(2);
    }
    static bool MarkShown() { return Menu().announNotif->IsActive(); }

    // Starts at 0 for each test, since GoogleTest builds a new fixture every time.
    int pictures = 0;
};

TEST_F(NewsTest, NoNewsAsksForNoPictureAndLightsNothing) {
    BootMenu();
    ServeNews({});
    Menu().announNotif->SetActive(false);
    Reload();
    EXPECT_EQ(pictures, 0);
    EXPECT_TRUE(AnnouncementManager::Instance()->newsDatas.empty());
    EXPECT_FALSE(MarkShown());
    Open("Announcement");
    Play(1);
    EXPECT_TRUE(FindObject("Empty News")->IsActive());
}

TEST_F(NewsTest, OpeningTheLastUnreadItemRemembersItAndPutsTheMarkOut) {
    BootMenu();
    // Old counts as read and Fresh does not, so opening Fresh leaves nothing unread.
    Prefs::SetString("NewsOpen", "Old");
    ServeNews({Item("Old", 0, ""), Item("Fresh", 1, "https://example.test/a")});
    Reload();
    EXPECT_EQ(pictures, 2);
    const auto& news = AnnouncementManager::Instance()->newsDatas;
    ASSERT_EQ(news.size(), 2u);
    EXPECT_FALSE(news[0].newsNew);
    EXPECT_TRUE(news[1].newsNew);
    EXPECT_EQ(news[1].newsDate, "01 January 2026");
    EXPECT_TRUE(MarkShown());

    Open("Announcement");
    Play(1);
    const std::vector<Ref<NewsItem>> rows = FindAll<NewsItem>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->newIcon->IsActive());
    EXPECT_TRUE(rows[1]->newIcon->IsActive());
    // A link wins over the shop.
    EXPECT_EQ(rows[1]->newsInfoBtnText->text, "Check Now");
    EXPECT_TRUE(rows[1]->newsInfoBtnParent->IsActiveSelf());
    EXPECT_FALSE(rows[0]->newsInfoBtnParent->IsActiveSelf());

    rows[1]->OpenNews();
    Play(1);
    // Titles are appended to the preference with a comma between them.
    EXPECT_EQ(Prefs::GetString("NewsOpen"), "Old,Fresh");
    EXPECT_FALSE(MarkShown());
    // An open row has no bottom padding. A closed one has minus its height, which folds the text
    // away.
    EXPECT_EQ(rows[1]->verticalLayout->padBottom, 0);
    EXPECT_FLOAT_EQ(rows[1]->chevron->LocalRotation(), 180);  // points up: a tap closes it
    // Opening one row has to close the other, so the first row's arrow turns and the second's goes
    // back to 0.
    rows[0]->OpenNews();
    Play(1);
    EXPECT_FALSE(rows[1]->onOpen);
    EXPECT_FLOAT_EQ(rows[1]->chevron->LocalRotation(), 0);
    EXPECT_FLOAT_EQ(rows[0]->chevron->LocalRotation(), 180);
    EXPECT_EQ(rows[1]->verticalLayout->padBottom, static_cast<float>(-rows[1]->heightTemp));
    EXPECT_GT(rows[1]->heightTemp, 0);
}

TEST_F(NewsTest, AddressesInATextBecomeLinks) {
    BootMenu();
    Open("Announcement");
    Ref<Object> holder = Object::Create("Text", FindObject("Content"));
    Ref<Label> label = holder->Add<Label>();
    Ref<AnnouncementLinkClick> click = holder->Add<AnnouncementLinkClick>();
    click->textMessage = label;
    // The same address appears twice on purpose. The inserted link contains the address itself, so
    // a second replacement over the whole text would wrap the first link again.
    label->SetText("See www.wildmarch.example/page/guide.html today, or www.wildmarch.example/page/guide.html again");
    click->CheckLinks();
    const std::string link =
        R"(<#FFB200><u><link="www.wildmarch.example/page/guide.html">Click Here</link></u></color>)";
    EXPECT_EQ(label->text, "See " + link + " today, or " + link + " again");
}

TEST_F(NewsTest, OnlyWebAddressesLeaveTheGame) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://example.test/a?b=1", "https://example.test/a?b=1"},
        {"http://example.test", "http://example.test"},
        {"www.example.test/x", "https://www.example.test/x"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"intent://shop#Intent;end", ""},
        {"", ""},
    };
    for (const auto& [link, opened] : cases) EXPECT_EQ(SafeLinkAddress(link), opened) << link;
}

}  // namespace
