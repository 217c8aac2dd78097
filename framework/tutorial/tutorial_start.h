/*
 * Names TutorialStartBase as a component of its own and adds no behaviour.
 */
#pragma once

#include "framework/tutorial/tutorial_start_base.h"

namespace Utilities::Tutorial {

class TutorialStart : public TutorialStartBase {};

}  // namespace Utilities::Tutorial
