#pragma once

#include "framework/ui/ui_manager_base.h"

namespace Utilities::UI {

// The UI manager the scenes carry.
class UIManager : public UIManagerBase {};

}  // namespace Utilities::UI
