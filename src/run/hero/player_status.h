// The hero's hub: sets it up from the player record, takes every hit and pickup, and leads to its other components.
//
// The hero lives in "_Essential", so the menu's screens edit the same object that then plays the run.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/scene/object.h"
#include "run/hero/player_ability.h"

class BoxCollider;
class PlayerBlinking;
class PlayerCurrency;
class PlayerDetail;
class PlayerInfo;
class PlayerMovement;
class PlayerVisualEffectManager;
class WeaponManager;
enum class PickableType;
struct CharacterInfo;
struct CostumeInfo;
struct EquipmentInfo;
struct EquipmentPlayer;
struct EquipmentStats;

class PlayerStatus : public Component {
public:
    // The components beside it.
    Ref<PlayerMovement> playerMovement;
    Ref<PlayerDetail> playerDetail;
    Ref<PlayerAbility> playerAbility;
    Ref<PlayerCurrency> playerCurrency;
    Ref<WeaponManager> weaponManager;
    Ref<PlayerVisualEffectManager> playerVisualEffectManager;
    Ref<PlayerBlinking> blinking;
    Ref<BoxCollider> charCollider2D;

    // ---- Character, costume and weapon

    std::vector<Shared<CharacterInfo>> characterInfos;
    std::vector<std::string> characterCostumeKey;  // by character: the preference that holds its costume
    Shared<CharacterInfo> currentCharInfo;
    Shared<CostumeInfo> currentCostumeInfo;

    void SetBaseStat();
    // Adds the bonuses of what is equipped on top of those already there.
    void GetEquipmentUsed();
    void GetUsedCharacterCostume();
    // Leaves the base stats as they are: call SetBaseStat as well.
    void ChangeCharacter(Shared<CharacterInfo> data);
    void ChangeCharacterCostume(Shared<CostumeInfo> costume);
    Routine UpdateWeapon();
    Routine UpdateWeaponTrial(Shared<EquipmentInfo> trialWeapon);
    Shared<CharacterInfo> GetCharInfo() const { return currentCharInfo; }
    const std::vector<Shared<CharacterInfo>>& GetAllCharInfo() const { return characterInfos; }
    void SetMoveSpeed(float speed);

    // ---- Health

    bool playerCanTakeDamage = false;
    bool playerIsDeath = false;

    // Ignored during the short immunity that follows each hit.
    void PlayerTakeDamage(float damage, bool isBoss);
    void CheckCurrentPlayerHP();
    void ResetPlayerHpAfterRevive();
    // 0 asks for the current health, 1 for the maximum.
    float GetPlayerHP(int query) const;
    void AddPlayerHP(float percent);

    // ---- Experience

    Ref<Object> levelUpPart, levelUpText;

    // While the run is paused the gain waits, and comes with the next one.
    void AddPlayerExp(float gain);
    float GetPlayerEXP() const;
    float GetPlayerLevel() const;
    void SetLevel(int level);
    void SetCurrEXP(float experience);
    void SetMaxEXP(float experience);
    void EnableLevelUpParticle();
    void DisableLevelUpParticle();

    // ---- Pickups, loot and kills

    void UpdatePlayerStatus(const std::string& itemName, PickableType type, float value);
    void UpdatePlayerStatus(const std::string& itemName, PickableType type, Shared<PickableInfo> info);
    // "Exp" or "Health".
    void ConsumeItem(const std::string& itemName, float value);
    void UpdatePlayerAbility(const std::string& itemName, Shared<PickableInfo> info);
    // These two add to the run's coins.
    void UpdatePlayerCurrency(float value);
    void SetPlayerCoin(int value) { UpdatePlayerCurrency(static_cast<float>(value)); }
    // Only while more than that is held.
    void UsePlayerCurrency(float value);
    float GetPlayerCoin() const;
    void UpdatePlayerKillCount(float value);
    void UpdatePlayerKillCount(float value, int enemyType);

    // ---- Skills

    void PlayerAddSkill(Shared<SkillInfo> skillInfo);
    void PlayerEvoSkill(Shared<SkillInfo> skillInfo, GlobalEnum::Evolver evolver);
    float GetPlayerAbility(float query) const { return playerAbility->GetPlayerSkillList(query); }
    const PlayerAbility::Slots& GetSkillList() const { return playerAbility->skillLists; }
    Ref<PlayerAbility> GetPlayerAbilityObj() const { return playerAbility; }
    float GetPlayerATK() const;
    bool GetCrit() const;
    float GetPlayerSousVide() const;  // the value of BakingSoda
    float GetPlayerStaminaBar() const;
    float GetPlayerRapidFire() const;
    float GetPlayerEggTimer() const;
    bool GetPlayerMagnetStatus() const { return playerAbility->onMagnet; }
    float GetPlayerMagnetSpeed() const { return playerAbility->magnetSpeed; }
    // The character's own active and passive skill, where it has one.
    void UseSkill();
    void SetupSkill();

    DESCRIBE(PlayerStatus, Component, FIELDS(levelUpPart, levelUpText, characterInfos, characterCostumeKey),
             STATE(currentCharInfo, currentCostumeInfo, expTemp, playerCanTakeDamage, playerIsDeath),
             ACTIONS(AddPlayerExp, AddPlayerHP, UpdatePlayerCurrency, CheckCurrentPlayerHP, PlayerAddSkill,
                     UpdateWeaponTrial, ChangeCharacterCostume))

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Shared<CharacterInfo> SelectedCharacter() const;
    void ChooseCharacter();
    void Wear(Shared<CostumeInfo> costume);
    void AddEquipmentBonus(const EquipmentPlayer& item, Shared<EquipmentInfo> info);
    void AddEquipmentStats(const EquipmentStats& modifiers, const EquipmentStats& flat);
    Routine SetUpFirstWeapon();
    Routine WakeBattlePassives();
    Routine FinishCharacterChange();
    void GiveExp2();

    Ref<PlayerInfo> playerInfo;
    std::vector<float> expTemp;  // gains that wait for the pause to end
    bool onCoutingExp = false;
    float timer = 0;  // seconds of immunity left
};
