/*
 * Checks glyph lookup, size choice, text measurement and UTF-8 decoding against an atlas that is
 * really built. The fixture builds one atlas for its whole suite and shares it, with the build
 * status, through static members, so its tests only read from it. The failed build and the decoder
 * are tested without the fixture, as neither needs a finished atlas.
 */
#include "engine/render/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/render/utf8.h"

namespace Engine {
namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        atlas_ = new GlyphAtlas();
        status_ = atlas_->Build();
    }
    static void TearDownTestSuite() {
        delete atlas_;
        atlas_ = nullptr;
    }
    // A fatal failure here keeps the test body from running, so no test reads glyphs from an atlas
    // whose build failed.
    void SetUp() override { ASSERT_TRUE(status_.ok) << status_.message; }

    static GlyphAtlas* atlas_;
    static RenderStatus status_;
};

GlyphAtlas* GlyphAtlasTest::atlas_ = nullptr;
RenderStatus GlyphAtlasTest::status_;

TEST_F(GlyphAtlasTest, HoldsEveryLetterOfBothAlphabetsInBothFaces) {
    std::u32string letters;
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        letters.push_back(c);
        letters.push_back(c - U'A' + U'a');
    }
    letters += U"ÇĞİÖŞÜçğıöşü0123456789";
    for (FontFace face : {FontFace::Bold, FontFace::Regular}) {
        for (char32_t c : letters) {
            EXPECT_TRUE(atlas_->Has(face, c)) << "missing U+" << std::hex << static_cast<unsigned>(c);
            const Glyph* glyph = atlas_->Find(face, c, 96.0f);
            ASSERT_NE(glyph, nullptr);
            // The ink box must hold ink: sample its middle row for any covered texel.
            const Image& image = atlas_->GetImage();
            // The uv box holds left, top, right and bottom as fractions of the image. Averaging
            // top and bottom gives the middle row: 0.25 and 0.75 in an image 1024 high give row
            // 512.
            const int y =
                static_cast<int>((glyph->uv.y + glyph->uv.w) * 0.5f * static_cast<float>(image.height));
            int covered = 0;
            for (int x = static_cast<int>(glyph->uv.x * static_cast<float>(image.width));
                 x < static_cast<int>(glyph->uv.z * static_cast<float>(image.width)); ++x) {
                // Only texels more than half covered count, so a faint smoothed edge does not pass
                // for ink.
                covered += image.Pixel(x, y).a > 128 ? 1 : 0;
            }
            EXPECT_GT(covered, 0) << "blank glyph U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    // The dotted capital I and the dotless small i are their own glyphs, not I and i again.
    const Glyph* dotted = atlas_->Find(FontFace::Bold, U'İ', 96.0f);
    const Glyph* plain = atlas_->Find(FontFace::Bold, U'I', 96.0f);
    // The dot makes the box taller. If İ were drawn with the glyph of I, both heights would be
    // equal and this would fail.
    EXPECT_GT(dotted->inkSize.y, plain->inkSize.y);
}

TEST_F(GlyphAtlasTest, TextSizesPickTheNearestAtlasSizeAndScale) {
    EXPECT_EQ(atlas_->AtlasSizeFor(10.0f), 24);
    EXPECT_EQ(atlas_->AtlasSizeFor(24.0f), 24);
    // 30 goes up to 48 although 24 is closer, so text is shrunk from a larger size rather than
    // enlarged. Above the largest size there is nothing to go up to, and 500 stays at 96.
    EXPECT_EQ(atlas_->AtlasSizeFor(30.0f), 48);
    EXPECT_EQ(atlas_->AtlasSizeFor(500.0f), 96);
    const glm::vec2 small = atlas_->MeasureText(FontFace::Regular, U"Word Race", 20.0f);
    const glm::vec2 large = atlas_->MeasureText(FontFace::Regular, U"Word Race", 80.0f);
    // 80 / 20 = 4, and anything from 3.6 to 4.4 passes, because the two sizes need not scale
    // exactly.
    EXPECT_NEAR(large.x / small.x, 4.0f, 0.4f);
    EXPECT_NEAR(large.y / small.y, 4.0f, 0.4f);
    const glm::vec2 twoLines = atlas_->MeasureText(FontFace::Regular, U"Word\nRace", 20.0f);
    EXPECT_NEAR(twoLines.y, 2.0f * small.y, 0.01f);
    // A line break adds a full line of height, while the width is that of the widest line and not
    // the sum.
    EXPECT_LT(twoLines.x, small.x);
}

TEST_F(GlyphAtlasTest, UnknownCharactersFallBackToAQuestionMark) {
    EXPECT_EQ(atlas_->Find(FontFace::Bold, U'\U0001F600', 48.0f), nullptr);
    const Glyph& fallback = atlas_->Resolve(FontFace::Bold, U'\U0001F600', 48.0f);
    const Glyph& question = atlas_->Resolve(FontFace::Bold, U'?', 48.0f);
    EXPECT_EQ(fallback.uv, question.uv);
}

TEST_F(GlyphAtlasTest, WhiteBlockIsOpaque) {
    const Image& image = atlas_->GetImage();
    const glm::vec2 uv = atlas_->WhiteUv();
    // WhiteUv is a fraction of the image, so it is scaled to texels before the lookup.
    const glm::u8vec4 texel = image.Pixel(static_cast<int>(uv.x * static_cast<float>(image.width)),
                                          static_cast<int>(uv.y * static_cast<float>(image.height)));
    EXPECT_EQ(texel, glm::u8vec4(255, 255, 255, 255));
}

TEST(GlyphAtlasBuildTest, MissingFontIsReportedByPath) {
    GlyphAtlas atlas;
    GlyphAtlasConfig config;
    config.boldFont = "/nonexistent/NoSuchFont.ttf";
    const RenderStatus status = atlas.Build(config);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("/nonexistent/NoSuchFont.ttf"), std::string::npos) << status.message;
    EXPECT_FALSE(atlas.IsBuilt());
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // Each bad byte gives its own U+FFFD, so the three bytes of the surrogate half give three, and
    // decoding goes on with the next byte. The literal with \xFF is split because a following b
    // would be read as another hex digit.
    const Case cases[] = {
        {"KELİME", U"KELİME"},
        {"ğüşıöç", U"ğüşıöç"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                            // a byte that never starts a sequence
        {"\xC3", U"\uFFFD"},                      // cut short at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate half
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace Engine
