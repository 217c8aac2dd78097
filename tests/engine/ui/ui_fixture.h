#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace Engine::UI::Testing {

// A headless UI: a 1000 x 500 window, one screen canvas at one pixel per unit, an event system, and the
// pointer driven through engine/input's synthetic events with a fixed frame step.
class UITest : public ::testing::Test {
protected:
    static constexpr glm::vec2 kScreen{1000.0f, 500.0f};

    void SetUp() override {
        Runtime::Reset();
        Input::Main().Reset();
        Input::Main().SetWindowSize(int(kScreen.x), int(kScreen.y));
        UISystem::Reset();
        UISystem::SetScreenSize(kScreen);
        Logger::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
        canvasObject = &Object::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvas->scaleMode = ScaleMode::ConstantPixelSize;
        eventObject = &Object::Create("EventSystem");
        events = &eventObject->AddComponent<EventSystem>();
        Frame();
    }
    void TearDown() override {
        Logger::SetSink({});
        Runtime::Reset();
        Input::Main().Reset();
        UISystem::Reset();
    }

    // One frame: the window loop's BeginFrame, then the step.
    static void Frame() {
        Runtime::Step(1.0f / 60.0f);
        Input::Main().BeginFrame();
    }
    static void Down(glm::vec2 at) {
        Input::Main().InjectPointerDown(at);
        Frame();
    }
    static void Move(glm::vec2 at) {
        Input::Main().InjectPointerMove(at);
        Frame();
    }
    static void Up(glm::vec2 at) {
        Input::Main().InjectPointerUp(at);
        Frame();
    }
    static void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }

    // A rectangle under `parent` (the canvas when null), placed by its top-left corner in window pixels
    // when the parent is the canvas.
    Object& Box(const std::string& name, Rect screenRect, Object* parent = nullptr) {
        Object& o = Object::Create(name, parent != nullptr ? parent : canvasObject);
        auto& rect = o.AddComponent<RectTransform>();
        rect.PlaceFromTopLeft(screenRect.x, screenRect.y, screenRect.width, screenRect.height);
        return o;
    }
    Image& Panel(const std::string& name, Rect screenRect, Object* parent = nullptr) {
        return Box(name, screenRect, parent).AddComponent<Image>();
    }

    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    Object* eventObject = nullptr;
    EventSystem* events = nullptr;
    std::vector<std::string> warnings;
};

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace Engine::UI::Testing
