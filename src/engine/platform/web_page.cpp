/*
 * Reads HTML in one pass into rich text for a label, and resolves the links of a page. HtmlReader
 * takes the words up to each "<", then the tag behind it; words go into page.text and, inside a
 * table cell, into that cell as well. Gaps and opening tags are held back until the next word, so
 * that empty elements pile up no blank lines. Headings and tables cut the same text into blocks,
 * with blockStart marking where the next one begins.
 */
#include "engine/platform/web_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "engine/render/text_layout.h"
#include "engine/text/strings.h"

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr std::size_t kLongestText = 20000;  // bytes; one label holds the whole page
constexpr std::string_view kWhiteSpace = " \t\r\n";
// How a top heading (h1) is written into the label's rich text.
constexpr std::string_view kHeadingStyle = "<size=160%><color=#ffc53d>", kHeadingEnd = "</color></size>";

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// "<" becomes a look-alike, so that a page cannot write the label's own tags.
std::string DecodeEntities(std::string_view text) {
    // "&amp;" stands last: "&amp;lt;" becomes "&lt;" and stays so, where an earlier turn would
    // have it decoded a second time.
    constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&lt;", "‹"},   {"&gt;", ">"},   {"&quot;", "\""}, {"&#39;", "'"},
        {"&apos;", "'"}, {"&nbsp;", " "}, {"&copy;", "©"},  {"&amp;", "&"}};
    std::string decoded(text);
    for (const auto& [entity, character] : kEntities) decoded = ReplaceAll(decoded, entity, character);
    return decoded;
}

std::string AttributeOf(std::string_view tag, std::string_view name) {
    const std::string search = fmt::format("{}=", name);
    const std::size_t key = ToLower(tag).find(search);
    if (key == kNotFound) return {};
    std::string_view value = tag.substr(key + search.size());
    if (value.starts_with('"') || value.starts_with('\'')) {
        // With no closing quote, find gives npos, and npos - 1 still reaches past the end, so the
        // rest of the tag is the value.
        value = value.substr(1, value.find(value.front(), 1) - 1);
    } else {
        value = value.substr(0, value.find_first_of(kWhiteSpace));
    }
    return DecodeEntities(value);
}

class HtmlReader {
public:
    explicit HtmlReader(std::string_view html) : rest(html), lowered(ToLower(html)) {}

    WebPage Read() {
        while (!rest.empty() && page.text.size() < kLongestText) {
            // The size is tested just between tags, so a stretch is cut as well: of a million
            // bytes without a tag, 20000 are read.
            AddWords(TakeUpTo("<").substr(0, kLongestText));
            if (rest.starts_with("!--")) {
                TakeUpTo("-->");
            } else {
                AddTag(TakeUpTo(">"));
            }
        }
        // A table left open at the end still gives its rows, and its words are passed over before
        // EndText takes what remains.
        if (tables > 0) EndTable(true);
        EndText();
        return std::move(page);
    }

private:
    // Returns what lies before the mark, and passes the mark too.
    std::string_view TakeUpTo(std::string_view mark) {
        // rest is always the page's tail, so the sizes give its place in lowered. For "ab<p>" and
        // the mark "<", start is 0 and length 2: "ab" is returned and "p>" remains. A missing mark
        // gives npos, which even less start is no smaller than what is left, so the whole rest is
        // taken. Marks must be in lower case.
        const std::size_t start = lowered.size() - rest.size();
        const std::size_t length = std::min(lowered.find(mark, start) - start, rest.size());
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(std::min(length + mark.size(), rest.size()));
        return taken;
    }

    std::string_view TakeElement(const std::string& name) {
        const std::string_view content = TakeUpTo("</" + name);
        TakeUpTo(">");
        return content;
    }

    void AddWords(std::string_view words) {
        for (const char character : DecodeEntities(words)) {
            if (kWhiteSpace.find(character) != kNotFound) {
                Separate(" ");
                cellGap = true;
                continue;
            }
            if (inCell) {
                std::string& cell = rows.back().cells.back();
                if (std::exchange(cellGap, false) && !cell.empty()) cell += ' ';
                cell += character;
            }
            // The gap goes first, so that a space before a link is not underlined with it.
            page.text += std::exchange(gap, {});
            page.text += std::exchange(opening, {});
            page.text += character;
        }
    }

