// Small components for trying things out. No scene of the game carries them.
#pragma once

#include <string>

#include "engine/motion/ease.h"
#include "engine/scene/object.h"

class Image;
class InputField;
class Label;

class DebugTest : public Component {
public:
    Ref<Label> label;

    void SetText(const std::string& text);

    DESCRIBE(DebugTest, Component, FIELDS(label), ACTIONS(SetText))
};

// Scrolls a tiled image at an eased speed.
class ScrollIMGTest : public Component {
public:
    NESTED_ENUM(MinMax, MIN, MAX)  // MIN slows down along the curve, MAX speeds up
    NESTED_ENUM(VerHori, VERTICAL, HORIZONTAL)

    Ease easingCurve = Ease::Linear;
    Ref<Image> rawImage;
    MinMax minMax{};
    VerHori verHori{};
    float scrollSpeed = 1, resetOffset = 1, offset = 0;  // in tiles
    bool onMove = false;

    DESCRIBE(ScrollIMGTest, Component,
             FIELDS(easingCurve, rawImage, minMax, verHori, scrollSpeed, resetOffset, offset, onMove))

private:
    void OnFrame() override;
};

// Stays on the hero.
class TestBolaSepak : public Component {
public:
    Ref<Object> player;

    DESCRIBE(TestBolaSepak, Component, STATE(player))

private:
    void OnStart() override;
    void OnFrame() override;
};

// Logs while it is at the top or bottom edge of the screen.
class TestBolaSepakObj : public Component {
public:
    float borderSize = 0;  // pixels

    DESCRIBE(TestBolaSepakObj, Component, FIELDS(borderSize))

private:
    void OnFrame() override;
};

// Compares four formulas for the damage that gets past a defence.
class TestDef : public Component {
public:
    float playerBaseDEF = 0, damage = 0;
    Ref<Label> teks1, teks2, teks3, teks4;
    Ref<InputField> input;

    void Calculate();

    DESCRIBE(TestDef, Component, FIELDS(playerBaseDEF, teks1, teks2, teks3, teks4, input), ACTIONS(Calculate))
};
