#pragma once

// Test helpers: a component that records every lifecycle call, and a fixture with a fresh runtime.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace EngineTest {

using CallLog = std::vector<std::string>;

// Records "<label>:<call>" for each lifecycle call into a shared log.
class Probe : public Engine::Component {
public:
    Probe(std::shared_ptr<CallLog> log, std::string label) : log(std::move(log)), label(std::move(label)) {}
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }
    void OnTriggerEnter(Engine::Object* other) override { Record("TriggerEnter " + other->name); }

    void Record(const std::string& call) { log->push_back(label + ":" + call); }

    std::shared_ptr<CallLog> log;
    std::string label;
};

// Each test starts from an empty runtime and leaves one behind.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override { Engine::Runtime::Reset(); }

    // Runs n frames of dt seconds.
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            Engine::Runtime::Step(dt);
        }
    }
    // Log entries that contain `filter`, in order.
    CallLog Only(const std::string& filter) const {
        CallLog out;
        for (const auto& entry : *log) {
            if (entry.find(filter) != std::string::npos) {
                out.push_back(entry);
            }
        }
        return out;
    }

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
};

}  // namespace EngineTest
