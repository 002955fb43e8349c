// What the game tells and never asks back: analytics, stage votes and the survey.
#include "server/routes/routes.h"

namespace server {
namespace {

Reply SaveAnalytics(const Call& call) {
    call.RequireGame();
    call.store.Count("analytics/" + call.form.Word("nme"));
    return Accepted();
}

Reply SaveVotes(const Call& call) {
    call.RequireGame();
    call.store.Save(call.NamedPlayer(), "votes",
                    call.form.Records("jsn", "stageFeedbacks", {}, {"upp", "dwn", "stg", "res"}));
    return Accepted();
}

Reply SaveSurvey(const Call& call) {
    call.RequireGame();
    call.store.Save(call.NamedPlayer(), "survey", call.form.Records("asw", "", {"cat", "asw"}, {"qst"}));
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
