/*
 * Hands the texts, the picture and the opening animation to the widgets in the fields, which must
 * be set before these calls.
 */
#include "core/rewards/custom_pop_up.h"

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(CustomPopUp)

void CustomPopUp::SetTitle(std::string text) { title->SetText(std::move(text)); }

void CustomPopUp::SetMessage(std::string text) { message->SetText(std::move(text)); }

void CustomPopUp::SetImage(Sprite picture) { icon->sprite = picture; }

// An index outside the list throws std::out_of_range.
Ref<Button> CustomPopUp::GetButton(int i) const { return buttons.at(i)->Get<Button>(); }

void CustomPopUp::PlayTrasitionAnim() { anim->Play("GachaPopUp_Open"); }
