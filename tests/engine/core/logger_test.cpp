/*
 * Sends one message below and one above the minimum level through the logger, then checks that
 * only the second reaches the sink and the log file.
 */
#include "engine/core/logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

TEST(Logger, WritesToSinkAndFileAndHonoursMinimumLevel) {
    const auto dir = std::filesystem::temp_directory_path() / "wr_logger_test";
    // Clears leftovers of an earlier run; SetFile then has to create the missing folders itself.
    std::filesystem::remove_all(dir);
    const auto file = dir / "logs" / "wordrace.log";
    std::vector<std::string> seen;
    Engine::Logger::SetEchoToStderr(false);
    Engine::Logger::SetSink([&](Engine::LogLevel, std::string_view text) { seen.emplace_back(text); });
    ASSERT_TRUE(Engine::Logger::SetFile(file));
    Engine::Logger::SetMinimumLevel(Engine::LogLevel::Info);
    Engine::Logger::Debug("hidden");
    Engine::Logger::Warning("careful");
    // Closed before reading, so the text is on disk.
    Engine::Logger::CloseFile();
    // The logger's settings are shared by the whole process, and the sink refers to a local
    // vector.
    Engine::Logger::SetSink({});
    Engine::Logger::SetMinimumLevel(Engine::LogLevel::Debug);
    Engine::Logger::SetEchoToStderr(true);

    EXPECT_EQ(seen, std::vector<std::string>{"careful"});
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_NE(content.str().find("warning careful"), std::string::npos);
    EXPECT_EQ(content.str().find("hidden"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
