/*
 * Fills the level-up scene and deals the cards of one offer. Each deal rolls skills or, when the
 * offer's pool is empty, pickups. With skills, the cards roll by themselves while SkillRandomizer
 * draws, then receive their results and report back through ShowButtonRandom, which leads to
 * CheckButton and the refresh buttons. A refresh comes back in through StartRandom, so the offer
 * and slotNumber set up at the start serve every later deal. In the tutorial run a walk-through
 * driven by taps can follow the deal.
 */
#include "skills/offers/panel_level_up.h"

#include <algorithm>

#include "combat/pickups/pickable_info.h"
#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_info.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/character_detail.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"
#include "run/run_prefs.h"
#include "skills/offers/skill_level_up.h"
#include "skills/offers/skill_level_up_object.h"
#include "skills/widgets/offer_widgets.h"

REGISTER(PanelLevelUp)

namespace {

constexpr int kFallbackCards = 2;
constexpr int kFallbackSteps = 4;
constexpr const char* kWalkThroughShown = "TutorialLevelUp";

bool IsTutorialRun() { return TutorialManager::Instance()->tutorialIndex == 1; }

}  // namespace

void PanelLevelUp::OnStart() {
    player = Find<PlayerStatus>();
    skillLevelUp = Find<SkillLevelUp>();
    // A missing entry counts as the full three. Each refresh writes the remainder back, so the
    // count carries over from one offer to the next.
    refreshCount = Prefs::GetInt(RunPrefs::kRefreshCount, kRefreshesPerRun);
    ShowRefreshCount();
    ShowHero();
    // Must come before StartRandom, which relies on the offer and slotNumber set here.
    SetUpOffer();
    PlayEffect("SkillLevelUp");
    StartRandom();
}

const SkillSlots& PanelLevelUp::GetPlayerSkill() const { return player->GetSkillList(); }

void PanelLevelUp::ShowHero() {
    levelText->SetText(GameManager::instance->gameplayUIManager->GetCurrLevel());
    characterNameText->SetText(player->currentCharInfo->characterName);
    characterAnim->animations = player->playerMovement->playerAnimation->animator->animations;
    ShowGems();
    ShowHeldSkills(SkillType::Active, slotCurrentActive);
    ShowHeldSkills(SkillType::Passive, slotCurrentPassive);
}

void PanelLevelUp::ShowHeldSkills(SkillType type, const std::vector<Ref<SkillSlotCurrent>>& widgets) {
    const SkillSlots held = HeldSkills(GetPlayerSkill(), type);
    for (int i = 0; i < std::ssize(widgets); ++i) {
        // Widgets past the slot limit are hidden: with a limit of 4, only indices 0 to 3 show.
        // Those within it but without a held skill stay visible and get no data.
        widgets[i]->object->SetActive(i < skillLevelUp->SlotLimit(type));
        if (i < std::ssize(held)) widgets[i]->SetSkillData(*held[i]);
    }
}

// ---- Dealing

void PanelLevelUp::SetUpOffer() {
    if (IsTutorialRun()) {
        // This edits the run's own pool, not a copy, so the tutorial skill stays out of later
        // offers too. It has to happen before the offer is built from that list.
        std::erase_if(skillLevelUp->skillLists,
                      [this](const auto& skill) { return skill->skillName == tutorialSkill->skillName; });
    }
    offer = SkillOffer(skillLevelUp->skillLists, GetPlayerSkill(), skillLevelUp->SlotLimit(SkillType::Active),
                       skillLevelUp->SlotLimit(SkillType::Passive));
    const bool usedUp = offer.Pool().empty();
    headerText->SetText(usedUp ? "Pick One" : "Pick Skill");
    // Never deals more cards than there are skills: a pool of 2 with 3 card slots gives 2 cards.
    slotNumber = usedUp ? kFallbackCards : static_cast<int>(std::min(offer.Pool().size(), skillSlots.size()));
}

void PanelLevelUp::StartRandom() {
    // A refresh paid by an ad gets here after a delay, and a card may have been picked in the
    // meantime.
    if (picked) return;
    HideRefreshButtons();
    if (!offer.Pool().empty()) {
        Start(SkillRandomizer());
        return;
    }
    for (int i = 0; i < std::ssize(skillSlots); ++i) {
        skillSlots[i]->object->SetActive(i < slotNumber);
        if (i < slotNumber) Start(RandomCoinAndFood(skillSlots[i]));
    }
}

