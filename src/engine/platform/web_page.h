// Web addresses, and what can be shown of a page without a browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Begins with http:// or https://.
bool IsWebAddress(std::string_view address);
// Where a link on the page at `base` leads.
std::string ResolveAddress(std::string_view base, std::string_view link);

struct WebPage {
    std::string title;
    // Rich text for a label: headings, paragraphs, lists and table rows. A link's id is its index in `links`.
    std::string text;
    std::vector<std::string> links;  // as the page wrote them

    // Takes any bytes. Scripts, styles and pictures are left out.
    static WebPage FromHtml(std::string_view html);
};
