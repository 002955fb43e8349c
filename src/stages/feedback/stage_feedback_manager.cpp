/*
 * Keeps one feedback row per stage in memory and in a JSON file. At the start the file is loaded
 * and topped up with empty rows; each vote then replaces its row, writes the file and has the
 * table sent.
 */
#include "stages/feedback/stage_feedback_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "engine/storage/files.h"
#include "engine/storage/records.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(StageFeedbackManager)

namespace {

std::string FilePath() { return Files::DataPath("playerFeedback.json"); }

}  // namespace

void StageFeedbackManager::InitializeFeedback() {
    if (Files::Exists(FilePath())) LoadFeedback();
    // Compares only the number of rows, so a full list is not written again.
    if (std::ssize(playerFeedbackData.stageFeedbacks) >= MapModeManager::instance->StageCount()) return;
    GenerateDefaultFeedback();
    SaveFeedback();
}

void StageFeedbackManager::GenerateDefaultFeedback() {
    auto& rows = playerFeedbackData.stageFeedbacks;
    // Goes on from the number of rows: with 12 rows and 15 stages it adds 13, 14 and 15. This
    // relies on the rows being numbered without gaps.
    for (int stage = static_cast<int>(rows.size()) + 1; stage <= MapModeManager::instance->StageCount(); ++stage) {
        rows.push_back({.stageNumber = stage});
    }
}

void StageFeedbackManager::LoadFeedback() {
    const auto loaded = Records::LoadJson<PlayerFeedbackData>(FilePath());
    // The rows in memory stay as they were.
    if (!loaded) return DebugLogger::Warning("No feedback file found.");
    playerFeedbackData = *loaded;
    DebugLogger::Log("Feedback loaded from " + FilePath());
}

void StageFeedbackManager::SaveFeedback() {
    if (!Files::TryWrite(FilePath(), Records::ToJson(playerFeedbackData).ToPrettyText())) return;
    DebugLogger::Log("Feedback saved to " + FilePath());
}

void StageFeedbackManager::UpdateFeedback(int stageNumber, int isLiked, int isDisliked, int isWon) {
    auto& rows = playerFeedbackData.stageFeedbacks;
    const auto row = std::ranges::find(rows, stageNumber, &StageFeedback::stageNumber);
    if (row == rows.end())
        return DebugLogger::Warning(fmt::format("Stage {} not found in feedback list.", stageNumber));
    *row = {stageNumber, isLiked, isDisliked, isWon};
    SaveFeedback();
    DebugLogger::Log(fmt::format("Stage {} feedback updated and saved.", stageNumber));
    // Comes after the row is replaced, so the new vote is included. A failed file write does not
    // hold it back.
    PlayerInfo::instance->SendFeedback();
}
