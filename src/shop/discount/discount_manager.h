// The discount campaigns of the store offers, read once from the back office's discount file.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

class DiscountManager : public Singleton<DiscountManager> {
public:
    // One percentage per offer of a family, in the order shown, and the campaign's end in Unix seconds (0 for none).
    std::vector<float> diamondBonuses, chapterPackBonuses, monthlySubBonuses, growthFundBonuses, piggyBankBonuses,
        bundleBonuses;
    double diamondBonusEndTime = 0, chapterPackBonusEndTime = 0, monthlySubBonusEndTime = 0, growthFundBonusEndTime = 0,
           piggyBankBonusEndTime = 0, bundleBonusEndTime = 0;

    // Whether a family's campaign runs now.
    static bool IsLive(const std::vector<float>& bonuses, double endTime);
    // The price before a discount of `percent`, from the store's price after it: "$4.99" at 20 gives "$6.24".
    static std::string GetLocalizedActualPrice(const std::string& localizedPrice, int percent);
    // "20%", as the device writes numbers.
    static std::string PercentText(float percent);
    static std::vector<float> ConvertStringToFloatList(const std::string& text);
    void ConvertJsonData(const std::string& text);
    void ResetData();

    DESCRIBE(DiscountManager, Component,
             STATE(diamondBonuses, chapterPackBonuses, monthlySubBonuses, growthFundBonuses, piggyBankBonuses,
                   bundleBonuses, diamondBonusEndTime, chapterPackBonusEndTime, monthlySubBonusEndTime,
                   growthFundBonusEndTime, piggyBankBonusEndTime, bundleBonusEndTime))

private:
    void OnCreate() override;
    Routine GetDiscountBonusData();
};
