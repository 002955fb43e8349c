// Where a SayCommand's line appears: the template dialogue/say_box. A tap completes the typing, and the next one
// dismisses the line.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Image;
class SayCommand;
class Text;

class SayBox : public Component {
public:
    Ref<Object> content;  // active while there is a line
    Ref<Text> speakerText, lineText;
    Ref<Image> leftPortrait, rightPortrait;
    Ref<Object> continueMark;  // active once the line is typed
    float charactersPerSecond = 60;
    Event<> dismissed;

    void Show(const SayCommand& line);
    // Unless another line has taken its place.
    void Hide(const SayCommand& line);
    void Tap();
    bool IsTyping() const { return typed < static_cast<float>(length); }

    DESCRIBE(SayBox, Component,
             FIELDS(content, speakerText, lineText, leftPortrait, rightPortrait, continueMark, charactersPerSecond),
             ACTIONS(Tap))

private:
    void OnFrame() override;
    void SetTyped(float characters);

    Ref<Entity> shown;
    float typed = 0;
    int length = 0;
};
