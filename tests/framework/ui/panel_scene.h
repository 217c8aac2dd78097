#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panel_data_base.h"

// What a headless screen test stands on: an event system fed by the pointer and a screen canvas whose
// full-screen "UI" object carries the UI manager, behind the shipped panel registry. The manager shows
// nothing by itself.
namespace PanelScene {

inline Utilities::UI::UIManager* Create() {
    Engine::Object::Create("EventSystem").AddComponent<Engine::UI::EventSystem>();
    Engine::Object& canvas = Engine::Object::Create("Canvas");
    canvas.AddComponent<Engine::UI::Canvas>().scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
    Engine::Object& uiObject = Engine::Object::Create("UI");
    uiObject.SetActive(false);
    uiObject.SetParent(&canvas, false);
    auto& rect = uiObject.AddComponent<Engine::UI::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    auto* ui = &uiObject.AddComponent<Utilities::UI::UIManager>();
    ui->showOnStart = false;
    uiObject.SetActive(true);
    ui->data = Utilities::UI::UIPanelDataBase::Load("UIPanelData");
    return ui;
}

}  // namespace PanelScene
