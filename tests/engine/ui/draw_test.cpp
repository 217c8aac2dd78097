/*
 * Checks what the UI draws: the order, opacity and clipping of collected graphics, the quads and
 * vertices written to a Canvas2D, and the results of loading controls from JSON templates. A
 * typical test builds panels, updates the layout, then looks either at the items from
 * UISystem::Collect or at the batches left by UISystem::Draw. World-space canvases take a separate
 * path through DrawWorldCanvas. Warnings gathered by the fixture show whether bad names and fields
 * were reported. Sprites and render hooks are registered globally, so the tests that add them also
 * remove them.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/component_registry.h"
#include "engine/assets/prefabs.h"
#include "engine/render/canvas_2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "ui_fixture.h"

namespace Engine::UI {
namespace {

using ::testing::ElementsAre;
using Testing::ExpectRect;
using ::testing::HasSubstr;
using Testing::UITest;

class DrawTest : public UITest {};

TEST_F(DrawTest, GraphicsDrawInHierarchyOrderWithGroupsAndMasksApplied) {
    Image& back = Panel("Back", {0, 0, 400, 400});
    back.Owner().AddComponent<CanvasGroup>().alpha = 0.5f;
    back.Owner().AddComponent<RectMask2D>();
    // Reaches from 300 to 500 on both axes and so sticks out of its 400 by 400 parent, which gives
    // the mask something to cut.
    Image& inner = Panel("Inner", {300, 300, 200, 200}, &back.Owner());
    inner.Owner().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& sibling = Panel("Sibling", {0, 0, 10, 10});
    Image& hidden = Panel("Hidden", {0, 0, 10, 10});
    hidden.Owner().SetActive(false);

    UISystem::UpdateLayout();
    const auto& items = UISystem::Collect();
    // Four panels were made, but the inactive one is not collected.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, &back);
    EXPECT_EQ(items[1].graphic, &inner);
    EXPECT_EQ(items[2].graphic, &sibling);
    EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
    // The group alphas are multiplied down the tree: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(items[1].alpha, 0.25f) << "nested groups multiply";
    // A mask clips the children below it, not the graphic on its own object.
    EXPECT_FALSE(items[0].clipped);
    ASSERT_TRUE(items[1].clipped);
    ExpectRect(items[1].clip, {0, 0, 400, 400});
    EXPECT_FALSE(items[2].clipped);

    Canvas2D batch;
    UISystem::Draw(batch);
    EXPECT_EQ(batch.QuadCount(), 3u);
    // A batch holds one clip state, so going from the unclipped parent to its clipped child has to
    // start a new one.
    ASSERT_GE(batch.Batches().size(), 2u);
    EXPECT_TRUE(batch.Batches()[1].clipped) << "the masked child draws in a clipped batch";
}

// Follows one button through three states: under an overlay canvas, lifted above it by a nested
// canvas of its own, and back under it once that canvas is disabled. Drawing order and pointer
// order are checked apart, because the lift changes the first at once and the second only when a
// raycaster is added.
TEST_F(DrawTest, NestedCanvasThatOverridesSortingDrawsAboveHigherCanvasesAndTakesThePointerOnlyWithARaycaster) {
    Image& button = Panel("Button", {100, 100, 200, 100});
    Object& overlayObject = Object::Create("Overlay");
    auto& overlay = overlayObject.AddComponent<Canvas>();
    overlay.scaleMode = ScaleMode::ConstantPixelSize;
    overlay.sortingOrder = 50;
    Image& dim = Panel("Dim", {0, 0, 1000, 500}, &overlayObject);
    UISystem::UpdateLayout();
    // Both panels cover this point, and the overlay's order of 50 puts Dim in front.
    EXPECT_EQ(UISystem::Raycast({150, 150}), &dim);

    auto& lifted = button.Owner().AddComponent<Canvas>();
    lifted.overrideSorting = true;
    // The nested canvas competes with the overlay directly, 101 against 50, instead of taking its
    // place from the canvas around it.
    lifted.sortingOrder = 101;
    UISystem::UpdateLayout();
    const auto& items = UISystem::Collect();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic, &dim);
    EXPECT_EQ(items[1].graphic, &button) << "drawn once, on top";
    // Overriding the sorting leaves the position alone; the button keeps the rectangle it had
    // before.
    ExpectRect(items[1].rect, {100, 100, 200, 100});
    // The overlay is hit although the test gave it no raycaster, so this requirement falls on the
    // nested canvas.
    EXPECT_EQ(UISystem::Raycast({150, 150}), &dim) << "seen but not pressable without a raycaster";

    button.Owner().AddComponent<GraphicRaycaster>();
    EXPECT_EQ(UISystem::Raycast({150, 150}), &button);

    lifted.SetEnabled(false);
    EXPECT_EQ(UISystem::Raycast({150, 150}), &dim) << "back inside its own canvas, under the overlay";
}

TEST_F(DrawTest, RenderHookDrawsIntoTheRenderersScreenCanvasWithTextAligned) {
    Renderer renderer;
    RendererConfig config;
    // Headless, so this test needs no window and does not skip, unlike one that reads back pixels.
    config.headless = true;
    config.window.width = 1000;
    config.window.height = 500;
    ASSERT_TRUE(renderer.Init(config).ok);
    Object& box = Box("Title", {100, 100, 400, 100});
    auto& title = box.AddComponent<Text>();
    title.text = "Play <color=#FF0000>now</color>";
    title.fontSize = 40.0f;
    title.alignment = TextAnchor::MiddleCenter;
    const int hook = UISystem::InstallRenderHook(renderer);
    // The frame has to be open before Frame runs the hook, which writes into this renderer's
    // screen canvas.
    renderer.BeginFrame();
    Frame();
    // The hook refers to a local renderer and must go before it does. Removing it ahead of the
    // assertions also covers an early return from a failed ASSERT.
    Runtime::RemoveHook(hook);

    const auto& vertices = renderer.ScreenCanvas().Vertices();
    ASSERT_FALSE(vertices.empty());
    // The limits start inside out, so the first vertex replaces both.
    glm::vec2 low(1e9f), high(-1e9f);
    bool sawRed = false;
    for (const Vertex2D& v : vertices) {
        low = glm::min(low, glm::vec2(v.position));
        high = glm::max(high, glm::vec2(v.position));
        // Testing green as well as red keeps white text, which also has red at 255, from counting.
        sawRed = sawRed || (v.colour.r == 255 && v.colour.g == 0);
    }
    // The box is 400 by 100 at (100, 100), so its centre is (300, 150).
    EXPECT_NEAR((low.x + high.x) * 0.5f, 300.0f, 3.0f) << "centred across";
    EXPECT_NEAR((low.y + high.y) * 0.5f, 150.0f, 8.0f) << "centred down";
    EXPECT_GT(high.x - low.x, 60.0f);
    EXPECT_TRUE(sawRed) << "the colour tag reaches the glyphs";
    renderer.Shutdown();
}

// Shows that a canvas in the world draws at its object's position and scale. It maps the emitted
// vertices through the target's transform and compares them with the corners computed by the
// face's own RectTransform.
TEST_F(DrawTest, WorldCanvasDrawsInItsObjectsPlace) {
    Object& sign = Object::Create("Sign");
    auto& world = sign.AddComponent<Canvas>();
    world.renderMode = RenderMode::WorldSpace;
    // The test adds no RectTransform to this object itself; it must be there once the Canvas is
    // added.
    auto& signRect = *sign.GetComponent<RectTransform>();
    signRect.sizeDelta = {200.0f, 100.0f};
    signRect.SetAnchoredPosition3D({3.0f, 4.0f, 5.0f});
    // At this scale the 200 by 100 canvas measures 2 by 1 in the world, so its left half is 1
    // wide, as the last check expects.
    sign.localScale = glm::vec3(0.01f);
    Object& face = Object::Create("Face", &sign);
    auto& faceRect = face.AddComponent<RectTransform>();
    faceRect.anchorMin = glm::vec2(0.0f);
    faceRect.anchorMax = glm::vec2(0.5f, 1.0f);  // the left half
    faceRect.sizeDelta = glm::vec2(0.0f);
    face.AddComponent<Image>();

    UISystem::UpdateLayout();
    EXPECT_TRUE(UISystem::Collect().empty()) << "world canvases are not part of the screen pass";
    Canvas2D target;
    UISystem::DrawWorldCanvas(world, target);
    ASSERT_EQ(target.QuadCount(), 1u);
    // The quad's corners, through the target's transform, land on the face's world corners.
    const auto corners = faceRect.WorldCorners();
    glm::vec2 low(1e9f), high(-1e9f);
    for (const Vertex2D& v : target.Vertices()) {
        const glm::vec3 p = glm::vec3(target.transform * glm::vec4(v.position.x, v.position.y, 0.0f, 1.0f));
        low = glm::min(low, glm::vec2(p));
        high = glm::max(high, glm::vec2(p));
        EXPECT_NEAR(p.z, 5.0f, 1e-4f);
    }
    // Corners 0 and 2 are diagonal opposites, so the pair is enough to fix the whole unrotated
    // rectangle.
    EXPECT_NEAR(low.x, corners[0].x, 1e-3f);
    EXPECT_NEAR(low.y, corners[0].y, 1e-3f);
    EXPECT_NEAR(high.x, corners[2].x, 1e-3f);
    EXPECT_NEAR(high.y, corners[2].y, 1e-3f);
    EXPECT_NEAR(high.x - low.x, 1.0f, 1e-4f);
}

TEST_F(DrawTest, NamedSpritesDrawTheirTextureAndMissingOnesWarnOnce) {
    Sprites::Register("Coin", 7, {64, 64});
    Image& coin = Panel("Coin", {0, 0, 64, 64});
    coin.sprite = "Coin";
    Image& flag = Panel("Flag", {100, 0, 64, 64});
    flag.sprite = "NoSuchFlag";
    // Two passes over the same missing name: each must draw the fallback, but only the first may
    // warn.
    for (int frame = 0; frame < 2; ++frame) {
        Canvas2D batch;
        UISystem::Draw(batch);
        // The two panels use different textures, so they cannot share a batch.
        ASSERT_EQ(batch.Batches().size(), 2u);
        EXPECT_EQ(batch.Batches()[0].texture, 7u);
        EXPECT_EQ(batch.Batches()[1].texture, kAtlasTexture) << "a missing sprite draws its colour";
    }
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("NoSuchFlag") != std::string::npos; }),
              1);
    // The registered names outlive this test's objects, so a leftover Coin would be visible to
    // later tests.
    Sprites::Clear();
}

TEST_F(DrawTest, RadialFillCountsFromTheBottomLikeAClock) {
    Image& timer = Panel("Timer", {0, 0, 100, 100});
    timer.type = ImageType::Filled;
    timer.fillMethod = ImageFillMethod::Radial360;
    // The setter clamps to 1, so an overfull timer counts as full.
    timer.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(timer.fillAmount, 1.0f);
    struct Case {
        int origin;
        int rendererOrigin;
    };
    // Origins 0 and 2 change places between the component and the renderer, while 1 and 3 stay:
    // the renderer's origin is (2 - origin) modulo 4, so 3 gives -1, which wraps to 3.
    for (const Case c : {Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{3, 3}}) {
        timer.fillOrigin = c.origin;
        EXPECT_EQ(timer.RenderFill().origin, c.rendererOrigin) << c.origin;
        EXPECT_EQ(timer.RenderFill().method, FillMethod::Radial);
    }
    timer.fillMethod = ImageFillMethod::Horizontal;
    timer.SetFillAmount(0.25f);
    EXPECT_EQ(timer.RenderFill().method, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(timer.RenderFill().amount, 0.25f);
}

TEST_F(DrawTest, PanelsAreTemplatesOfRegisteredControls) {
    // Must come before the tree is instantiated, because the template names its components by type
    // string.
    RegisterUIComponents();
    // Covers the several ways a field can be written: colours as hex text or as number arrays,
    // enums by name, and references by path, where a single dot means the object itself.
    const nlohmann::json tree = nlohmann::json::parse(R"({
      "name": "UITest",
      "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"color": "#20304080", "cornerRadius": 24}}
      ],
      "children": [{
        "name": "Play",
        "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [0, -100], "sizeDelta": [300, 120]}},
          {"type": "Image", "fields": {"color": [1, 0.8, 0.2, 1]}},
          {"type": "Button", "fields": {"targetGraphic": ".", "pressedColor": "#C0C0C0"}},
          {"type": "Animator", "fields": {"states": [{"trigger": "Pop", "clip": "ButtonClick"}]}}
        ],
        "children": [{
          "name": "Label",
          "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
            {"type": "Text", "fields": {"text": "<color=#FFFFFF>Play</color>", "fontSize": 48,
                                        "alignment": "MiddleCenter", "fontStyle": "Bold"}}
          ]
        }]
      }]
    })");
    Object* panel = Prefabs::InstantiateTree(tree, canvasObject, "UITest");
    ASSERT_NE(panel, nullptr);
    auto* button = panel->FindChild("Play")->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // The dot in targetGraphic resolves to the Image on the button's own object.
    EXPECT_EQ(button->TargetGraphic(), panel->FindChild("Play")->GetComponent<Image>());
    const auto* label = panel->FindChild("Play")->FindChild("Label")->GetComponent<Text>();
    EXPECT_TRUE(label->bold);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(label->PlainText(), "Play");
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->color.a, 128.0f / 255.0f);
    EXPECT_TRUE(panel->FindChild("Play")->GetComponent<Animator>()->HasState("Pop"));

    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    UISystem::UpdateLayout();
    // The canvas centre is (500, 250). Anchored positions count upwards and screen y downwards, so
    // -100 puts the button's centre at (500, 350); taking off half of 300 by 120 gives (350, 290).
    ExpectRect(*UISystem::ScreenRect(*panel->FindChild("Play")), {350, 290, 300, 120});
    Tap({500, 350});
    EXPECT_EQ(clicks, 1);
    // Catches fields the loader rejected, even those no check above reads.
    EXPECT_THAT(warnings, ::testing::IsEmpty());
}

TEST_F(DrawTest, BadTemplateFieldsAreReportedByName) {
    RegisterUIComponents();
    // Each component has one field that cannot be read: a word where a size is needed, and an
    // unknown fill method name.
    const nlohmann::json tree = {{"name", "Broken"},
                                 {"components",
                                  {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", "wide"}}}},
                                   {{"type", "Image"}, {"fields", {{"fillMethod", "Spiral"}}}}}}};
    // A bad field does not stop the build: the object is still made, with one warning per bad
    // field in component order.
    ASSERT_NE(Prefabs::InstantiateTree(tree, canvasObject, "Broken"), nullptr);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], HasSubstr("sizeDelta"));
    EXPECT_THAT(warnings[1], HasSubstr("fillMethod"));
}

// SetTrigger reports whether a state was played. It returns false both for an inactive object and
// for an unknown name, and the unknown name is also reported in a warning.
TEST_F(DrawTest, AnimatorCallbackStatesAndInactiveTriggers) {
    Object& o = Object::Create("Chest", canvasObject);
    auto& animator = o.AddComponent<Animator>();
    std::vector<std::string> played;
    animator.AddState("Open", [&] { played.push_back("Open"); });
    animator.AddState("Shake", [&] { played.push_back("Shake"); });
    EXPECT_TRUE(animator.SetTrigger("Open"));
    EXPECT_EQ(animator.CurrentState(), "Open");
    o.SetActive(false);
    EXPECT_FALSE(animator.SetTrigger("Shake")) << "an inactive animator plays nothing";
    o.SetActive(true);
    EXPECT_FALSE(animator.SetTrigger("Close"));
    EXPECT_THAT(warnings.back(), HasSubstr("Close"));
    // Neither refused trigger is kept for later: Shake does not play once the object is active
    // again.
    EXPECT_THAT(played, ElementsAre("Open"));
}

}  // namespace
}  // namespace Engine::UI
