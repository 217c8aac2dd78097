#pragma once

#include <filesystem>

namespace TestSupport {

// A throw-away certificate for 127.0.0.1 and localhost that is its own CA, written as PEM files.
struct SelfSignedCertificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    // Writes cert.pem and key.pem into `folder`; false when OpenSSL fails.
    bool WriteTo(const std::filesystem::path& folder);
};

}  // namespace TestSupport
