// The like and dislike buttons after a run. Their template is stages/feedback_buttons.
#pragma once

#include "engine/scene/object.h"

class FeedbackButton : public Component {
public:
    Ref<Object> likeButton, dislikeButton;

    // Does nothing in the tutorial, or after a run that was no stage of the map.
    void SetStageFeedback(bool isLike);

    DESCRIBE(FeedbackButton, Component, FIELDS(likeButton, dislikeButton), ACTIONS(SetStageFeedback))

private:
    void OnStart() override;
};
