#include "missions/events/data_event_list_manager.h"

#include "engine/base/log.h"

REGISTER(DataEventListManager)

void DataEventListManager::OnCreate() {
    if (!instance) instance = this;
}
