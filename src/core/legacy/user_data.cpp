/*
 * Keeps this component's described fields as one JSON text under a single preference, written by
 * Save and read back by Load or Init.
 */
#include "core/legacy/user_data.h"

#include "engine/storage/device_id.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"

REGISTER(UserData)

namespace {

constexpr char kPrefKey[] = "UserData";

}  // namespace

void UserData::OnCreate() {
    // Fills only an empty id, so one already set stays.
    if (deviceID.empty()) deviceID = DeviceId();
}

void UserData::Save() {
    Description description;
    Describe(description);
    Prefs::SetString(kPrefKey, Records::FieldsToJson(description).ToText());
}

void UserData::Load() {
    Description description;
    Describe(description);
    Records::FieldsFromJson(description, Json::Parse(Prefs::GetString(kPrefKey)));
}

void UserData::Init() {
    if (Prefs::HasKey(kPrefKey)) Load();
}
