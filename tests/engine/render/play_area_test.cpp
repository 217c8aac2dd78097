#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/play_area.h"

namespace {

using Engine::PlayArea;

class PlayAreaTest : public ::testing::Test {
protected:
    void SetUp() override { PlayArea::SetEnabled(true); }
    void TearDown() override { PlayArea::SetEnabled(false); }
};

TEST_F(PlayAreaTest, AnyWindowGetsACentredPortraitPlayAreaInside) {
    struct Case {
        glm::vec2 window;
        float width;  // expected play area size
        float height;
    } cases[] = {
        {{360, 640}, 360, 640},  {{720, 1280}, 720, 1280},  {{1080, 2340}, 1080, 2340},
        {{1280, 720}, 405, 720}, {{1920, 1080}, 608, 1080}, {{2560, 1080}, 608, 1080},
        {{800, 800}, 450, 800},  {{400, 1600}, 400, 889},   {{385, 684}, 385, 684},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.window.x)) + "x" +
                     std::to_string(static_cast<int>(c.window.y)));
        const Engine::Rect area = PlayArea::Of(c.window);
        EXPECT_FLOAT_EQ(area.width, c.width);
        EXPECT_FLOAT_EQ(area.height, c.height);
        // inside the window, centred to the pixel, on whole pixels
        EXPECT_GE(area.x, 0.0f);
        EXPECT_GE(area.y, 0.0f);
        EXPECT_LE(area.x + area.width, c.window.x);
        EXPECT_LE(area.y + area.height, c.window.y);
        EXPECT_LE(std::abs((c.window.x - area.width) / 2.0f - area.x), 0.5f);
        EXPECT_LE(std::abs((c.window.y - area.height) / 2.0f - area.y), 0.5f);
        EXPECT_EQ(area.x, std::floor(area.x));
        // a phone's shape, held upright
        const float aspect = area.width / area.height;
        EXPECT_LE(aspect, PlayArea::kWidestAspect + 1e-3f);
        EXPECT_GE(aspect, PlayArea::kNarrowestAspect - 1e-3f);
        EXPECT_EQ(PlayArea::HasBands(c.window), area.width < c.window.x || area.height < c.window.y);
    }
}

TEST_F(PlayAreaTest, OffItIsTheWholeWindow) {
    PlayArea::SetEnabled(false);
    const Engine::Rect area = PlayArea::Of({1920, 1080});
    EXPECT_EQ(area, (Engine::Rect{0, 0, 1920, 1080}));
    EXPECT_FALSE(PlayArea::HasBands({1920, 1080}));
}

TEST_F(PlayAreaTest, TheFirstWindowFitsTheUsableAreaWithRoomForItsFrame) {
    const glm::ivec2 preferred{720, 1280};
    struct Case {
        glm::ivec2 usable;
        bool shrunk;
    } cases[] = {
        {{360, 640}, true},   {{720, 1280}, true},   {{1080, 2340}, false},
        {{1280, 720}, true},  {{1920, 1080}, true},  {{2560, 1080}, true},
        {{1920, 1040}, true}, {{3840, 2160}, false}, {{300, 2000}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.usable.x) + "x" + std::to_string(c.usable.y));
        const glm::ivec2 size = PlayArea::FirstWindowSize(c.usable, preferred);
        // never larger than the screen, with room left for the title bar
        EXPECT_LT(size.x, c.usable.x);
        EXPECT_LT(size.y, c.usable.y);
        // the preferred portrait shape, to a pixel
        EXPECT_NEAR(static_cast<float>(size.x) / static_cast<float>(size.y), 720.0f / 1280.0f, 0.003f);
        EXPECT_EQ(size != preferred, c.shrunk);
        // as large as the room allows: the height or the width is used up to the frame
        EXPECT_TRUE(size.y >= c.usable.y - 64 || size.x >= c.usable.x - 16 || size == preferred);
    }
    // No display information: the preferred size.
    EXPECT_EQ(PlayArea::FirstWindowSize({0, 0}, preferred), preferred);
}

}  // namespace
