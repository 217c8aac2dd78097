/*
 * Concrete component type for TutorialBase, which holds all the behaviour.
 */
#pragma once

#include "framework/tutorial/tutorial_base.h"

namespace Utilities::Tutorial {

class Tutorial : public TutorialBase {};

}  // namespace Utilities::Tutorial
