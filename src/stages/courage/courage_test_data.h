// Keeps the courage test's progress: the difficulties, kills and boxes on the server, the milestones on the device.
#pragma once

#include "engine/scene/object.h"
#include "stages/courage/courage_status.h"

class Json;
class MapModeManager;

namespace CouragePrefs {

inline constexpr const char* kThreshold = "CourageThresholdData";
// The records as last saved on this device, and the player id while the server has not confirmed them.
inline constexpr const char* kDeviceCopy = "courage_device_copy";
inline constexpr const char* kUnsent = "courage_unsent";

}  // namespace CouragePrefs

class CourageTestData : public Component {
public:
    static constexpr int kDifficulties = 3;

    Ref<MapModeManager> mapModeManager;
    // One value a stage, or three joined by "-" a stage; the stages joined by ",".
    std::string CT_DifficultStatus, CT_KillStatus, CT_RewardStatus, CT_ThresholdStatus;
    std::vector<Shared<CourageStatus>> courageStatus;  // empty until the first load ends

    void GetCourageTestStatus(const std::string& uid, const std::string& playerId);
    void ParsingToCourageDataString();
    void SetCourageTestStatus();
    void GetCourageThresholdLocal();
    std::string GenerateDiff() const;
    std::string GenerateKillStatus() const;
    std::string GenerateRewardLocal() const;
    std::string GenerateThresholdLocal() const;
    static void SaveCourageThresholdLocal(const std::string& threhold);
    // The records of one stage's difficulties, from its kill, box and threshold fields split on "-".
    static std::vector<Shared<CourageDataOnStages>> ParseCourageData(const std::vector<std::string>& kills,
                                                                     const std::vector<std::string>& boxes,
                                                                     const std::vector<std::string>& thresholds);

    // Whether the list came from the server; until then nothing is sent, lest zeros replace the server's copy.
    bool HasLoaded() const { return hasLoaded; }
    // Reads a load's reply; false when it is refused or malformed.
    bool GetCourageTestStatusResult(const Json& reply);

    DESCRIBE(CourageTestData, Component, FIELDS(mapModeManager),
             STATE(CT_DifficultStatus, CT_KillStatus, CT_RewardStatus, CT_ThresholdStatus, courageStatus, hasLoaded),
             ACTIONS(ParsingToCourageDataString))

private:
    bool hasLoaded = false;
    int latestSave = 0;         // the ticket of the save started last
    std::string loadingPlayer;  // whose records the latest load asked for
    int loadsUnderway = 0;
    bool builtFromZeros = false;  // the list stands for nothing yet: a later fallback may replace it

    void OnFrame() override;
    int StageCount() const;
    Routine LoadCourage(std::string uid, std::string playerId);
    Routine SaveCourage(int ticket);
    void FallBackOnZeros(const std::string& playerId);
    void BuildList();
    std::vector<Shared<CourageStatus>> ParseList(const std::string& diffs, const std::string& kills,
                                                 const std::string& boxes) const;
    bool CatchUpWithUnsent();
};
