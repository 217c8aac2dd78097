#pragma once

namespace Utilities::Tutorial {

// Registers the tutorial framework's components by name, for scene and panel data.
void RegisterTutorialComponents();

}  // namespace Utilities::Tutorial
