// The expedition's clock and idle earnings.
#pragma once

#include <string>

#include "engine/scene/object.h"

class ExpeditionSystem : public Component {
public:
    static inline Ref<ExpeditionSystem> instance;

    Routine GetTimeFromAPI(bool isStart);

    // The mirror in the shared mission record.
    std::string GetSavedTimeBegin() const;
    std::string GetSavedRunTime() const;
    std::string GetSavedCooldownTime() const;
    std::string GetSavedQuickClaimTime() const;
    std::string GetCurrentQuickClaim() const;
    void SetSavedTimeBegin(const std::string& text);
    void SetSavedRunTime(const std::string& text);
    void SetSavedCooldownTime(const std::string& text);
    void SetSavedQuickClaimTime(const std::string& text);
    void SetCurrentQuickClaim(const std::string& text);

    DESCRIBE(ExpeditionSystem, Component)
};
