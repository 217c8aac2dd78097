#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The platform log: every line goes to stderr and, once a file is set, to the log file in the
// user data folder. Safe to call from any thread; lines are never interleaved.
class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // writing
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // configuration
    // Appends to this file from now on; returns false (and keeps logging to stderr) when it cannot open.
    static bool SetFile(const std::filesystem::path& path);
    static void CloseFile();
    // Lines below this level are dropped everywhere.
    static void SetMinimumLevel(LogLevel level);
    // Whether lines also go to stderr (on by default).
    static void SetEchoToStderr(bool echo);
    // An extra receiver of every line, for tests that check what was logged; empty to remove.
    static void SetSink(Sink sink);

    static const char* LevelName(LogLevel level);
};

}  // namespace Engine
