// Web addresses, and what can be shown of a page without a browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Begins with http:// or https://.
bool IsWebAddress(std::string_view address);
// Where a link on the page at `base` leads.
std::string ResolveAddress(std::string_view base, std::string_view link);

// A row of a table, in plain text.
struct WebTableRow {
    std::vector<std::string> cells;
    bool heading = false;  // of header cells
    bool marked = false;   // of the class "own": the reader's own row
};

// A stretch of a page: rich text, or the rows of a table.
struct WebBlock {
    std::string text;
    std::vector<WebTableRow> rows;
    bool section = false;  // text that begins at a heading (below the page's title) and runs to the next one
    std::string picture;   // of a section: the address of its first picture, as the page wrote it

    bool IsTable() const { return !rows.empty(); }
};

struct WebPage {
    std::string title;
    // Rich text for a label: headings, paragraphs, lists and table rows. A link's id is its index in `links`.
    std::string text;
    std::vector<std::string> links;  // as the page wrote them
    // The same page cut at its tables and at its headings, in order; blank stretches are left out.
    std::vector<WebBlock> blocks;

    // Takes any bytes. Scripts and styles are left out, and pictures but for the first of each section.
    static WebPage FromHtml(std::string_view html);

    // Leaves out the page's first top heading (h1) where it says just `name`, in any case: for a screen whose own
    // header already names the page.
    void LeaveOutHeading(std::string_view name);
};
