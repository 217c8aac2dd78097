/*
 * Loads the authored JSON under one asset root and follows the names it holds to the files,
 * registry entries, terms and component types they point at. Validate makes one Run, which reads
 * the two registries and the term table first and then walks the trees in Panels, Prefabs and
 * Scenes through Object and Component. Those walks compare names with the sets the registries
 * filled, so the loading has to come first. What fails to resolve goes into one problem list owned
 * by Validate, and the walk goes on, so a single pass can report many problems.
 */
#include "tools/validate/asset_references.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/ui/panel_template.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Fields that name a sound of the sound registry, by component.
const std::map<std::string, std::vector<std::string>, std::less<>> kSoundFields = {
    {"UIElement", {"clickSound"}}, {"PlaySound", {"sound"}}, {"PlayMusic", {"music"}}};
// Fields that hold a list of animation steps ({"animation": name}).
const std::vector<std::string> kAnimationSequences = {"enableAnimationSequence", "disableAnimationSequence",
                                                      "clickAnimationSequence"};
// Fields that hold a list of event actions ({"call": ..., "value": name}).
const std::vector<std::string> kActionLists = {"animationOnBegin", "animationOnComplete",
                                               "animationHideOnComplete", "clickEvent", "onDestroy"};
// Fields that name a template by address, by component (a single address or a list of them).
const std::map<std::string, std::vector<std::string>, std::less<>> kTemplateFields = {
    {"WordCanvas", {"letterItemPrefab"}}, {"LevelManager", {"allLetters"}}};

// Works on the text of the paths without touching the disk, and writes forward slashes on every
// platform. With root "assets", "assets/Panels/A.json" becomes "Panels/A.json".
std::string Relative(const fs::path& path, const fs::path& root) {
    return path.lexically_relative(root).generic_string();
}

// Sets error only when it returns false. The text has no file name in it, because the callers add
// that themselves when they build the problem.
bool ReadJson(const fs::path& path, json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off, so broken text comes back as a discarded
    // value. After a failure here, out holds that value and must not be used as a table.
    out = json::parse(text.str(), nullptr, false);
    if (out.is_discarded()) {
        error = "is not valid JSON";
        return false;
    }
    return true;
}

// The JSON files of one folder under the root, sorted, recursively.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // A folder that does not exist gives an empty list and no problem; the error code overload
    // keeps the test from throwing.
    if (!fs::is_directory(folder, error)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        // The extension is compared exactly, so a file ending in ".JSON" is passed over.
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order. Without the sort, the problems could come out in a
    // different order on another machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Names of one registry list ("panels": [{"name": ...}]).
std::set<std::string, std::less<>> NamesOf(const json& registry, const char* list) {
    // Entries without a text name are skipped without a report, and a repeated name is kept once.
    // A list that is missing or is not an array gives an empty set.
    std::set<std::string, std::less<>> names;
    if (auto it = registry.find(list); it != registry.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
                names.insert(entry["name"].get<std::string>());
            }
        }
    }
    return names;
}

// State of one validation pass. It holds references to the inputs and to the problem list, so both
// must outlive it. A new pass needs a new Run, because the counters and sets are not cleared here.
class Run {
public:
    Run(const AssetReferenceInputs& in, std::vector<AssetProblem>& out) : inputs(in), problems(out) {}

    // Counts files that were read and parsed; one that fails to parse adds a problem but no count.
    int files = 0;
    // Counts the references looked at, whether or not they resolve.
    int references = 0;

