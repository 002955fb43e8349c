#include "engine/platform/web_view.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/assets.h"
#include "engine/net/http.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

REGISTER(WebView)

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";
constexpr float kTimeout = 10;  // seconds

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
    const std::string link = label->LinkAt(screenPosition);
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
    Show(WebPage::FromHtml(reply.Ok() ? reply.text
                                      : "<h2>This page could not be loaded</h2><p>Please try again later.</p>"));
    happened(WebViewEvent::PageLoad, address, reply.error);
}

void WebView::Show(WebPage shown) {
    page = std::move(shown);
    label->SetText(page.text);
    scroll->SetVerticalPosition(1);
}
