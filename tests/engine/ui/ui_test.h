// A running engine, and a finger.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui_probe.h"
#include "support/engine_test.h"

class UiTest : public EngineTest {
protected:
    // Shows these objects under a canvas on which a unit is a pixel.
    void Show(const std::string& children) {
        LoadScene("- {name: Canvas, Canvas: {referenceSize: [540, 960]}, children: [" + children + "]}");
        PlayFrames();
    }

    template <class T>
    static Ref<T> On(std::string_view name) {
        return FindObject(name)->Get<T>();
    }
    static Vec2 CenterOf(std::string_view name) { return FindObject(name)->WorldBounds().Center(); }

    void TapAt(Vec2 point) {
        Input::FeedPointerDown(point);
        PlayFrames();
        Input::FeedPointerUp(point);
        PlayFrames();
    }
    void Tap(std::string_view nameOrLabel) {
        const TapTarget target = UiProbe::Find(nameOrLabel);
        ASSERT_EQ(target.problem, "") << nameOrLabel;
        TapAt(target.point);
    }

    // Takes ten frames, then rests for `restFrames` before it lets go.
    void Drag(Vec2 from, Vec2 by, int restFrames = 0) {
        Input::FeedPointerDown(from);
        for (int step = 1; step <= 10; ++step) {
            Input::FeedPointerMove(from + by * (step / 10.f));
            PlayFrames();
        }
        PlayFrames(restFrames);
        Input::FeedPointerUp(from + by);
        PlayFrames();
    }
};

#define EXPECT_VEC2(actual, wantedX, wantedY)   \
    do {                                        \
        EXPECT_NEAR((actual).x, wantedX, 0.1f); \
        EXPECT_NEAR((actual).y, wantedY, 0.1f); \
    } while (false)
