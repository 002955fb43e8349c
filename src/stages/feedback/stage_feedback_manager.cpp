#include "stages/feedback/stage_feedback_manager.h"

#include "engine/base/log.h"

REGISTER(StageFeedbackManager)