    // Of the gaps between two words the strongest counts, and none counts before the first word.
    void Separate(std::string_view newGap) {
        const auto strength = [](std::string_view text) {
            // Line breaks outweigh length: "\n" (1, 1) beats "  ·  " (0, 6), and a paragraph's
            // "\n\n" survives the single space that follows it in the source.
            return std::pair(std::ranges::count(text, '\n'), text.size());
        };
        if (!page.text.empty() && strength(newGap) > strength(gap)) gap = newGap;
    }

    void Style(bool closes, std::string_view open, std::string_view close) {
        if (!closes) {
            opening += open;
            return;
        }
        // Opening tags still waiting are written first, so that an element with no words keeps its
        // pair. The gap goes on waiting and lands after the closing tag.
        page.text += std::exchange(opening, {});
        page.text += close;
    }

    void AddLink(bool closes, std::string_view tag) {
        // Links do not nest: the next "a" tag, opening or closing, ends the one still open.
        if (std::exchange(inLink, false)) Style(true, "", "</u></color></link>");
        const std::string href = AttributeOf(tag, "href");
        if (closes || href.empty()) return;
        // The id is the size before push_back, hence the index of the link added next: the first
        // is "<link=0>".
        Style(false, fmt::format("<link={}><color=#7db8ff><u>", page.links.size()), "");
        page.links.push_back(href);
        inLink = true;
    }

    void AddTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        const std::string name = ToLower(tag.substr(0, tag.find_first_of(" \t\r\n/")));

        if (!closes && IsAnyOf(name, {"script", "style"})) {
            TakeElement(name);
        } else if (!closes && name == "title") {
            page.title = Trim(DecodeEntities(TakeElement(name)));
        } else if (name == "a") {
            AddLink(closes, tag);
        } else if (name == "img") {
            if (inSection && tables == 0 && picture.empty()) picture = AttributeOf(tag, "src");
        } else if (name == "h1") {
            Separate("\n\n");
            Style(closes, kHeadingStyle, kHeadingEnd);
        } else if (IsAnyOf(name, {"h2", "h3", "h4"})) {
            // Nothing of the heading is in page.text yet, so the cut falls right before it. In a
            // table a heading starts no section.
            if (!closes && tables == 0) StartSection();
            Separate(closes ? "\n" : "\n\n");
            Style(closes, "<size=125%><color=#35c98d>", "</color></size>");
        } else if (IsAnyOf(name, {"p", "ul", "ol", "table"})) {
            Separate(closes ? "\n\n" : "\n");
            if (name == "table") closes ? EndTable(false) : StartTable();
        } else if (IsAnyOf(name, {"br", "div", "tr", "li"})) {
            Separate("\n");
            if (name == "li" && !closes) opening += "• ";
            if (name == "tr") AddRow(closes, tag);
        } else if (IsAnyOf(name, {"td", "th"})) {
            Separate("  ·  ");
            AddCell(closes, name == "th");
        }
    }

    // ---- The blocks

    void EndText() {
        const std::string text = Trim(std::string_view(page.text).substr(std::min(blockStart, page.text.size())));
        if (!Trim(TextLayout::WithoutTags(text)).empty()) {
            page.blocks.push_back({.text = text, .section = inSection, .picture = picture});
        }
        picture.clear();
        blockStart = page.text.size();
    }

    void StartSection() {
        EndText();
        inSection = true;
    }

    // A table inside a table adds its rows to the outer one.
    void StartTable() {
        // The depth rises even for an inner table, so that its end does not finish the outer one.
        if (tables++ > 0) return;
        EndText();
        inSection = false;
    }

    void EndTable(bool all) {
        if (tables == 0) return;  // a stray end
        tables = all ? 0 : tables - 1;
        if (tables == 0 && !rows.empty()) page.blocks.push_back({.rows = std::exchange(rows, {})});
        inCell = false;
        // The rows hold the table's words already, so the next text block begins after them.
        blockStart = page.text.size();
    }

    void AddRow(bool closes, std::string_view tag) {
        inCell = false;
        if (closes || tables == 0) return;
        // Spaces at both ends make a whole-word test: "row own" matches, "owner" does not.
        const std::string classes = " " + ToLower(AttributeOf(tag, "class")) + " ";
        rows.push_back({.marked = classes.find(" own ") != kNotFound});
    }

    void AddCell(bool closes, bool heading) {
        inCell = !closes && !rows.empty();
        if (!inCell) return;
        rows.back().cells.emplace_back();
        // One th makes the whole row a heading.
        rows.back().heading = rows.back().heading || heading;
        cellGap = false;
    }

    std::string_view rest;
    const std::string lowered;  // the whole page, for searches that ignore case
    WebPage page;
    std::string gap, opening;  // written before the next word, in this order
    bool inLink = false;
    // Of the blocks: where the text since the last table began, how deep in tables the reader is, and their rows.
    std::size_t blockStart = 0;
    bool inSection = false;
    std::string picture;  // of the section being read
    int tables = 0;
    std::vector<WebTableRow> rows;
    bool inCell = false, cellGap = false;
};