Routine PanelLevelUp::SkillRandomizer() {
    settledCards = 0;
    // A card with no skill left to deal would roll for ever with nothing to pick: it is put away.
    for (int i = 0; i < std::ssize(skillSlots); ++i) {
        const Ref<SkillLevelUpObject>& card = skillSlots[i];
        card->object->SetActive(i < slotNumber);
        if (i < slotNumber) {
            // The card's index is its starting place in the pool, so neighbouring cards show
            // different skills while they roll in step.
            card->SetForRandom(offer.Pool(), i);
        } else {
            card->SetDefault();
        }
    }

    offer.BeginDeal();
    SkillOffer::Skills drawn(slotNumber);
    for (int i = 0; i < slotNumber; ++i) {
        // The result goes to the card named by the rule, not to card i, so the order of skillRate
        // decides who draws first. The first slotNumber rules must cover the indices 0 to
        // slotNumber - 1 once each, or a card would be left without a skill below.
        drawn.at(skillRate.at(i).index) = offer.FindSkillRandom(skillRate.at(i));
        co_await Seconds(SkillLevelUpObject::kRollStep);
    }
    co_await Seconds(0.5f);

    for (int i = 0; i < slotNumber; ++i) skillSlots[i]->SetSkillDetail(drawn[i], NextRank(GetPlayerSkill(), *drawn[i]));
    // Lets ButtonRandomSkill accept a tap again; it raised this flag when the refresh began.
    onSkilRandom = false;
    if (IsTutorialRun() && Prefs::GetInt(kWalkThroughShown) == 0) BeginWalkThrough();
}

Routine PanelLevelUp::RandomCoinAndFood(Ref<SkillLevelUpObject> card) {
    const std::vector<Shared<PickableInfo>> pickups = skillLevelUp->pickableLists;
    const int count = static_cast<int>(pickups.size());
    card->SetDefault();
    int shown = Random::Int(0, count - 1);
    for (int step = 0; step < kFallbackSteps; ++step) {
        // Steps to the next pickup and wraps at the end. With 3 pickups and a start at 1, the four
        // steps show 2, 0, 1, 2, and the card settles on 2. The list must not be empty, since at()
        // would throw.
        shown = shown + 1 < count ? shown + 1 : 0;
        card->SetForRandom(pickups.at(shown)->pickableIcon, pickups.at(shown)->pickableName);
        co_await Seconds(SkillLevelUpObject::kRollStep);
    }
    card->SetPickableDetail(pickups.at(shown));
    onSkilRandom = false;
    co_await CheckButton();
}

void PanelLevelUp::ShowButtonRandom() {
    if (++settledCards == std::ssize(skillSlots)) Start(CheckButton());
}

void PanelLevelUp::SetOnPick() {
    // The two flags close different paths: picked stops StartRandom and a CheckButton that is
    // still waiting, while onSkilRandom makes ButtonRandomSkill ignore taps.
    picked = true;
    onSkilRandom = true;
    for (const Ref<SkillLevelUpObject>& card : skillSlots) card->btn->SetInteractable(false);
}

// ---- The walk-through

void PanelLevelUp::BeginWalkThrough() {
    Prefs::SetInt(kWalkThroughShown, 1);
    onTutorial = true;
    currTutorial = 0;
    ShowTutorialStep({4});
}

void PanelLevelUp::OnFrame() {
    if (!onTutorial || !Input::PointerPressed()) return;
    // Three taps lead through the steps. Further taps in the second before EndWalkThrough clears
    // onTutorial still count up, but fall to the default and do nothing.
    switch (currTutorial++) {
        case 0: ShowTutorialStep({0, 5}); break;
        case 1: ShowTutorialStep({2, 6}); break;
        case 2:
            ShowTutorialStep({0, 1, 2, 3, 7});
            Start(EndWalkThrough());
            break;
        default: break;
    }
}

void PanelLevelUp::ShowTutorialStep(std::initializer_list<int> shown) {
    for (int i = 0; i < std::ssize(tutorialObj); ++i) {
        // Everything not listed is switched off, so each step replaces the one before: {0, 5}
        // leaves just those two objects visible.
        tutorialObj[i]->SetActive(std::ranges::find(shown, i) != shown.end());
    }
}

Routine PanelLevelUp::EndWalkThrough() {
    co_await Seconds(1);
    // Until this point AddSkill refuses taps on the cards.
    onTutorial = false;
    if (const Ref<Button> skip = TutorialManager::Instance()->skipBtn) skip->object->SetActive(false);
    // The hands blink in turn, half a second each, and the loop has no exit of its own. The test
    // for empty matters: without a hand there would be no co_await inside, and the loop would spin
    // without ever yielding.
    while (!skillHands.empty()) {
        for (const Ref<Object>& hand : skillHands) {
            hand->SetActive(true);
            co_await Seconds(0.5f);
            hand->SetActive(false);
        }
    }
}
