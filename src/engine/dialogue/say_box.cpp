/*
 * Shows one line at a time and types it by raising the number of visible characters. Show starts a
 * line, OnFrame advances it, Tap completes or dismisses it, and Hide clears it.
 */
#include "engine/dialogue/say_box.h"

#include "engine/base/clock.h"
#include "engine/dialogue/commands.h"
#include "engine/scene/object.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(SayBox)

static void ShowPortrait(Image& image, Sprite portrait) {
    image.sprite = portrait;
    image.object->SetActive(static_cast<bool>(portrait));
}

void SayBox::Show(const SayCommand& line) {
    dismissed.Clear();
    shown = Ref<Entity>(line.Id());
    speakerText->SetText(line.speaker);
    lineText->SetText(line.text);
    ShowPortrait(*leftPortrait, line.onRight ? Sprite() : line.portrait);
    ShowPortrait(*rightPortrait, line.onRight ? line.portrait : Sprite());
    // Needed before SetTyped, whose IsTyping compares against it. An empty line has length 0 and
    // counts as typed at once.
    length = Utf8Length(lineText->PlainText());
    SetTyped(0);
    content->SetActive(true);
}

void SayBox::Hide(const SayCommand& line) {
    if (shown.Id() != line.Id()) return;
    shown = nullptr;
    dismissed.Clear();
    if (content) content->SetActive(false);
}

void SayBox::Tap() {
    if (!shown) return;
    if (IsTyping()) return SetTyped(static_cast<float>(length));
    dismissed();
}

void SayBox::OnFrame() {
    if (shown && IsTyping()) SetTyped(typed + charactersPerSecond * Time::Delta());
}

void SayBox::SetTyped(float characters) {
    typed = characters;
    // The fraction is dropped: at 1.2 characters a frame, 1 shows, then 2 at 2.4.
    lineText->visibleCharacters = IsTyping() ? static_cast<int>(typed) : -1;
    continueMark->SetActive(!IsTyping());
}
