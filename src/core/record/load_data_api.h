// Logs the device in, and settles whether the server's record or the device's is to be played.
#pragma once

#include "core/record/record_wire.h"
#include "engine/scene/object.h"

class LoadDataAPI : public Component {
public:
    static inline Ref<LoadDataAPI> instance;

    // The server's copy as of the last login, such as `login.player_id`. Blank before one, and after a failed one.
    PlayerInfoJsonResponse login = PlayerInfoJsonResponse::Blank();
    // The last check found the device's record unsent over an unchanged server copy, and keeps it without asking.
    bool keepDeviceUnasked = false;

    // Starts the login, which ends with a record applied, unless a newer version is out.
    void ConvertJson();
    // The last login succeeded, so that the server has been told of the record played.
    bool LoggedIn() const { return !login.player_id.empty(); }
    void StartCheckConflict();
    // Takes the server's record.
    void ConvertToPlayerData();

    DESCRIBE(LoadDataAPI, Component)

private:
    void OnCreate() override;
    Routine Login();
    void GoOffline(const std::string& reason);
    void ConvertToJson();
    void ReConnectCheck();
    Routine CheckDataConflict();
    int CountDifferences(const PlayerData& device) const;
    bool ServerHasProgress() const;
};
