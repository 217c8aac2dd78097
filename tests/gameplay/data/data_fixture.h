/*
 * Gives a test known resources and a searchable log by redirecting the asset root and the log
 * sink, both global, in SetUp and putting them back in TearDown.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_root.h"
#include "engine/core/logger.h"

// Points the asset root at the small tables next to these tests and collects what gets logged.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AssetRoot::Set(std::filesystem::path(WR_SOURCE_DIR) / "tests/gameplay/data/fixtures");
        Engine::Logger::SetEchoToStderr(false);
        Engine::Logger::SetSink([this](Engine::LogLevel level, std::string_view line) {
            if (level >= Engine::LogLevel::Warning) {
                logged.emplace_back(line);
            }
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must go before the fixture does.
        Engine::Logger::SetSink({});
        Engine::Logger::SetEchoToStderr(true);
        Engine::AssetRoot::Set({});
    }
    // Matches part of a line, so tests need not quote it whole.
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
