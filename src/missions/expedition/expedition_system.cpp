#include "missions/expedition/expedition_system.h"

#include "engine/base/log.h"

REGISTER(ExpeditionSystem)

Routine ExpeditionSystem::GetTimeFromAPI(bool) {
    NotBuiltYet("ExpeditionSystem::GetTimeFromAPI");
    co_return;
}

std::string ExpeditionSystem::GetSavedTimeBegin() const {
    NotBuiltYet("ExpeditionSystem::GetSavedTimeBegin");
    return {};
}

void ExpeditionSystem::SetSavedTimeBegin(const std::string&) { NotBuiltYet("ExpeditionSystem::SetSavedTimeBegin"); }

std::string ExpeditionSystem::GetSavedRunTime() const {
    NotBuiltYet("ExpeditionSystem::GetSavedRunTime");
    return {};
}

void ExpeditionSystem::SetSavedRunTime(const std::string&) { NotBuiltYet("ExpeditionSystem::SetSavedRunTime"); }

std::string ExpeditionSystem::GetSavedCooldownTime() const {
    NotBuiltYet("ExpeditionSystem::GetSavedCooldownTime");
    return {};
}

void ExpeditionSystem::SetSavedCooldownTime(const std::string&) {
    NotBuiltYet("ExpeditionSystem::SetSavedCooldownTime");
}

std::string ExpeditionSystem::GetSavedQuickClaimTime() const {
    NotBuiltYet("ExpeditionSystem::GetSavedQuickClaimTime");
    return {};
}

void ExpeditionSystem::SetSavedQuickClaimTime(const std::string&) {
    NotBuiltYet("ExpeditionSystem::SetSavedQuickClaimTime");
}

std::string ExpeditionSystem::GetCurrentQuickClaim() const {
    NotBuiltYet("ExpeditionSystem::GetCurrentQuickClaim");
    return {};
}

void ExpeditionSystem::SetCurrentQuickClaim(const std::string&) {
    NotBuiltYet("ExpeditionSystem::SetCurrentQuickClaim");
}
