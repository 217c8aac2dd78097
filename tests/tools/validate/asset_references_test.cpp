/*
 * Runs AssetReferenceValidator over two asset trees: the one in the source folder, which must come
 * out with no problems, and a small temporary one that is damaged in one place at a time. The
 * inputs carry a root folder, a test for component types and the names that code asks for; the
 * validator compares these with the files and returns a list of problems. The small tree is
 * compared by exact message text, so a change of wording or of reporting order in the validator
 * shows up here.
 */
#include "tools/validate/asset_references.h"

#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/component_registry.h"
#include "framework/core/check_internet_manager.h"
#include "framework/ui/ui_names.h"
#include "gameplay/pile/playground_scene.h"
#include "gameplay/scene/game_scene_components.h"
#include "gameplay/session/race_names.h"
#include "progress/chests/chest_names.h"
#include "progress/economy/economy_components.h"
#include "progress/menu/menu_names.h"
#include "progress/policy/first_run_components.h"
#include "progress/policy/first_run_names.h"
#include "progress/settings/game_settings.h"
#include "social/session/vemra_social.h"

namespace {

// Ends each problem with a newline, the last one included, so text compared with this result must
// end in "\n" too. An empty list gives an empty string.
std::string Joined(const std::vector<AssetProblem>& problems) {
    std::string out;
    for (const auto& problem : problems) {
        out += problem.ToString() + "\n";
    }
    return out;
}

// Copies a constant name table into owned strings through its iterators. The table needs begin()
// and end(), and elements from which a std::string can be built.
template <class Array>
std::vector<std::string> Names(const Array& names) {
    return {names.begin(), names.end()};
}

// Everything the game registers and names, as the game itself does at start-up.
AssetReferenceInputs GameInputs(const std::filesystem::path& root) {
    // These calls fill the registry that isComponent consults. The lambda captures nothing and
    // asks the registry at the time of the check, so registration has to be finished before
    // Validate runs; a type left out here would be reported as not registered wherever an asset
    // uses it.
    RegisterGameSceneComponents();
    RegisterPlaygroundScene();
    Engine::ComponentRegistry::RegisterOnce<Vemra::SocialApi::VemraSocial>("VemraSocial");
    RegisterEconomyComponents();
    RegisterFirstRunComponents();
    AssetReferenceInputs inputs;
    inputs.root = root;
    inputs.isComponent = [](std::string_view type) { return Engine::ComponentRegistry::Has(type); };
    inputs.codePanels = Names(RaceNames::Panels::All);
    for (const char* panel : FirstRunNames::Panels::All) {
        inputs.codePanels.emplace_back(panel);
    }
    inputs.codeDialogs = {Utilities::UI::UIDialogs::Default, Utilities::CheckInternetManager::kWarningDialog};
    inputs.codeSounds = Names(RaceNames::Sounds::All);
    inputs.codeTerms = Names(RaceNames::Terms::All);
    for (const char* panel : {MenuNames::kMenuPanel, MenuNames::kChestPanel, MenuNames::kBoostersPanel}) {
        inputs.codePanels.emplace_back(panel);
    }
    for (const char* sound : {MenuNames::kSoundButton, MenuNames::kSoundChestOpen, MenuNames::kSoundCoin,
                              ChestNames::kSoundOpening, ChestNames::kSoundOpened,
                              ChestNames::kSoundRewardCard, ChestNames::kSoundClaim}) {
        inputs.codeSounds.emplace_back(sound);
    }
    for (const char* term : {MenuNames::kTermLevel, MenuNames::kTermFull}) {
        inputs.codeTerms.emplace_back(term);
    }
    for (const char* term : FirstRunNames::Terms::All) {
        inputs.codeTerms.emplace_back(term);
    }
    inputs.codeTerms.emplace_back(Utilities::CheckInternetManager::kTermNoInternetConnection);
    inputs.codeTerms.emplace_back(Utilities::CheckInternetManager::kTermWarning);
    // Casts 0 to 4 to StreakType to collect the term of each streak type. The bound is written by
    // hand and has to follow the enum when a type is added, or the new term goes unchecked.
    for (int type = 0; type < 5; ++type) {
        inputs.codeTerms.emplace_back(StreakTypeName(static_cast<StreakType>(type)));
    }
    return inputs;
}

TEST(ShippedAssets, EveryReferenceResolves) {
    AssetReferenceValidator validator(GameInputs(std::filesystem::path(WR_SOURCE_DIR) / "assets"));
    const auto problems = validator.Validate();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    // The walk really reached the data: registries, panels, templates and scenes.
    EXPECT_GT(validator.fileCount, 50);
    EXPECT_GT(validator.referenceCount, 300);
}

// A small asset folder with one reference of every kind that resolves; each case breaks one.
class BrokenAssets : public ::testing::Test {
protected:
    // Owns the temporary folder for the life of the fixture object. The destructor deletes it even
    // when an assertion ended the test early. The process id keeps test processes that run side by
    // side out of each other's files.
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("wr-asset-refs-" + std::to_string(::getpid()));
        ~Folder() { std::filesystem::remove_all(path); }
    } dir;

