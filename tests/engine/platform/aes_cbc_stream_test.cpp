/*
 * Runs the streaming AES-CBC writer and reader against the one-shot Crypto functions. Plain text
 * goes through a writer into a string stream, the cipher text is compared with
 * Crypto::AesCbcEncrypt, and a reader turns it back into plain text. Failures show up in Status()
 * and Finish(), so the tests drain or finish a stream before they judge it.
 */
#include "engine/platform/aes_cbc_stream.h"

#include "engine/platform/crypto.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Engine::Bytes;
using Engine::Crypto;

const Bytes kKey(32, 0x11);
const Bytes kIv(16, 0x22);

// The 26-letter cycle does not divide 16 or 4096, so a block or buffer written twice or out of
// place changes the text.
std::string Pattern(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

TEST(AesCbcStream, MatchesOneShotEncryptionAcrossBufferBoundaries) {
    // Sizes around the 4 KiB internal buffer and the 16-byte block.
    for (const std::size_t size : {0u, 15u, 16u, 4095u, 4096u, 4097u, 10000u}) {
        const std::string plain = Pattern(size);
        std::ostringstream sink;
        {
            Engine::AesCbcWriter writer(kKey, kIv, sink);
            // Written in uneven pieces, as a record encoder would.
            for (std::size_t at = 0; at < plain.size(); at += 1000)
                writer << plain.substr(at, 1000);
            // The padding block can only be written once the input has ended, so Finish() has to
            // come before the sink is read. Size 0 still yields 16 bytes.
            ASSERT_TRUE(writer.Finish()) << size;
        }
        const std::string cipher = sink.str();
        const auto expected = Crypto::AesCbcEncrypt(Crypto::AsBytes(plain), kKey, kIv);
        EXPECT_EQ(cipher, std::string(expected.bytes.begin(), expected.bytes.end())) << size;

        std::istringstream source(cipher);
        Engine::AesCbcReader reader(kKey, kIv, source);
        const std::string back((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(reader.Status()) << size << ": " << reader.Status().message;
        EXPECT_EQ(back, plain) << size;
    }
}

TEST(AesCbcStream, ReaderReportsWrongKeyAndCutData) {
    std::ostringstream sink;
    {
        Engine::AesCbcWriter writer(kKey, kIv, sink);
        writer << Pattern(100);
    }  // the destructor finishes the stream
    const std::string cipher = sink.str();
    // 100 bytes fill six blocks and part of a seventh; 12 bytes of padding bring it to 112.
    ASSERT_EQ(cipher.size(), 112u);

    struct Case {
        const char* name;
        std::string input;
        Bytes key;
    };
    // CBC carries no authentication tag, so a wrong key is noticed only because the garbled last
    // block does not unpad; the fixed key and text make that repeatable. Cutting at 100 leaves 4
    // bytes over after six blocks, and empty input lacks even the padding block.
    const Case cases[] = {
        {"wrong key", cipher, Bytes(32, 0x33)},
        {"cut mid-block", cipher.substr(0, 100), kKey},
        {"nothing", "", kKey},
    };
    for (const Case& c : cases) {
        std::istringstream source(c.input);
        Engine::AesCbcReader reader(c.key, kIv, source);
        const std::string back((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(reader.Status()) << c.name;
    }
}

TEST(AesCbcStream, BadKeySizeFailsAtSetUp) {
    std::ostringstream sink;
    Engine::AesCbcWriter writer(Bytes(8, 1), kIv, sink);
    EXPECT_FALSE(writer.Status());
    EXPECT_FALSE(writer.good());
    // The stream is already in a failed state, so the insertion is dropped and the sink stays
    // empty.
    writer << "ignored";
    EXPECT_FALSE(writer.Finish());
    EXPECT_TRUE(sink.str().empty());
}

}  // namespace
