#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Utilities::UI {

// One registry row: a panel's name and the reference of its template. Rows may share a template
// and differ by data: `variant` maps object paths ("" the root, "Window/HeaderBar") to
// {component type: {field: value}} replacing the template's fields; a variant's instance takes the
// row's name.
struct UIPanel {
    std::string name;
    std::string reference;
    std::shared_ptr<const nlohmann::json> variant;  // none: the template as it is
};

// The panel registry: panels and dialog templates by name, and the loading indicator. Read from
// <assets>/Registries/<name>.json as { "panels": [{"name", "reference"}], "dialogBoxes": [{"name",
// "reference", "variant"}],
// "loadingTime": seconds, "loading": reference }. Shared and read-only once loaded.
struct UIPanelDataBase {
    virtual ~UIPanelDataBase() = default;

    std::vector<UIPanel> panels;
    std::vector<UIPanel> dialogBoxes;
    float loadingTime = 0.0f;
    std::string loading;

    // The first row with exactly this name, or nullptr.
    static const UIPanel* FindIn(const std::vector<UIPanel>& rows, std::string_view name);

    // Rows that cannot be read are left out, each logged with `origin` and the reason.
    static std::shared_ptr<const UIPanelDataBase> FromJson(const nlohmann::json& json,
                                                           std::string_view origin);
    // The registry file, read once and shared; nullptr (logged) when missing or unreadable.
    static std::shared_ptr<const UIPanelDataBase> Load(std::string_view registryName);
};

// The registry the game's scenes use ("UIPanelData").
struct UIPanelData : UIPanelDataBase {
    static constexpr const char* kDefaultName = "UIPanelData";
};

}  // namespace Utilities::UI
