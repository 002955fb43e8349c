/*
 * Runs a tutorial action that is given by name. The name is looked up first, so an unknown one
 * ends in a warning, not a call.
 */
#include "stages/tutorial_hooks.h"

#include "core/debug_logger.h"
#include "engine/scene/calls.h"
#include "menu/tutorial/tutorial_manager.h"

void TutorialHooks::Call(std::string_view action, std::string_view argument) {
    TutorialManager& tutorial = *TutorialManager::Instance();
    if (!DescribeEntity(tutorial).FindAction(action)) {
        DebugLogger::Warning("The tutorial has no step " + std::string(action));
        return;
    }
    CallAction(tutorial, action, argument);
}
