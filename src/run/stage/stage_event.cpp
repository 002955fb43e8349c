/*
 * Turns one line of a timeline into a StageEvent. The line is split at spaces into a time, a verb
 * and arguments; the verb selects the type and the flags, and decides which arguments are read.
 * Too few words, an unknown verb or a wrong number of arguments throws std::invalid_argument with
 * the line quoted.
 */
#include "run/stage/stage_event.h"

#include <map>
#include <span>
#include <stdexcept>

#include "combat/enemies/enemy_data.h"
#include "core/common/utility_tools.h"
#include "engine/data/assets.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

using GlobalEnum::StageEventType;

namespace {

// Several verbs share a type. "wave" and "last-boss" differ from "spawn" and "boss" only by a flag
// that FromText sets, while "drop" takes arguments and "pots" takes none.
const std::map<std::string, StageEventType> kVerbs = {
    {"spawn", StageEventType::SpawnEnemy},
    {"wave", StageEventType::SpawnEnemy},
    {"boss", StageEventType::SpawnEnemyBoss},
    {"last-boss", StageEventType::SpawnEnemyBoss},
    {"drop", StageEventType::SpawnObject},
    {"pots", StageEventType::SpawnObject},
    {"win", StageEventType::WinStage},
    {"checkpoint", StageEventType::SaveCheckpoint},
    {"add", StageEventType::AddEnemy},
    {"remove", StageEventType::RemoveEnemy},
    {"floor-reward", StageEventType::TowerModeShowReward},
    {"next-floor", StageEventType::TowerModeNextFloor},
};

Shared<EnemyData> EnemyNamed(const std::string& name) { return Assets::Load<EnemyData>("combat/enemies/" + name); }

void ReadArguments(StageEvent& event, const std::string& verb, std::span<const std::string> words) {
    const auto require = [&](bool holds, const char* form) {
        if (!holds) throw std::invalid_argument("\"" + event.message + "\" should read: mm:ss " + verb + form);
    };
    if (event.eventType == StageEventType::SpawnEnemy) {
        require(words.size() == 2, " COUNT ENEMY");
        event.count = ParseInt(words[0]);
        event.enemyToSpawn = EnemyNamed(words[1]);
    } else if (event.eventType == StageEventType::SpawnEnemyBoss) {
        require(words.size() == 1, " ENEMY");
        event.enemyToSpawn = EnemyNamed(words[0]);
    } else if (event.eventType == StageEventType::AddEnemy) {
        require(words.size() >= 2, " RATE ENEMY...");
        event.spawnRate = ParseInt(words[0]);
        // The first word is the rate and each further one a kind, so "add 3 a b" gives a rate of 3
        // and two kinds.
        for (const std::string& name : words.subspan(1)) event.addOrRemoveEnemy.push_back(EnemyNamed(name));
    } else if (verb == "drop") {
        require(words.size() == 2, " COUNT PICKUP");
        event.count = ParseInt(words[0]);
        event.objectToSpawn = Assets::Template("combat/pickups/" + words[1]);
    } else {
        // Reached by "pots" as well, which is why the branch above tests the verb and not the
        // type.
        require(words.empty(), "");
    }
}

}  // namespace

float StageEvent::Time() const { return UtilityTools::TimeToSeconds(stringTime); }

StageEvent StageEvent::FromText(std::string_view line) {
    StageEvent event;
    // Stored first, because the error messages quote it.
    event.message = line;
    const std::vector<std::string> words = SplitNonEmpty(line, ' ');
    // The size is tested first, so that words[1] exists when the verb is looked up.
    if (words.size() < 2 || !kVerbs.contains(words[1])) {
        throw std::invalid_argument("\"" + event.message + "\" is no event of a timeline");
    }
    const std::string& verb = words[1];
    event.stringTime = words[0];
    event.Time();  // a bad time should fail now, not in the middle of a run
    event.eventType = kVerbs.at(verb);
    event.showWarning = verb == "wave";
    event.lastBoss = verb == "last-boss";
    // For "01:30 wave 12 punk_tadpole" only "12" and "punk_tadpole" are passed on, which gives a
    // count of 12.
    ReadArguments(event, verb, std::span(words).subspan(2));
    return event;
}
