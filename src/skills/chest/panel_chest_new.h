// The scene "OpenChest": drops a chest, deals its cards and reveals them. The run's first chest leads to a level-up
// offer instead. The reveal only shows what was granted when the chest landed.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "skills/chest/chest_panel_base.h"

class Animator;
class AudioSource;

class PanelChestNew : public ChestPanelBase {
public:
    // How a chest of one rarity looks.
    struct Look {
        Sprite closed, open;
        Color light;

        DESCRIBE_RECORD(Look, FIELDS(closed, open, light))
    };

    Ref<Object> btnOpen, btnSkip, btnClose;
    Ref<Label> chestCountdownText, titleText;
    std::string tempTextTitle = "you got {$}";
    std::string tempTextCountdown = "Opens in {$}";  // the seconds before the chest opens by itself

    Ref<Animator> chestAnim;
    std::vector<Look> looks;  // by rarity
    Ref<Image> closedChest, openChest;
    std::vector<Ref<Image>> lights;  // take the rarity's colour

    Ref<SkillOps> skillPrefab, bonusPrefab;
    Ref<Object> areaToSpawn, areaOfBonus;  // their parents
    Ref<Object> bubbleGlowTarget;          // the chest's mouth
    // One of each for every card of the largest chest, in the order of dealing.
    std::vector<Ref<Object>> skillCardTargets, barGlows, bubbleGlows;
    std::vector<Ref<Object>> coins;  // fountains; the last is for more than three cards
    Ref<Object> vfxConfetti;
    Ref<AudioSource> audioSource;
    std::vector<AudioClip> audioClips;  // for 1, 3, 5 and 7 cards

    // Starts the panel for a chest of this tier.
    void SetChestType(Shared<PickableInfo> pickableInfo);
    void OpenChest();
    // The short reveal, as soon as the cards are dealt.
    void OpenChestSkip();
    void CloseChest();

    DESCRIBE(PanelChestNew, ChestPanelBase,
             FIELDS(btnOpen, btnSkip, btnClose, chestCountdownText, titleText, tempTextTitle, tempTextCountdown,
                    chestAnim, looks, closedChest, openChest, lights, skillPrefab, bonusPrefab, areaToSpawn,
                    areaOfBonus, bubbleGlowTarget, skillCardTargets, barGlows, bubbleGlows, coins, vfxConfetti,
                    audioSource, audioClips),
             ACTIONS(SetChestType, AddItemCoin, OpenChest, OpenChestSkip, CloseChest))

private:
    void ShowLook();
    Routine DropChest();
    void AddSkillDrop();
    Routine CountDown();
    void StopWaiting();
    void LiftLid();
    Routine OpenLevelUp();

    Routine Reveal();
    Routine ShortReveal();
    void PlayRevealMusic();
    Routine StartFountains();
    Routine RaiseBeams();
    Routine TurnBeamsIntoBubbles();
    Routine GatherBubbles();
    Routine TurnCardsUp();
    Routine ShowItems();
    void ShowTitle(const std::string& title);
    std::string WinningsTitle() const;

    RoutineHandle dropping, idleSound, AutoOpenChestCountdown;
    bool opened = false;
};
