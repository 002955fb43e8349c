/*
 * Checks how HTML becomes the text and blocks of a page, and how a view shows those blocks and
 * moves between addresses. The first tests call WebPage::FromHtml and ResolveAddress directly,
 * with no scene. The later ones use a fixture with a view on a canvas: they answer its requests
 * through a network responder or from files, open an address and play frames until the page stands
 * in the list around view->label. Taps are fed at points worked out from world bounds, and their
 * outcome is read from the last event or the view's address.
 */
#include "engine/platform/web_view.h"

#include <algorithm>
#include <functional>

#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "support/engine_test.h"

namespace {

// The text of a page carries markup for the label, so the tags are taken out before comparing
// words.
std::string PlainTextOf(std::string_view html) { return TextLayout::WithoutTags(WebPage::FromHtml(html).text); }

TEST(WebPageTest, KeepsWordsAndBreaksAndDropsTheRest) {
    // Tag names match in either case, and a line break inside a paragraph becomes one space.
    // Entities are decoded once, so &amp;amp; ends as &amp;, and a decoded < turns into a
    // look-alike so that the label cannot take "<size=900>" for a tag of its own. Input that
    // breaks off inside a tag or a script loses just that unfinished part.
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

TEST(WebPageTest, CutsThePageAtItsTablesAndKeepsTheirRows) {
    const WebPage page = WebPage::FromHtml(
        "<h1>Board</h1><table><tr><th>Rank</th><th>Player</th></tr>\n<tr class='row own'><td>1</td><td> A &amp;\n B "
        "</td></tr><tr class=owner><td>2</td><td><b>C</b></td></tr></table><p>After</p><table><tr><td>open");
    // Text before the table, the table, the text between, and the second table make four blocks.
    ASSERT_EQ(page.blocks.size(), 4u);
    EXPECT_EQ(TextLayout::WithoutTags(page.blocks[0].text), "Board");
    EXPECT_EQ(page.blocks[2].text, "After");
    const std::vector<WebTableRow>& rows = page.blocks[1].rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].heading);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"Rank", "Player"}));
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"1", "A & B"}));
    // The class is matched as a whole word: 'row own' marks the row, while 'owner' two lines on
    // does not.
    EXPECT_TRUE(rows[1].marked);
    EXPECT_FALSE(rows[2].marked || rows[2].heading);
    EXPECT_EQ(rows[2].cells[1], "C");
    EXPECT_EQ(page.blocks[3].rows.at(0).cells, std::vector<std::string>{"open"});  // a table never closed
    EXPECT_TRUE(WebPage::FromHtml("<p>No table</p>").blocks.size() == 1);
}

TEST(WebPageTest, CutsThePageAtItsHeadingsIntoSections) {
    const WebPage page = WebPage::FromHtml(
        "<h1>Guide</h1><img src=no.svg><p>Read on.</p><h2>Move</h2><img src=a.svg><img src=b.svg><p>Steer.</p>"
        "<h2>Eat</h2><p>Level <a href=b>up</a>.</p>"
        "<table><tr><td>row</td></tr></table><p>After</p>");
    // The title with its paragraph, the sections Move and Eat, the table, and the text after it.
    // The table ends the section Eat, so "After" belongs to no section.
    ASSERT_EQ(page.blocks.size(), 5u);
    EXPECT_FALSE(page.blocks[0].section);  // the title and what stands under it
    EXPECT_EQ(TextLayout::WithoutTags(page.blocks[1].text), "Move\nSteer.");
    EXPECT_TRUE(page.blocks[1].section && page.blocks[2].section);
    EXPECT_EQ(page.blocks[0].picture, "");  // a section's own, and its first
    EXPECT_EQ(page.blocks[1].picture, "a.svg");
    EXPECT_EQ(page.blocks[2].picture, "");
    EXPECT_TRUE(page.blocks[3].IsTable());
    EXPECT_FALSE(page.blocks[4].section);
    EXPECT_EQ(TextLayout::WithoutTags(page.text),
              "Guide\n\nRead on.\n\nMove\nSteer.\n\nEat\nLevel up.\n\nrow\n\nAfter");
}

