// A stage's timeline.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/global_enum.h"
#include "engine/data/describe.h"
#include "engine/scene/ref.h"

class Object;
struct EnemyData;

// One entry. Assets write it as a line, such as "01:30 wave 12 punk_tadpole": see docs/stages.md.
struct StageEvent {
    GlobalEnum::StageEventType eventType{};
    std::string stringTime;  // "mm:ss"; it fires once the clock is past this
    std::string message;     // the line as it was written
    Shared<EnemyData> enemyToSpawn;
    int spawnRate = 0;  // enemies at each tick of the spawner
    std::vector<Shared<EnemyData>> addOrRemoveEnemy;
    Ref<Object> objectToSpawn;  // a pickup's template
    int count = 0;
    bool showWarning = false;
    bool lastBoss = false;

    float Time() const;

    static StageEvent FromText(std::string_view line);
    const std::string& ToText() const { return message; }
};

struct EventData {
    std::vector<StageEvent> stageEvents;  // they fire in this order, whatever their times

    DESCRIBE_RECORD(EventData, FIELDS(stageEvents))
};
