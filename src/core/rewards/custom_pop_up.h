// A titled notice whose texts, picture and buttons its user fills in.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
class Button;
class Image;
class Label;

class CustomPopUp : public Component {
public:
    Ref<Label> title, message;
    Ref<Image> icon;
    std::vector<Ref<Object>> buttons;
    std::vector<Ref<Label>> buttonsText;
    Ref<Animator> anim;

    void SetTitle(std::string text);
    void SetMessage(std::string text);
    void SetImage(Sprite picture);
    Ref<Button> GetButton(int i) const;
    Ref<Label> GetButtonText(int i) const { return buttonsText.at(i); }
    // Plays the state "GachaPopUp_Open".
    void PlayTrasitionAnim();

    DESCRIBE(CustomPopUp, Component, FIELDS(title, message, icon, buttons, buttonsText, anim))
};
