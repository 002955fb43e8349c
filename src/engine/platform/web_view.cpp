#include "engine/platform/web_view.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/base/clock.h"
#include "engine/data/assets.h"
#include "engine/net/http.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

REGISTER(WebView)

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";
constexpr float kTimeout = 10;  // seconds
// How long a page that came waits for its pictures, all of them together, before it shows with room kept for the rest.
constexpr double kPictureWait = 1;  // seconds

// A page's links are outside input, so they reach only pages, and only in the data folder.
WebReply ReadLocalPage(std::string_view address) {
    if (!address.starts_with(kFileScheme)) return WebReply::Unreachable("Unsupported address");
    const fs::path path = fs::absolute(ReplaceAll(address.substr(kFileScheme.size()), "%20", " ")).lexically_normal();
    const fs::path inside = path.lexically_relative(fs::absolute(Engine::Options().dataFolder).lexically_normal());
    const bool allowed = path.extension() == ".html" && !inside.empty() && *inside.begin() != "..";
    const std::optional<std::string> html = allowed ? Files::Read(path.string()) : std::nullopt;
    return html ? WebReply::WithStatus(200, *html) : WebReply::Unreachable("No such page");
}

}  // namespace

Ref<WebView> WebView::Create(Ref<Object> parent) {
    return Instantiate(Assets::Template("platform/web_view"), parent)->Get<WebView>();
}

void WebView::Open(std::string address) {
    SetVisible(true);
    happened(WebViewEvent::Open, address, "");
    Load(std::move(address));
}

void WebView::Close() {
    loading.Stop();
    history.clear();
    SetVisible(false);
    happened(WebViewEvent::Close, "", "");
}

void WebView::Load(std::string address) {
    history.push_back(std::move(address));
    LoadNewest();
}

void WebView::GoBack() {
    if (history.size() < 2) return;
    history.pop_back();
    happened(WebViewEvent::GoBack, Address(), "");
    LoadNewest();
}

void WebView::FollowLink(int index) {
    const std::string link = page.links.at(index);
    const auto matches = [&](const std::string& scheme) { return !scheme.empty() && link.starts_with(scheme); };
    if (std::ranges::any_of(customSchemes, matches)) return happened(WebViewEvent::Scheme, link, "");
    Load(ResolveAddress(Address(), link));
}

void WebView::SetVisible(bool visible) { frame->SetActive(visible); }

void WebView::SetMargins(int left, int top, int right, int bottom) {
    SetPlace(Vec2(left, top), Screen::Size() - Vec2(left + right, top + bottom));
}

// By anchors, so that the view keeps its share of a window that is resized.
void WebView::SetPlace(Vec2 topLeft, Vec2 size) {
    const Rect parent = object->Parent()->WorldBounds();
    const Vec2 parentSize = parent.Size();
    if (parentSize.x <= 0 || parentSize.y <= 0) return;
    const auto anchorAt = [&](Vec2 point) {
        return Vec2((point.x - parent.min.x) / parentSize.x, (point.y - parent.min.y) / parentSize.y);
    };
    const Vec2 lowerLeft(topLeft.x, Screen::Size().y - topLeft.y - size.y);
    object->SetRect({.anchorMin = anchorAt(lowerLeft), .anchorMax = anchorAt(lowerLeft + size)});
}

void WebView::FollowLinkAt(Vec2 screenPosition) {
    std::string link = label->LinkAt(screenPosition);
    for (const Ref<Object>& each : made) {
        const Ref<Label> text = each ? each->GetInChildren<Label>() : Ref<Label>();
        if (link.empty() && text) link = text->LinkAt(screenPosition);
    }
    if (!link.empty()) FollowLink(std::stoi(link));
}

void WebView::LoadNewest() {
    loading.Stop();
    Show({.text = "Loading..."});
    loading = StartTask(Fetch(Address()));
}

