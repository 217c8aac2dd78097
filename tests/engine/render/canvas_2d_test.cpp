/*
 * Checks the vertices, indices and batches that Canvas2D records, without drawing anything to a
 * screen. Draw calls append quads of four vertices and six indices, and a change of texture or
 * clip rectangle starts a new batch. The tests therefore read corners at vertex 0, 4, 8 and so on,
 * and compare batches by index ranges. One glyph atlas is built for the suite and used by every
 * canvas.
 */
#include "engine/render/canvas_2d.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class Canvas2DTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        atlas_ = new GlyphAtlas();
        ASSERT_TRUE(atlas_->Build().ok);
    }
    static void TearDownTestSuite() {
        delete atlas_;
        atlas_ = nullptr;
    }
    static GlyphAtlas* atlas_;
};

GlyphAtlas* Canvas2DTest::atlas_ = nullptr;

TEST_F(Canvas2DTest, ShapesAndTextShareOneBatchUntilATextureChanges) {
    Canvas2D canvas(atlas_);
    TextStyle style;
    canvas.DrawRect({0, 0, 100, 50}, glm::vec4(1.0f), 12.0f);
    canvas.DrawGradient({0, 60, 100, 50}, glm::vec4(1.0f), glm::vec4(0.5f), 8.0f);
    // Plain shapes and glyphs both draw from the atlas texture, so all three calls land in one
    // batch.
    canvas.DrawText({10, 10}, "Skor 120", glm::vec4(0, 0, 0, 1), style);
    ASSERT_EQ(canvas.Batches().size(), 1u);
    canvas.DrawImage(7, {0, 0, 64, 64});
    canvas.DrawImage(7, {70, 0, 64, 64});
    canvas.DrawRect({0, 0, 10, 10}, glm::vec4(1.0f));  // painter's order: back on the atlas, new batch
    ASSERT_EQ(canvas.Batches().size(), 3u);
    EXPECT_EQ(canvas.Batches()[1].texture, 7u);
    // Two images with the same texture merge: 2 quads * 6 indices = 12.
    EXPECT_EQ(canvas.Batches()[1].indexCount, 12u);
    // Every quad is accounted for by exactly one batch, in order.
    std::uint32_t next = 0;
    // Each batch must start where the previous one ended, leaving no gap or overlap in the index
    // list.
    for (const auto& batch : canvas.Batches()) {
        EXPECT_EQ(batch.firstIndex, next);
        next += batch.indexCount;
    }
    EXPECT_EQ(next, canvas.Indices().size());
}

TEST_F(Canvas2DTest, ClipRectanglesSplitBatchesAndNest) {
    Canvas2D canvas(atlas_);
    canvas.DrawRect({0, 0, 10, 10}, glm::vec4(1.0f));
    canvas.PushClip({0, 0, 100, 100});
    // A nested clip is intersected with the outer one: x and y from 50 to 150, cut at 100, leave
    // {50, 50, 50, 50}.
    canvas.PushClip({50, 50, 100, 100});
    // This rect lies wholly outside the clip but is still recorded; the batch just carries the
    // clip rectangle.
    canvas.DrawRect({0, 0, 10, 10}, glm::vec4(1.0f));
    canvas.PopClip();
    canvas.PopClip();
    canvas.DrawRect({0, 0, 10, 10}, glm::vec4(1.0f));
    ASSERT_EQ(canvas.Batches().size(), 3u);
    EXPECT_TRUE(canvas.Batches()[1].clipped);
    EXPECT_EQ(canvas.Batches()[1].clip, (Rect{50, 50, 50, 50}));
    EXPECT_FALSE(canvas.Batches()[2].clipped);
}

TEST_F(Canvas2DTest, NothingIsDrawnForEmptyOrHiddenShapes) {
    Canvas2D canvas(atlas_);
    canvas.DrawRect({0, 0, 0, 10}, glm::vec4(1.0f));
    Fill empty;
    empty.method = FillMethod::Radial;
    // A radial fill of zero covers nothing, so the rect is dropped although its size and colour
    // are visible.
    empty.amount = 0.0f;
    canvas.DrawRect({0, 0, 10, 10}, glm::vec4(1.0f), 0.0f, empty);
    canvas.alpha = 0.0f;
    canvas.DrawRect({0, 0, 10, 10}, glm::vec4(1.0f));
    EXPECT_EQ(canvas.QuadCount(), 0u);
}