    // Registries and Terms fill the sets and flags that the later steps read. If they ran after
    // the object walk, sound and term checks would be skipped and panel names would be compared
    // with an empty set.
    void All() {
        Registries();
        Terms();
        for (const char* folder : {"Panels", "Prefabs", "Scenes"}) {
            for (const fs::path& path : JsonFiles(inputs.root / folder)) {
                // Files under Scenes hold a list of objects, while panels and prefabs are a single
                // root object, so the folder decides how the tree is read.
                ObjectFile(path, std::string(folder) == "Scenes");
            }
        }
        CodeNames();
    }

private:
    const AssetReferenceInputs& inputs;
    std::vector<AssetProblem>& problems;
    std::set<std::string, std::less<>> panels;
    std::set<std::string, std::less<>> dialogs;
    std::set<std::string, std::less<>> sounds;
    json terms = json::object();
    // The two read flags hold back follow-on reports: when a table could not be loaded, its own
    // problem is recorded once and the names that depend on it are counted but not reported.
    bool termsRead = false;
    bool soundsRead = false;

    void Problem(std::string file, std::string field, std::string message) {
        problems.push_back({std::move(file), std::move(field), std::move(message)});
    }

    // A file `relative` (without extension) + `extension` under the root; problem when missing.
    void NeedFile(const std::string& file, const std::string& field, const std::string& relative,
                  const char* extension, const char* what) {
        // Counted before the tests, so a broken reference is part of the total too.
        ++references;
        // The extension is joined as text and replaces nothing, so a name with a dot in it keeps
        // its dot: "Panels/A.b" looks for "Panels/A.b.json".
        const fs::path path = inputs.root / (relative + extension);
        std::error_code error;
        // The tests run from the text to the disk, and the first that fails gives the one problem.
        // Any ".." in the text is refused, even inside a name such as "a..b". Callers that put a
        // folder in front pass "Prefabs/" for an empty name, which is then looked up as
        // "Prefabs/.json".
        if (relative.empty()) {
            Problem(file, field, std::string("empty ") + what + " reference");
        } else if (relative.find("..") != std::string::npos || fs::path(relative).is_absolute()) {
            Problem(file, field, std::string(what) + " \"" + relative + "\" leaves the asset folder");
        } else if (!fs::is_regular_file(path, error)) {
            Problem(file, field, std::string("no ") + what + " file " + relative + extension);
        }
    }

    // Looks a name up in a set loaded earlier. With knownRead false the name is counted and
    // accepted, since the unreadable registry has already been reported.
    void NeedName(const std::set<std::string, std::less<>>& known, bool knownRead, const std::string& file,
                  const std::string& field, const std::string& name, const char* registry) {
        ++references;
        if (knownRead && !known.contains(name)) {
            Problem(file, field, "\"" + name + "\" is not in " + registry);
        }
    }

