// Both ready-made accounts have answered the survey, and the answers were sent.
#include "menu/survey/demography_data.h"
#include "menu/survey/local_data.h"
#include "menu/survey/local_data_demography.h"
#include "support/accounts/accounts.h"

namespace {

const AccountStep answeredTheSurvey([](AccountSetup&) {
    DemographyData answered{.sendData = {{.cat = "GNQ", .qst = 1, .asw = "3"}, {.cat = "GNQ", .qst = 2, .asw = "1990"}},
                            .submited = true,
                            .submitedAPI = true};
    Wildmarch::Common::LocalData::SaveDataToLocal(Wildmarch::Common::LocalDataDemography::kSaveKey, answered);
});

}  // namespace
