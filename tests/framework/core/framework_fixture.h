#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/logger.h"
#include "engine/core/runtime.h"
#include "framework/core/settings_manager_base.h"

// Each test starts from an empty runtime with the whole log captured, and leaves an empty runtime.
class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Logger::SetMinimumLevel(Engine::LogLevel::Debug);
        Engine::Logger::SetEchoToStderr(false);
        Engine::Logger::SetSink([this](Engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(mutex);
            lines.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        Engine::Logger::SetSink({});
        Engine::Logger::SetEchoToStderr(true);
        Engine::Logger::SetMinimumLevel(Engine::LogLevel::Debug);
    }

    // Runs n frames of dt seconds.
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            Engine::Runtime::Step(dt);
        }
    }
    // Turns the framework log on (it is off in the shipped settings).
    static void EnableFrameworkLog() { Utilities::SettingsManagerBase::ins()->settings.DebugLog = true; }

    // Logged lines at `level` containing `text`.
    std::vector<std::string> Logged(Engine::LogLevel level, const std::string& text = "") const {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& line : lines) {
            if (line.level == level && line.text.find(text) != std::string::npos) {
                out.push_back(line.text);
            }
        }
        return out;
    }

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    mutable std::mutex mutex;
    std::vector<Line> lines;
};