TEST(WebPageTest, LeavesOutATopHeadingThatOnlySaysWhatTheScreenCallsThePage) {
    // The heading goes when it equals the name, ignoring case and outer spaces. In the first case
    // it stood alone in its block, so the block goes too and 1 is left; in the second "Read on."
    // keeps the block, which leaves 2. A name that is just part of the heading, an empty name, or
    // a heading that is an h2 changes nothing.
    struct Case {
        std::string_view html, name, text;
        std::size_t blocks;
    };
    for (const Case& c : {Case{"<h1>Field Guide</h1><h2>Move</h2><p>Steer.</p>", "FIELD GUIDE", "Move\nSteer.", 1},
                          {"<h1>Guide</h1><p>Read on.</p><h2>Move</h2>", " guide ", "Read on.\n\nMove", 2},
                          {"<h1>Terms of Service</h1><p>Play.</p>", "TERMS", "Terms of Service\n\nPlay.", 1},
                          {"<h1>Guide</h1><p>Read on.</p>", "", "Guide\n\nRead on.", 1},
                          {"<h2>Guide</h2><p>Read on.</p>", "Guide", "Guide\nRead on.", 1}}) {
        WebPage page = WebPage::FromHtml(c.html);
        // Both the joined text and the blocks must follow the change, since a page holds its words
        // in both.
        page.LeaveOutHeading(c.name);
        EXPECT_EQ(TextLayout::WithoutTags(page.text), c.text) << c.html;
        EXPECT_EQ(page.blocks.size(), c.blocks) << c.html;
    }
}

TEST(WebPageTest, ResolvesLinks) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"b.html", "https://h/www/b.html"},   {"/b", "https://h/b"},        {"//other/b", "https://other/b"},
        {"?p=2", "https://h/www/a.html?p=2"}, {"http://x/y", "http://x/y"},
    };
    // The base has a slash in its query, so the query must be cut off before the last slash is
    // sought: otherwise b.html would land behind "a.html?q=/" instead of behind "/www/".
    for (const auto& [link, address] : cases) EXPECT_EQ(ResolveAddress("https://h/www/a.html?q=/", link), address);
    // A base with no path at all still gets a slash between host and link.
    EXPECT_EQ(ResolveAddress("https://h", "b"), "https://h/b");
}

// Gives each test a view on a fresh canvas and keeps its newest event in `last` as one string: the
// event's name, its data, and " failed" when there was an error. A later event overwrites an
// earlier one, so a test reads `last` right after the step it checks.
class WebViewTest : public EngineTest {
protected:
    WebViewTest() {
        LoadScene("- {name: Canvas, use: ui/canvas}");
        view = WebView::Create(FindObject("Canvas"));
        view->happened.Add(view, [this](WebViewEvent event, std::string data, std::string error) {
            last = NameOf(event) + " " + data + (error.empty() ? "" : " failed");
        });
    }

