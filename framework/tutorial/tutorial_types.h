#pragma once

#include <string>

namespace Utilities::Tutorial {

enum class TutorialShowType { ShowOneTime = 0, ShowAlways = 1 };
// ButonClick keeps the spelling the tutorial data uses.
enum class TriggerType { ButonClick = 0, Timer = 1, Condition = 2, ClickAnyWhere = 3, ClickHighlight = 4 };
enum class ActionType { PlayNext = 0, Stop = 1, Wait = 2 };
enum class PlacementType {
    Center = 0,
    Top = 1,
    Bottom = 2,
    Left = 3,
    Right = 4,
    TopLeft = 5,
    TopRight = 6,
    BottomLeft = 7,
    BottomRight = 8
};
enum class PositionMode { TransformBased = 0, Manual = 1 };

// One tutorial the manager knows.
struct Tutorials {
    std::string name;
    TutorialShowType showType = TutorialShowType::ShowOneTime;
    // Starts when conditionEvent is raised.
    bool startByCondition = false;
    // Name of the event channel (TutorialEventChannel) that starts it.
    std::string conditionEvent;
};

// Run-time progress of one tutorial object.
struct ActiveTutorial {
    std::string name;
    std::string id;
    // Index of the next step to play.
    int curIndex = 0;
    bool active = true;
};

// Stored-settings keys of tutorial progress.
struct TutorialKeys {
    // 1 = the tutorial is finished or disabled.
    static std::string Finished(const std::string& tutorialName) { return "Tutorial-" + tutorialName; }
    // Index of the next step of one tutorial object.
    static std::string Progress(const std::string& tutorialName, const std::string& id) {
        return "Tutorial-" + tutorialName + "_" + id;
    }
};

}  // namespace Utilities::Tutorial
