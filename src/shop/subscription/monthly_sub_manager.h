// The monthly subscription and its perks.
#pragma once

#include "engine/scene/object.h"

class MonthlySubManager : public Component {
public:
    static inline Ref<MonthlySubManager> instance;

    bool onSubscribe = false;

    void LoadSubData();

    DESCRIBE(MonthlySubManager, Component, STATE(onSubscribe))

private:
    void OnCreate() override;
};
