// Shows a web page's text and links in its rectangle. It serves as the in-game browser and as an embedded view:
// `use: platform/web_view` in a scene, or WebView::Create.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/web_page.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Label;
class ScrollView;
class PendingReply;

// The data is the address, where there is one.
ENUM(WebViewEvent, Open, Close, PageStarted, PageLoad, Scheme, GoBack)

class WebView : public Component {
public:
    Ref<Label> label;
    Ref<ScrollView> scroll;
    Ref<Object> frame;  // all that is seen; inactive while the view is hidden
    // A tapped link that begins with one of these is reported as Scheme and not followed.
    std::vector<std::string> customSchemes;
    // What the screen around the view calls the page it opened, if anything: a page headed just so is shown without
    // that heading, which would say it twice.
    std::string pageName;
    // A page that fails to load is a PageLoad with an error, and the view then says so.
    Event<WebViewEvent, std::string /*data*/, std::string /*error*/> happened;

    // A view that fills its parent, which lies under a canvas.
    static Ref<WebView> Create(Ref<Object> parent);

    // Shows the view and loads the address.
    void Open(std::string address);
    // Hides the view and forgets its pages.
    void Close();
    // An http(s) address, or a file:// one inside the data folder. Leaves the view shown or hidden as it is.
    void Load(std::string address);
    void GoBack();
    void FollowLink(int index);
    void FollowLinkAt(Vec2 screenPosition);

    void SetVisible(bool visible);
    // Both in screen pixels; `topLeft` is measured from the screen's top left corner.
    void SetMargins(int left, int top, int right, int bottom);
    void SetPlace(Vec2 topLeft, Vec2 size);

    // The one shown or being loaded.
    std::string Address() const { return history.empty() ? "" : history.back(); }
    const WebPage& Page() const { return page; }

    DESCRIBE(WebView, Component, FIELDS(label, scroll, frame, customSchemes, pageName),
             ACTIONS(Open, Close, GoBack, FollowLinkAt))

private:
    void LoadNewest();
    Routine Fetch(std::string address);
    void Show(WebPage shown);
    void ShowTable(const std::vector<WebTableRow>& rows);
    void ShowPicture(Ref<Object> card, const PendingReply& picture);

    std::vector<std::string> history;
    WebPage page;
    std::vector<Ref<Object>> made;      // for the page shown: the rows of its tables, and its texts after the first
    std::vector<Ref<Object>> sections;  // its cards, in order
    RoutineHandle loading;
};