    // The panel and sound registries: every entry's file exists; their names are kept for the rest.
    void Registries() {
        const fs::path panelPath = inputs.root / "Registries" / "UIPanelData.json";
        const std::string panelFile = Relative(panelPath, inputs.root);
        json registry;
        std::string error;
        // A panel registry that cannot be read does not end the method; the sound registry below
        // is still checked.
        if (!ReadJson(panelPath, registry, error)) {
            Problem(panelFile, "", error);
        } else {
            ++files;
            for (const char* list : {"panels", "dialogBoxes"}) {
                auto it = registry.find(list);
                if (it == registry.end() || !it->is_array()) {
                    Problem(panelFile, list, "must be a list of {\"name\", \"reference\"}");
                    continue;
                }
                // Indexes in problem texts start at 0, so "panels[2]" is the third entry of the
                // list.
                for (std::size_t i = 0; i < it->size(); ++i) {
                    const json& entry = (*it)[i];
                    const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
                    // A missing key reads as null through the json() default, so one is_string
                    // test covers both a missing value and one of the wrong type.
                    if (!entry.is_object() || !entry.value("name", json()).is_string() ||
                        !entry.value("reference", json()).is_string()) {
                        Problem(panelFile, where, "needs a \"name\" and a \"reference\" text");
                        continue;
                    }
                    const std::string reference = entry["reference"].get<std::string>();
                    NeedFile(panelFile, where + ".reference", reference, ".json", "panel");
                    // A variant is optional. It is tried against the template named by this same
                    // entry's reference.
                    if (auto variant = entry.find("variant"); variant != entry.end()) {
                        Variant(panelFile, where + ".variant", reference, *variant);
                    }
                }
            }
            // The loading panel is optional as well: a missing, empty or non-text value is
            // skipped.
            if (auto it = registry.find("loading");
                it != registry.end() && it->is_string() && !it->get<std::string>().empty()) {
                NeedFile(panelFile, "loading", it->get<std::string>(), ".json", "panel");
            }
            // Taken by name alone, so a panel whose file is missing still counts as known. Its
            // missing file is then reported once and not again at every ShowPanel that names it.
            panels = NamesOf(registry, "panels");
            dialogs = NamesOf(registry, "dialogBoxes");
        }

        const fs::path soundPath = inputs.root / "Registries" / "SoundData.json";
        const std::string soundFile = Relative(soundPath, inputs.root);
        json soundRegistry;
        if (!ReadJson(soundPath, soundRegistry, error)) {
            Problem(soundFile, "", error);
            // Leaves soundsRead false, which silences the sound name checks that follow.
            return;
        }
        ++files;
        soundsRead = true;
        sounds = NamesOf(soundRegistry, "sounds");
        const json list = soundRegistry.value("sounds", json());
        if (!list.is_array()) {
            Problem(soundFile, "sounds", "must be a list of sounds");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "sounds[" + std::to_string(i) + "]";
            // An entry that is not an object gets null clips here and so ends in the same problem
            // as an entry with an empty list.
            const json clips = list[i].is_object() ? list[i].value("clips", json()) : json();
            if (!clips.is_array() || clips.empty()) {
                Problem(soundFile, where + ".clips", "needs at least one clip");
                continue;
            }
            for (std::size_t c = 0; c < clips.size(); ++c) {
                const std::string field = where + ".clips[" + std::to_string(c) + "]";
                if (!clips[c].is_string()) {
                    Problem(soundFile, field, "must be a clip name");
                } else {
                    // A clip "click" must exist as Sounds/click.wav.
                    NeedFile(soundFile, field, "Sounds/" + clips[c].get<std::string>(), ".wav", "sound");
                }
            }
        }
    }

    // A variant's object paths and components must exist in the template it changes.
    void Variant(const std::string& file, const std::string& field, const std::string& reference,
                 const json& variant) {
        ++references;
        // The template is loaded afresh into a local value, so nothing ApplyVariant does to it
        // outlives the call. Only its result and its error text are used.
        json tree;
        std::string error;
        if (!ReadJson(inputs.root / (reference + ".json"), tree, error)) {
            return;  // the missing or broken template is reported on its own
        }
        if (!Utilities::UI::PanelTemplate::ApplyVariant(tree, variant, error)) {
            Problem(file, field, error + " in " + reference + ".json");
        }
    }

    void Terms() {
        const fs::path path = inputs.root / "Localization" / "terms.json";
        std::string error;
        if (!ReadJson(path, terms, error)) {
            Problem(Relative(path, inputs.root), "", error);
            // A failed parse leaves a discarded value in terms; this puts back an empty table.
            terms = json::object();
            return;
        }
        ++files;
        termsRead = true;
    }

    // A term named at `file`/`field` must have a text in every language.
    void NeedTerm(const std::string& file, const std::string& field, const std::string& term) {
        ++references;
        if (!termsRead) {
            return;
        }
        // The table is keyed by term, and each term holds an object from language to text.
        auto it = terms.find(term);
        if (it == terms.end() || !it->is_object()) {
            Problem(file, field, "no term \"" + term + "\" in Localization/terms.json");
            return;
        }
        // Reports once per language: with "en" and "tr" asked for and only "en" filled, the term
        // gives one problem, for "tr".
        for (const std::string& language : inputs.languages) {
            auto text = it->find(language);
            if (text == it->end() || !text->is_string() || text->get<std::string>().empty()) {
                Problem(file, field, "term \"" + term + "\" has no \"" + language + "\" text");
            }
        }
    }

