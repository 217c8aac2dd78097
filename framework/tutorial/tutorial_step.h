/*
 * Names TutorialStepBase as a component of its own and adds no behaviour.
 */
#pragma once

#include "framework/tutorial/tutorial_step_base.h"

namespace Utilities::Tutorial {

class TutorialStep : public TutorialStepBase {};

}  // namespace Utilities::Tutorial