Routine WebView::Fetch(std::string address) {
    happened(WebViewEvent::PageStarted, address, "");
    WebReply reply;
    if (IsWebAddress(address)) {
        reply = co_await Http::Get({.url = address, .timeout = kTimeout});
    } else {
        co_await NextFrame();
        reply = ReadLocalPage(address);
    }
    WebPage shown = WebPage::FromHtml(
        reply.Ok() ? reply.text : "<h2>This page could not be loaded</h2><p>Please try again later.</p>");
    shown.LeaveOutHeading(pageName);
    // All the sections' pictures are asked for at once, and the page waits a moment for them, so that on a good
    // connection its cards come whole. One that comes later lands in the room its card keeps for it.
    std::vector<std::optional<PendingReply>> pictures;
    for (const WebBlock& block : shown.blocks) {
        if (!block.section) continue;
        const std::string picture = ResolveAddress(address, block.picture);
        pictures.push_back(!block.picture.empty() && IsWebAddress(picture)
                               ? std::optional(Http::Get({.url = picture, .timeout = kTimeout}))
                               : std::nullopt);
    }
    const auto allCome = [&pictures] {
        return std::ranges::all_of(pictures, [](const auto& picture) { return !picture || picture->IsDone(); });
    };
    const double giveUp = Time::PreciseNow() + kPictureWait;
    if (!allCome()) co_await Until([&] { return allCome() || Time::PreciseNow() >= giveUp; });
    Show(std::move(shown));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i]) continue;
        ShowPicture(sections.at(i), *pictures[i]);
        if (pictures[i]->IsDone()) pictures[i].reset();
    }
    happened(WebViewEvent::PageLoad, address, reply.error);
    while (!allCome()) {
        co_await NextFrame();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i] && pictures[i]->IsDone()) ShowPicture(sections.at(i), *std::exchange(pictures[i], {}));
        }
    }
}

// A picture still under way keeps its room on the card, with a spinner in it; one that cannot be had gives the room
// back to the text.
void WebView::ShowPicture(Ref<Object> card, const PendingReply& picture) {
    if (!card) return;
    const Ref<Object> frame = card->FindChild("Picture");
    const Sprite sprite = picture.IsDone() && picture.Reply().Ok() ? Sprite::FromBytes(picture.Reply().text) : Sprite();
    frame->Get<Image>()->SetSprite(sprite);
    frame->Get<Image>()->SetEnabled(bool(sprite));
    frame->FindChild("Coming")->SetActive(!picture.IsDone());
    frame->SetActive(sprite || !picture.IsDone());
}

// A page with tables or headings is shown a stretch at a time: its tables' rows on plates, and what stands under each
// heading on a card, between its other texts.
void WebView::Show(WebPage shown) {
    page = std::move(shown);
    for (const Ref<Object>& each : made) {
        if (each) each->Destroy();
    }
    made.clear();
    sections.clear();
    label->object->SetActive(true);
    if (std::ranges::none_of(page.blocks, [](const WebBlock& block) { return block.IsTable() || block.section; })) {
        label->SetText(page.text);
    } else {
        label->SetText("");
        for (const WebBlock& block : page.blocks) {
            if (block.IsTable()) {
                ShowTable(block.rows);
            } else if (block.section) {
                const Ref<Object> card =
                    Instantiate(Assets::Template("platform/web_view_section"), label->object->Parent());
                card->FindChild("Text")->Get<Label>()->SetText(block.text);
                made.push_back(card);
                sections.push_back(card);
            } else if (made.empty() && label->text.empty()) {
                label->SetText(block.text);
            } else {
                const Ref<Object> text = Instantiate(label->object, label->object->Parent());
                text->Get<Label>()->SetText(block.text);
                made.push_back(text);
            }
        }
        label->object->SetActive(!label->text.empty());
    }
    scroll->SetVerticalPosition(1);
}

void WebView::ShowTable(const std::vector<WebTableRow>& rows) {
    constexpr float kFirstShare = 0.2f, kLastShare = 0.3f;  // of a row's width, with three cells or more
    constexpr float kPadding = 28;
    const Ref<Object> list = label->object->Parent();
    for (const WebTableRow& row : rows) {
        const char* kind = row.heading  ? "platform/web_view_heading_row"
                           : row.marked ? "platform/web_view_own_row"
                                        : "platform/web_view_row";
        const Ref<Object> plate = Instantiate(Assets::Template(kind), list);
        made.push_back(plate);
        const Ref<Object> first = plate->FindChild("Cell");
        const std::size_t count = std::max<std::size_t>(row.cells.size(), 1);
        for (std::size_t i = 0; i < count; ++i) {
            const Ref<Object> cell = i == 0 ? first : Instantiate(first, plate);
            const bool last = i + 1 == count && count > 1;
            // Where the cell begins and ends, as shares of the row.
            float from = 0, to = 1;
            if (count == 2) {
                from = i == 0 ? 0 : 0.6f;
                to = i == 0 ? 0.6f : 1;
            } else if (count > 2) {
                const float middle = (1 - kFirstShare - kLastShare) / static_cast<float>(count - 2);
                from = i == 0 ? 0 : kFirstShare + middle * static_cast<float>(i - 1);
                to = last ? 1 : kFirstShare + middle * static_cast<float>(i);
            }
            cell->SetRect({.anchorMin = {from, 0}, .anchorMax = {to, 1}, .size = {-2 * kPadding, 0}});
            const Ref<Label> text = cell->Get<Label>();
            text->SetText(i < row.cells.size() ? row.cells[i] : "");
            text->align = last ? TextAlign::Right : TextAlign::Left;
        }
    }
}
