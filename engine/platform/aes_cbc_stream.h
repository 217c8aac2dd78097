#pragma once

#include "engine/platform/platform_status.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <span>

namespace Engine {

// A writing stream that AES-256-CBC-encrypts (PKCS#7) everything written to it into `output`.
// Nothing about the IV is written: the caller puts it where the reader will find it.
class AesCbcWriter : public std::ostream {
public:
    AesCbcWriter(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, std::ostream& output);
    ~AesCbcWriter() override;
    AesCbcWriter(const AesCbcWriter&) = delete;
    AesCbcWriter& operator=(const AesCbcWriter&) = delete;

    // Encrypts what is buffered, writes the padded last block and flushes `output`. Safe to call
    // twice; the destructor calls it when the owner did not.
    PlatformStatus Finish();
    // Failure of the set-up or of a write into `output`.
    const PlatformStatus& Status() const;

    class Buffer;

private:
    std::unique_ptr<Buffer> buffer_;
};

// A reading stream that decrypts what follows in `input` (AES-256-CBC, PKCS#7).
// A wrong key or damaged data ends the stream early and shows in Status().
class AesCbcReader : public std::istream {
public:
    AesCbcReader(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, std::istream& input);
    ~AesCbcReader() override;
    AesCbcReader(const AesCbcReader&) = delete;
    AesCbcReader& operator=(const AesCbcReader&) = delete;

    const PlatformStatus& Status() const;

    class Buffer;

private:
    std::unique_ptr<Buffer> buffer_;
};

}  // namespace Engine
