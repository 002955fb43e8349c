// Looking at the game, and what happens around it: scenes, the server and the process.
#include <map>

#include "drive/driver.h"
#include "drive/report.h"
#include "engine/net/network.h"
#include "engine/render/renderer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"

namespace {

void Open(Driver& driver, const Line& line) {
    const std::string& name = line.Word(0);
    // A misspelt name fails here by name, before any load is begun.
    if (!Scenes::Exists(name)) Driver::Fail("there is no scene " + Quoted(name));
    Scenes::Load(name);
    // Loading goes on over frames, so they are played until the scene is no longer loading; a
    // later line can then count on its objects.
    if (!driver.PlayUntil([&] { return !Scenes::IsLoading(name); })) Driver::Fail("it did not load");
}

// Sets either the latency or the fault. Both are handed to Carry as the script line that would set
// them again, under separate keys, so that a latency and a fault can stand side by side.
void Server(Driver& driver, const Line& line) {
    // The script's words for the faults; "up" is the absence of one, and so ends whichever was set
    // before.
    static const std::map<std::string, NetworkFault> kFaults = {{"up", NetworkFault::None},
                                                                {"down", NetworkFault::Down},
                                                                {"hang", NetworkFault::Hang},
                                                                {"error", NetworkFault::Error},
                                                                {"garbage", NetworkFault::Garbage},
                                                                {"empty", NetworkFault::Empty},
                                                                {"truncated", NetworkFault::Truncated},
                                                                {"mistyped", NetworkFault::Mistyped},
                                                                {"mistyped-body", NetworkFault::MistypedBody},
                                                                {"mistyped-member", NetworkFault::MistypedMember}};
    // Comes before the words are looked at, so `server up` and `server latency` fail offline too.
    if (driver.Options().launch.offline) Driver::Fail("there is no server with --offline");
    const std::string& state = line.Word(0);
    if (state == "latency") {
        Network::SetLatency(line.Float(1));
        // Leaves here because "latency" is not in kFaults and the check below would refuse it.
        return driver.Carry("latency", "server latency " + line.Word(1));
    }
    // Checked before at(), which would throw a bare out_of_range instead of listing the words.
    if (!kFaults.contains(state)) {
        Driver::Fail(
            "expected up, down, hang, error, garbage, empty, truncated, mistyped, mistyped-body, mistyped-member or "
            "latency");
    }
    // The fault gets the launch's own seed, so launches with equal seeds pass equal numbers.
    Network::SetFault(kFaults.at(state), static_cast<unsigned>(driver.Options().launch.engine.seed));
    driver.Carry("fault", "server " + state);
}

// As when the player leaves the application for another, and comes back.
void Focus(Driver& driver, const Line& line) {
    const std::string& state = line.Word(0);
    // The comparison with "back" below would take any other word for "lost", so a misspelling has
    // to stop here.
    if (state != "lost" && state != "back") Driver::Fail("expected lost or back");
    Lifecycle::NotifyFocus(state == "back");
    // Lets the game run with the new focus before the script goes on.
    driver.PlayFrames();
}

void Disk(Driver& driver, const Line& line) {
    const std::string& state = line.Word(0);
    // As in Focus, any word but "full" would otherwise count as "free".
    if (state != "full" && state != "free") Driver::Fail("expected full or free");
    Files::SetDiskFull(state == "full");
    driver.Carry("disk", "disk " + state);
}

// The script's frames run faster than the clock, so the writes that the game had handed to the disk's writer would
// have landed by then; what the game has not yet saved is lost.
void Crash(Driver& driver, const Line&) {
    // Must come before the process is replaced, since writes still waiting in it would go with it.
    // Quit is left out on purpose of the command: that is what sets it apart from Restart.
    Files::FinishWrites();
    driver.ReplaceProcess();
}

// The orderly end: the game goes through Quit while its process still stands, and only then is the
// process replaced.
void Restart(Driver& driver, const Line&) {
    driver.Quit();
    driver.ReplaceProcess();
}

// The lambdas fit functions that need no driver, and mostly no words either, to the signature that
// a command calls.
const DriveCommand commands[] = {
    {"open", "SCENE", Open},
    {"server", "up|down|hang|error|garbage|empty|truncated|mistyped|mistyped-body|mistyped-member|latency [SECONDS]",
     Server},
    {"focus", "lost|back", Focus},
    {"disk", "full|free", Disk},
    {"restart", "", Restart},
    {"crash", "", Crash},
    {"scenes", "", [](Driver&, const Line&) { PrintScenes(); }},
    {"texts", "", [](Driver&, const Line&) { PrintTexts(); }},
    {"buttons", "", [](Driver&, const Line&) { PrintButtons(); }},
    {"shot", "FILE.png", [](Driver&, const Line& line) { Renderer::SavePicture(line.Word(0)); }},
};

}  // namespace
