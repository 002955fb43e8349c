// Plays a run to its result screen by joystick and taps alone.
#include <fmt/core.h>

#include <algorithm>

#include "combat/enemies/enemies_manager.h"
#include "core/scene_names.h"
#include "drive/autoplay/steering.h"
#include "drive/driver.h"
#include "drive/report.h"
#include "drive/target.h"
#include "engine/base/clock.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_probe.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "skills/offers/skill_level_up.h"
#include "skills/offers/skill_level_up_object.h"
#include "skills/skill_info.h"
#include "skills/skill_slot.h"

namespace {

constexpr int kReactionFrames = 4;
constexpr float kLongestRun = 3600, kLongestPause = 60;  // seconds of game time

// Of the chest panel, the revive offer and the idle check.
constexpr std::string_view kButtonsToGoOn[] = {"Collect", "Skip", "Open", "CloseMessage", "SkipRevive", "KeepPlaying"};

int HeroLevel() { return GameManager::instance->gameplayUIManager->GetCurrLevel(); }

bool OffersSkills() {
    const auto offers = Find<SkillLevelUp>();
    return offers && offers->onQueue;
}

bool ArePartners(const SkillInfo& active, const SkillInfo& passive) {
    return active.IsActive() && !passive.IsActive() &&
           NameOf(active.Evolution().evolver) == NameOf(passive.playerSkill);
}

// Evolutions first, then what leads to one: ranks of the weapon and of other active skills, and their partners.
int AppealOf(const SkillLevelUpObject& card) {
    if (!card.skillInfo) return 0;
    const SkillInfo& skill = *card.skillInfo;
    const SkillSlots& slots = GameManager::instance->playerStatus->GetSkillList();
    const bool isHeld = SlotOf(slots, skill.skillName) != nullptr;
    const bool hasPartner = std::ranges::any_of(HeldSkills(slots), [&skill](const Shared<SkillSlot>& slot) {
        return ArePartners(skill, *slot->SKILL_INFO) || ArePartners(*slot->SKILL_INFO, skill);
    });
    if (card.level > SkillRules::kTopRank) return 100;
    if (!skill.IsActive()) return hasPartner && !isHeld ? 50 : 10;
    if (skill.IsWeapon()) return 70;
    const bool needsMore = HeldSkills(slots, SkillType::Active).size() < 3;
    const int appeal = isHeld ? 55 + card.level : needsMore ? 65 : 30;
    return appeal + (hasPartner ? 5 : 0);
}

class Autoplayer {
public:
    Autoplayer(Driver& driver, bool moves) : driver(driver), moves(moves) {}

    int crowd = 0;  // the most enemies on the field at once

    // The tutorial has paused the run for a dialogue or a hint, which the script answers. The guided chest keeps the
    // tutorial's flag up while the hero walks to it, so a level-up on the way, which celebrates for a second before
    // its offer comes, is still the autoplay's to answer.
    bool WaitsForTutorial() {
        if (OffersSkills()) offeredLevel = HeroLevel();
        const bool levelsUp = HeroLevel() > offeredLevel || OffersSkills();
        return GameManager::IsPaused() && TutorialManager::Instance()->onTutorial && !levelsUp;
    }

    // False when the seconds pass, or the tutorial speaks up, before the result screen, or the tower's reward, opens.
    bool PlayFor(float seconds) {
        const float end = Time::Now() + seconds;
        float lastMoved = Time::Now();
        while (!IsOver() && Time::Now() < end && !WaitsForTutorial()) {
            if (GameManager::IsPaused()) {
                if (AnswerPanel()) lastMoved = Time::Now();
            } else {
                lastMoved = Time::Now();
                Steer();
            }
            if (Time::Now() - lastMoved > kLongestPause) Driver::Fail("the run stays paused, with nothing to tap");
            if (const auto spawner = Find<EnemiesManager>()) crowd = std::max(crowd, spawner->CurrentEnemyOnWorld());
            driver.PlayFrames(kReactionFrames);
        }
        driver.ReleaseStick();
        return IsOver();
    }

    static bool IsOver() {
        return Scenes::IsLoaded(SceneName::gameplayResult) || Scenes::IsLoaded(SceneName::towermodeRewardBasic);
    }

private:
    void Steer() {
        if (!moves) return;
        const Vec2 direction = ChooseDirection(facing);
        if (direction != Vec2()) facing = direction;
        driver.HoldStick(direction);
    }