    void ObjectFile(const fs::path& path, bool scene) {
        const std::string file = Relative(path, inputs.root);
        json tree;
        std::string error;
        if (!ReadJson(path, tree, error)) {
            Problem(file, "", error);
            return;
        }
        ++files;
        if (scene) {
            // value() throws on anything but an object, so the type is tested first; null then
            // fails the list test below.
            const json objects = tree.is_object() ? tree.value("objects", json()) : json();
            if (!objects.is_array()) {
                Problem(file, "objects", "a scene must hold a list of objects");
                return;
            }
            for (const json& object : objects) {
                Object(file, object, "");
            }
        } else {
            Object(file, tree, "");
        }
    }

    // Checks one object and then its children, depth first, carrying the path that problems show.
    // A child without a name under "Menu" appears as "Menu/(unnamed)", and a nameless top object
    // as "(root)".
    void Object(const std::string& file, const json& object, const std::string& parentPath) {
        if (!object.is_object()) {
            Problem(file, parentPath, "an object must be a JSON object");
            return;
        }
        // The name is read twice because it may be of the wrong type; a name that is not text is
        // treated as empty.
        const std::string name = object.value("name", json("")).is_string() ? object.value("name", "") : "";
        const std::string shown = name.empty() ? (parentPath.empty() ? "(root)" : "(unnamed)") : name;
        const std::string path = parentPath.empty() ? shown : parentPath + "/" + shown;
        if (auto it = object.find("prefab"); it != object.end()) {
            if (it->is_string()) {
                // Only the presence of the template file is tested. Its content is not followed
                // from here, because All walks every JSON file under Prefabs on its own, so
                // templates that name each other cannot cause endless recursion.
                NeedFile(file, path + " prefab", "Prefabs/" + it->get<std::string>(), ".json", "template");
            } else {
                Problem(file, path + " prefab", "must be a template address");
            }
        }
        // A components or children value that is missing or is not a list is passed over without a
        // problem.
        if (auto it = object.find("components"); it != object.end() && it->is_array()) {
            for (const json& component : *it) {
                Component(file, path, component);
            }
        }
        if (auto it = object.find("children"); it != object.end() && it->is_array()) {
            for (const json& child : *it) {
                Object(file, child, path);
            }
        }
    }

