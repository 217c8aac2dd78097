/*
 * Replaces the logger's sink for the lifetime of an object and keeps the level and text of the
 * lines it receives. The sink appends under a mutex that HasError() and All() also take, so lines
 * may arrive from another thread while a test reads.
 */
#pragma once

#include "engine/core/logger.h"

#include <mutex>
#include <string>
#include <vector>

// Collects the platform log while alive, for tests that check what was reported.
class LogCapture {
public:
    LogCapture() {
        // The sink captures this, so the object must stay at one address; copying is deleted.
        Engine::Logger::SetSink([this](Engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(text)});
        });
    }
    // Detaches the sink before the members it writes to are destroyed.
    ~LogCapture() { Engine::Logger::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether an error line contains `text`.
    bool HasError(const std::string& text) const {
        std::lock_guard lock(mutex_);
        for (const auto& line : lines_) {
            if (line.level == Engine::LogLevel::Error && line.text.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    std::string All() const {
        std::lock_guard lock(mutex_);
        std::string all;
        for (const auto& line : lines_)
            all += line.text + "\n";
        return all;
    }

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};
