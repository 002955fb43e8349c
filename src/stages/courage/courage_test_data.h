// Keeps the courage test's progress, and syncs it with the server.
#pragma once

#include "engine/scene/object.h"
#include "stages/courage/courage_status.h"

class CourageTestData : public Component {
public:
    std::vector<Shared<CourageStatus>> courageStatus;

    void GetCourageTestStatus(const std::string& uid, const std::string& playerId);
    void ParsingToCourageDataString();

    DESCRIBE(CourageTestData, Component)
};
