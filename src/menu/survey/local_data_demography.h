// The survey's answers on the device, and their upload.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/routine.h"

struct DemographyData;

namespace Wildmarch::Common {

class LocalDataDemography {
public:
    static constexpr const char* kSaveKey = "Save_Demogrpahy";

    static bool DemographyStatus();     // answered
    static bool DemographyStatusAPI();  // and sent
    // The stored answers as a JSON array, or nothing without a record.
    static std::optional<std::string> DemographyData();
    // Sends the stored answers in the background.
    static void SaveDemographyToAPI();

private:
    static Routine Upload();
};

}  // namespace Wildmarch::Common
