#pragma once

// Registers the menu's components for scene and panel data (once per process is enough).
void RegisterMenuComponents();
