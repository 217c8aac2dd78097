/*
 * Concrete type the Singleton base is instantiated with; behaviour is inherited.
 */
#pragma once

#include "framework/tutorial/tutorial_manager_base.h"

namespace Utilities::Tutorial {

class TutorialManager : public TutorialManagerBase {};

}  // namespace Utilities::Tutorial
