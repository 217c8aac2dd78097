/*
 * Wraps AES-256-CBC in ordinary C++ streams, so callers encrypt by writing and decrypt by reading,
 * one 4096-byte chunk at a time. MakeContext checks key and IV and builds the OpenSSL context for
 * both directions. On the writing side, plain bytes gather until Drain encrypts them, and Finish
 * has to come last because it alone emits the padded final block. On the reading side, underflow
 * pulls in cipher text on demand and removes the padding at the end of the input. A failure is
 * kept in the Buffer's status_ and stops further work.
 */
#include "engine/platform/aes_cbc_stream.h"

#include "engine/platform/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <streambuf>
#include <string>
#include <vector>

namespace Engine {

namespace {

constexpr std::size_t kChunk = 4096;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Shared set-up of both directions; a failure is kept in `status`.
std::unique_ptr<EVP_CIPHER_CTX, CtxFree> MakeContext(bool encrypt, std::span<const std::uint8_t> key,
                                                     std::span<const std::uint8_t> iv,
                                                     PlatformStatus& status) {
    if (key.size() != Crypto::kAesKeySize) {
        status = PlatformStatus::Fail("AES-256 key must be 32 bytes, got " + std::to_string(key.size()));
        return nullptr;
    }
    if (iv.size() != Crypto::kAesBlockSize) {
        status = PlatformStatus::Fail("AES-CBC IV must be 16 bytes, got " + std::to_string(iv.size()));
        return nullptr;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1) {
        ERR_clear_error();
        status = PlatformStatus::Fail("AES-CBC set-up failed");
        return nullptr;
    }
    return ctx;
}

}  // namespace

class AesCbcWriter::Buffer : public std::streambuf {
public:
    Buffer(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, std::ostream& output)
        : output_(output) {
        // Called in the body because status_ is declared after ctx_ and does not exist yet while
        // ctx_ is being initialised. On failure ctx_ stays null and Drain refuses to work.
        ctx_ = MakeContext(true, key, iv, status_);
        setp(plain_.data(), plain_.data() + plain_.size());
    }

    PlatformStatus Finish() {
        if (finished_)
            return status_;
        // Set before any work, so that a second call, such as the one from the destructor, returns
        // the stored result; EVP_EncryptFinal_ex may run only once per message.
        finished_ = true;
        if (!Drain() || !ctx_)
            return status_;
        int written = 0;
        // Pads what the context still holds. For 5000 plain bytes, the full chunk gives 4096
        // bytes, the other 904 give 896, and the 8 left over become one 16-byte block, 5008 in
        // all. Input that is already a multiple of 16 gains a whole block of padding.
        if (EVP_EncryptFinal_ex(ctx_.get(), cipher_.data(), &written) != 1) {
            ERR_clear_error();
            status_ = PlatformStatus::Fail("AES-CBC encryption failed");
            return status_;
        }
        Emit(written);
        output_.flush();
        if (!output_)
            status_ = PlatformStatus::Fail("could not write the encrypted data");
        return status_;
    }

