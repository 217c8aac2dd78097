/*
 * Lays out the UI canvases, flattens them into a list of draw items and draws that list.
 * CollectTree visits parents before children, so list order is paint order, and Raycast reads the
 * list backwards to find the topmost hit. Collect does no layout itself, which is why Draw calls
 * UpdateLayout first. The registered canvases, the screen override and the item buffer live in one
 * shared State; world canvases take their own path through DrawWorldCanvas.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine::UI {

namespace {

struct State {
    std::vector<Canvas*> canvases;
    unsigned long long nextOrder = 0;
    bool screenOverride = false;
    glm::vec2 screen{0.0f};
    std::vector<DrawItem> items;
};

// Outlives exit-time destructors: canvases unregister while the engine tears down.
State& S() {
    static auto* state = new State();
    return *state;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a zero size, not a negative one: x spans 0..10 and 30..40
    // give x0 = 30 and x1 = 10, so width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The order matters: Fit runs before Apply, and SetLayout before the recursion, so a child is
// applied only after its ancestors have been fitted, applied and grouped. An inactive or dying
// object cuts off its whole subtree.
void LayoutTree(Object& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) {
        return;
    }
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        fitter->Fit();
    }
    if (auto* rect = RectOf(object)) {
        rect->Apply();
    }
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        group->SetLayout();
    }
    for (Object* child : object.Children()) {
        LayoutTree(*child);
    }
}

// What a subtree inherits on the way down. It is passed by value, so a group or mask changes its
// own branch and not its siblings; only the list behind out is shared. clip has meaning only while
// clipped is true.
struct Walk {
    std::vector<DrawItem>* out;
    float alpha;
    bool interactable;
    bool blocks;
    bool clipped;
    Rect clip;
};

// Target rectangle (y down) of a rectangle in an object's space under matrix m.
Rect TargetRect(const glm::mat4& m, const Rect& local) {
    const glm::vec4 a = m * glm::vec4(local.x, local.y, 0.0f, 1.0f);
    const glm::vec4 b = m * glm::vec4(local.x + local.width, local.y + local.height, 0.0f, 1.0f);
    // A matrix that flips y swaps the corners, hence min and abs: local y 10 with height 20
    // becomes -10 and -30, stored as y = -30 and height 20.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A canvas below the one collected that is drawn on its own (it is collected in its own turn).
bool DrawnOnItsOwn(const Object& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    // A disabled canvas does not count, so its content is collected with the parent's.
    return canvas != nullptr && canvas->overrideSorting && canvas->Enabled();
}

void CollectTree(const Object& object, const glm::mat4& m, Walk walk) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) {
        return;
    }
    // Components are walked in place: this runs for every UI object every frame.
    for (const auto& component : object.Components()) {
        // Groups get a pass of their own before the graphics, so a group affects graphics on the
        // same object whatever the component order.
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group == nullptr || group->IsDestroying() || !group->Enabled()) {
            continue;
        }
        // This drops only what was inherited; the group's own settings still apply below.
        if (group->ignoreParentGroups) {
            walk.alpha = 1.0f;
            walk.interactable = walk.blocks = true;
        }
        // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25.
        walk.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        walk.interactable = walk.interactable && group->interactable;
        walk.blocks = walk.blocks && group->blocksRaycasts;
    }
    const RectTransform* rect = RectOf(object);
    // An object without a RectTransform gets an empty rectangle at its origin, taken from the
    // matrix's translation.
    const Rect target =
        rect != nullptr ? TargetRect(m, rect->LocalRect()) : Rect{m[3][0], m[3][1], 0.0f, 0.0f};
    // The length of the transformed x axis: a matrix that scales x by 2 gives 2, however it is
    // rotated.
    const float pixelScale = glm::length(glm::vec3(m[0]));
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || graphic->IsDestroying() || !graphic->Enabled()) {
            continue;
        }
        DrawItem item;
        item.graphic = graphic;
        item.rect = target;
        item.alpha = walk.alpha;
        item.pixelScale = pixelScale;
        item.clipped = walk.clipped;
        item.clip = walk.clip;
        // interactable plays no part here, so a graphic in a non-interactable group can still be
        // hit and still cover what lies behind it.
        item.raycastable = graphic->raycastTarget && walk.blocks;
        item.interactable = walk.interactable;
        walk.out->push_back(item);
    }
    // Done after the object's own items are pushed, so a mask clips its descendants but not the
    // graphics beside it. Nested masks intersect, so the clip can only shrink.
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled() && rect != nullptr) {
        walk.clip = walk.clipped ? Intersect(walk.clip, target) : target;
        walk.clipped = true;
    }
    for (const Object* child : object.Children()) {
        if (!DrawnOnItsOwn(*child)) {
            CollectTree(*child, m * child->LocalMatrix(), walk);
        }
    }
}

void CollectCanvas(const Canvas& canvas, const glm::mat4& rootToTarget, std::vector<DrawItem>& out) {
    const Object& root = canvas.Owner();
    Walk walk{&out, 1.0f, true, true, false, {}};
    // The walk starts at the canvas, so the groups above it have to be fetched here; otherwise a
    // nested canvas would ignore a faded or blocked ancestor.
    const CanvasGroup::Effect above =
        root.Parent() != nullptr ? CanvasGroup::EffectOn(*root.Parent()) : CanvasGroup::Effect{};
    walk.alpha = above.alpha;
    walk.interactable = above.interactable;
    walk.blocks = above.blocksRaycasts;
    if (canvas.IsNested()) {
        const auto* raycaster = root.GetComponent<GraphicRaycaster>();
        // A nested canvas takes raycasts only with an enabled raycaster of its own.
        walk.blocks = walk.blocks && raycaster != nullptr && raycaster->Enabled();
    }
    CollectTree(root, rootToTarget * root.LocalToWorldMatrix(), walk);
}

void DrawItems(Canvas2D& target, const std::vector<DrawItem>& items) {
    bool pushed = false;
    Rect current;
    for (const DrawItem& item : items) {
        // Consecutive items with the same clip share one push. At most one clip is pushed at a
        // time, which is enough because item.clip already holds the intersection of its masks.
        if (item.clipped != pushed || (pushed && !(item.clip == current))) {
            if (pushed) {
                target.PopClip();
            }
            pushed = item.clipped;
            current = item.clip;
            if (pushed) {
                target.PushClip(current);
            }
        }
        item.graphic->Draw(target, item);
    }
    if (pushed) {
        target.PopClip();
    }
}

}  // namespace

void UISystem::SetScreenSize(glm::vec2 size) {
    S().screenOverride = true;
    S().screen = size;
}

glm::vec2 UISystem::ScreenSize() {
    if (S().screenOverride) {
        return S().screen;
    }
    return glm::vec2(Input::Main().WindowSize());
}

unsigned long long UISystem::Register(Canvas& canvas) {
    auto& list = S().canvases;
    if (std::find(list.begin(), list.end(), &canvas) == list.end()) {
        list.push_back(&canvas);
    }
    // A canvas already in the list is not added twice but still gets a new, higher number.
    return ++S().nextOrder;
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase(S().canvases, &canvas);
}

std::vector<Canvas*> UISystem::SortedCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* canvas : S().canvases) {
        // The render mode is read from the root, so a nested canvas follows the canvas it belongs
        // to.
        if (canvas->RootCanvas().renderMode == RenderMode::ScreenSpaceOverlay && canvas->DrawsOnItsOwn() &&
            canvas->IsActiveAndEnabled()) {
            out.push_back(canvas);
        }
    }
    // Lower sortingOrder comes first and so is painted underneath; ties go by enable order. Orders
    // 0, 5, 0 enabled as 1, 2, 3 come out as 1, 3, 2.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->EnableOrder() < b->EnableOrder();
    });
    return out;
}

void UISystem::UpdateLayout() {
    const glm::vec2 screen = ScreenSize();
    const std::vector<Canvas*> canvases = S().canvases;  // a copy: fitting may add components
    for (Canvas* canvas : canvases) {
        // Nested canvases are skipped because LayoutTree reaches them from their root.
        if (canvas->IsNested() || !canvas->IsActiveAndEnabled()) {
            continue;
        }
        canvas->FitToScreen(screen);
        LayoutTree(canvas->Owner());
    }
}

// The reference points at the shared buffer, which the next Collect refills, including one made by
// Raycast. Copy the items to keep them longer.
const std::vector<DrawItem>& UISystem::Collect() {
    auto& items = S().items;
    items.clear();
    for (Canvas* canvas : SortedCanvases()) {
        CollectCanvas(*canvas, canvas->RootCanvas().WorldToScreen(), items);
    }
    return items;
}

void UISystem::Draw(Canvas2D& screen) {
    // Texts measured outside the draw (a tutorial's text box) use the screen's glyphs.
    Text::SetMeasuringAtlas(screen.Atlas());
    UpdateLayout();
    DrawItems(screen, Collect());
}

void UISystem::DrawWorldCanvas(Canvas& canvas, Canvas2D& target) {
    if (!canvas.IsActiveAndEnabled()) {
        return;
    }
    canvas.FitToScreen(ScreenSize());
    LayoutTree(canvas.Owner());
    // Canvas units with y down in the target; the target's transform puts them back in the world.
    glm::mat4 flip(1.0f);
    flip[1][1] = -1.0f;
    const glm::mat4 world = canvas.Owner().LocalToWorldMatrix();
    // flip is its own inverse, so this transform and the matrix given to CollectCanvas cancel out
    // to the world position. A canvas point (10, 20) is collected as (10, -20), and the target
    // turns it back before placing it in the world.
    target.transform = world * flip;
    // A local list, so the one returned by Collect stays untouched.
    std::vector<DrawItem> items;
    CollectCanvas(canvas, flip * glm::inverse(world), items);
    DrawItems(target, items);
}

int UISystem::InstallRenderHook(Renderer& renderer) {
    // The hook holds a reference, so the renderer must outlive it.
    return Runtime::AddHook(FramePhase::Render, [&renderer] {
        if (!S().screenOverride) {
            const glm::ivec2 size = renderer.ScreenSize();
            // An empty size is ignored. A changed one is passed on before Draw, whose layout gets
            // its size through ScreenSize.
            if (size.x > 0 && size.y > 0 && glm::vec2(size) != glm::vec2(Input::Main().WindowSize())) {
                Input::Main().SetWindowSize(size.x, size.y);
            }
        }
        Draw(renderer.ScreenCanvas());
    });
}

std::optional<Rect> UISystem::ScreenRect(const Object& object) {
    const RectTransform* rect = RectOf(object);
    if (rect == nullptr) {
        return std::nullopt;
    }
    const Canvas* root = nullptr;
    // The loop runs to the top without stopping, so the outermost canvas that is not nested wins.
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        if (const auto* canvas = o->GetComponent<Canvas>(); canvas && !canvas->IsNested()) {
            root = canvas;
        }
    }
    if (root == nullptr || root->renderMode != RenderMode::ScreenSpaceOverlay) {
        return std::nullopt;
    }
    return TargetRect(root->WorldToScreen() * object.LocalToWorldMatrix(), rect->LocalRect());
}

Graphic* UISystem::Raycast(glm::vec2 point) {
    const auto& items = Collect();
    // The last item painted is on top, so the search starts from the end.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->raycastable || !it->rect.Contains(point)) {
            continue;
        }
        // The part of a graphic cut off by a mask cannot be hit.
        if (it->clipped && !it->clip.Contains(point)) {
            continue;
        }
        return it->graphic;
    }
    return nullptr;
}

// Canvases stay registered and the order counter keeps counting; only the atlas and the screen
// override are dropped.
void UISystem::Reset() {
    Text::SetMeasuringAtlas(nullptr);
    S().screenOverride = false;
    S().screen = glm::vec2(0.0f);
}

}  // namespace Engine::UI
