#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One broken reference between authored files. field says where in the file the name sits (a
// registry entry, or an object path with its component and field); it may be empty for the whole file.
struct AssetProblem {
    std::string file;
    std::string field;
    std::string message;

    // "Registries/UIPanelData.json: panels[2].reference: no file Panels/UISettings.json"
    std::string ToString() const;
};

// What the checks need beyond the files: the component types the game registers and the names its
// code asks for (from the names headers).
struct AssetReferenceInputs {
    // The folder holding Registries/, Panels/, Prefabs/, Scenes/, Animations/, Sounds/, Localization/.
    std::filesystem::path root;
    // Whether a component type name is registered; every "type" of every object tree must be.
    std::function<bool(std::string_view)> isComponent;
    std::vector<std::string> codePanels;
    std::vector<std::string> codeDialogs;
    std::vector<std::string> codeSounds;
    std::vector<std::string> codeTerms;
    // Languages every named term must have a non-empty text in.
    std::vector<std::string> languages{"en", "tr"};
};

// Resolves every name one authored file gives to another: the panel registry to panel files, panels,
// templates and scenes to nested templates, animations, sounds, registries and component types, the
// sound registry to sound files, and the names the code uses to registry entries and terms.
class AssetReferenceValidator {
public:
    explicit AssetReferenceValidator(AssetReferenceInputs inputs);

    // Every problem under the root, in a stable order (file, then place in the file).
    std::vector<AssetProblem> Validate();

    // Counts seen by the last Validate, for a summary line.
    int fileCount = 0;
    int referenceCount = 0;

private:
    AssetReferenceInputs inputs;
};
