/*
 * Sends each log line to stderr, an optional file and an optional sink, in that order. All
 * settings live in one shared state, and its mutex is held for the whole of a write and for each
 * change of settings. That keeps lines whole and stops a file or sink from being swapped halfway
 * through a line.
 */
#include "engine/core/logger.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

namespace Engine {

namespace {

struct LoggerState {
    std::mutex mutex;
    std::ofstream file;
    LogLevel minimum = LogLevel::Debug;
    bool echo = true;
    Logger::Sink sink;
};

LoggerState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LoggerState state;
    return state;
}

std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // The broken-down time is UTC, matching the Z suffix; tm counts years from 1900 and months
    // from 0, hence the offsets below.
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buffer;
}

}  // namespace

const char* Logger::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Logger::Write(LogLevel level, std::string_view text) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) {
        return;
    }
    if (state.echo) {
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    if (state.file.is_open()) {
        state.file << Timestamp() << ' ' << LevelName(level) << ' ' << text << '\n';
        // Flushed per line, so the lines already written survive a crash of the process.
        state.file.flush();
    }
    if (state.sink) {
        // Runs with the mutex held, so a sink must not call back into Logger.
        state.sink(level, text);
    }
}

bool Logger::SetFile(const std::filesystem::path& path) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    // Opening a stream that is already open fails, so the previous file is closed first. It stays
    // closed even if the new one cannot be opened.
    state.file.close();
    std::error_code error;
    // The error is not examined, since the open below decides the result.
    std::filesystem::create_directories(path.parent_path(), error);
    state.file.open(path, std::ios::app);
    return state.file.is_open();
}

void Logger::CloseFile() {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
}

void Logger::SetMinimumLevel(LogLevel level) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

void Logger::SetEchoToStderr(bool echo) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Logger::SetSink(Sink sink) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

}  // namespace Engine
