// The records of the older server client. The game's own record is PlayerInfo.
#pragma once

#include <string>

#include "engine/scene/component.h"

// Kept as JSON in the preferences.
class UserData : public Component {
public:
    // OnCreate fills deviceID when it is empty; playerID has no such default.
    std::string playerID, deviceID;
    int gameID = 0;
    std::string nickname, avatar, frame, accountLevel;
    int tutorial = 0;
    std::string block, status;
    int coin = 0, gem = 0, silverKey = 0, goldKey = 0, energy = 0;
    std::string gachaPity;
    int revivalToken = 0, skillGem = 0, weaponScroll = 0, armorScroll = 0, accessoriesScroll = 0;
    // These start at zero, the weapon modifier too, whereas PlayerData starts its own
    // playerModifierWeapon at 1. Don't copy a blank UserData over a new account's record.
    float bonusAttack = 0, buffAttack = 0, bonusDefend = 0, bonusHP = 0, debuffHP = 0, essence = 0, weaponModifier = 0;
    std::string playerLevel, stageLevel;
    int characters = 0;
    std::string characterList, equipments, equipmentList, costumes, gemBonus;

    // Overwrites the stored record whole, with the fields as they stand.
    void Save();
    // Reads the preference without asking whether it exists; Init makes that check first.
    void Load();
    // Loads the stored record, if there is one.
    void Init();

    // Save and Load both work from this list, so a new member must be added here too or it is
    // neither stored nor restored.
    DESCRIBE(UserData, Component,
             FIELDS(playerID, deviceID, gameID, nickname, avatar, frame, accountLevel, tutorial, block, status, coin,
                    gem, silverKey, goldKey, energy, gachaPity, revivalToken, skillGem, weaponScroll, armorScroll,
                    accessoriesScroll, bonusAttack, buffAttack, bonusDefend, bonusHP, debuffHP, essence, weaponModifier,
                    playerLevel, stageLevel, characters, characterList, equipments, equipmentList, costumes, gemBonus))

private:
    void OnCreate() override;
};

// For a caller that wants to read the login's reply.
struct LoginResponseData {
    // Every value is text, counts included, so a caller must parse the numbers itself.
    std::string pid, uid, nck, blk, sts, ava, frm, alv, trl, cin, gem, slk, glk, sgm, rvt, ple, gpy, bnt, but, bdf, bhp,
        dhp, ece, mdw, stage_lvl, plv, chr, chl, eqp, equipments_lists, cst, wsc, asc, csc, gbn;

    DESCRIBE_RECORD(LoginResponseData, FIELDS(pid, uid, nck, blk, sts, ava, frm, alv, trl, cin, gem, slk, glk, sgm, rvt,
                                              ple, gpy, bnt, but, bdf, bhp, dhp, ece, mdw, stage_lvl, plv, chr, chl,
                                              eqp, equipments_lists, cst, wsc, asc, csc, gbn))
};

// Has no field description, unlike LoginResponseData, so it can't be read or written through
// Records as it stands.
struct EquipmentData {
    int weaponScroll = 0, armorScroll = 0, accScroll = 0;
};

struct DailyLoginData {
    int loginCount = 0;
};
