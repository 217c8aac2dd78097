/*
 * Ties the collider and rigidbody components of an object to one body in a shared PhysicsWorld. A
 * list of links records which object, components and body belong together; attaching creates or
 * completes a link, and detaching the last component releases it with its body. A step copies
 * changed poses in, runs the world, copies results out and then delivers events, while queries
 * copy poses in first. The pose remembered in the link lets the copy in ignore what the copy out
 * wrote.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

namespace {

// One object's body and the components that shape it, with the pose last exchanged with the world
// (so a pose changed by code is told apart from one the world wrote).
struct Link {
    Ref<Object> object;
    // Compared but never dereferenced, so finding a link does not depend on the Ref still
    // resolving.
    const Object* key = nullptr;
    // Null while that component is not attached. A listed link has at least one of the two; when
    // both are gone it is released.
    BoxCollider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    BodyHandle body;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Scale, layer and tag as last given to the body; SyncIn compares against them and pushes just
    // the differences.
    glm::vec3 scale{1.0f};
    int layer = 0;
    std::string tag;
};

struct State {
    // Never destroyed: components may still detach while the program's statics are torn down.
    PhysicsWorld* world = new PhysicsWorld();
    // Held by pointer so that a Link keeps its address when the list grows.
    std::vector<std::unique_ptr<Link>> links;
    // Negative while no hook is registered.
    int hookId = -1;
    Physics::LeftWorldHandler leftHandler;
};

State& S() {
    static State* state = new State();
    return *state;
}

bool Near(const glm::vec3& a, const glm::vec3& b) {
    // The tolerance grows with the distance from the origin, as float spacing does: 0.00001 at the
    // origin, 0.01 at 999 units.
    return glm::length(a - b) <= 1e-5f * (1.0f + glm::length(a));
}
// By components, not by the dot product: a unit quaternion's dot with itself is often a hair under 1 in
// floats, which would read as a turn made by code and wake the body every step.
bool Near(const glm::quat& a, const glm::quat& b) {
    const glm::vec4 va(a.x, a.y, a.z, a.w);
    const glm::vec4 vb(b.x, b.y, b.z, b.w);
    // q and -q are the same rotation, so the closer of the two signs counts. For (0,0,0,1) and
    // (0,0,0,-1) the sum has length 0, which reads as unchanged.
    return std::min(glm::length(va - vb), glm::length(va + vb)) <= 1e-5f;
}

Link* Find(const Object* object) {
    for (auto& l : S().links) {
        if (l->key == object) {
            return l.get();
        }
    }
    return nullptr;
}

// The link owning a body. Bodies made directly on the world by other code have none, so the body's user
// data is never trusted as a pointer.
Link* LinkOf(BodyHandle body) {
    for (auto& l : S().links) {
        if (l->body == body) {
            return l.get();
        }
    }
    return nullptr;
}

BodyMotion MotionOf(const Link& link) {
    if (link.rigidbody == nullptr) {
        return BodyMotion::Static;
    }
    return link.rigidbody->IsKinematic() ? BodyMotion::Kinematic : BodyMotion::Dynamic;
}

void ApplyCollider(Link& link) {
    PhysicsWorld& w = *S().world;
    if (link.collider == nullptr) {
        // The body stays for the Rigidbody's sake and merely loses its shape.
        w.SetColliderEnabled(link.body, false);
        return;
    }
    const BoxCollider& c = *link.collider;
    // A negative scale mirrors the centre but must not give a negative size: centre 1 and size 1
    // at scale -2 become centre -2 and size 2.
    w.SetBox(link.body, c.Center() * link.scale, glm::abs(c.Size() * link.scale));
    w.SetTrigger(link.body, c.IsTrigger());
    w.SetMaterial(link.body, c.Friction(), c.Bounciness());
    w.SetColliderEnabled(link.body, true);
}

void ApplyRigidbody(Link& link) {
    PhysicsWorld& w = *S().world;
    // Pending moves go in before SetMotion, because the world handles a new pose differently for
    // kinematic and dynamic bodies. Afterwards the same move would be treated under the new
    // motion.
    if (Object* o = link.object.Get()) {
        Physics::SyncObject(*o);
    }
    w.SetMotion(link.body, MotionOf(link));
    if (link.rigidbody != nullptr) {
        w.SetMass(link.body, link.rigidbody->Mass());
        w.SetDamping(link.body, link.rigidbody->Drag(), link.rigidbody->AngularDrag());
    }
}

// Must run after links are added or removed. The hookId test keeps a second link from registering
// a second hook, which would step the world twice per phase.
void UpdateHook() {
    State& s = S();
    if (!s.links.empty() && s.hookId < 0) {
        s.hookId = Runtime::AddHook(FramePhase::Physics, [] { Physics::Simulate(); });
    } else if (s.links.empty() && s.hookId >= 0) {
        Runtime::RemoveHook(s.hookId);
        s.hookId = -1;
    }
}

// The link for the component's object, made (with its body) when it has none.
Link* Acquire(Object& object, BoxCollider* collider, Rigidbody* rigidbody) {
    if (Link* existing = Find(&object)) {
        // An existing link is returned as it is; the collider and rigidbody passed in are not
        // stored in it.
        return existing;
    }
    auto link = std::make_unique<Link>();
    link->object = Ref<Object>(&object);
    link->key = &object;
    link->collider = collider;
    link->rigidbody = rigidbody;
    link->position = object.Position();
    link->rotation = object.Rotation();
    link->scale = object.LossyScale();
    link->layer = object.Layer();
    link->tag = object.tag;

    // The description is filled completely before the body is made, so the body starts with its
    // final pose, shape and motion and needs no Apply call.
    BodyDesc desc;
    desc.motion = MotionOf(*link);
    desc.position = link->position;
    desc.rotation = link->rotation;
    if (rigidbody != nullptr) {
        desc.mass = rigidbody->Mass();
        desc.linearDamping = rigidbody->Drag();
        desc.angularDamping = rigidbody->AngularDrag();
    }
    if (collider != nullptr) {
        desc.boxCenter = collider->Center() * link->scale;
        desc.boxSize = glm::abs(collider->Size() * link->scale);
        desc.isTrigger = collider->IsTrigger();
        desc.friction = collider->Friction();
        desc.restitution = collider->Bounciness();
    } else {
        desc.colliderEnabled = false;
    }
    desc.layer = link->layer;
    desc.tag = link->tag;
    link->body = S().world->CreateBody(desc);
    // On failure no link is listed, so later Refresh and Detach calls for this object do nothing
    // and a later Attach tries again.
    if (link->body.IsNull()) {
        Logger::Error("Physics: no body could be made for '" + object.name + "'");
        return nullptr;
    }
    S().links.push_back(std::move(link));
    UpdateHook();
    return S().links.back().get();
}

void Release(Link* link) {
    State& s = S();
    // The handle is read from the link, so the body goes first. Erasing then destroys the link,
    // and the caller's pointer must not be used again.
    s.world->RemoveBody(link->body);
    std::erase_if(s.links, [&](const std::unique_ptr<Link>& l) { return l.get() == link; });
    UpdateHook();
}

void SyncIn(Link& link) {
    Object* o = link.object.Get();
    if (o == nullptr) {
        return;
    }
    PhysicsWorld& w = *S().world;
    const glm::vec3 scale = o->LossyScale();
    if (scale != link.scale) {
        // Stored before ApplyCollider, which takes the scale from the link.
        link.scale = scale;
        if (link.collider != nullptr) {
            ApplyCollider(link);
        }
    }
    if (o->Layer() != link.layer) {
        link.layer = o->Layer();
        w.SetLayer(link.body, link.layer);
    }
    if (o->tag != link.tag) {
        link.tag = o->tag;
        w.SetTag(link.body, link.tag);
    }
    const glm::vec3 p = o->Position();
    const glm::quat r = o->Rotation();
    // Compares with the pose last exchanged, so a pose written by SyncOut is not sent back. A
    // skipped change leaves the link's pose alone, so slow drift adds up: near the origin, moves
    // of 0.000004 are sent on the third, at 0.000012.
    if (!Near(p, link.position) || !Near(r, link.rotation)) {
        w.SetPose(link.body, p, r);
        link.position = p;
        link.rotation = r;
    }
}

void SyncOut(Link& link) {
    PhysicsWorld& w = *S().world;
    Object* o = link.object.Get();
    // Static and kinematic bodies take their pose from the object, so writing back would reverse
    // the flow; a sleeping body has nothing new to write.
    if (o == nullptr || w.GetMotion(link.body) != BodyMotion::Dynamic || w.IsSleeping(link.body)) {
        return;
    }
    // The link remembers the same pose the object receives; without this the next SyncIn would
    // take the world's own result for a move by code.
    link.position = w.GetPosition(link.body);
    link.rotation = w.GetRotation(link.body);
    o->SetPosition(link.position);
    o->SetRotation(link.rotation);
}

}  // namespace

// queries

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, LayerBits layerMask, QueryTriggers triggers) {
    SyncTransforms();
    const auto hit = S().world->Raycast(origin, direction, maxDistance, layerMask, triggers);
    if (!hit) {
        return std::nullopt;
    }
    const Link* link = LinkOf(hit->body);
    if (link == nullptr) {
        return std::nullopt;  // a body made directly on the world, not by a component
    }
    RaycastHit out;
    out.object = link->object.Get();
    out.collider = link->collider;
    out.rigidbody = link->rigidbody;
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = hit->distance;
    return out;
}

std::vector<BoxCollider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerBits layerMask,
                                                 QueryTriggers triggers) {
    SyncTransforms();
    std::vector<BoxCollider*> found;
    for (const BodyHandle body : S().world->OverlapSphere(center, radius, layerMask, triggers)) {
        const Link* link = LinkOf(body);
        // A body without a link has no component to return and is left out.
        if (link != nullptr && link->collider != nullptr) {
            found.push_back(link->collider);
        }
    }
    return found;
}

// world

void Physics::SetLeftWorldHandler(LeftWorldHandler handler) {
    S().leftHandler = std::move(handler);
}

PhysicsWorld& Physics::World() {
    return *S().world;
}

std::size_t Physics::BodyCount() {
    return S().links.size();
}

bool Physics::Reset() {
    State& s = S();
    // Links hold handles into the current world, which would name nothing valid in a new one.
    // Components must therefore detach first.
    if (!s.links.empty()) {
        Logger::Error("Physics::Reset: " + std::to_string(s.links.size()) + " bodies are still in use");
        return false;
    }
    // References taken earlier from World() dangle from here on. Settings made on the old world
    // and the handler are lost too.
    delete s.world;
    s.world = new PhysicsWorld();
    s.leftHandler = {};
    return true;
}

// stepping

void Physics::SyncTransforms() {
    for (auto& link : S().links) {
        SyncIn(*link);
    }
}

void Physics::Simulate() {
    State& s = S();
    PhysicsWorld& w = *s.world;
    const double step = Time::FixedDeltaTime();
    // Follows a changed fixed step but skips Configure while it is the same; the current step
    // bound is passed back in so it stays. A step of zero or less is ignored.
    if (step > 0.0 && std::abs(w.Clock().Step() - step) > 1e-9) {
        w.Clock().Configure(step, w.Clock().MaxStepsPerFrame());
    }
    // The order matters: SyncOut without a prior SyncIn would overwrite moves made by code, and
    // writing back before the events lets callbacks see the poses after the step.
    SyncTransforms();
    w.StepFixed();
    for (auto& link : s.links) {
        SyncOut(*link);
    }

    // Callbacks may enable, disable and move things; every event is checked against the world as it is
    // when its turn comes.
    for (const TriggerEvent& e : w.TakeTriggerEvents()) {
        const Link* la = LinkOf(e.a);
        const Link* lb = LinkOf(e.b);
        if (la == nullptr || lb == nullptr) {
            continue;  // taken out by an earlier callback, or not a component's body
        }
        // Copied out of the links because a callback may detach components and free la or lb. The
        // Refs are tested again before the second call, so if a's handler destroys b and its Ref
        // reads null, b gets no call.
        const Ref<Object> a = la->object;
        const Ref<Object> b = lb->object;
        if (!a || !b) {
            continue;
        }
        if (e.phase == TriggerPhase::Enter) {
            a->SendTriggerEnter(b.Get());
            if (a && b) {
                b->SendTriggerEnter(a.Get());
            }
        } else {
            a->SendTriggerExit(b.Get());
            if (a && b) {
                b->SendTriggerExit(a.Get());
            }
        }
    }
    for (const LeftWorldEvent& e : w.TakeLeftWorldEvents()) {
        Link* link = LinkOf(e.body);
        Object* o = link != nullptr ? link->object.Get() : nullptr;
        if (o == nullptr) {
            continue;
        }
        // Written before the handler runs, since the handler may free the link. The next SyncIn
        // compares the object's position with this one to notice that it was moved.
        link->position = e.position;
        if (s.leftHandler) {
            s.leftHandler(*o, e.position);
        } else {
            Logger::Warning("Physics: '" + o->name + "' left the world at (" + std::to_string(e.position.x) +
                            ", " + std::to_string(e.position.y) + ", " + std::to_string(e.position.z) +
                            "); its body waits there until the object is moved");
        }
    }
}

// components

void Physics::Attach(BoxCollider& collider) {
    Object& object = collider.Owner();
    Link* link = Find(&object);
    if (link == nullptr) {
        // A Rigidbody later on the same object may not have had its OnEnable yet; it still shapes the body.
        Rigidbody* rigidbody = object.GetComponent<Rigidbody>();
        // A disabled Rigidbody is left out and the body starts static; enabling it later attaches
        // it and changes the motion.
        Acquire(object, &collider,
                rigidbody != nullptr && rigidbody->IsActiveAndEnabled() ? rigidbody : nullptr);
        return;
    }
    // The first collider keeps the link. Refresh and Detach compare the component's address, so
    // calls from the extra one change nothing.
    if (link->collider != nullptr && link->collider != &collider) {
        Logger::Warning("Physics: '" + object.name +
                        "' has more than one BoxCollider; only the first is used");
        return;
    }
    // Reached when a Rigidbody made the link first, with its collider switched off; this gives the
    // body its shape.
    link->collider = &collider;
    ApplyCollider(*link);
}

void Physics::Detach(BoxCollider& collider) {
    Link* link = Find(&collider.Owner());
    if (link == nullptr || link->collider != &collider) {
        return;
    }
    link->collider = nullptr;
    // With a Rigidbody still attached the body lives on without a shape; otherwise nothing needs
    // it.
    if (link->rigidbody == nullptr) {
        Release(link);
    } else {
        ApplyCollider(*link);
    }
}

void Physics::Attach(Rigidbody& rigidbody) {
    Object& object = rigidbody.Owner();
    Link* link = Find(&object);
    if (link == nullptr) {
        BoxCollider* collider = object.GetComponent<BoxCollider>();
        // Mirrors the collider's Attach: whichever component is enabled first makes the body and
        // takes in the other if that is active.
        Acquire(object, collider != nullptr && collider->IsActiveAndEnabled() ? collider : nullptr,
                &rigidbody);
        return;
    }
    if (link->rigidbody != nullptr && link->rigidbody != &rigidbody) {
        Logger::Warning("Physics: '" + object.name + "' has more than one Rigidbody; only the first is used");
        return;
    }
    link->rigidbody = &rigidbody;
    ApplyRigidbody(*link);
}

void Physics::Detach(Rigidbody& rigidbody) {
    Link* link = Find(&rigidbody.Owner());
    if (link == nullptr || link->rigidbody != &rigidbody) {
        return;
    }
    // Cleared before ApplyRigidbody, so that MotionOf reads the body as static and the remaining
    // collider stays as fixed scenery.
    link->rigidbody = nullptr;
    if (link->collider == nullptr) {
        Release(link);
    } else {
        ApplyRigidbody(*link);
    }
}

BodyHandle Physics::BodyOf(const Object& object) {
    const Link* link = Find(&object);
    return link != nullptr ? link->body : BodyHandle{};
}

void Physics::Refresh(const BoxCollider& collider) {
    Link* link = Find(&collider.Owner());
    // False for a component that is disabled or a duplicate. Its fields are still stored in the
    // component and are read if it attaches later.
    if (link != nullptr && link->collider == &collider) {
        ApplyCollider(*link);
    }
}

void Physics::Refresh(const Rigidbody& rigidbody) {
    Link* link = Find(&rigidbody.Owner());
    if (link != nullptr && link->rigidbody == &rigidbody) {
        ApplyRigidbody(*link);
    }
}

void Physics::SyncObject(const Object& object) {
    // An object without a body is ignored, so callers need not check first.
    if (Link* link = Find(&object)) {
        SyncIn(*link);
    }
}

}  // namespace Engine
