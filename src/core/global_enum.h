// The game's shared vocabulary. The numbers are stored in saves and index the pools, and several names are compared or
// shown as text, so neither may change.
#pragma once

#include "engine/data/enum.h"

namespace GlobalEnum {

// ---- Stages

ENUM(WorldMode, OpenWorld, Horizontal, Vertical, Square)
ENUM(StageMode, NormalMode, ExtremeMode, CourageMode, ChallengeMode)
ENUM(StageEventType, SpawnEnemy, SpawnEnemyBoss, SpawnObject, WinStage, SaveCheckpoint, AddEnemy, RemoveEnemy,
     TowerModeShowReward, TowerModeNextFloor)
ENUM(ChallengeModeAspect, Buff, Debuff)
ENUM(ChallengeModeEffect, PlayerATK, PlayerHP, PlayerDEF, UpgradeWeapon, ActiveSkill, PassiveSkill, EnemyATK, EnemyHP,
     EnemyMSPEED, FreeShield, FreeRevive, RandomPoisonPool, Blackout, DoubleElite, DoubleBossHP)

// ---- Enemies and projectiles

// Each family begins at the next multiple of 20.
// clang-format off
ENUM(EnemyName,
     basic_tadpole = 0, advanced_tadpole, punk_tadpole, king_tadpole, thief_tadpole,
     basic_seahorse_green = 20, basic_seahorse_red, advanced_seahorse, thug_seahorse_blue, thug_seahorse_green,
         thug_seahorse_red, royal_seahorse,
     basic_hermit_crab = 40, advanced_hermit_crab, rough_hermit_crab,
     sea_serpent_green = 60, sea_serpent_red,
     advanced_zombie = 80, fast_zombie, big_zombie, zombie_goon, basic_zombie,
     basic_garden_eel = 100, morray_eel, advanced_garden_eel,
     basic_jellyfish_green = 120, basic_jellyfish_red, boss_king_jellyfish, advanced_jellyfish, stinging_jellyfish,
     advanced_butler_robot = 140, advanced_sharknado, boss_krabot, basic_butler_robot, elite_butler_robot,
     basic_shrimp = 160, advanced_shrimp, tiger_shrimp, general_shrimp,
     basic_snail = 180, advanced_snail, assassin_snail, elder_snail, glowing_snail,
     tribesman = 200, tribe_villager, tribe_trooper, tribe_chief,
     vorgan = 220,
     basic_headguard = 240, advanced_headguard, elite_headguard, boss_headguard,
     scary_monster = 260)
// clang-format on
ENUM(EnemiesType, Common, Advanced, Elit, Boss, Special)
ENUM(ProjectileType, Red, ToxicMist, Explosion, CoinProjectile, Rocket, KrabotRocketExplosion, FireBall,
     LightningStrike, Earthquake, SeaHorseBullet, SeaHorseBossBullet)
ENUM(PlayerProjectileType, SpyGun, Dagger, FlamethrowerFireball, Shuriken, MarevoSwordSlash, SoccerBall, EvoSoccerBall,
     GoldenSoccerBall, EvoGoldenSoccerBall, Bamboo)

// ---- Pickups and skills

ENUM(PickableItem, EXP_Point1, EXP_Point2, EXP_Point3, EXP_Point4, Chest, Coin, Health1, Health2, Bomb, Magnet, Pot)
ENUM(PickableTypeObj, Bomb, Chest, Coin, Exp, Health, Magnet, Pot)
ENUM(PickableAreaDop, Left, Right, Top, Bottom)
ENUM(Rarity, Blue, Purple, Gold, Rainbow)
// The pooled objects of skills.
ENUM(SkillName, BubbleGumBallFX, CokeBottleFX, MayoAmmo, MeatballMeteor, MeatballMeteorFX, MeatballMeteorTarget,
     RudalCake, RudalCakeFX, CokeAmmo, CokeBottle)
// TougherShell to FlashFrying are the passive skills; Weapon is the hero's own.
ENUM(PlayerSkill, BananaMerang, BubbleGumBall, Mayo, CokeBottle, PizzaRing, MeatballMeteor, RudalCake, SoccerBall,
     OnionRing, TougherShell, BulkUp, BakingSoda, LeprechaunBasket, StaminaBar, CookBook, FishingNet, RockCandy,
     RapidFire, EggTimer, Rations, FlashFrying, Weapon)
// The passive skill that an evolution needs. It is matched with PlayerSkill by name.
ENUM(Evolver, Null, FlashFrying, BakingSoda, RapidFire, StaminaBar, EggTimer, RockCandy, Rations, BulkUp, TougherShell)

// ---- Characters, equipment and the gacha

ENUM(CharacterName, PAVO, VESK, DUNA, ORRELL, BRAMWICK)
ENUM(CostumeRarity, COMMON, UNIQUE, SUPERSTAR)
ENUM(EquipmentType, Armor, Weapon, Boots)
ENUM(EquipmentTier, Regular, Special, SSS)
ENUM(GachaRarity, Common = 1, Epic, Elite, Legendary, Master)
ENUM(GachaCurrencyType, Coins, SilverKey, GoldKey)
ENUM(PityPullChange, OnePull, TenPull)

// ---- Currencies, rewards and missions

ENUM(CurrencyType, Coin, Gems, RevivalToken)
ENUM(RewardTypes, COIN, DIAMOND, SILVERKEY, GOLDKEY, ARMORSCROLL, ACCESSORIESSCROLL, WEAPONSCROLL, ESSENCE, ENERGY,
     ALLSCROLL, EQUIPMENT, SUBSCRIBE, REVIVALTOKEN, ACCEXP, SKILLGEM, COSTUMES, FRAME)
ENUM(MissionTaskTypes, Stage, Challenge, Kill, Buy, Spend, Login, Upgrade, Expedition, DailyMission, Energy, Gacha,
     KillElite, KillBoss, UpCharacter, UseCharacter, MergeEquip, GetEquipment, GetLegendEq, UpLegendEq, GetMasterEq)

// ---- Menus and the tutorial

ENUM(DialogCommand, Dial01_PlayTutorial, Dial02_ExtremeAnim, Dial03_ExtremeIcon, Dial04_Chest1, Dial04_Chest2,
     Dial05_Vorgan, Dial06_Courage, Dial07_Expedition, Dial07_Expedition2, Dial07_Expedition3, Dial08_Growth1,
     Dial08_Growth2, Dial08_Growth3, Dial08_Growth4)
// What unlocks an avatar or a frame. The first is not in capitals because NULL is a macro.
ENUM(AvatarFrameRequire, Null, CHARACTER, SKIN)

}  // namespace GlobalEnum
