// The ready-made accounts of GameTest and the driver, written to the device and the server before the game starts.
//
// A feature adds what it needs of them in a file of its own in this folder:
//
//     const AccountStep seenTheNews([](AccountSetup& account) { Prefs::SetInt("NewsSeen", 1); });
#pragma once

#include <functional>
#include <string>

#include "core/record/inventory_equipment.h"
#include "core/record/player_data.h"
#include "engine/net/http.h"

enum class Account {
    New,      // a fresh installation: nothing is written, and no step runs
    Free,     // tutorial index 10, with full energy and what the tutorial gave it
    Veteran,  // the tutorial finished, every stage open, strong gear and plenty of everything
};

struct AccountSetup {
    Account kind{};
    // These are stored after the last step. The record's ids are already filled in.
    PlayerData record;
    InventoryEquipment inventory;
    int lastStage = 1, lastExtremeStage = 1;  // open and seen; those before are cleared

    std::function<void()> playFrame;

    bool IsVeteran() const { return kind == Account::Veteran; }
    // Posts to the game's API, with "gid", "pid", "uid" and "sig" added. Throws when the server refuses it.
    WebReply PostSigned(const std::string& path, Form form, const std::string& signedValues = "") const;
    WebReply Post(WebRequest request) const;
};

// Runs with the engine and the server up and no scene loaded. It may write preferences and files, post to the server
// and change the setup.
struct AccountStep {
    explicit AccountStep(std::function<void(AccountSetup&)> step);
};

// Without a server, only the device's side is written. `adjust` runs after every step.
void PrepareAccount(Account kind, std::function<void()> playFrame,
                    const std::function<void(AccountSetup&)>& adjust = {});
