/*
 * Keeps a chosen index into a list of texts and builds the pop-up list for picking another. Show
 * creates two objects under the outermost canvas, a full-size blocker and then the panel with one
 * button per option; Hide destroys both. A picked item goes through SetValue, which clamps the
 * index, refreshes the caption and then notifies. The list and blocker references are the only
 * record of the open state, and since those objects are not children of the dropdown, disabling or
 * destroying it has to close them explicitly.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/object_path.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

// With three options, -1 becomes 0 and 7 becomes 2. The empty case is handled first because the
// upper bound would be -1, and std::clamp requires low not to exceed high.
int Dropdown::Clamp(int index) const {
    if (options.empty()) {
        return 0;
    }
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    const int previous = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) lands on 2 again and
    // nobody is notified. Listeners run when the value and caption are already updated.
    if (value != previous) {
        onValueChanged.Invoke(value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = Clamp(index);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
        options.push_back({t});
    }
    // The first options added to an empty dropdown change the caption from blank to the option at
    // the current value. A list that is already open is not rebuilt.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    // Close first, since the buttons of an open list hold indices into the options about to go.
    Hide();
    options.clear();
    value = 0;
    RefreshShownValue();
}

Text* Dropdown::CaptionText() const {
    Object* o = caption.Get();
    return o != nullptr ? o->GetComponent<Text>() : nullptr;
}

void Dropdown::RefreshShownValue() {
    if (Text* shown = CaptionText()) {
        // Clamped again because options is public and may have shrunk since value was set; value
        // itself is left as it is.
        shown->text = options.empty() ? std::string() : options[static_cast<std::size_t>(Clamp(value))].text;
    }
}

std::vector<Object*> Dropdown::ListItems() const {
    std::vector<Object*> items;
    if (Object* l = list.Get()) {
        for (Object* child : l->Children()) {
            // Items already marked for destruction can still be among the children, so they are
            // skipped.
            if (!child->IsDestroying()) {
                items.push_back(child);
            }
        }
    }
    return items;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || options.empty()) {
        return;
    }
    // The list goes on the outermost canvas, last, so it draws over everything and takes the pointer first.
    Object* root = nullptr;
    // The walk does not stop at the first canvas: root is overwritten at each one found, so it
    // ends as the outermost.
    for (Object* o = &Owner(); o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            root = o;
        }
    }
    const RectTransform* own = RectOf(Owner());
    const RectTransform* rootRect = root != nullptr ? RectOf(*root) : nullptr;
    if (root == nullptr || own == nullptr || rootRect == nullptr) {
        Logger::Warning("Dropdown on \"" + Owner().name + "\": not under a canvas; the list cannot open");
        return;
    }

    Object& block = Object::Create("Dropdown Blocker", root);
    auto& blockRect = block.AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size make the blocker cover the whole root canvas.
    blockRect.anchorMin = glm::vec2(0.0f);
    blockRect.anchorMax = glm::vec2(1.0f);
    blockRect.sizeDelta = glm::vec2(0.0f);
    blockRect.SetAnchoredPosition3D(glm::vec3(0.0f));
    block.AddComponent<LayoutElement>().ignoreLayout = true;  // a layout group on the canvas must not move it
    // Fully transparent, so the canvas looks unchanged while the blocker is up.
    block.AddComponent<Image>().color = glm::vec4(0.0f);
    block.AddComponent<Button>().onClick.AddListener([this] { Hide(); });
    blocker = block;

    // Place the list under the control, in the root canvas's units (y up from the canvas's bottom-left).
    const glm::mat4 toRoot = glm::inverse(root->LocalToWorldMatrix());
    const auto corners = own->WorldCorners();
    // Going through world space gives the control's corners in root units whatever nested scales
    // or offsets lie between. Corner 0 is the bottom left and corner 2 the top right.
    const glm::vec3 bottomLeft = glm::vec3(toRoot * glm::vec4(corners[0], 1.0f));
    const glm::vec3 topRight = glm::vec3(toRoot * glm::vec4(corners[2], 1.0f));
    const Rect rootLocal = rootRect->LocalRect();
    const float width = topRight.x - bottomLeft.x;
    const float height = itemHeight * static_cast<float>(options.size());
    float top = bottomLeft.y;
    // Upwards only if the list does not fit below and does fit above; otherwise it stays below.
    // With the canvas spanning y 0 to 1080, a control from 300 to 380 and five 90-unit items, 300
    // - 450 is below 0 and 380 + 450 = 830 fits, so the top edge goes to 830.
    if (top - height < rootLocal.y && topRight.y + height <= rootLocal.y + rootLocal.height) {
        top = topRight.y + height;  // no room below: open upwards
    }

    Object& panel = Object::Create("Dropdown List", root);
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.anchorMin = panelRect.anchorMax = glm::vec2(0.0f);
    // The pivot is the panel's top-left corner, so the position set below is the left edge and
    // top, measured from the canvas's bottom-left corner.
    panelRect.pivot = glm::vec2(0.0f, 1.0f);
    panelRect.sizeDelta = {width, height};
    panelRect.SetAnchoredPosition3D({bottomLeft.x - rootLocal.x, top - rootLocal.y, 0.0f});
    panel.AddComponent<LayoutElement>().ignoreLayout = true;
    panel.AddComponent<Image>().color = listColor;
    list = panel;

    for (std::size_t i = 0; i < options.size(); ++i) {
        Object& item = Object::Create("Item " + std::to_string(i) + ": " + options[i].text, &panel);
        item.AddComponent<RectTransform>().PlaceFromTopLeft(0.0f, itemHeight * static_cast<float>(i), width,
                                                            itemHeight);
        item.AddComponent<Image>().color = static_cast<int>(i) == value ? selectedItemColor : itemColor;
        // A copy for each item, captured by value, because the loop counter is gone when the click
        // comes.
        const int index = static_cast<int>(i);
        item.AddComponent<Button>().onClick.AddListener([this, index] {
            SetValue(index);
            Hide();
        });
        Object& label = Object::Create("Item Label", &item);
        auto& labelRect = label.AddComponent<RectTransform>();
        labelRect.anchorMin = glm::vec2(0.0f);
        labelRect.anchorMax = glm::vec2(1.0f);
        // Stretched over the item but 40 units narrower, which keeps the text off the edges.
        labelRect.sizeDelta = {-40.0f, 0.0f};
        labelRect.SetAnchoredPosition3D(glm::vec3(0.0f));
        auto& text = label.AddComponent<Text>();
        // Option texts are shown literally, even if they contain markup.
        text.richText = false;
        text.text = options[i].text;
        text.fontSize = fontSize;
        text.color = itemTextColor;
        text.alignment = TextAnchor::MiddleLeft;
    }
}

void Dropdown::Hide() {
    Destroy(list.Get());
    Destroy(blocker.Get());
    // Clearing the references makes IsExpanded false at once, so Show can build a fresh list
    // straight away.
    list.Reset();
    blocker.Reset();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Deserialize(const nlohmann::json& fields) {
    Selectable::Deserialize(fields);
    if (auto it = fields.find("options"); it != fields.end()) {
        // One entry that is not a text rejects the whole list and keeps the current options. An
        // empty array passes the test and clears them.
        if (it->is_array() &&
            std::all_of(it->begin(), it->end(), [](const auto& e) { return e.is_string(); })) {
            options.clear();
            for (const auto& e : *it) {
                options.push_back({e.template get<std::string>()});
            }
        } else {
            Fields::Warn("Dropdown", "options", "a list of texts", *it);
        }
    }
    Fields::Read(fields, "Dropdown", "value", value);
    Fields::Read(fields, "Dropdown", "captionText", captionPath);
    Fields::Read(fields, "Dropdown", "itemHeight", itemHeight);
    Fields::Read(fields, "Dropdown", "fontSize", fontSize);
    Fields::ReadColour(fields, "Dropdown", "listColor", listColor);
    Fields::ReadColour(fields, "Dropdown", "itemColor", itemColor);
    Fields::ReadColour(fields, "Dropdown", "selectedItemColor", selectedItemColor);
    Fields::ReadColour(fields, "Dropdown", "itemTextColor", itemTextColor);
    // Has to follow the reading of both options and value: a stored 5 with three options becomes
    // 2. No listener is called.
    value = Clamp(value);
}

void Dropdown::Awake() {
    Selectable::Awake();
    if (!captionPath.empty()) {
        Object* o = FindByPath(Owner(), captionPath);
        if (o == nullptr || o->GetComponent<Text>() == nullptr) {
            Logger::Warning("Dropdown on \"" + Owner().name + "\": no Text at captionText \"" + captionPath +
                            "\"");
        } else {
            caption = o;
        }
    }
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() {
    // The list hangs under the root canvas, so it would outlive this component if it were not
    // closed here.
    Hide();
}

}  // namespace Engine::UI