    // Opens the page that `answer` gives, with its plates: what the view made of the page that has such a child.
    std::vector<Ref<Object>> ShowPage(std::function<WebReply(const WebRequest&)> answer, std::string_view child) {
        // The responder has to be in place before Open sends the request.
        Network::SetResponder(std::move(answer));
        view->SetMargins(0, 0, 0, 0);
        view->Open("https://h/a.html");
        Play(0.2f);
        // The label for the page's first text is itself a child of the list, so its parent leads
        // to the plates and cards beside it.
        const Ref<Object> list = view->label->object->Parent();
        std::vector<Ref<Object>> plates;
        for (int i = 0; i < list->ChildCount(); ++i) {
            // Plain text blocks have no such child and drop out, as do inactive objects; what
            // remains keeps the order of the list.
            if (list->Child(i)->FindChild(child) && list->Child(i)->IsActive()) plates.push_back(list->Child(i));
        }
        return plates;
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
    // A link with this prefix is reported as a Scheme event with its full address instead of being
    // loaded.
    view->customSchemes = {"game:"};
    view->SetMargins(0, 220, 0, 10);
    view->Open("https://h/a.html");
    Play(0.2f);
    // World y grows upward, so the top margin of 220 lowers the upper edge from 960 to 740.
    EXPECT_NEAR(view->object->WorldBounds().max.y, 960 - 220, 0.1);
    // Links are counted from 0, so 1 is the second one, "Close".
    view->FollowLink(1);
    EXPECT_EQ(last, "Scheme game:close");

    const Rect page = view->label->object->WorldBounds();
    // A point 30 in from the left and 12 below the top falls on the first line of text, inside the
    // first link.
    const Vec2 onLink(page.min.x + 30, page.max.y - 12);
    Input::FeedPointerDown(onLink);
    Input::FeedPointerUp(onLink);
    Play(0.2f);
    EXPECT_EQ(last, "PageLoad https://h/b.html failed");

    // The page that failed with 404 still counts as a step, so going back leads to a.html.
    view->GoBack();
    Play(0.2f);
    EXPECT_EQ(last, "PageLoad https://h/a.html");

    view->Close();
    PlayFrames();
    // Once closed, the view must leave nothing behind that would catch a tap where its link was.
    EXPECT_FALSE(Pointer::HitAt(onLink));
}

TEST_F(WebViewTest, ShowsATableAsPlatesWithTheReadersOwnRowMarked) {
    const std::vector<Ref<Object>> rows = ShowPage(
        [](const WebRequest&) {
            return WebReply::WithStatus(200,
                                        "<h1>Top</h1><table><tr><th>Rank</th><th>Player</th><th>Kills</th></tr>"
                                        "<tr><td>1</td><td>Kit</td><td>90</td></tr><tr class=own><td>2</td><td>Pavo "
                                        "(you)</td><td>40</td></tr></table><p><a href='b.html'>Next page</a></p>");
        },
        "Cell");
    const Ref<Object> list = view->label->object->Parent();
    // The heading row gets a plate as well, so rows[1] is Kit's and rows[2] the marked one.
    ASSERT_EQ(rows.size(), 3u);
    const auto cells = [](const Ref<Object>& row) {
        std::vector<std::string> texts;
        for (const Ref<Label> cell : row->GetAllInChildren<Label>()) texts.push_back(cell->text);
        return texts;
    };
    EXPECT_EQ(cells(rows[2]), (std::vector<std::string>{"2", "Pavo (you)", "40"}));
    // The reader's own row is told apart by its background, so its sprite must differ from that of
    // an ordinary row.
    EXPECT_NE(rows[2]->Get<Image>()->sprite, rows[1]->Get<Image>()->sprite);
    // The columns line up from row to row, the last to the right.
    EXPECT_NEAR(rows[0]->Child(2)->WorldBounds().max.x, rows[1]->Child(2)->WorldBounds().max.x, 0.1);
    EXPECT_EQ(rows[1]->Child(2)->Get<Label>()->align, TextAlign::Right);
    // The first label holds just the text before the table; the rows are not repeated in it.
    EXPECT_EQ(TextLayout::WithoutTags(view->label->text), "Top");

    // The text after the table keeps its link.
    const Ref<Object> after = list->Child(list->ChildCount() - 1);
    ASSERT_TRUE(after->Get<Label>());
    const Rect bounds = after->WorldBounds();
    const Vec2 onLink(bounds.min.x + 30, bounds.max.y - 12);
    Input::FeedPointerDown(onLink);
    Input::FeedPointerUp(onLink);
    Play(0.2f);
    EXPECT_EQ(view->Address(), "https://h/b.html");
}

TEST_F(WebViewTest, ShowsWhatStandsUnderEachHeadingOnACardWithItsLinks) {
    const std::vector<Ref<Object>> cards = ShowPage(
        [](const WebRequest& request) {
            if (request.url == "https://h/pics/move.svg") {
                return WebReply::WithStatus(200,
                                            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'><rect "
                                            "width='8' height='8' fill='#ffc53d'/></svg>");
            }
            return WebReply::WithStatus(200,
                                        "<h1>Guide</h1><h2>Move</h2><img src='pics/move.svg'><p><a "
                                        "href='b.html'>Steer well</a></p><h2>Eat</h2><img src='pics/none.svg'>"
                                        "<p>Well</p>");
        },
        "Text");
    ASSERT_EQ(cards.size(), 2u);
    // The title is no section, so it stays in the plain label and gets no card.
    EXPECT_EQ(TextLayout::WithoutTags(view->label->text), "Guide");
    EXPECT_TRUE(cards[0]->Get<Image>());
    const Rect text = cards[0]->FindChild("Text")->WorldBounds();
    EXPECT_TRUE(cards[0]->WorldBounds().Contains(text.Center()));
    EXPECT_LT(cards[1]->WorldBounds().max.y, cards[0]->WorldBounds().min.y + 0.1f);  // one under the other
    // Each with its picture, where it has one that came.
    EXPECT_TRUE(cards[0]->FindChild("Picture")->IsActive());
    EXPECT_TRUE(cards[0]->FindChild("Picture")->Get<Image>()->sprite);
    EXPECT_FALSE(cards[1]->FindChild("Picture")->IsActive());

    // Measured from the bottom this time: the heading takes the first line of the card's text, and
    // the link stands on the last.
    const Vec2 onLink(text.min.x + 30, text.min.y + 12);
    Input::FeedPointerDown(onLink);
    Input::FeedPointerUp(onLink);
    Play(0.2f);
    EXPECT_EQ(view->Address(), "https://h/b.html");
}

// A page of three sections, each with a picture.
WebReply PageWithPictures(const WebRequest& request) {
    // Answers each picture with the same small square and any other address with the page, so all
    // three pictures can come.
    if (request.url.ends_with(".svg")) {
        return WebReply::WithStatus(200,
                                    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'><rect width='8' "
                                    "height='8' fill='#ffc53d'/></svg>");
    }
    return WebReply::WithStatus(200,
                                "<h2>Move</h2><img src='move.svg'><p>Steer</p><h2>Eat</h2><img src='eat.svg'>"
                                "<p>Well</p><h2>Dress</h2><img src='dress.svg'><p>Warm</p>");
}

// The cards of the page shown, once it shows.
std::vector<Ref<Object>> Cards(const WebView& view) {
    std::vector<Ref<Object>> cards;
    for (const Ref<Object>& child : view.label->object->Parent()->Children()) {
        // The list is empty until the page shows, which lets the tests below wait for the first
        // frame that has cards.
        if (child->FindChild("Picture") && child->IsActive()) cards.push_back(child);
    }
    return cards;
}

bool ShowsItsPicture(const Ref<Object>& card) {
    const Ref<Object> picture = card->FindChild("Picture");
    // The object being active is not enough, as a card may keep room for a picture still on its
    // way; the image must also be enabled and have its sprite.
    return picture->IsActive() && picture->Get<Image>()->IsEnabled() && picture->Get<Image>()->sprite;
}

// On a good connection a page comes whole: its cards never show first without their pictures.
TEST_F(WebViewTest, APageShowsOnlyOnceItsPicturesHaveCome) {
    Network::SetResponder(PageWithPictures);
    view->SetMargins(0, 0, 0, 0);
    view->Open("https://h/a.html");
    // Frames are played one at a time to catch the very first one with cards, and the checks run
    // on that frame alone. Waiting longer would let late pictures arrive and hide a page that
    // showed too soon.
    for (int frame = 0; frame < 120; ++frame) {
        PlayFrames(1);
        const std::vector<Ref<Object>> cards = Cards(*view);
        if (cards.empty()) continue;
        ASSERT_EQ(cards.size(), 3u);
        for (const Ref<Object>& card : cards) EXPECT_TRUE(ShowsItsPicture(card));
        return;
    }
    FAIL() << "the page never showed";
}

// On a slow one the page shows before all its pictures are in, and each that comes later lands in the room its card
// kept for it: nothing is lost, and no text moves aside.
TEST_F(WebViewTest, PicturesThatComeLateLandInTheRoomTheirCardsKept) {
    // Set before Open, so that the page and its pictures are all slow to come.
    Network::SetLatency(2);
    Network::SetResponder(PageWithPictures);
    view->SetMargins(0, 0, 0, 0);
    view->Open("https://h/a.html");
    std::vector<Ref<Object>> cards;
    // Stops at the first frame with cards, or after 600 frames, when the size check below fails.
    for (int frame = 0; frame < 60 * 10 && cards.empty(); ++frame) {
        PlayFrames(1);
        cards = Cards(*view);
    }
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_FALSE(std::ranges::all_of(cards, ShowsItsPicture)) << "the page waited for every picture";
    // The left edge of each text is noted while pictures are still missing. The comparison at the
    // end is exact, so a picture that pushed its text even slightly aside would fail it.
    std::vector<float> textAt;
    for (const Ref<Object>& card : cards) textAt.push_back(card->FindChild("Text")->WorldBounds().min.x);
    // The cards are not collected again after this wait, so the pictures must land in the same
    // objects that showed at first, not in a page built anew.
    Play(20);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ShowsItsPicture(cards[i]));
        // What marks the picture as on its way has to go once the picture is there.
        EXPECT_FALSE(cards[i]->FindChild("Picture/Coming")->IsActive());
        EXPECT_EQ(cards[i]->FindChild("Text")->WorldBounds().min.x, textAt[i]);
    }
}

TEST_F(WebViewTest, ReadsOnlyPagesAndOnlyInTheDataFolder) {
    Files::Write(Files::DataPath("my board.html"), "<p>Top ten</p>");
    Files::Write(Files::DataPath("secret"), "hidden");
    // The %20 in the address has to be decoded to find the file, whose name has a real space.
    view->Open("file://" + Files::DataPath("my%20board.html"));
    PlayFrames(2);
    EXPECT_EQ(view->label->PlainText(), "Top ten");

    // Each path breaks one of the two rules: the first lies in the data folder but is not named as
    // a page, the second is a page but lies in the asset folder.
    for (const std::string& path : {Files::DataPath("secret"), options.assetFolder + "/server/page_frame.html"}) {
        view->Load("file://" + path);
        PlayFrames(2);
        EXPECT_TRUE(last.ends_with("failed")) << path;
    }
}

}  // namespace
