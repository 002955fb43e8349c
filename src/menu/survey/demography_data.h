// The survey's answers, as they are kept on the device.
#pragma once

#include <string>
#include <vector>

#include "engine/data/describe.h"

struct DemographyData {
    struct SendData {
        std::string cat = "GNQ";
        int qst = 0;      // 1 gender, 2 year of birth
        std::string asw;  // gender "1" male, "2" female, "3" undefined; or the year

        DESCRIBE_RECORD(SendData, FIELDS(cat, qst, asw))
    };

    std::vector<SendData> sendData;
    bool submited = false;     // answered: the pop-up is no longer offered
    bool submitedAPI = false;  // and the answers reached the server

    // Indented.
    std::string ToJson() const;

    DESCRIBE_RECORD(DemographyData, FIELDS(sendData, submited, submitedAPI))
};
