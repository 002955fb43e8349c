/*
 * Holds independent trial components: a label setter, an eased image scroller, a follower of the
 * player, a screen edge logger and a damage calculator. They share no state.
 */
#include "menu/debug/trial_scripts.h"

#include <algorithm>

#include "core/debug_logger.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

REGISTER(DebugTest)
REGISTER(ScrollIMGTest)
REGISTER(TestBolaSepak)
REGISTER(TestBolaSepakObj)
REGISTER(TestDef)

void DebugTest::SetText(const std::string& text) { label->SetText(text); }

void ScrollIMGTest::OnFrame() {
    if (!onMove) return;
    const float next = offset + scrollSpeed * Time::Delta();
    // The outer clamp holds back curves that overshoot 0 or 1.
    const float eased = std::clamp(Eased(easingCurve, std::clamp(next / resetOffset, 0.0f, 1.0f)), 0.0f, 1.0f);
    // MAX takes the eased share of the step and MIN the rest. From 0.1 towards 0.2 with eased at
    // 0.2, MAX reaches 0.12 and MIN 0.18.
    offset = minMax == MinMax::MIN ? Lerp(next, offset, eased) : Lerp(offset, next, eased);
    rawImage->tileOffset = verHori == VerHori::HORIZONTAL ? Vec2(offset, 0) : Vec2(0, offset);
}

void TestBolaSepak::OnStart() { player = FindWithTag("Player"); }

void TestBolaSepak::OnFrame() { object->SetPosition(player->Position()); }

void TestBolaSepakObj::OnFrame() {
    const float height = Camera::Main()->WorldToScreen(object->Position()).y;
    if (height <= borderSize || height >= Screen::Size().y - borderSize) DebugLogger::Log("BAWAH");
}

void TestDef::Calculate() {
    damage = ParseFloat(input->text);
    const float defence = playerBaseDEF;
    teks1->SetText("ver 1: " + ToText(damage * damage / (damage + defence)));
    teks2->SetText("ver 2: " + ToText(damage * 100 / (defence + 100)));
    teks3->SetText("ver 3: " + ToText(damage / (100 / (defence + 100))));
    // Both branches give the damage itself when defence equals it, so there is no jump. For damage
    // 100, defence 50 gives 150 and defence 200 gives 50.
    teks4->SetText("ver 4: " + ToText(defence <= damage ? 2 * damage - defence : damage * damage / defence));
}
