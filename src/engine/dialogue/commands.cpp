/*
 * Dialogue steps that each end in Continue: one when its box is dismissed, one after a delay, and
 * one right after making its calls.
 */
#include "engine/dialogue/commands.h"

#include "engine/dialogue/say_box.h"
#include "engine/scene/find.h"

REGISTER(SayCommand)
REGISTER(WaitCommand)
REGISTER(CallCommand)

void SayCommand::OnEnter() {
    if (!box) box = Find<SayBox>();
    box->Show(*this);
    box->dismissed.Add(this, [this] { Continue(); });
}

void SayCommand::OnExit() {
    if (box) box->Hide(*this);
}

void WaitCommand::OnEnter() {
    After(seconds, [this] { Continue(); });
}

void CallCommand::OnEnter() {
    calls();
    Continue();
}