    // Creates missing parent folders first, because an output stream cannot. Writing to an
    // existing path replaces the whole content, which is how a case swaps one intact file for a
    // broken one.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = dir.path / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Rebuilds the intact tree from nothing. Besides the call GoogleTest makes before a test, the
    // case loop below calls it for each case, so the initial delete matters: it drops whatever the
    // case before left behind, and the writes bring back a file that case removed.
    void SetUp() override {
        std::filesystem::remove_all(dir.path);
        Write("Registries/UIPanelData.json",
              R"({"panels":[{"name":"UIGame","reference":"Panels/UIGame"}],
                  "dialogBoxes":[{"name":"Default","reference":"Panels/Dialog"}]})");
        Write("Registries/SoundData.json", R"({"sounds":[{"name":"Button","clips":["Button"]}]})");
        // Four bytes are no playable sound, yet the intact folder has to pass with them: the check
        // is about the clip file being there, not about its audio.
        Write("Sounds/Button.wav", "RIFF");
        Write("Localization/terms.json", R"({"Level":{"en":"Level","tr":"Seviye"}})");
        Write("Animations/PanelShow.json", "{}");
        Write("Panels/Dialog.json", R"({"name":"Dialog"})");
        Write("Prefabs/Game/Item.json", R"({"name":"Item"})");
        // The panel holds an animation, a click sound, an event action and a nested template. The
        // template child has no name of its own, so a problem in it is reported under
        // "UIGame/(unnamed)".
        Write("Panels/UIGame.json", R"({"name":"UIGame","components":[
              {"type":"UIGame","fields":{"enableAnimationSequence":[{"animation":"PanelShow"}]}}],
              "children":[{"name":"Play","components":[{"type":"UIElement","fields":{"clickSound":"Button",
                 "clickEvent":[{"call":"PlaySound","value":"Button"}]}}]},
                 {"prefab":"Game/Item"}]})");
        // A registry is named without folder or extension: "UIPanelData" stands for
        // Registries/UIPanelData.json.
        Write("Scenes/Game.json", R"({"objects":[{"name":"UI","components":[
              {"type":"UIManager","fields":{"data":"UIPanelData"}},{"type":"PlayMusic","fields":{"music":"Button"}}]}]})");
    }

    // Adds the caller's names to a baseline that the intact tree satisfies. Only the four name
    // lists of extra are used; its root and isComponent are ignored in favour of the fixture's
    // own. A new validator is built per call, so no counts or loaded names carry over between
    // cases.
    std::vector<AssetProblem> Validate(AssetReferenceInputs extra = {}) {
        AssetReferenceInputs inputs;
        inputs.root = dir.path;
        inputs.isComponent = [](std::string_view type) {
            // UIDialogBox is absent from this list on purpose of the case that expects it to be
            // reported as not registered; accepting it here would make that case find no problem.
            return type == "UIGame" || type == "UIElement" || type == "UIManager" || type == "PlayMusic";
        };
        inputs.codePanels = {"UIGame"};
        inputs.codeDialogs = {"Default"};
        inputs.codeSounds = {"Button"};
        inputs.codeTerms = {"Level"};
        inputs.codePanels.insert(inputs.codePanels.end(), extra.codePanels.begin(), extra.codePanels.end());
        inputs.codeDialogs.insert(inputs.codeDialogs.end(), extra.codeDialogs.begin(),
                                  extra.codeDialogs.end());
        inputs.codeSounds.insert(inputs.codeSounds.end(), extra.codeSounds.begin(), extra.codeSounds.end());
        inputs.codeTerms.insert(inputs.codeTerms.end(), extra.codeTerms.begin(), extra.codeTerms.end());
        return AssetReferenceValidator(inputs).Validate();
    }
};

