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

    // Stores the vote, and sends the whole table.
    void UpdateFeedback(int stageNumber, int isLiked, int isDisliked, int isWon);
    void LoadFeedback();
    void SaveFeedback();

    DESCRIBE(StageFeedbackManager, Component, STATE(playerFeedbackData))

private:
    void OnStart() override { InitializeFeedback(); }
    void InitializeFeedback();
    // Adds an empty row for each stage that has none.
    void GenerateDefaultFeedback();
};