bool HasScheme(std::string_view address) {
    // A colon counts just when it comes before any "/", "?" or "#": "mailto:x" has a scheme,
    // "a/b:c" has none.
    const std::size_t end = address.find_first_of(":/?#");
    return end != kNotFound && end > 0 && address[end] == ':';
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    const std::string start = ToLower(address.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

// From a page at /a/b.html?q=1, "c.html" leads to /a/c.html, "/c.html" to /c.html and "?q=2" to
// /a/b.html?q=2, all on the same origin; "//x/c" keeps the scheme alone.
std::string ResolveAddress(std::string_view base, std::string_view link) {
    const std::size_t schemeEnd = base.find("://");
    if (HasScheme(link) || schemeEnd == kNotFound) return std::string(link);
    if (link.starts_with("//")) return fmt::format("{}:{}", base.substr(0, schemeEnd), link);
    if (link.starts_with('#')) return std::string(base);

    const std::string_view file = base.substr(0, base.find_first_of("?#"));
    if (link.starts_with('?')) return fmt::format("{}{}", file, link);
    const std::string_view origin = file.substr(0, file.find('/', schemeEnd + 3));
    if (link.starts_with('/')) return fmt::format("{}{}", origin, link);
    // Where the base has no path, its last "/" is the one in "://", so the origin is used whole.
    return fmt::format("{}/{}", origin == file ? origin : file.substr(0, file.rfind('/')), link);
}

WebPage WebPage::FromHtml(std::string_view html) { return HtmlReader(html).Read(); }

void WebPage::LeaveOutHeading(std::string_view name) {
    const std::string wanted = ToLower(Trim(name));
    // Takes the first top heading out of a text, when it says the wanted name.
    const auto takeOut = [&](std::string& from) {
        const std::size_t start = from.find(kHeadingStyle);
        const std::size_t end = start == kNotFound ? kNotFound : from.find(kHeadingEnd, start);
        if (end == kNotFound) return false;
        const std::string_view heading = std::string_view(from).substr(start, end - start);
        if (wanted.empty() || ToLower(Trim(TextLayout::WithoutTags(heading))) != wanted) return false;
        from = Trim(from.substr(0, start) + from.substr(end + kHeadingEnd.size()));
        return true;
    };
    if (!takeOut(text)) return;
    // The blocks hold their own copies of the text, so the heading goes there too. The search ends
    // at the first block that loses it, and a text block left blank is removed.
    const auto holder = std::ranges::find_if(blocks, [&](WebBlock& block) { return takeOut(block.text); });
    if (holder != blocks.end() && !holder->IsTable() && Trim(TextLayout::WithoutTags(holder->text)).empty()) {
        blocks.erase(holder);
    }
}
