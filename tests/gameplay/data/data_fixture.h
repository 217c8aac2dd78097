#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/logger.h"
#include "gameplay/data/resource_text.h"

// Points the resources at the small tables next to these tests and collects what gets logged.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResourceText::SetRoot(std::filesystem::path(WR_SOURCE_DIR) / "tests/gameplay/data/fixtures");
        Engine::Logger::SetEchoToStderr(false);
        Engine::Logger::SetSink([this](Engine::LogLevel level, std::string_view line) {
            if (level >= Engine::LogLevel::Warning) {
                logged.emplace_back(line);
            }
        });
    }
    void TearDown() override {
        Engine::Logger::SetSink({});
        Engine::Logger::SetEchoToStderr(true);
        ResourceText::SetRoot({});
    }
    bool Logged(std::string_view text) const {
        for (const std::string& line : logged) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> logged;
};
