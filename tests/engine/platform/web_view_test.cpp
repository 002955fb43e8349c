#include "engine/platform/web_view.h"

#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "support/engine_test.h"

namespace {

std::string PlainTextOf(std::string_view html) { return TextLayout::WithoutTags(WebPage::FromHtml(html).text); }

TEST(WebPageTest, KeepsWordsAndBreaksAndDropsTheRest) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<title>T</title><STYLE>p>a{}</STYLE><!-- <p>x --><h1>Hi</h1>\n<p>a\n  b</p><p>c</p>", "Hi\n\na b\n\nc"},
        {"<table><tr><td>1</td> <td>Pavo</td></tr><tr><td>2</td></tr></table>", "1  ·  Pavo\n2"},
        {"<ul><li>a<li>b</ul>", "• a\n• b"},
        {"&lt;size=900&gt; &amp;amp;", "‹size=900> &amp;"},
        {"cut <a href=\"", "cut"},
        {"<script>never closed", ""},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(PlainTextOf(html), text) << html;
}

TEST(WebPageTest, ResolvesLinks) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"b.html", "https://h/www/b.html"},   {"/b", "https://h/b"},        {"//other/b", "https://other/b"},
        {"?p=2", "https://h/www/a.html?p=2"}, {"http://x/y", "http://x/y"},
    };
    for (const auto& [link, address] : cases) EXPECT_EQ(ResolveAddress("https://h/www/a.html?q=/", link), address);
    EXPECT_EQ(ResolveAddress("https://h", "b"), "https://h/b");
}

class WebViewTest : public EngineTest {
protected:
    WebViewTest() {
        LoadScene("- {name: Canvas, use: ui/canvas}");
        view = WebView::Create(FindObject("Canvas"));
        view->happened.Add(view, [this](WebViewEvent event, std::string data, std::string error) {
            last = NameOf(event) + " " + data + (error.empty() ? "" : " failed");
        });
    }

    Ref<WebView> view;
    std::string last;
};

TEST_F(WebViewTest, FollowsATappedLinkAndGoesBack) {
    Network::SetResponder([](const WebRequest& request) {
        return request.url.ends_with("a.html")
                   ? WebReply::WithStatus(200, "<a href='b.html'>Read the next page</a> <a href=game:close>Close</a>")
                   : WebReply::WithStatus(404, "");
    });
    view->customSchemes = {"game:"};
    view->SetMargins(0, 220, 0, 10);
    view->Open("https://h/a.html");
    Play(0.2f);
    EXPECT_NEAR(view->object->WorldBounds().max.y, 960 - 220, 0.1);
    view->FollowLink(1);
    EXPECT_EQ(last, "Scheme game:close");

    const Rect page = view->label->object->WorldBounds();
    const Vec2 onLink(page.min.x + 30, page.max.y - 12);
    Input::FeedPointerDown(onLink);
    Input::FeedPointerUp(onLink);
    Play(0.2f);
    EXPECT_EQ(last, "PageLoad https://h/b.html failed");

    view->GoBack();
    Play(0.2f);
    EXPECT_EQ(last, "PageLoad https://h/a.html");

    view->Close();
    PlayFrames();
    EXPECT_FALSE(Pointer::HitAt(onLink));
}

TEST_F(WebViewTest, ReadsOnlyPagesAndOnlyInTheDataFolder) {
    Files::Write(Files::DataPath("my board.html"), "<p>Top ten</p>");
    Files::Write(Files::DataPath("secret"), "hidden");
    view->Open("file://" + Files::DataPath("my%20board.html"));
    PlayFrames(2);
    EXPECT_EQ(view->label->PlainText(), "Top ten");

    for (const std::string& path : {Files::DataPath("secret"), options.assetFolder + "/server/page_frame.html"}) {
        view->Load("file://" + path);
        PlayFrames(2);
        EXPECT_TRUE(last.ends_with("failed")) << path;
    }
}

}  // namespace
