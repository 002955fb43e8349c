// What the game tells and never asks back: analytics, stage votes and the survey. Votes and answers are the player's
// own, so they come signed from the player's device.
#include "server/routes/routes.h"

namespace server {
namespace {

// What the game sends: a stage cleared in normal play, "c_ns_" and its number, or in extreme play, "c_es_". Anyone
// may post, so a name of any other shape would be one more counter for good.
bool IsAnalyticsName(std::string_view name) {
    for (const std::string_view mode : {"c_ns_", "c_es_"}) {
        if (!name.starts_with(mode)) continue;
        const std::string_view stage = name.substr(mode.size());
        const std::optional<int> number = ParseInt(stage);
        return number && *number >= 1 && *number <= maxStages && std::to_string(*number) == stage;
    }
    return false;
}

Reply SaveAnalytics(const Call& call) {
    call.RequireGame();
    const std::string& name = call.form.Text("nme");
    if (!IsAnalyticsName(name)) RefuseField("nme");
    call.store.Count("analytics/" + name);
    return Accepted();
}

Reply SaveVotes(const Call& call) {
    call.store.Save(call.SignedPlayer(), "votes",
                    call.form.Records("jsn", "stageFeedbacks", {}, {"upp", "dwn", "stg", "res"}));
    return Accepted();
}

Reply SaveSurvey(const Call& call) {
    call.store.Save(call.SignedPlayer(), "survey", call.form.Records("asw", "", {"cat", "asw"}, {"qst"}));
    return Accepted();
}

}  // namespace

Routes ReportRoutes() {
    return {
        {Method::Post, "/api/analytics/save", SaveAnalytics},
        {Method::Post, "/admin/vote/save", SaveVotes},
        {Method::Post, "/admin/demographic/answer_save", SaveSurvey},
    };
}

}  // namespace server
