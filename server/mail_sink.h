#pragma once

#include <filesystem>
#include <mutex>
#include <string>

namespace WordRaceServer {

// Where verification and reset codes go. The reference server mails nothing: the sink is the delivery
// channel an operator (or a test) reads.
class MailSink {
public:
    virtual ~MailSink() = default;
    // Returns false when the message could not be delivered.
    virtual bool Deliver(const std::string& to, const std::string& subject, const std::string& code) = 0;
};

// Appends one JSON line per message to a file created readable by its owner only.
class FileMailSink final : public MailSink {
public:
    explicit FileMailSink(std::filesystem::path file) : path(std::move(file)) {}
    bool Deliver(const std::string& to, const std::string& subject, const std::string& code) override;

private:
    std::filesystem::path path;
    std::mutex mutex;
};

}  // namespace WordRaceServer
