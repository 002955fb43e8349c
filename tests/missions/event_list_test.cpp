/*
 * Checks which events of a server's list the manager keeps and in which of its three lists they
 * land. It first reads the booted game's events, then swaps in a responder that counts requests
 * and sends a made-up list. The count stays at 0 while a second manager is loaded beside the
 * first, and reaches 1 when a manager is loaded after the first is destroyed.
 */
#include "engine/net/network.h"
#include "missions/events/data_event_list_manager.h"
#include "support/game_test.h"

namespace {

using EventListTest = GameTest;

std::vector<std::string> Codes(const std::vector<EventDataList>& events) {
    std::vector<std::string> codes;
    for (const EventDataList& event : events) codes.push_back(event.ecd);
    return codes;
}

TEST_F(EventListTest, KeepsTheRunningEventsOfEachKindInTheServersOrder) {
    Boot(Account::Veteran);
    const Ref<DataEventListManager> first = DataEventListManager::instance;
    EXPECT_EQ(Codes(first->EventLimited), std::vector<std::string>{"TIDEFESTIVAL"});
    EXPECT_EQ(Codes(first->EventMonthly), std::vector<std::string>{"HALLOWEEN2024"});
    EXPECT_EQ(Codes(first->EventCompetition), std::vector<std::string>{"1"});
    EXPECT_GT(first->EventLimited[0].erm, 0);

    int asked = 0;
    Network::SetResponder([&asked](const WebRequest& request) {
        if (!request.url.ends_with("event/list/")) return WebReply::WithStatus(200, "{}");
        ++asked;
        // Only "a" and "f" may stay. "b" has a small "y", "c" a capital in its kind, "d" a kind
        // without a list, and "e" is not running.
        return WebReply::WithStatus(200, R"([
            {"enm": "A", "ety": "limited", "ecd": "a", "sts": "Y", "erm": 10},
            {"enm": "B", "ety": "limited", "ecd": "b", "sts": "y", "erm": 10},
            {"enm": "C", "ety": "Limited", "ecd": "c", "sts": "Y", "erm": 10},
            {"enm": "D", "ety": "weekly", "ecd": "d", "sts": "Y", "erm": 10},
            {"enm": "E", "ety": "monthly", "ecd": "e", "sts": "N", "erm": 10},
            {"enm": "F", "ety": "limited", "ecd": "f", "sts": "Y", "erm": 10}])");
    });
    // A second list while the first lives asks for nothing.
    LoadScene("- {name: Second List, DataEventListManager: {}}");
    PlayFrames(3);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(DataEventListManager::instance, first);

    // The first manager has to be gone before the third loads, or the third would be one more
    // duplicate that asks for nothing.
    first->object->Destroy();
    PlayFrames();
    Scenes::LoadText("Third", "- {name: Third List, DataEventListManager: {}}");
    Play(0.5f);
    Network::SetResponder({});
    EXPECT_EQ(asked, 1);
    const Ref<DataEventListManager> third = DataEventListManager::instance;
    EXPECT_EQ(Codes(third->EventLimited), (std::vector<std::string>{"a", "f"}));
    EXPECT_TRUE(third->EventMonthly.empty());
    EXPECT_TRUE(third->EventCompetition.empty());
}

}  // namespace
