#include "menu/survey/local_data_demography.h"

#include "engine/base/log.h"

namespace Wildmarch::Common {

bool LocalDataDemography::DemographyStatus() {
    NotBuiltYet("LocalDataDemography::DemographyStatus");
    return true;
}

bool LocalDataDemography::DemographyStatusAPI() {
    NotBuiltYet("LocalDataDemography::DemographyStatusAPI");
    return true;
}

void LocalDataDemography::SaveDemographyToAPI() { NotBuiltYet("LocalDataDemography::SaveDemographyToAPI"); }

}  // namespace Wildmarch::Common
