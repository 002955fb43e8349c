// What is there to be read: news, pictures, web pages and leaderboards.
#include <fmt/core.h>

#include "server/routes/routes.h"

namespace server {
namespace {

constexpr std::size_t leaderboardRows = 100;

// Catalog texts write "{www}" for the web root, since the base URL is known only from the call.
std::string WithLinks(const Call& call, const std::string& text) {
    return ReplaceAll(text, "{www}", call.baseUrl + "/www");
}

Reply News(const Call& call) {
    Json items = Json::array();
    for (const NewsItem& item : call.catalog.news) {
        // The date is counted back from today, so an item with daysAgo 2 is dated the day before
        // yesterday at every request.
        items.push_back({{"title", item.title},
                         {"content", WithLinks(call, item.text)},
                         {"link", WithLinks(call, item.link)},
                         {"created", DateTimeText(StartOf(call.Today() - item.daysAgo))},
                         {"menu", item.menu},
                         {"image_url", item.picture}});
    }
    return JsonReply({{"tot", std::to_string(items.size())}, {"nws", items}});
}

// Looks the requested name up in a map of the catalog and builds no path from it. The result
// refers into that map, so nothing is copied here.
const std::string& NamedFile(const Call& call, const std::map<std::string, std::string>& files) {
    const auto found = files.find(call.fileName);
    if (found == files.end()) throw Refusal(Status::NotFound, "no such file");
    return found->second;
}

Reply Picture(const Call& call) {
    // A name that does not end in ".svg" is sent as PNG, so a picture of another format needs a
    // case here.
    return {NamedFile(call, call.catalog.pictures), call.fileName.ends_with(".svg") ? "image/svg+xml" : "image/png"};
}

// The content goes into the frame as HTML, so callers escape names and other plain text first.
Reply Framed(const Call& call, const std::string& content) {
    return {ReplaceAll(call.catalog.pageFrame, "{content}", content), "text/html; charset=utf-8"};
}

Reply Page(const Call& call) { return Framed(call, NamedFile(call, call.catalog.pages)); }

// Equal kills are ordered by player id, which keeps ranks the same from one request to the next.
// Ids compare as text, so "10" comes before "9".
bool RanksAbove(const Score& a, const Score& b) {
    return a.kills != b.kills ? a.kills > b.kills : a.playerId < b.playerId;
}

// Takes the scores by value because it removes and sorts them. Players with 0 kills get no rank.
std::string Ranking(const Call& call, std::vector<Score> scores) {
    std::erase_if(scores, [](const Score& score) { return score.kills == 0; });
    if (scores.empty()) return "<p>No scores yet. Clear the stage and yours will be the first.</p>\n";
    std::sort(scores.begin(), scores.end(), RanksAbove);

    // Only picks the row to highlight; without a "pid" the viewer is empty.
    const std::string viewer = call.form.Has("pid") ? call.form.Text("pid") : "";
    std::string table = "<table>\n<tr><th>Rank</th> <th>Player</th> <th>Kills</th></tr>\n";
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const bool own = scores[i].playerId == viewer;
        // Skips instead of stopping, so that a viewer below the limit is still found: at rank 250
        // their row follows the first 100 and shows 250.
        if (i >= leaderboardRows && !own) continue;
        table += fmt::format("<tr{}><td>{}</td> <td>{}{}</td> <td>{}</td></tr>\n", own ? " class=\"own\"" : "", i + 1,
                             EscapeHtml(scores[i].nickname), own ? " (you)" : "", scores[i].kills);
    }
    return table + "</table>\n";
}

Reply StageLeaderboard(const Call& call) {
    // The lower bound matters, as StageScores reads each list at stage - 1.
    const int stage = call.form.Int("stage", 1);
    return Framed(call,
                  fmt::format("<h1>Stage {} Leaderboard</h1>\n{}", stage, Ranking(call, StageScores(call, stage))));
}

Reply CompetitionLeaderboard(const Call& call) {
    // Null when no competition is running, so it is checked before its name and schedule are read.
    const Event* competition = call.catalog.RunningCompetition(call.now);
    if (!competition)
        return Framed(call, "<h1>Competition</h1>\n<p>No competition is running. Look in again soon.</p>\n");
    return Framed(call,
                  fmt::format("<h1>{}</h1>\n<p>Most kills on stage {}. Ends {}.</p>\n{}", EscapeHtml(competition->name),
                              EscapeHtml(competition->code), DateTimeText(competition->schedule.End(call.now)),
                              Ranking(call, CompetitionScores(call, *competition))));
}

}  // namespace

Routes PageRoutes() {
    return {
        {Method::Get, "/api/get_news", News},
        {Method::Get, "/www/page/image_news/*", Picture},
        {Method::Get, "/www/page/message_sponsor/*", Picture},
        {Method::Get, "/www/page/*", Page},
        {Method::Get, "/www/leaderboard", StageLeaderboard},
        {Method::Get, "/www/leaderboard/competition", CompetitionLeaderboard},
    };
}

}  // namespace server
