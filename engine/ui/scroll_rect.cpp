/*
 * Moves a content rectangle in answer to drags, the wheel, glides and direct calls. Each of these
 * works out a wanted anchored position and hands it to MoveContent, which applies the axis locks
 * and the clamp and raises onValueChanged. While a drag lasts, LateUpdate measures the content's
 * speed; once it ends, the same method uses that speed to glide. Deserialize stores only paths,
 * which Awake turns into object references, so the content and viewport from the fields are
 * available only after Awake.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/object_path.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"
#include "engine/ui/ui_system.h"

namespace Engine::UI {

RectTransform* ScrollRect::Content() const {
    Object* o = content.Get();
    return o != nullptr ? RectOf(*o) : nullptr;
}

// Falls back to the owner's rectangle only when no viewport object is set; a viewport object
// without a rectangle gives nullptr.
RectTransform* ScrollRect::Viewport() const {
    Object* o = viewport.Get();
    return o != nullptr ? RectOf(*o) : RectOf(Owner());
}

void ScrollRect::SetContent(RectTransform* value) {
    content = value != nullptr ? &value->Owner() : nullptr;
}

// Compares the viewport's width in canvas units with its width on screen: 400 units drawn across
// 800 pixels give 0.5. The result is 1 when either width can't be used, which also avoids a
// division by zero.
float ScrollRect::UnitsPerPixel() const {
    const RectTransform* view = Viewport();
    if (view == nullptr) {
        return 1.0f;
    }
    const auto rect = UISystem::ScreenRect(view->Owner());
    const glm::vec2 size = view->Size();
    if (!rect || rect->width <= 0.0f || size.x <= 0.0f) {
        return 1.0f;
    }
    return size.x / rect->width;
}

// Tests a position without moving anything: the content's present bounds are shifted by the
// difference between the wanted and the current anchored position. The result is the correction to
// add to the wanted position.
glm::vec2 ScrollRect::ClampOffset(glm::vec2 anchored) const {
    const RectTransform* c = Content();
    const RectTransform* view = Viewport();
    if (c == nullptr || view == nullptr || movementType == MovementType::Unrestricted) {
        return glm::vec2(0.0f);
    }
    // The content's bounds in its parent's space (normally the viewport) for that anchored position.
    const glm::vec2 moved = anchored - c->AnchoredPosition();
    const Rect local = c->LocalRect();
    // localPosition is the pivot in the parent's space and the local rectangle starts from the
    // pivot, so their sum is the bottom-left corner in the parent's space.
    const glm::vec2 origin = glm::vec2(c->Owner().localPosition) + moved;
    glm::vec2 contentMin = origin + glm::vec2(local.x, local.y);
    glm::vec2 contentMax = contentMin + glm::vec2(local.width, local.height);
    const Rect viewRect = view->LocalRect();
    glm::vec2 viewMin{viewRect.x, viewRect.y};
    glm::vec2 viewMax = viewMin + glm::vec2(viewRect.width, viewRect.height);
    // The viewport's own rectangle shares a space with the content's localPosition only when the
    // content is its direct child.
    if (&c->Owner() == &view->Owner() || c->Owner().Parent() != &view->Owner()) {
        // Content not directly inside the viewport: compare in the content parent's space.
        if (const RectTransform* parent = c->ParentRect()) {
            const Rect p = parent->LocalRect();
            viewMin = {p.x, p.y};
            viewMax = viewMin + glm::vec2(p.width, p.height);
        }
    }
    glm::vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = contentMax[axis] - contentMin[axis];
        const float viewSize = viewMax[axis] - viewMin[axis];
        // Content smaller than the view is treated as if it filled it, with the spare room shared
        // out by the pivot. For a view of 300, content of 100 and a pivot of 1, the lower bound
        // drops by 200 and the upper one stays, so the content rests against the upper edge.
        if (contentSize < viewSize) {
            const float room = viewSize - contentSize;
            contentMin[axis] -= room * c->pivot[axis];
            contentMax[axis] += room * (1.0f - c->pivot[axis]);
        }
        // The bounds are now at least as long as the view, so a gap can be open at one end only.
        // With the view starting at -150 and the content at -130, the offset is -20.
        if (contentMin[axis] > viewMin[axis]) {
            offset[axis] = viewMin[axis] - contentMin[axis];
        } else if (contentMax[axis] < viewMax[axis]) {
            offset[axis] = viewMax[axis] - contentMax[axis];
        }
    }
    return offset;
}

// The route by which this class moves its content. Listeners are told only when the position
// really changes, after it has been set.
void ScrollRect::MoveContent(glm::vec2 anchored) {
    RectTransform* c = Content();
    if (c == nullptr) {
        return;
    }
    const glm::vec2 current = c->AnchoredPosition();
    if (!horizontal) {
        anchored.x = current.x;
    }
    if (!vertical) {
        anchored.y = current.y;
    }
    anchored += ClampOffset(anchored);
    // The clamp may have corrected a locked axis too, so the lock is applied again.
    if (!horizontal) {
        anchored.x = current.x;
    }
    if (!vertical) {
        anchored.y = current.y;
    }
    if (anchored != current) {
        c->SetAnchoredPosition(anchored);
        onValueChanged.Invoke(NormalizedPosition());
    }
}

// Measures how far the content's lower edge lies before the view's, as a share of the spare
// length. For a view of 300 starting at -150 and content of 1000 starting at -500, that is 350 /
// 700 = 0.5. An axis whose content fits gives 0, which also avoids dividing by zero.
glm::vec2 ScrollRect::NormalizedPosition() const {
    const RectTransform* c = Content();
    const RectTransform* view = Viewport();
    if (c == nullptr || view == nullptr) {
        return glm::vec2(0.0f);
    }
    const Rect local = c->LocalRect();
    const glm::vec2 contentMin = glm::vec2(c->Owner().localPosition) + glm::vec2(local.x, local.y);
    const Rect viewRect = view->LocalRect();
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = axis == 0 ? local.width : local.height;
        const float viewSize = axis == 0 ? viewRect.width : viewRect.height;
        const float viewMin = axis == 0 ? viewRect.x : viewRect.y;
        const float travel = contentSize - viewSize;
        result[axis] = travel <= 0.0f ? 0.0f : std::clamp((viewMin - contentMin[axis]) / travel, 0.0f, 1.0f);
    }
    return result;
}

// The inverse of NormalizedPosition: it finds where the content's lower edge should be and shifts
// the anchored position by the difference. MoveContent still has the last word, so a locked axis
// does not move.
void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    RectTransform* c = Content();
    const RectTransform* view = Viewport();
    if (c == nullptr || view == nullptr) {
        return;
    }
    const Rect local = c->LocalRect();
    const Rect viewRect = view->LocalRect();
    const glm::vec2 contentMin = glm::vec2(c->Owner().localPosition) + glm::vec2(local.x, local.y);
    glm::vec2 anchored = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = axis == 0 ? local.width : local.height;
        const float viewSize = axis == 0 ? viewRect.width : viewRect.height;
        const float viewMin = axis == 0 ? viewRect.x : viewRect.y;
        const float travel = std::max(0.0f, contentSize - viewSize);
        const float wantedMin = viewMin - std::clamp(value[axis], 0.0f, 1.0f) * travel;
        anchored[axis] += wantedMin - contentMin[axis];
    }
    // Otherwise a glide in progress would carry the content away from the requested place.
    velocity = glm::vec2(0.0f);
    MoveContent(anchored);
}

void ScrollRect::OnPointerDown(PointerEventData&) {
    velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    const RectTransform* c = Content();
    if (c == nullptr) {
        return;
    }
    dragging = true;
    velocity = glm::vec2(0.0f);
    dragStartPointer = data.pressPosition;  // the content follows the finger from where it went down
    dragStartContent = c->AnchoredPosition();
    // Starting the speed measurement here keeps earlier movement out of the first sample.
    lastContent = dragStartContent;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging) {
        return;
    }
    // The whole distance since the press is used, not a step per event, so pulling past an edge
    // builds up no error and the content stays tied to the pointer. The y sign flips because
    // screen y grows downwards and canvas y upwards.
    const glm::vec2 pixels = data.position - dragStartPointer;
    const float units = UnitsPerPixel();
    MoveContent(dragStartContent + glm::vec2(pixels.x, -pixels.y) * units);
}

// The velocity is kept, as LateUpdate glides with it from the next update on.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    const RectTransform* c = Content();
    if (c == nullptr) {
        return;
    }
    glm::vec2 step = data.scrollDelta * scrollSensitivity;
    if (!vertical && horizontal && step.x == 0.0f) {
        step.x = step.y;  // a plain wheel scrolls a horizontal-only view sideways
    }
    velocity = glm::vec2(0.0f);
    // A positive y step lowers the content and so shows what lies above: one step at a sensitivity
    // of 60 moves it 60 units down.
    MoveContent(c->AnchoredPosition() + glm::vec2(-step.x, -step.y));
}

void ScrollRect::LateUpdate() {
    const RectTransform* c = Content();
    const float dt = Time::UnscaledDeltaTime();
    if (c == nullptr || dt <= 0.0f) {
        return;
    }
    const glm::vec2 now = c->AnchoredPosition();
    if (dragging) {
        if (inertia) {
            const glm::vec2 frameVelocity = (now - lastContent) / dt;
            // Blends towards the newest speed to smooth out jitter: a frame of 0.02 s counts for
            // 0.2. The cap at 1 prevents overshoot in frames longer than 0.1 s. Holding the
            // pointer still lets the speed fade before release.
            velocity = velocity + (frameVelocity - velocity) * std::min(1.0f, dt * 10.0f);
        }
        lastContent = now;
        return;
    }
    // Decay alone only approaches zero, so a speed below one unit per second ends the glide.
    if (!inertia || glm::length(velocity) < 1.0f) {
        velocity = glm::vec2(0.0f);
        return;
    }
    // Raising the rate to dt makes the slowdown independent of the frame rate: two steps of 0.5 s
    // keep about 0.367 each, together 0.135.
    velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    const glm::vec2 target = now + velocity * dt;
    MoveContent(target);
    const glm::vec2 reached = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // MoveContent may stop short of the target; the small tolerance keeps rounding from being
        // taken for an edge.
        if (std::abs(reached[axis] - target[axis]) > 0.001f) {
            velocity[axis] = 0.0f;  // hit an edge
        }
    }
    lastContent = reached;
}

void ScrollRect::Deserialize(const nlohmann::json& fields) {
    Fields::Read(fields, "ScrollRect", "content", contentPath);
    Fields::Read(fields, "ScrollRect", "viewport", viewportPath);
    Fields::Read(fields, "ScrollRect", "horizontal", horizontal);
    Fields::Read(fields, "ScrollRect", "vertical", vertical);
    Fields::ReadEnum(fields, "ScrollRect", "movementType", movementType,
                     {{"Unrestricted", MovementType::Unrestricted}, {"Clamped", MovementType::Clamped}});
    Fields::Read(fields, "ScrollRect", "inertia", inertia);
    Fields::Read(fields, "ScrollRect", "decelerationRate", decelerationRate);
    Fields::Read(fields, "ScrollRect", "scrollSensitivity", scrollSensitivity);
}

// Overwrites both references from the stored paths, so a SetContent made before this does not
// last. A viewport that can't be resolved is left null, which makes Viewport() use this object.
void ScrollRect::Awake() {
    auto resolve = [&](const std::string& path, const char* what) -> Object* {
        if (path.empty()) {
            return nullptr;
        }
        Object* o = FindByPath(Owner(), path);
        if (o == nullptr || RectOf(*o) == nullptr) {
            Logger::Warning("ScrollRect on \"" + Owner().name + "\": no rectangle at " + what + " \"" + path +
                            "\"");
            return nullptr;
        }
        return o;
    };
    content = resolve(contentPath, "content");
    viewport = resolve(viewportPath, "viewport");
}

}  // namespace Engine::UI