    // Checks a component's type and then the fields that refer to other assets. A field that is
    // absent or has another type than expected is left alone, so only names that are present get
    // resolved.
    void Component(const std::string& file, const std::string& path, const json& component) {
        const json type = component.is_object() ? component.value("type", json()) : json();
        if (!type.is_string()) {
            Problem(file, path, "a component needs a \"type\"");
            return;
        }
        const std::string typeName = type.get<std::string>();
        ++references;
        // Without an isComponent function the type is not checked. An unregistered type is
        // reported, but its fields are still examined below.
        if (inputs.isComponent && !inputs.isComponent(typeName)) {
            Problem(file, path + " " + typeName, "component type \"" + typeName + "\" is not registered");
        }
        const json fields = component.value("fields", json::object());
        if (!fields.is_object()) {
            return;
        }
        // Prefix of the place shown in problems, such as "Menu/Play UIElement." followed by the
        // field name.
        const std::string at = path + " " + typeName + ".";
        if (auto it = kSoundFields.find(typeName); it != kSoundFields.end()) {
            for (const std::string& key : it->second) {
                if (auto value = fields.find(key); value != fields.end() && value->is_string()) {
                    NeedName(sounds, soundsRead, file, at + key, value->get<std::string>(),
                             "Registries/SoundData.json");
                }
            }
        }
        if (auto it = kTemplateFields.find(typeName); it != kTemplateFields.end()) {
            for (const std::string& key : it->second) {
                auto value = fields.find(key);
                if (value == fields.end()) {
                    continue;
                }
                // A single address is wrapped in a list, so one loop serves both forms. Entries
                // that are not text are skipped.
                const json list = value->is_array() ? *value : json::array({*value});
                for (const json& address : list) {
                    if (address.is_string()) {
                        NeedFile(file, at + key, "Prefabs/" + address.get<std::string>(), ".json",
                                 "template");
                    }
                }
            }
        }
        if (typeName == "UIManager") {
            if (auto value = fields.find("data"); value != fields.end() && value->is_string()) {
                // A data value "UIPanelData" must exist as Registries/UIPanelData.json.
                NeedFile(file, at + "data", "Registries/" + value->get<std::string>(), ".json", "registry");
            }
        }
        if (typeName == "Animator") {
            // value() returns a copy, which the range-for keeps alive until the loop ends. A
            // missing list becomes an empty one and the loop does nothing.
            for (const json& state : fields.value("states", json::array())) {
                if (state.is_object() && state.value("clip", json()).is_string()) {
                    NeedFile(file, at + "states.clip", "Animations/" + state["clip"].get<std::string>(),
                             ".json", "animation");
                }
            }
        }
        // The sequences and action lists are looked for on every component type, unlike the tables
        // above, which are chosen by typeName.
        for (const std::string& key : kAnimationSequences) {
            for (const json& step : fields.value(key, json::array())) {
                if (step.is_object() && step.value("animation", json()).is_string()) {
                    NeedFile(file, at + key, "Animations/" + step["animation"].get<std::string>(), ".json",
                             "animation");
                }
            }
        }
        for (const std::string& key : kActionLists) {
            for (const json& action : fields.value(key, json::array())) {
                if (!action.is_object() || !action.value("value", json()).is_string()) {
                    continue;
                }
                const std::string call = action.value("call", "");
                const std::string value = action["value"].get<std::string>();
                // Other calls carry values that are not looked up here. ShowPanel is compared with
                // the panels list alone, so a name listed just under dialogBoxes is reported.
                if (call == "ShowPanel") {
                    NeedName(panels, true, file, at + key, value, "Registries/UIPanelData.json");
                } else if (call == "PlaySound") {
                    NeedName(sounds, soundsRead, file, at + key, value, "Registries/SoundData.json");
                }
            }
        }
    }

    // The names the code asks for, against the registries and the term table.
    void CodeNames() {
        // The problem names the registry that lacks the entry as its file, since the inputs do not
        // say where in the code a name is used.
        for (const std::string& name : inputs.codePanels) {
            NeedName(panels, true, "Registries/UIPanelData.json", "panels", name,
                     "the panel registry (named by code)");
        }
        for (const std::string& name : inputs.codeDialogs) {
            NeedName(dialogs, true, "Registries/UIPanelData.json", "dialogBoxes", name,
                     "the dialog registry (named by code)");
        }
        for (const std::string& name : inputs.codeSounds) {
            NeedName(sounds, soundsRead, "Registries/SoundData.json", "sounds", name,
                     "the sound registry (named by code)");
        }
        for (const std::string& term : inputs.codeTerms) {
            NeedTerm("Localization/terms.json", term, term);
        }
    }
};

}  // namespace

std::string AssetProblem::ToString() const {
    // A problem with the whole file has no field, so that part is left out together with its
    // colon.
    return field.empty() ? file + ": " + message : file + ": " + field + ": " + message;
}

AssetReferenceValidator::AssetReferenceValidator(AssetReferenceInputs in) : inputs(std::move(in)) {}

std::vector<AssetProblem> AssetReferenceValidator::Validate() {
    std::vector<AssetProblem> problems;
    // A fresh Run for each call means no names or counts carry over from an earlier validation.
    Run run(inputs, problems);
    run.All();
    fileCount = run.files;
    referenceCount = run.references;
    return problems;
}
