// Stores the player's likes and dislikes of stages.
#pragma once

#include "engine/scene/object.h"

struct StageFeedback {
    int stageNumber = 0;  // from 1
    int isLiked = 0;
    int isDisliked = 0;
    int isWon = 0;

    DESCRIBE_RECORD(StageFeedback, FIELDS(stageNumber, isLiked, isDisliked, isWon))
};

struct PlayerFeedbackData {
    std::vector<StageFeedback> stageFeedbacks;

    DESCRIBE_RECORD(PlayerFeedbackData, FIELDS(stageFeedbacks))
};

class StageFeedbackManager : public Component {
public:
    PlayerFeedbackData playerFeedbackData;

    DESCRIBE(StageFeedbackManager, Component)
};
