// The saved part of the player's record. The members' order is that of the save file, and their initial values are
// those of a new account.
#pragma once

#include <string>

#include "engine/data/describe.h"

struct PlayerData {
    static constexpr const char* kEightZeros = "0,0,0,0,0,0,0,0";

    std::string uid;        // the device id
    std::string player_id;  // empty until the first login
    std::string nickname = "PAVO";
    std::string avatar = "a1,a1,a2";       // the one in use, then all that are owned
    std::string frame = "f1,f1,f2,f3,f4";  // likewise
    std::string acc_lvl = "1,0";           // the account level, and the experience within it
    int tutorial = 0;
    int playerCoins = 0;
    int playerGems = 0;
    int silverKey = 0;
    int goldKey = 0;
    int revivalToken = 0;
    int skillGem = 0;
    std::string gachaPity = kEightZeros;  // pulls and pity of the coin, elite, special and themed chests
    int playerEnergy = 100;
    float playerBonusATK = 0;
    float playerBuffATK = 0;
    float playerBonusDEF = 0;
    float playerBonusHP = 0;
    float playerDebuffHP = 0;
    float essence = 0;
    float playerModifierWeapon = 1;
    std::string costumes = "PV00,VS00,DN00,OL00,BW00,VG00";
    std::string playerLevel = "1,1,0,0,0,0";  // of each character; 0 is not owned
    int playerCharacter = 0;
    std::string playerCharacterLists = "PAVO,VESK,DUNA,ORRELL,BRAMWICK,VORGAN";
    std::string playerEquipment;
    std::string playerEquipmentLists;
    int weaponScroll = 0;
    int armorScroll = 0;
    int accScroll = 0;
    std::string gemBonus = kEightZeros;  // for each gem pack, 1 once its first-purchase bonus was granted

    bool operator==(const PlayerData&) const = default;

    DESCRIBE_RECORD(PlayerData,
                    FIELDS(uid, player_id, nickname, avatar, frame, acc_lvl, tutorial, playerCoins, playerGems,
                           silverKey, goldKey, revivalToken, skillGem, gachaPity, playerEnergy, playerBonusATK,
                           playerBuffATK, playerBonusDEF, playerBonusHP, playerDebuffHP, essence, playerModifierWeapon,
                           costumes, playerLevel, playerCharacter, playerCharacterLists, playerEquipment,
                           playerEquipmentLists, weaponScroll, armorScroll, accScroll, gemBonus))
};
