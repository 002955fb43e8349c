// The survey pop-up: gender and year of birth, asked once the tutorial is far enough along.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "menu/survey/demography_data.h"

class Button;
class Image;
class Label;
class ScrollSnap;

class DemographyManager : public Component {
public:
    static constexpr int kFirstYear = 1975, kLastYear = 2016;

    Ref<Button> bntClosePanel, btnComfirm, bntSelectMale, bntSelectFemale, bntSelectUndefined, btnToS, bntPrivPol;
    Ref<Image> imgMale, imgFemale, imgUndefined;
    Sprite frameGreen, frameOrange;  // chosen, and not
    Sprite btnGrey, btnGreen;        // the confirm button, off and on
    Ref<ScrollSnap> scollYear1, scollYear2, scollYear3;
    std::string termsPage, privacyPage;  // pages of the web address
    Ref<Label> yearText;                 // the year the wheels show, or how to pick one
    std::string year1, year2, year3, isYear;
    std::string gender;  // "" until chosen
    bool submited = false;
    DemographyData demographyData;

    void SelectGender(const std::string& s);
    void SaveDataDemography(const std::string& genderAnswer, const std::string& year, bool status);
    void SubmitData();
    static bool AllowYearSelected(const std::string& isYear);
    static std::string GetYearData(const Ref<ScrollSnap>& ss);

    DESCRIBE(DemographyManager, Component,
             FIELDS(bntClosePanel, btnComfirm, bntSelectMale, bntSelectFemale, bntSelectUndefined, btnToS, bntPrivPol,
                    imgMale, imgFemale, imgUndefined, frameGreen, frameOrange, btnGrey, btnGreen, scollYear1,
                    scollYear2, scollYear3, termsPage, privacyPage, yearText),
             STATE(year1, year2, year3, isYear, gender, submited, demographyData), ACTIONS(SelectGender, SubmitData))

private:
    void OnStart() override;
    void OnFrame() override;
};