TEST_F(Canvas2DTest, TextRunKeepsEachSpanColourAndSkipsSpaces) {
    Canvas2D canvas(atlas_);
    const TextSpan spans[] = {{"AB ", {1, 0, 0, 1}}, {"C", {0, 0, 1, 1}}};
    TextStyle style;
    canvas.DrawText({0, 0}, spans, style);
    ASSERT_EQ(canvas.QuadCount(), 3u);  // the space has no ink
    const auto& v = canvas.Vertices();
    // Vertices 0, 4 and 8 are the first corners of A, B and C. Float colours arrive as bytes, 1.0
    // as 255.
    EXPECT_EQ(v[0].colour, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(v[4].colour, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(v[8].colour, glm::u8vec4(0, 0, 255, 255));
    // Glyphs run left to right.
    EXPECT_LT(v[0].position.x, v[4].position.x);
    EXPECT_LT(v[4].position.x, v[8].position.x);
}

TEST_F(Canvas2DTest, TransformsMoveCornersButKeepTheShapeLocal) {
    Canvas2D canvas(atlas_);
    // A quarter turn about the rect's centre, twice the size; then an outer shift composes around it.
    canvas.PushTransform(glm::mat3(1, 0, 0, 0, 1, 0, 100, 0, 1));
    canvas.PushTransform(Canvas2D::RotateScaleAbout({50, 25}, 1.5707963f, {2.0f, 2.0f}));
    canvas.DrawRect({0, 0, 100, 50}, glm::vec4(1.0f), 10.0f);
    canvas.PopTransform();
    canvas.PopTransform();
    canvas.DrawRect({0, 0, 100, 50}, glm::vec4(1.0f));
    const auto& v = canvas.Vertices();
    // Top-left (0,0) is (-50,-25) from the pivot; turned (y down: +90 deg maps x to y) and doubled.
    EXPECT_NEAR(v[0].position.x, 100.0f + 50.0f + 50.0f, 1e-3f);
    // Traced: (-50, -25) turns into (25, -50), doubles to (50, -100), moves back by the pivot (50,
    // 25) to (100, -75), and the outer shift makes it (200, -75).
    EXPECT_NEAR(v[0].position.y, 25.0f - 100.0f, 1e-3f);
    // The shape's own coordinates are untouched, so the corner radius still fits the rect.
    EXPECT_EQ(v[0].local, glm::vec2(-50.0f, -25.0f));
    // Half width, half height and corner radius, all in the rect's own units and so not doubled.
    EXPECT_EQ(v[0].shape, glm::vec4(50.0f, 25.0f, 10.0f, 0.0f));
    // After the pops nothing is transformed.
    EXPECT_EQ(glm::vec2(v[4].position), glm::vec2(0.0f, 0.0f));
}

TEST_F(Canvas2DTest, WrapsAtSpacesAndAlignsEachLine) {
    Canvas2D canvas(atlas_);
    TextStyle style;
    style.size = 20.0f;
    const glm::vec2 one = canvas.MeasureText("Yeni kelime", style);
    // At 80% of the full width the two words no longer fit on one line, but either fits alone, so
    // the text breaks at the space into two lines.
    style.maxWidth = one.x * 0.8f;
    const glm::vec2 wrapped = canvas.MeasureText("Yeni kelime", style);
    EXPECT_NEAR(wrapped.y, one.y * 2.0f, 0.01f);
    EXPECT_LE(wrapped.x, style.maxWidth);
    // Centred lines start further right than left-aligned ones.
    style.align = TextAlign::Center;
    canvas.DrawText({0, 0}, "Yeni kelime", glm::vec4(1.0f), style);
    const float centredX = canvas.Vertices()[0].position.x;
    // Clearing makes vertex 0 belong to the next text again.
    canvas.Clear();
    style.align = TextAlign::Left;
    canvas.DrawText({0, 0}, "Yeni kelime", glm::vec4(1.0f), style);
    EXPECT_GT(centredX, canvas.Vertices()[0].position.x);
}

TEST_F(Canvas2DTest, TextIsSharpAtThePixelScale) {
    Canvas2D canvas(atlas_);
    TextStyle style;
    style.size = 20.0f;
    canvas.pixelScale = 1.0f;
    canvas.DrawText({0, 0}, "H", glm::vec4(1.0f), style);
    // Vertices 0 and 2 are opposite corners of the glyph's quad, so x, y hold its top-left and z,
    // w its bottom-right atlas coordinates.
    const glm::vec4 lowUv{canvas.Vertices()[0].uv, canvas.Vertices()[2].uv};
    const float lowHeight = canvas.Vertices()[2].position.y - canvas.Vertices()[0].position.y;
    canvas.Clear();
    canvas.pixelScale = 2.0f;  // HiDPI: same size on screen, glyphs from the larger atlas size
    canvas.DrawText({0, 0}, "H", glm::vec4(1.0f), style);
    const glm::vec4 highUv{canvas.Vertices()[0].uv, canvas.Vertices()[2].uv};
    const float highHeight = canvas.Vertices()[2].position.y - canvas.Vertices()[0].position.y;
    // The height on screen may differ by up to 15% between the two atlas sizes.
    EXPECT_NEAR(highHeight, lowHeight, lowHeight * 0.15f);
    // w - y is the glyph's height in the atlas. Twice the pixel scale should pick a clearly larger
    // glyph, and 1.5 times is enough to pass.
    EXPECT_GT(highUv.w - highUv.y, (lowUv.w - lowUv.y) * 1.5f);
}

}  // namespace
}  // namespace Engine
