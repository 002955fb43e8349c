// The server's list of running events.
#pragma once

#include "engine/scene/object.h"

struct EventDataList {
    std::string ecd;  // the event code
};

class DataEventListManager : public Component {
public:
    static inline Ref<DataEventListManager> instance;

    std::vector<EventDataList> EventLimited, EventMonthly, EventCompetition;

    DESCRIBE(DataEventListManager, Component)

private:
    void OnCreate() override;
};
