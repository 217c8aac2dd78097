/*
 * Turns registry JSON into a shared UIPanelDataBase: FromJson reads both row lists through
 * ReadRows, then the two loading settings. A bad row or setting is logged and passed over without
 * stopping the rest, so a caller gets a non-null registry that may be partly or wholly empty. Load
 * leaves finding the registry to RegistryLoader.
 */
#include "framework/ui/ui_panel_data_base.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "framework/core/registry_loader.h"

namespace Utilities::UI {

namespace {

// Appends the readable rows in file order. A missing key is legal and adds nothing, without a log
// entry.
void ReadRows(const nlohmann::json& json, const char* key, std::vector<UIPanel>& rows,
              const std::string& origin) {
    auto list = json.find(key);
    if (list == json.end()) {
        return;
    }
    if (!list->is_array()) {
        Engine::Logger::Error(origin + ": \"" + key + "\" must be a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& row = (*list)[i];
        // The order matters: operator[] on a const JSON object requires the key to exist, so each
        // contains() guards the lookup after it.
        const bool good = row.is_object() && row.contains("name") && row["name"].is_string() &&
                          row.contains("reference") && row["reference"].is_string();
        if (!good) {
            Engine::Logger::Error(origin + ": " + key + " row " + std::to_string(i) +
                                  " needs a \"name\" and a \"reference\" text");
            continue;
        }
        UIPanel panel{row["name"].get<std::string>(), row["reference"].get<std::string>(), nullptr};
        // A malformed variant, null included, drops the whole row, so the name is not found
        // instead of opening the plain template.
        if (auto variant = row.find("variant"); variant != row.end()) {
            if (!variant->is_object()) {
                Engine::Logger::Error(origin + ": " + key + " row " + std::to_string(i) +
                                      ": \"variant\" must map object paths to component fields");
                continue;
            }
            panel.variant = std::make_shared<const nlohmann::json>(*variant);
        }
        rows.push_back(std::move(panel));
    }
}

}  // namespace

// Among duplicate names the earliest row wins. The pointer leads into `rows`, so it is valid only
// while that vector lives unchanged.
const UIPanel* UIPanelDataBase::FindIn(const std::vector<UIPanel>& rows, std::string_view name) {
    for (const auto& row : rows) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

std::shared_ptr<const UIPanelDataBase> UIPanelDataBase::FromJson(const nlohmann::json& json,
                                                                 std::string_view origin) {
    auto data = std::make_shared<UIPanelDataBase>();
    const std::string where(origin);
    if (!json.is_object()) {
        Engine::Logger::Error(where + ": a panel registry must be an object");
        return data;
    }
    ReadRows(json, "panels", data->panels, where);
    ReadRows(json, "dialogBoxes", data->dialogBoxes, where);
    if (auto it = json.find("loadingTime"); it != json.end()) {
        // Zero is accepted; a negative number is logged like a wrong type and the default 0 stays.
        if (it->is_number() && it->get<float>() >= 0.0f) {
            data->loadingTime = it->get<float>();
        } else {
            Engine::Logger::Error(where + ": \"loadingTime\" must be a number of seconds");
        }
    }
    if (auto it = json.find("loading"); it != json.end()) {
        if (it->is_string()) {
            data->loading = it->get<std::string>();
        } else {
            Engine::Logger::Error(where + ": \"loading\" must be a template reference");
        }
    }
    return data;
}

std::shared_ptr<const UIPanelDataBase> UIPanelDataBase::Load(std::string_view registryName) {
    return RegistryLoader::Load<UIPanelDataBase>("Panel", registryName);
}

}  // namespace Utilities::UI
