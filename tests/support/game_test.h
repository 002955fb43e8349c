// The real game, booted against the real local server.
//
//     TEST_F(MailTest, ClaimingPays) {
//         Boot(Account::Free);
//         Tap("Mailbox");
//         WaitForText("Claim");
//
// What it waits for in vain, and a tap that cannot land, throw and so fail the test. For a server that is down or slow,
// see engine/net/network.h.
#pragma once

#include <memory>

#include "core/record/player_info.h"
#include "support/accounts/accounts.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace server {
class LocalServer;
}

class GameTest : public EngineTest, public Finger {
protected:
    GameTest();
    ~GameTest() override;

    // Prepare, Launch and WaitForFirstScreen. `adjust` may change the account before it is stored.
    void Boot(Account account = Account::Free, const std::function<void(AccountSetup&)>& adjust = {});
    // Restart, Launch and WaitForFirstScreen.
    void Reboot();

    void Prepare(Account account, const std::function<void(AccountSetup&)>& adjust = {});
    void Launch();
    // Until the main menu, or a new player's comic, is uncovered.
    void WaitForFirstScreen();
    // Quits, and starts an engine with no scene on the same data and server.
    void Restart();
    // Starts the server anew on the same data. It announces that version, or else the application's.
    void StartServer(const std::string& version = "");

    // Loads a scene on top, and waits for it.
    void Open(std::string_view scene);
    void WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds = 30);
    void WaitForScene(std::string_view scene);
    // Until a visible text holds that.
    void WaitForText(std::string_view part);
    // Until every request is answered, and every save of the record is sent.
    void WaitForServer();
    static bool Shows(std::string_view part);
    static PlayerInfo& Player() { return *PlayerInfo::instance; }

private:
    std::unique_ptr<server::LocalServer> localServer;
};