    const PlatformStatus& Status() const { return status_; }

protected:
    // Runs when the put area is full. Drain resets that area, which makes the room for storing ch
    // directly; an eof argument only drains.
    int_type overflow(int_type ch) override {
        if (finished_ || !Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    // A flush pushes only whole blocks into output_: up to 15 bytes stay inside the context until
    // Finish, since padding them now would end the message.
    int sync() override { return (!finished_ && Drain()) ? 0 : -1; }

private:
    // Encrypts the buffered plain bytes into the output.
    bool Drain() {
        if (!status_.ok || !ctx_)
            return false;
        const int pending = static_cast<int>(pptr() - pbase());
        if (pending > 0) {
            int written = 0;
            if (EVP_EncryptUpdate(ctx_.get(), cipher_.data(), &written,
                                  reinterpret_cast<std::uint8_t*>(pbase()), pending) != 1) {
                ERR_clear_error();
                status_ = PlatformStatus::Fail("AES-CBC encryption failed");
                return false;
            }
            Emit(written);
        }
        setp(plain_.data(), plain_.data() + plain_.size());
        return status_.ok;
    }

    void Emit(int count) {
        if (count <= 0)
            return;
        output_.write(reinterpret_cast<const char*>(cipher_.data()), count);
        if (!output_)
            status_ = PlatformStatus::Fail("could not write the encrypted data");
    }

    std::ostream& output_;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx_;
    PlatformStatus status_;
    bool finished_ = false;
    std::array<char, kChunk> plain_{};
    std::array<std::uint8_t, kChunk + Crypto::kAesBlockSize> cipher_{};
};

AesCbcWriter::AesCbcWriter(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                           std::ostream& output)
    : std::ostream(nullptr), buffer_(std::make_unique<Buffer>(key, iv, output)) {
    // The base starts with a null buffer because buffer_ is built after it. rdbuf() also clears
    // the stream state, so badbit for a failed set-up has to be set afterwards.
    rdbuf(buffer_.get());
    if (!buffer_->Status().ok)
        setstate(std::ios::badbit);
}

AesCbcWriter::~AesCbcWriter() {
    // `output` must still be alive here. The result is dropped, so an owner who needs to know it
    // calls Finish first.
    buffer_->Finish();
}

PlatformStatus AesCbcWriter::Finish() {
    PlatformStatus status = buffer_->Finish();
    if (!status.ok)
        setstate(std::ios::badbit);
    return status;
}

const PlatformStatus& AesCbcWriter::Status() const {
    return buffer_->Status();
}

class AesCbcReader::Buffer : public std::streambuf {
public:
    Buffer(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, std::istream& input)
        : input_(input) {
        ctx_ = MakeContext(false, key, iv, status_);
        setg(plain_.data(), plain_.data(), plain_.data());
    }

    const PlatformStatus& Status() const { return status_; }

protected:
    int_type underflow() override {
        // A loop, because one read can yield no plain bytes: 16 bytes of input that are all
        // padding decrypt to nothing, and the next pass then ends at done_.
        while (gptr() == egptr()) {
            if (done_ || !ctx_)
                return traits_type::eof();
            input_.read(reinterpret_cast<char*>(cipher_.data()), static_cast<std::streamsize>(kChunk));
            const int got = static_cast<int>(input_.gcount());
            int produced = 0;
            if (got > 0 && EVP_DecryptUpdate(ctx_.get(), reinterpret_cast<std::uint8_t*>(plain_.data()),
                                             &produced, cipher_.data(), got) != 1) {
                ERR_clear_error();
                return Fail("AES-CBC decryption failed");
            }
            seen_ += static_cast<std::size_t>(got);
            // A short read marks the end of the input. OpenSSL holds back the latest full block in
            // case it carries the padding, so an input of exactly 4096 bytes first yields 4080;
            // the next read gets 0 bytes, and the final call releases the rest.
            if (got < static_cast<int>(kChunk)) {
                done_ = true;
                if (seen_ == 0 || seen_ % Crypto::kAesBlockSize != 0) {
                    return Fail("encrypted data is not whole 16-byte blocks (" + std::to_string(seen_) +
                                " bytes)");
                }
                int last = 0;
                if (EVP_DecryptFinal_ex(ctx_.get(), reinterpret_cast<std::uint8_t*>(plain_.data()) + produced,
                                        &last) != 1) {
                    ERR_clear_error();
                    return Fail("AES-CBC decryption failed: bad padding (wrong key or damaged data)");
                }
                produced += last;
            }
            setg(plain_.data(), plain_.data(), plain_.data() + produced);
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    int_type Fail(std::string why) {
        done_ = true;
        status_ = PlatformStatus::Fail(std::move(why));
        // Drops whatever this chunk produced. Earlier chunks have already gone to the caller, so
        // Status() has to be checked once reading ends.
        setg(plain_.data(), plain_.data(), plain_.data());
        return traits_type::eof();
    }

    std::istream& input_;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx_;
    PlatformStatus status_;
    bool done_ = false;
    std::size_t seen_ = 0;
    std::array<std::uint8_t, kChunk> cipher_{};
    std::array<char, kChunk + Crypto::kAesBlockSize> plain_{};
};

AesCbcReader::AesCbcReader(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                           std::istream& input)
    : std::istream(nullptr), buffer_(std::make_unique<Buffer>(key, iv, input)) {
    rdbuf(buffer_.get());
    if (!buffer_->Status().ok)
        setstate(std::ios::badbit);
}

AesCbcReader::~AesCbcReader() = default;

const PlatformStatus& AesCbcReader::Status() const {
    return buffer_->Status();
}

}  // namespace Engine
