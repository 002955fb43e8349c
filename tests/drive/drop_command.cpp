// Puts a pickup at the hero's feet.
#include "drive/driver.h"
#include "engine/scene/find.h"
#include "run/hero/player_status.h"
#include "run/pools/pooler_manager.h"

namespace {

// Takes the pickup from the pool, moves it to the hero's position and plays one frame, so the game
// has run with it before the next script line.
void Drop(Driver& driver, const Line& line) {
    const auto item = ParseEnum<GlobalEnum::PickableItem>(line.Word(0));
    if (!item) Driver::Fail("there is no such pickup");
    Find<PoolerManager>()->CallItem(*item)->SetPosition(Find<PlayerStatus>()->object->Position());
    driver.PlayFrames();
}

const DriveCommand drop{"drop", "PICKUP", Drop};

}  // namespace
