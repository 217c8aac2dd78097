#pragma once

// Gives the arrangeable layouts (UIDraggableManager's file mode) the profile store's file mode: the
// record as a file under the user data folder, encrypted with the configured key.
void InstallDraggableFileStore();
