#pragma once

#include <string_view>
#include <vector>

#include "server/call.h"

namespace server {

struct Route {
    Method method;
    std::string_view path;  // with no slash at the end; a last segment "*" stands for any file name
    Reply (*answer)(const Call&);
};

using Routes = std::vector<Route>;

// One family to a file.
Routes PlayerRoutes();
Routes ScoreRoutes();
Routes MailRoutes();
Routes EventRoutes();
Routes ShopRoutes();
Routes SubscriptionRoutes();
Routes ReportRoutes();
Routes PageRoutes();

// What one family needs of another.

inline constexpr int maxStages = 1000;  // far more than the game has

struct Score {
    std::string playerId;
    std::string nickname;
    int kills = 0;
};

std::string Nickname(const Call& call, const Player& player);
// "STAGE-STATUS" of normal play.
std::string LastStageText(const Call& call, const Player& player);
std::vector<Score> StageScores(const Call& call, int stage);
std::vector<Score> CompetitionScores(const Call& call, const Event& competition);
Reply ClaimDailyGems(const Call& call, const Player& player);

}  // namespace server
