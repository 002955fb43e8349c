// The server's running events, asked for once. An empty list means that no such event runs, or that the reply has not
// come yet.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// The field names are the server's.
struct EventDataList {
    std::string enm;  // name
    std::string ety;  // kind: "limited", "monthly" or "competition"
    std::string ecd;  // code; that of a competition is its stage's
    std::string sdt;  // start
    std::string edt;  // end, in Unix seconds
    std::string sts;  // "Y" while it runs
    double erm = 0;   // seconds left at the time of the reply

    DESCRIBE_RECORD(EventDataList, FIELDS(enm, ety, ecd, sdt, edt, sts, erm))
};

class DataEventListManager : public Component {
public:
    static inline Ref<DataEventListManager> instance;

    // In the server's order.
    std::vector<EventDataList> EventLimited, EventMonthly, EventCompetition;

    DESCRIBE(DataEventListManager, Component, STATE(EventLimited, EventMonthly, EventCompetition))

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CallAPI();
    void Keep(const EventDataList& event);
};
