// The survey's answers on the device, and their upload.
#pragma once

namespace Wildmarch::Common {

class LocalDataDemography {
public:
    static bool DemographyStatus();     // answered
    static bool DemographyStatusAPI();  // and sent
    static void SaveDemographyToAPI();
};

}  // namespace Wildmarch::Common