TEST_F(BrokenAssets, IntactFolderHasNoProblems) {
    const auto problems = Validate();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The folder stays intact, so the four problems come from the code names alone. The comparison
// covers the whole text and so also fixes the order: panels, dialogs, sounds, terms.
TEST_F(BrokenAssets, NamesTheCodeAsksForMustExist) {
    AssetReferenceInputs code;
    code.codePanels = {"UIShop"};
    code.codeDialogs = {"Warning"};
    code.codeSounds = {"Tap"};
    code.codeTerms = {"Clue"};
    EXPECT_EQ(Joined(Validate(code)),
              "Registries/UIPanelData.json: panels: \"UIShop\" is not in the panel registry (named by code)\n"
              "Registries/UIPanelData.json: dialogBoxes: \"Warning\" is not in the dialog registry (named by "
              "code)\n"
              "Registries/SoundData.json: sounds: \"Tap\" is not in the sound registry (named by code)\n"
              "Localization/terms.json: Clue: no term \"Clue\" in Localization/terms.json\n");
}

TEST_F(BrokenAssets, EachBrokenReferenceNamesItsFileAndField) {
    struct Case {
        const char* what;
        const char* file;
        // Null means that the file is deleted; otherwise this text replaces the file's content.
        const char* text;
        const char* expected;
    };
    // Each case has to cause exactly one problem, so replacement text keeps the names that the
    // baseline still needs. The first case, for example, leaves UIGame and Default in place and
    // adds UISettings as the second entry, which gives index 1 in "panels[1].reference".
    const Case cases[] = {
        {"registry entry without its panel file", "Registries/UIPanelData.json",
         R"({"panels":[{"name":"UIGame","reference":"Panels/UIGame"},{"name":"UISettings","reference":"Panels/UISettings"}],
             "dialogBoxes":[{"name":"Default","reference":"Panels/Dialog"}]})",
         "Registries/UIPanelData.json: panels[1].reference: no panel file Panels/UISettings.json"},
        {"registry reference leaving the folder", "Registries/UIPanelData.json",
         R"({"panels":[{"name":"UIGame","reference":"../UIGame"}],"dialogBoxes":[{"name":"Default","reference":"Panels/Dialog"}]})",
         "Registries/UIPanelData.json: panels[0].reference: panel \"../UIGame\" leaves the asset folder"},
        {"sound without its clip file", "Registries/SoundData.json",
         R"({"sounds":[{"name":"Button","clips":["Click"]}]})",
         "Registries/SoundData.json: sounds[0].clips[0]: no sound file Sounds/Click.wav"},
        {"term without its Turkish text", "Localization/terms.json", R"({"Level":{"en":"Level"}})",
         "Localization/terms.json: Level: term \"Level\" has no \"tr\" text"},
        {"nested template missing", "Prefabs/Game/Item.json", nullptr,
         "Panels/UIGame.json: UIGame/(unnamed) prefab: no template file Prefabs/Game/Item.json"},
        {"animation missing", "Animations/PanelShow.json", nullptr,
         "Panels/UIGame.json: UIGame UIGame.enableAnimationSequence: no animation file "
         "Animations/PanelShow.json"},
        {"component type not registered", "Panels/Dialog.json",
         R"({"name":"Dialog","components":[{"type":"UIDialogBox"}]})",
         "Panels/Dialog.json: Dialog UIDialogBox: component type \"UIDialogBox\" is not registered"},
        {"click sound not in the registry", "Panels/Dialog.json",
         R"({"name":"Dialog","components":[{"type":"UIElement","fields":{"clickSound":"Tap"}}]})",
         "Panels/Dialog.json: Dialog UIElement.clickSound: \"Tap\" is not in Registries/SoundData.json"},
        {"event action showing an unknown panel", "Panels/Dialog.json",
         R"({"name":"Dialog","components":[{"type":"UIElement","fields":{"clickEvent":[{"call":"ShowPanel","value":"UIShop"}]}}]})",
         "Panels/Dialog.json: Dialog UIElement.clickEvent: \"UIShop\" is not in Registries/UIPanelData.json"},
        {"scene naming a missing registry", "Scenes/Game.json",
         R"({"objects":[{"name":"UI","components":[{"type":"UIManager","fields":{"data":"Panels"}}]}]})",
         "Scenes/Game.json: UI UIManager.data: no registry file Registries/Panels.json"},
        {"dialog variant naming an object the template lacks", "Registries/UIPanelData.json",
         R"({"panels":[{"name":"UIGame","reference":"Panels/UIGame"}],
             "dialogBoxes":[{"name":"Default","reference":"Panels/Dialog","variant":{"Window":{"Image":{"color":"#FFF"}}}}]})",
         "Registries/UIPanelData.json: dialogBoxes[0].variant: no object \"Window\" in Panels/Dialog.json"},
        {"file that is not JSON", "Panels/Dialog.json", "{", "Panels/Dialog.json: is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.text) {
            Write(c.file, c.text);
        } else {
            std::filesystem::remove(dir.path / c.file);
        }
        const auto problems = Validate();
        // Stops the test here on a wrong count, since problems[0] would be out of bounds for an
        // empty list. The cases after it are then not run.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_EQ(problems[0].ToString(), c.expected);
    }
}

}  // namespace
