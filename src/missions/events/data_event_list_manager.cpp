/*
 * Asks the server for its event list when the component starts, and sorts the running events into
 * one list for each kind once the reply has come.
 */
#include "missions/events/data_event_list_manager.h"

#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "engine/storage/json.h"

REGISTER(DataEventListManager)

namespace {

EventDataList ReadEvent(const Json& entry) {
    return {.enm = entry["enm"].AsString(),
            .ety = entry["ety"].AsString(),
            .ecd = entry["ecd"].AsString(),
            .sdt = entry["sdt"].AsString(),
            .edt = entry["edt"].AsString(),
            .sts = entry["sts"].AsString(),
            .erm = static_cast<double>(entry["erm"].AsInt64())};
}

}  // namespace

void DataEventListManager::OnCreate() {
    // A later copy removes itself, so that the first one stays the shared instance.
    if (instance.IsAlive()) return object->Destroy();
    instance = this;
}

void DataEventListManager::OnStart() { StartTask(CallAPI()); }

Routine DataEventListManager::CallAPI() {
    const auto body = co_await CommonWebRequest::GetRequestWithRetry(Config::URL() + "event/list/");
    // Nothing here asks again, so after this failure the three lists stay empty.
    if (!body) co_return DebugLogger::Error("Error Get Event List");

    const Json list = Json::Parse(*body);
    if (!list.IsArray()) co_return;
    for (const Json& entry : list.Items()) Keep(ReadEvent(entry));
}

void DataEventListManager::Keep(const EventDataList& event) {
    // An entry with another status, or of a kind not named below, is dropped without a log line.
    if (event.sts != "Y") return;
    if (event.ety == "limited") EventLimited.push_back(event);
    if (event.ety == "monthly") EventMonthly.push_back(event);
    if (event.ety == "competition") EventCompetition.push_back(event);
}