    bool AnswerPanel() {
        driver.ReleaseStick();
        if (PickCard()) return true;
        return std::ranges::any_of(kButtonsToGoOn, [this](std::string_view name) { return Tap(UiProbe::Find(name)); });
    }

    bool PickCard() {
        const auto cards = FindAll<SkillLevelUpObject>();
        const auto isSettled = [](Ref<SkillLevelUpObject> card) { return card->skillInfo || card->pickableInfo; };
        // A level-up with fewer skills to offer than cards puts the spare cards away.
        const auto isDealt = [&isSettled](Ref<SkillLevelUpObject> card) {
            return !card->object->IsActive() || isSettled(card);
        };
        if (!std::ranges::all_of(cards, isDealt) || !std::ranges::any_of(cards, isSettled)) return false;
        std::vector<Ref<SkillLevelUpObject>> open;
        for (const Ref<SkillLevelUpObject> card : cards) {
            if (isSettled(card) && UiProbe::Check(card->btn->object).IsReachable()) open.push_back(card);
        }
        if (open.empty()) return false;
        const auto best = std::ranges::max(open, {}, [](Ref<SkillLevelUpObject> card) { return AppealOf(*card); });
        return Tap(UiProbe::Check(best->btn->object));
    }

    bool Tap(const TapTarget& target) {
        if (target.IsReachable()) driver.TapAt(target.point);
        return target.IsReachable();
    }

    Driver& driver;
    bool moves;
    Vec2 facing{1, 0};
    int offeredLevel = HeroLevel();  // the last level whose offer came
};

// How many autoplays of the script ended so, across restarts; "crowd" is the most enemies on the field in the last.
int TallyOf(const Driver& driver, const std::string& outcome) {
    const auto found = driver.remembered.find("autoplay " + outcome);
    return found == driver.remembered.end() ? 0 : std::stoi(found->second);
}

void Keep(Driver& driver, const std::string& key, int value) {
    driver.remembered[key] = std::to_string(value);
    driver.Carry("$" + key, fmt::format("let {} {}", Quoted(key), value));
}

void Tally(Driver& driver, const std::string& outcome) {
    Keep(driver, "autoplay " + outcome, TallyOf(driver, outcome) + 1);
}

bool IsRunOn() { return GameManager::instance && GameManager::instance->stageTime; }

void Autoplay(Driver& driver, const Line& line) {
    const bool still = line.Count() > 0 && line.Word(0) == "still";
    const int limitAt = still ? 1 : 0;
    const bool isLimited = line.Count() > limitAt;
    if (!driver.PlayUntil(IsRunOn)) Driver::Fail("no run has begun");

    Autoplayer player(driver, !still);
    const bool isOver = player.PlayFor(isLimited ? line.Float(limitAt) : kLongestRun);
    const bool isTutorial = player.WaitsForTutorial();
    if (!isOver && !isLimited && !isTutorial) Driver::Fail("the run does not end");

    const GameplayUIManager& display = *GameManager::instance->gameplayUIManager;
    const int seconds = static_cast<int>(display.timeTemp);
    const char* outcome = Scenes::IsLoaded(SceneName::towermodeRewardBasic) ? "cleared"
                          : display.gameFinish                              ? "won"
                                                                            : "lost";
    const char* ending = isOver ? outcome : isTutorial ? "tutorial" : "playing";
    fmt::print("{} {:02}:{:02} level {} kills {} crowd {}\n", ending, seconds / 60, seconds % 60,
               display.GetCurrLevel(), display.currKill, player.crowd);
    Tally(driver, ending);
    Keep(driver, "autoplay crowd", player.crowd);
}

void CheckTally(Driver& driver, const Line& line) {
    const std::string& relation = line.Word(1);
    const int count = TallyOf(driver, line.Word(0)), wanted = line.Int(2);
    const bool holds = relation == ">=" ? count >= wanted : relation == "<=" ? count <= wanted : count == wanted;
    if (relation != ">=" && relation != "<=" && relation != "==") Driver::Fail("expected >=, <= or ==");
    if (!holds) Driver::Fail(fmt::format("{} autoplays ended {}", count, line.Word(0)));
}

const DriveCommand autoplay("autoplay", "[still] [SECONDS]", Autoplay);
const DriveCommand tally("tally", "won|lost|playing|crowd RELATION COUNT", CheckTally);

}  // namespace
