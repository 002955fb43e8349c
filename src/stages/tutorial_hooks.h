// The tutorial's steps inside the challenge and courage screens, called by the names that its panels' buttons use.
#pragma once

#include <string_view>

namespace TutorialHooks {

// Runs that action of the tutorial, if it has one.
void Call(std::string_view action, std::string_view argument = {});

}  // namespace TutorialHooks
