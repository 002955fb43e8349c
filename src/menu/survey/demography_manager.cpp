/*
 * Runs the survey pop-up: a gender is picked with buttons, a year is read from three scroll
 * wheels, and both are saved on the device. The wheels are polled each frame, and the confirm
 * button opens up only while both answers are valid. Confirming stores the record through
 * LocalData and closes the scene.
 */
#include "menu/survey/demography_manager.h"

#include <fmt/core.h>

#include "core/debug_logger.h"
#include "engine/platform/application.h"
#include "engine/render/text.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_snap.h"
#include "menu/survey/local_data.h"
#include "menu/survey/local_data_demography.h"
#include "menu/web/web_address.h"

REGISTER(DemographyManager)

using Wildmarch::Common::LocalData;
using Wildmarch::Common::LocalDataDemography;

namespace {

constexpr char kScene[] = "Demography";
constexpr char kYearHint[] = "Scroll the wheels to your year";

}  // namespace

void DemographyManager::OnStart() {
    // Saving appends to this record, so it has to start empty.
    demographyData = {};
    bntClosePanel->clicked.Add(this, [] { Scenes::Close(kScene); });
    bntSelectMale->clicked.Add(this, [this] { SelectGender("1"); });
    bntSelectFemale->clicked.Add(this, [this] { SelectGender("2"); });
    bntSelectUndefined->clicked.Add(this, [this] { SelectGender("3"); });
    // The lambda reads gender and isYear at the moment of the click, not as they are now.
    btnComfirm->clicked.Add(this, [this] { SaveDataDemography(gender, isYear, true); });
    btnToS->clicked.Add(this, [this] { Application::OpenUrl(PageAddress(termsPage)); });
    bntPrivPol->clicked.Add(this, [this] { Application::OpenUrl(PageAddress(privacyPage)); });

    const std::optional<DemographyData> stored =
        LocalData::LoadDataToLocal<DemographyData>(LocalDataDemography::kSaveKey);
    if (!stored) return DebugLogger::Warning("Failed to load DemographyData.");
    for (const DemographyData::SendData& answer : stored->sendData) {
        DebugLogger::Warning(fmt::format("Category: {}, Question: {}, Answer: {}", answer.cat, answer.qst, answer.asw));
    }
    // Only the flag is taken over; the stored answers are not copied into demographyData.
    submited = stored->submited;
}

void DemographyManager::SelectGender(const std::string& s) {
    // Any other code is ignored, and the earlier choice and its frame stay.
    if (s != "1" && s != "2" && s != "3") return;
    gender = s;
    imgMale->SetSprite(s == "1" ? frameGreen : frameOrange);
    imgFemale->SetSprite(s == "2" ? frameGreen : frameOrange);
    imgUndefined->SetSprite(s == "3" ? frameGreen : frameOrange);
}

void DemographyManager::OnFrame() {
    year1 = GetYearData(scollYear1);
    year2 = GetYearData(scollYear2);
    year3 = GetYearData(scollYear3);
    // The texts are joined, not added: wheels reading 19, 9 and 8 give 1998. A wheel with nothing
    // centred adds no text, so 19 and 9 alone give 199, which the range check refuses.
    isYear = year1 + year2 + year3;
    const bool yearAllowed = AllowYearSelected(isYear);
    if (yearText) yearText->SetText(yearAllowed ? isYear : Localization::Text(kYearHint));
    const bool allowed = !gender.empty() && yearAllowed;
    btnComfirm->SetInteractable(allowed);
    btnComfirm->object->Get<Image>()->SetSprite(allowed ? btnGreen : btnGrey);
}

// Both limits are included: 1975 and 2016 pass, 1974 and 2017 do not.
bool DemographyManager::AllowYearSelected(const std::string& year) {
    const std::optional<int> number = TryParseInt(year);
    return number && *number >= kFirstYear && *number <= kLastYear;
}

std::string DemographyManager::GetYearData(const Ref<ScrollSnap>& ss) {
    const Ref<Object> centred = ss->GetCenteredObject();
    if (!centred) return "";
    const Ref<Text> label = centred->GetInChildren<Text>();
    return label ? label->text : "";
}

void DemographyManager::SaveDataDemography(const std::string& genderAnswer, const std::string& year, bool status) {
    // Gender goes in before year, and the upload relies on this order, because it numbers the
    // answers by position. submitedAPI stays false here, which marks the record as not yet sent.
    demographyData.sendData.push_back({.cat = "GNQ", .qst = 1, .asw = genderAnswer});
    demographyData.sendData.push_back({.cat = "GNQ", .qst = 2, .asw = year});
    demographyData.submited = status;
    LocalData::SaveDataToLocal(LocalDataDemography::kSaveKey, demographyData);
    Scenes::Close(kScene);
}

void DemographyManager::SubmitData() { SaveDataDemography(gender, isYear, true); }
