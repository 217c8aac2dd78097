#pragma once

namespace Engine::UI {

// Registers every UI control with the component registry under its own name ("RectTransform", "Canvas",
// "CanvasGroup", "Image", "Text", "RectMask2D", "Button", "Toggle", "Slider", "Dropdown", "InputField",
// "ScrollRect", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "LayoutElement",
// "ContentSizeFitter", "EventSystem", "Animator"), so panels are templates. Safe to call again.
void RegisterUIComponents();

}  // namespace Engine::UI
