/*
 * Runs the rigid body simulation on Bullet and hands out handles instead of pointers. Each body
 * lives in a slot, and a handle pairs the slot's index with a generation, so a handle to a removed
 * body finds nothing. Setters that change what a body may touch go through Impl::Rebuild, which
 * takes it out of the Bullet world and adds it again. Step turns frame time into fixed steps;
 * StepFixed simulates, gathers trigger and leaver events, then passes them to the listeners or
 * queues them for the Take calls.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/logger.h"
#include "engine/physics/oriented_box.h"

namespace Engine {

namespace {

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Bullet takes x, y, z, w, while glm's constructor takes w first. Mixing the two orders would
// still compile and give a different rotation.
btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A kinematic body moved further than this within one step is placed there rather than swept.
constexpr float kTeleportDistance = 2.0f;

// Boxes thinner than this are thickened to it: Bullet needs some volume to find contacts.
constexpr float kMinBoxEdge = 1.0e-3f;

// Works per axis on the absolute value, so a mirrored scale still gives a real box: (-2, 0, 1)
// becomes (2, 0.001, 1). GetBoxSize returns this adjusted size, not the one passed in.
glm::vec3 SanitiseSize(const glm::vec3& size) {
    return glm::max(glm::abs(size), glm::vec3(kMinBoxEdge));
}

void Warn(std::string_view call, std::string_view why) {
    Logger::Warning("PhysicsWorld::" + std::string(call) + ": " + std::string(why));
}

}  // namespace

// Must stay at one address: the pair filter points back at it and the Bullet world points at its
// members.
struct PhysicsWorld::Impl {
    // One body and its collider. Static and kinematic bodies have no mass in Bullet's sense.
    struct Slot {
        // The slot owns the body and its shapes because Bullet keeps plain pointers: the body
        // points at the box or the compound, and the compound points at the box.
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<btBoxShape> box;
        std::unique_ptr<btCompoundShape> compound;  // only when the box is off-centre
        // Raised when CreateBody takes the slot and kept after removal, so handles to the former
        // body no longer match.
        std::uint32_t generation = 0;
        bool live = false;
        BodyMotion motion = BodyMotion::Dynamic;
        // Kept for static and kinematic bodies too, so a later switch to Dynamic has a mass to
        // use; Bullet itself is given 0 for them.
        float mass = 1.0f;
        glm::vec3 center{0.0f};
        // Full edge lengths after SanitiseSize; BuildShape and BoxOf halve them.
        glm::vec3 size{1.0f};
        bool trigger = false;
        bool enabled = true;
        bool parked = false;  // left the world; waits for its owner
        int layer = 0;
        std::string tag;
        std::uint64_t userData = 0;
    };

    // Pairs are found by the broadphase only when this allows them, so layers, disabled colliders and
    // the kinds of bodies that can never touch cost nothing per step.
    struct PairFilter : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        // Replaces Bullet's own group and mask test. Bullet asks when a pair first forms and not
        // again while it lasts, which is why changes of layer, motion, trigger or enabled state go
        // through Rebuild.
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
            const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
            const Slot* a = impl->SlotOf(o0);
            const Slot* b = impl->SlotOf(o1);
            if (a == nullptr || b == nullptr) {
                return false;
            }
            return impl->CanMeet(*a, *b);
        }
    };

    // The ordering lets CollectTriggers sort the pairs and compare two steps with set_difference.
    struct TriggerPair {
        BodyHandle a;  // the trigger
        BodyHandle b;
        friend bool operator==(const TriggerPair&, const TriggerPair&) = default;
        friend auto operator<=>(const TriggerPair&, const TriggerPair&) = default;
    };

    // Trigger pairs need no contact points (their overlap is tested on the boxes), so Bullet's
    // narrow phase skips them.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        // ApplyMotion takes the contact response away from triggers. Their pairs stay in the
        // broadphase cache, where CollectTriggers finds them, but they get no contact manifold.
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            if (!a->hasContactResponse() || !b->hasContactResponse()) {
                return false;
            }
            return btCollisionDispatcher::needsCollision(a, b);
        }
    };

    // Declared before the world so it outlives it.
    PairFilter filter;
    // The world keeps plain pointers to this and the next three members, so they must be built
    // before it and destroyed after it. The order of declaration ensures that.
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // Indexed by BodyHandle::index; entries are reused, not erased. Growth moves the slots, so a
    // Slot pointer or reference must not be kept across CreateBody. The Bullet objects stay where
    // they are behind their unique_ptr.
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t liveCount = 0;
    int triggerCount = 0;  // live bodies whose collider is a trigger

    // Row a holds the bits of the layers that layer a meets. The table is kept symmetric, so the
    // answer does not depend on which body comes first.
    std::array<LayerBits, PhysicsLayers::kCount> layerCollisions{};
    float killPlane = -50.0f;
    bool boundsOn = false;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    // The overlaps found after the last step. The next step compares its own with them to tell
    // enters from exits.
    std::vector<TriggerPair> touching;  // sorted
    std::vector<TriggerEvent> queuedTriggers;
    std::vector<LeftWorldEvent> queuedLeft;
    TriggerListener triggerListener;
    LeftWorldListener leftListener;
    std::uint64_t stepCount = 0;
    // Stays true while listeners run, so a listener cannot start a nested step.
    bool stepping = false;

    Impl() {
        layerCollisions.fill(PhysicsLayers::kAll);
        filter.impl = this;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // A sleeping pile keeps its bounding boxes; only moving bodies need theirs refreshed.
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = kDefaultSolverIterations;
    }

    // The slots are declared after the world and so are destroyed before it. Live bodies must
    // leave the world first, or its destructor would walk over freed objects.
    ~Impl() {
        for (auto& s : slots) {
            if (s.live) {
                world.removeRigidBody(s.body.get());
            }
        }
    }

    // lookup
    const Slot* SlotOf(const btCollisionObject* o) const {
        // CreateBody stores the slot index in the Bullet object. An index is used rather than a
        // pointer because slots move when the vector grows; -1, as on the probe in OverlapSphere,
        // means no slot.
        const int i = o->getUserIndex();
        if (i < 0 || static_cast<std::size_t>(i) >= slots.size() || !slots[i].live) {
            return nullptr;
        }
        return &slots[i];
    }
    // Needs a live slot whose generation equals the handle's. If slot 3 was filled with generation
    // 1, emptied and filled again with generation 2, the old handle {3, 1} gives null.
    Slot* Find(BodyHandle h) {
        if (h.generation == 0 || h.index >= slots.size()) {
            return nullptr;
        }
        Slot& s = slots[h.index];
        return (s.live && s.generation == h.generation) ? &s : nullptr;
    }
    const Slot* Find(BodyHandle h) const { return const_cast<Impl*>(this)->Find(h); }
    // Like Find, but logs the calling method's name on a miss; the caller must still test for
    // null. RemoveBody and IsValid use Find, because a stale handle is ordinary there.
    Slot* Need(BodyHandle h, std::string_view call) {
        Slot* s = Find(h);
        if (s == nullptr) {
            Warn(call, "no body for this handle (removed, or never made)");
        }
        return s;
    }
    const Slot* Need(BodyHandle h, std::string_view call) const {
        return const_cast<Impl*>(this)->Need(h, call);
    }
    // Works out the index from the slot's address, so s must be an element of slots and not a
    // copy.
    BodyHandle HandleOf(const Slot& s) const {
        return BodyHandle{static_cast<std::uint32_t>(&s - slots.data()), s.generation};
    }

    // rules
    bool LayersMeet(int a, int b) const { return (layerCollisions[a] & PhysicsLayers::Bit(b)) != 0; }
    // Decides whether a pair may exist. At least one of the two must be able to move. An ordinary
    // contact also needs a dynamic body, since two kinematic bodies, or a kinematic and a static
    // one, cannot push each other.
    bool CanMeet(const Slot& a, const Slot& b) const {
        if (!a.enabled || !b.enabled || !LayersMeet(a.layer, b.layer)) {
            return false;
        }
        const bool aMoves = a.motion != BodyMotion::Static;
        const bool bMoves = b.motion != BodyMotion::Static;
        if (!aMoves && !bMoves) {
            return false;
        }
        if (a.trigger || b.trigger) {
            return true;  // a kinematic cube in a static trigger must be seen
        }
        return a.motion == BodyMotion::Dynamic || b.motion == BodyMotion::Dynamic;
    }
    // The filter shared by Raycast and OverlapSphere. It looks at the slot and the caller's mask,
    // so the layer collision table has no say in queries.
    bool Passes(const Slot& s, LayerBits mask, QueryTriggers triggers) const {
        return s.enabled && (mask & PhysicsLayers::Bit(s.layer)) != 0 &&
               !(s.trigger && triggers == QueryTriggers::Ignore);
    }

    // shape and flags
    void BuildShape(Slot& s) {
        // Bullet takes half extents: a size of (2, 1, 4) becomes (1, 0.5, 2).
        const glm::vec3 half = s.size * 0.5f;
        s.box = std::make_unique<btBoxShape>(ToBt(half));
        // In Bullet a body's origin is its centre of mass, so an off-centre box must be the child
        // of a compound, while a centred one is used directly. With a centre of (0, 1, 0) the box
        // sits one unit above the point the body turns about.
        if (s.center != glm::vec3(0.0f)) {
            s.compound = std::make_unique<btCompoundShape>(false, 1);
            btTransform local;
            local.setIdentity();
            local.setOrigin(ToBt(s.center));
            s.compound->addChildShape(local, s.box.get());
        } else {
            s.compound.reset();
        }
    }
    // The pointer lasts until the slot's shapes are replaced or reset.
    btCollisionShape* ShapeOf(Slot& s) {
        return s.compound ? static_cast<btCollisionShape*>(s.compound.get()) : s.box.get();
    }

    // Brings the Bullet body in line with the slot's motion, mass and trigger flag. The shape must
    // be built already, because a dynamic body's inertia is computed from it.
    void ApplyMotion(Slot& s) {
        btRigidBody* b = s.body.get();
        if (s.motion == BodyMotion::Dynamic) {
            btVector3 inertia(0, 0, 0);
            ShapeOf(s)->calculateLocalInertia(s.mass, inertia);
            b->setMassProps(s.mass, inertia);
        } else {
            b->setMassProps(0.0f, btVector3(0, 0, 0));
        }
        // Read after setMassProps, which itself sets or clears CF_STATIC_OBJECT depending on
        // whether the mass is 0. Flags fetched earlier would write the old state back.
        int flags = b->getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (s.motion == BodyMotion::Kinematic) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        if (s.trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        b->setCollisionFlags(flags);
        // setMassProps changes the inverse inertia in the body's own frame; the world-space one
        // that the solver and AddTorque use is refreshed here.
        b->updateInertiaTensor();
    }

    // Call after ApplyMotion, because Bullet files the body as static or not by its flags at this
    // moment.
    void AddToWorld(Slot& s) {
        btRigidBody* b = s.body.get();
        world.addRigidBody(b);
        // Set after addRigidBody, which puts bodies carrying the static flag to sleep, and
        // kinematic ones carry it too. The state is forced because the plain setter does not
        // replace DISABLE_DEACTIVATION or DISABLE_SIMULATION.
        switch (s.motion) {
            case BodyMotion::Kinematic:
                // Bullet skips sleeping bodies when it derives a kinematic velocity from the
                // change of pose, so this one must stay awake.
                b->forceActivationState(DISABLE_DEACTIVATION);
                break;
            case BodyMotion::Dynamic:
                // A parked body stays parked through a rebuild, for instance one caused by
                // SetLayer.
                b->forceActivationState(s.parked ? DISABLE_SIMULATION : ACTIVE_TAG);
                b->setDeactivationTime(0.0f);
                break;
            case BodyMotion::Static:
                // Sleeping is what a static body is; it keeps pairs with sleeping bodies idle.
                b->forceActivationState(ISLAND_SLEEPING);
                break;
        }
    }

    // Takes the body out and puts it back so the broadphase filters its pairs afresh (after a change
    // of layer, motion, trigger or enabled). Bodies resting on it are woken first, or they would hang
    // in the air once it is gone.
    template <typename Change>
    void Rebuild(Slot& s, Change&& change) {
        // Must come first: removal discards the contact manifolds that tell who is touching the
        // body.
        WakeTouching(s.body.get());
        world.removeRigidBody(s.body.get());
        // The change is made while the body is out of the world, so Bullet never holds it under
        // flags that no longer fit. The touching list is left alone, so an overlap that lasts
        // through the rebuild raises neither Exit nor Enter.
        change();
        ApplyMotion(s);
        AddToWorld(s);
    }

    // Scans the manifolds left by the last step, so its cost grows with the contacts of the whole
    // world, not of this body. Trigger pairs have no manifold and wake nobody.
    void WakeTouching(const btCollisionObject* o) {
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            // A manifold can outlive its contact points while the bounding boxes still overlap;
            // such a neighbour is near but not touching.
            if (m->getNumContacts() == 0) {
                continue;
            }
            const btCollisionObject* other = nullptr;
            if (m->getBody0() == o) {
                other = m->getBody1();
            } else if (m->getBody1() == o) {
                other = m->getBody0();
            }
            if (other != nullptr && !other->isStaticOrKinematicObject()) {
                const_cast<btCollisionObject*>(other)->activate(true);
            }
        }
    }

    // events
    OrientedBox BoxOf(const Slot& s) const {
        // Builds the box in world space. The basis columns are the body's axes, and the offset
        // centre goes through the whole transform, so it turns with the body: centre (1, 0, 0) on
        // a body at (5, 0, 0) turned 180 degrees about y lands at (4, 0, 0).
        const btTransform& t = s.body->getWorldTransform();
        const btMatrix3x3& basis = t.getBasis();
        OrientedBox box;
        for (int axis = 0; axis < 3; ++axis) {
            box.axes[axis] = ToGlm(basis.getColumn(axis));
        }
        box.center = ToGlm(t(ToBt(s.center)));
        box.halfSize = s.size * 0.5f;
        return box;
    }

    // Overlaps are decided from the boxes themselves, not from Bullet's contact manifolds: those keep
    // stale points for a step or two after two bodies part, which would report an exit late.
    void CollectTriggers(std::vector<TriggerEvent>& out) {
        // The count alone is not enough: when the last trigger is switched off, the pairs still in
        // touching are owed their exits.
        if (triggerCount == 0 && touching.empty()) {
            return;
        }
        std::vector<TriggerPair> now;
        // These pairs overlap by their axis-aligned bounds, so they are candidates; BoxesOverlap
        // decides on the turned boxes.
        btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const auto* o0 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            const auto* o1 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            if (o0->hasContactResponse() && o1->hasContactResponse()) {
                continue;  // neither is a trigger
            }
            const Slot* s0 = SlotOf(o0);
            const Slot* s1 = SlotOf(o1);
            if (s0 == nullptr || s1 == nullptr) {
                continue;
            }
            if (!BoxesOverlap(BoxOf(*s0), BoxOf(*s1))) {
                continue;
            }
            BodyHandle h0 = HandleOf(*s0);
            BodyHandle h1 = HandleOf(*s1);
            // The trigger goes first; between two triggers the lower handle, so a pair has one key.
            if (!s0->trigger || (s1->trigger && h1 < h0)) {
                std::swap(h0, h1);
            }
            now.push_back({h0, h1});
        }
        // set_difference needs both ranges in the same order. The touching list has it, being this
        // list from an earlier step.
        std::sort(now.begin(), now.end());
        now.erase(std::unique(now.begin(), now.end()), now.end());

        // With A and B remembered and B and C found now, the first difference gives C as entered
        // and the second gives A as exited; B raises nothing.
        std::vector<TriggerPair> entered;
        std::vector<TriggerPair> exited;
        std::set_difference(now.begin(), now.end(), touching.begin(), touching.end(),
                            std::back_inserter(entered));
        std::set_difference(touching.begin(), touching.end(), now.begin(), now.end(),
                            std::back_inserter(exited));
        for (const auto& p : entered) {
            // These pairs were just read from live slots and no listener has run since, so Find
            // cannot return null.
            out.push_back({TriggerPhase::Enter, p.a, p.b, Find(p.a)->userData, Find(p.b)->userData});
        }
        for (const auto& p : exited) {
            const Slot* a = Find(p.a);
            const Slot* b = Find(p.b);
            if (a != nullptr && b != nullptr) {
                out.push_back({TriggerPhase::Exit, p.a, p.b, a->userData, b->userData});
            }
        }
        touching = std::move(now);
    }

    // The kill plane applies with or without bounds. A point lying on a limit is still inside:
    // with the plane at -50, y = -50 stays and y = -50.1 is out.
    bool Outside(const glm::vec3& p) const {
        if (p.y < killPlane) {
            return true;
        }
        return boundsOn &&
               (glm::any(glm::lessThan(p, boundsMin)) || glm::any(glm::greaterThan(p, boundsMax)));
    }

    void CollectLeavers(std::vector<LeftWorldEvent>& out) {
        for (auto& s : slots) {
            // Sleeping bodies are skipped because they do not move. Parking marks a body and makes
            // it inactive, so it is reported once and not again until its owner brings it back.
            if (!s.live || s.parked || s.motion != BodyMotion::Dynamic || !s.body->isActive()) {
                continue;
            }
            // The body's origin is tested, not its box, so part of a large box may pass the limit
            // before the body counts as outside.
            const glm::vec3 p = ToGlm(s.body->getWorldTransform().getOrigin());
            if (!Outside(p)) {
                continue;
            }
            Park(s);
            out.push_back({HandleOf(s), p, s.userData});
        }
    }

    // DISABLE_SIMULATION outlasts ordinary activate calls, so a neighbour that touches the body
    // cannot wake it. It ends when the state is forced, in Unpark or in a Rebuild after parked is
    // cleared.
    void Park(Slot& s) {
        s.parked = true;
        s.body->setLinearVelocity(btVector3(0, 0, 0));
        s.body->setAngularVelocity(btVector3(0, 0, 0));
        s.body->clearForces();
        s.body->forceActivationState(DISABLE_SIMULATION);
    }
    void Unpark(Slot& s) {
        if (!s.parked) {
            return;
        }
        s.parked = false;
        s.body->forceActivationState(s.motion == BodyMotion::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        s.body->activate(true);
    }

    // The common end of SetPosition, SetRotation and SetPose, which check the input first. A
    // dynamic body keeps its velocity, though a parked one starts from rest. If a dynamic body is
    // placed where it is still outside the world, the next step parks and reports it again.
    void Place(Slot& s, const btTransform& t) {
        btRigidBody* b = s.body.get();
        Unpark(s);
        if (s.motion == BodyMotion::Kinematic) {
            // The step derives the velocity from the last pose to this one, so a tween sweeps the body
            // along and it pushes what it meets. A jump of more than kTeleportDistance within one step is
            // a placement, not a motion: it would hit whatever is there at hundreds of metres a second.
            const btVector3 jump = t.getOrigin() - b->getInterpolationWorldTransform().getOrigin();
            b->setWorldTransform(t);
            // The jump is measured from the pose of the last step, so moves made between steps add
            // up: three moves of 0.8 give 0.8, 1.6 and 2.4, and the third counts as a placement.
            // Turning does not count, as only the origins are compared.
            if (jump.length() > kTeleportDistance) {
                // With both poses equal, the next step derives no velocity from this jump.
                b->setInterpolationWorldTransform(t);
                b->setLinearVelocity(btVector3(0, 0, 0));
                b->setAngularVelocity(btVector3(0, 0, 0));
            }
        } else {
            b->setWorldTransform(t);
            b->setInterpolationWorldTransform(t);
            if (s.motion == BodyMotion::Dynamic) {
                b->activate(true);
            } else {
                // A static body has nothing to wake, but the bodies that rested on it must notice
                // that their support has moved.
                WakeTouching(b);
            }
        }
        // The step refreshes the bounds of active bodies alone, and a query may come before the
        // next step, so the moved body's bounds are updated at once.
        world.updateSingleAabb(b);
    }
};

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr can delete Impl only where the type is complete.
PhysicsWorld::~PhysicsWorld() = default;

// bodies

BodyHandle PhysicsWorld::CreateBody(const BodyDesc& desc) {
    // The checks below run before a slot is taken, so a refused body changes nothing and the
    // caller gets a default handle.
    auto fail = [](std::string_view why) {
        Logger::Error("PhysicsWorld::CreateBody: " + std::string(why));
        return BodyHandle{};
    };
    if (!Finite(desc.position)) {
        return fail("position is not a finite vector");
    }
    // The length need not be 1, since the rotation is normalised before use; it must only be long
    // enough to divide by.
    if (!Finite(desc.rotation) || glm::length(desc.rotation) < 1e-6f) {
        return fail("rotation is not a usable quaternion");
    }
    if (!Finite(desc.boxCenter) || !Finite(desc.boxSize)) {
        return fail("box centre or size is not finite");
    }
    // The comparison is negated as a whole so that a NaN mass fails it too.
    if (desc.motion == BodyMotion::Dynamic && !(desc.mass > 0.0f && std::isfinite(desc.mass))) {
        return fail("a dynamic body needs a mass above 0, got " + std::to_string(desc.mass));
    }
    if (!PhysicsLayers::IsValid(desc.layer)) {
        return fail("layer " + std::to_string(desc.layer) + " is outside 0..31");
    }
    if (!std::isfinite(desc.friction) || !std::isfinite(desc.restitution) ||
        !std::isfinite(desc.linearDamping) || !std::isfinite(desc.angularDamping)) {
        return fail("friction, restitution or damping is not finite");
    }

    std::uint32_t index;
    if (!impl->freeSlots.empty()) {
        index = impl->freeSlots.back();
        impl->freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl->slots.size());
        impl->slots.emplace_back();
    }
    Impl::Slot& s = impl->slots[index];
    // Skips 0 when the counter wraps, since Find treats generation 0 as no body: after 4294967295
    // comes 1.
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    s.live = true;
    s.motion = desc.motion;
    // A static or kinematic body may come with mass 0. It is stored as 1, so that switching the
    // body to Dynamic later finds a usable mass.
    s.mass = desc.motion == BodyMotion::Dynamic ? desc.mass : (desc.mass > 0.0f ? desc.mass : 1.0f);
    s.center = desc.boxCenter;
    s.size = SanitiseSize(desc.boxSize);
    s.trigger = desc.isTrigger;
    s.enabled = desc.colliderEnabled;
    s.parked = false;
    s.layer = desc.layer;
    s.tag = desc.tag;
    s.userData = desc.userData;
    impl->BuildShape(s);

    // Starts with no mass or inertia, which ApplyMotion fills in. There is no motion state, so
    // poses are read from and written to the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, impl->ShapeOf(s), btVector3(0, 0, 0));
    info.m_friction = desc.friction;
    info.m_restitution = desc.restitution;
    info.m_linearDamping = std::clamp(desc.linearDamping, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(desc.angularDamping, 0.0f, 1.0f);
    info.m_startWorldTransform = btTransform(ToBt(glm::normalize(desc.rotation)), ToBt(desc.position));
    s.body = std::make_unique<btRigidBody>(info);
    // Must precede AddToWorld: the pair filter finds the slot through this index and refuses pairs
    // it cannot map.
    s.body->setUserIndex(static_cast<int>(index));
    impl->ApplyMotion(s);
    impl->AddToWorld(s);
    ++impl->liveCount;
    impl->triggerCount += s.trigger ? 1 : 0;
    return BodyHandle{index, s.generation};
}

void PhysicsWorld::RemoveBody(BodyHandle body) {
    Impl::Slot* s = impl->Find(body);
    if (s == nullptr) {
        return;  // removing twice is harmless
    }
    // Done while the body's manifolds still exist, as in Rebuild.
    impl->WakeTouching(s->body.get());
    impl->world.removeRigidBody(s->body.get());
    // The body goes before the shapes it points at, and the compound before the box inside it.
    s->body.reset();
    s->compound.reset();
    s->box.reset();
    impl->triggerCount -= s->trigger ? 1 : 0;
    s->live = false;
    s->tag.clear();
    // Its pairs go quietly: a removed body raises no exit, as a destroyed object would not.
    std::erase_if(impl->touching, [&](const Impl::TriggerPair& p) { return p.a == body || p.b == body; });
    impl->freeSlots.push_back(body.index);
    --impl->liveCount;
}

// Logs nothing, unlike the getters, so it suits handles that may be stale.
bool PhysicsWorld::IsValid(BodyHandle body) const {
    return impl->Find(body) != nullptr;
}
std::size_t PhysicsWorld::BodyCount() const {
    return impl->liveCount;
}

// pose

void PhysicsWorld::SetPosition(BodyHandle body, const glm::vec3& position) {
    Impl::Slot* s = impl->Need(body, "SetPosition");
    if (s == nullptr) {
        return;
    }
    if (!Finite(position)) {
        Warn("SetPosition", "position is not finite; ignored");
        return;
    }
    // Starts from the current transform so that the rotation is kept.
    btTransform t = s->body->getWorldTransform();
    t.setOrigin(ToBt(position));
    impl->Place(*s, t);
}

void PhysicsWorld::SetRotation(BodyHandle body, const glm::quat& rotation) {
    Impl::Slot* s = impl->Need(body, "SetRotation");
    if (s == nullptr) {
        return;
    }
    if (!Finite(rotation) || glm::length(rotation) < 1e-6f) {
        Warn("SetRotation", "rotation is not a usable quaternion; ignored");
        return;
    }
    btTransform t = s->body->getWorldTransform();
    t.setRotation(ToBt(glm::normalize(rotation)));
    impl->Place(*s, t);
}

// Moves and turns in one Place call. If either part is unusable, neither is applied.
void PhysicsWorld::SetPose(BodyHandle body, const glm::vec3& position, const glm::quat& rotation) {
    Impl::Slot* s = impl->Need(body, "SetPose");
    if (s == nullptr) {
        return;
    }
    if (!Finite(position) || !Finite(rotation) || glm::length(rotation) < 1e-6f) {
        Warn("SetPose", "position or rotation is not usable; ignored");
        return;
    }
    impl->Place(*s, btTransform(ToBt(glm::normalize(rotation)), ToBt(position)));
}

// Reads Bullet's transform directly, so a pose just set is visible before the next step. An
// unknown handle gives the origin.
glm::vec3 PhysicsWorld::GetPosition(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetPosition");
    return s ? ToGlm(s->body->getWorldTransform().getOrigin()) : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::GetRotation(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetRotation");
    return s ? ToGlm(s->body->getWorldTransform().getRotation()) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// motion

void PhysicsWorld::SetMotion(BodyHandle body, BodyMotion motion) {
    Impl::Slot* s = impl->Need(body, "SetMotion");
    // Asking for the motion the body already has keeps its velocity.
    if (s == nullptr || s->motion == motion) {
        return;
    }
    impl->Rebuild(*s, [&] {
        s->motion = motion;
        // A new motion brings a parked body back into the simulation. It starts at rest, so a body
        // released from a tween does not fly on at the tween's speed.
        s->parked = false;
        s->body->setLinearVelocity(btVector3(0, 0, 0));
        s->body->setAngularVelocity(btVector3(0, 0, 0));
        s->body->clearForces();
        // Without this the first kinematic step would read a velocity from a stale pose.
        s->body->setInterpolationWorldTransform(s->body->getWorldTransform());
    });
}

BodyMotion PhysicsWorld::GetMotion(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetMotion");
    return s ? s->motion : BodyMotion::Static;
}

void PhysicsWorld::SetKinematic(BodyHandle body, bool kinematic) {
    const Impl::Slot* s = impl->Need(body, "SetKinematic");
    if (s == nullptr || s->motion == BodyMotion::Static) {
        return;  // a static collider has no body to switch
    }
    SetMotion(body, kinematic ? BodyMotion::Kinematic : BodyMotion::Dynamic);
}

bool PhysicsWorld::IsKinematic(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "IsKinematic");
    return s && s->motion == BodyMotion::Kinematic;
}

void PhysicsWorld::SetMass(BodyHandle body, float mass) {
    Impl::Slot* s = impl->Need(body, "SetMass");
    if (s == nullptr) {
        return;
    }
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Warn("SetMass", "mass must be above 0, got " + std::to_string(mass) + "; ignored");
        return;
    }
    // Stored whatever the motion is, though Bullet receives it only while the body is dynamic.
    // ApplyMotion also recomputes the inertia, which scales with mass. Pairs do not depend on
    // mass, so no Rebuild is needed.
    s->mass = mass;
    impl->ApplyMotion(*s);
}

float PhysicsWorld::GetMass(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetMass");
    return s ? s->mass : 0.0f;
}

// Calls on static, kinematic or parked bodies and non-finite values are dropped without a log
// entry; an unknown handle is logged. SetAngularVelocity, AddForce and AddTorque follow the same
// rule.
void PhysicsWorld::SetVelocity(BodyHandle body, const glm::vec3& velocity) {
    Impl::Slot* s = impl->Need(body, "SetVelocity");
    if (s == nullptr || s->motion != BodyMotion::Dynamic || s->parked || !Finite(velocity)) {
        return;
    }
    s->body->setLinearVelocity(ToBt(velocity));
    // A sleeping body would not move with its new velocity.
    s->body->activate(true);
}

// For a kinematic body this is the velocity the last step derived from its change of pose.
glm::vec3 PhysicsWorld::GetVelocity(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetVelocity");
    return s ? ToGlm(s->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyHandle body, const glm::vec3& angularVelocity) {
    Impl::Slot* s = impl->Need(body, "SetAngularVelocity");
    if (s == nullptr || s->motion != BodyMotion::Dynamic || s->parked || !Finite(angularVelocity)) {
        return;
    }
    s->body->setAngularVelocity(ToBt(angularVelocity));
    s->body->activate(true);
}

glm::vec3 PhysicsWorld::GetAngularVelocity(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetAngularVelocity");
    return s ? ToGlm(s->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetDamping(BodyHandle body, float linear, float angular) {
    Impl::Slot* s = impl->Need(body, "SetDamping");
    if (s == nullptr || !std::isfinite(linear) || !std::isfinite(angular)) {
        return;
    }
    // Bullet scales the speed by (1 - damping) to the power of the step time, so 0.5 halves it
    // over a second and 1 stops the body at once.
    s->body->setDamping(std::clamp(linear, 0.0f, 1.0f), std::clamp(angular, 0.0f, 1.0f));
}

void PhysicsWorld::SetMaterial(BodyHandle body, float friction, float restitution) {
    Impl::Slot* s = impl->Need(body, "SetMaterial");
    if (s == nullptr || !std::isfinite(friction) || !std::isfinite(restitution)) {
        return;
    }
    s->body->setFriction(friction);
    s->body->setRestitution(restitution);
}

// Static bodies hold the same Bullet state permanently and parked ones hold another, so both read
// as not sleeping.
bool PhysicsWorld::IsSleeping(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "IsSleeping");
    return s && s->motion == BodyMotion::Dynamic && s->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(BodyHandle body) {
    Impl::Slot* s = impl->Need(body, "WakeUp");
    if (s != nullptr && s->motion == BodyMotion::Dynamic && !s->parked) {
        s->body->activate(true);
    }
}

// collider

void PhysicsWorld::SetBox(BodyHandle body, const glm::vec3& center, const glm::vec3& size) {
    Impl::Slot* s = impl->Need(body, "SetBox");
    if (s == nullptr) {
        return;
    }
    if (!Finite(center) || !Finite(size)) {
        Warn("SetBox", "centre or size is not finite; ignored");
        return;
    }
    const glm::vec3 newSize = SanitiseSize(size);
    // Compared after sanitising, so repeating a call with an edge of 0 does not rebuild the body
    // again.
    if (newSize == s->size && center == s->center) {
        return;
    }
    // The old shapes must outlive the removal from the world that still points at them.
    auto oldBox = std::move(s->box);
    auto oldCompound = std::move(s->compound);
    impl->Rebuild(*s, [&] {
        s->center = center;
        s->size = newSize;
        impl->BuildShape(*s);
        // The body needs the new shape before AddToWorld, which takes its bounds from it.
        s->body->setCollisionShape(impl->ShapeOf(*s));
    });
}

glm::vec3 PhysicsWorld::GetBoxCenter(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetBoxCenter");
    return s ? s->center : glm::vec3(0.0f);
}

glm::vec3 PhysicsWorld::GetBoxSize(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetBoxSize");
    return s ? s->size : glm::vec3(0.0f);
}

void PhysicsWorld::SetTrigger(BodyHandle body, bool isTrigger) {
    Impl::Slot* s = impl->Need(body, "SetTrigger");
    if (s == nullptr || s->trigger == isTrigger) {
        return;
    }
    // CollectTriggers uses this count to skip its work, so it must match the number of live
    // trigger slots.
    impl->triggerCount += isTrigger ? 1 : -1;
    impl->Rebuild(*s, [&] { s->trigger = isTrigger; });
}

bool PhysicsWorld::IsTrigger(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "IsTrigger");
    return s && s->trigger;
}

void PhysicsWorld::SetColliderEnabled(BodyHandle body, bool enabled) {
    Impl::Slot* s = impl->Need(body, "SetColliderEnabled");
    if (s == nullptr || s->enabled == enabled) {
        return;
    }
    // The body stays in the world without pairs: a disabled dynamic body falls through the floor,
    // and its open trigger overlaps end with an Exit after the next step.
    impl->Rebuild(*s, [&] { s->enabled = enabled; });
}

bool PhysicsWorld::IsColliderEnabled(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "IsColliderEnabled");
    return s && s->enabled;
}

// identity

void PhysicsWorld::SetLayer(BodyHandle body, int layer) {
    Impl::Slot* s = impl->Need(body, "SetLayer");
    if (s == nullptr) {
        return;
    }
    if (!PhysicsLayers::IsValid(layer)) {
        Warn("SetLayer", "layer " + std::to_string(layer) + " is outside 0..31; ignored");
        return;
    }
    if (s->layer != layer) {
        impl->Rebuild(*s, [&] { s->layer = layer; });
    }
}

// An unknown handle gives -1, which PhysicsLayers::IsValid refuses and Bit turns into an empty
// mask.
int PhysicsWorld::GetLayer(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetLayer");
    return s ? s->layer : -1;
}

void PhysicsWorld::SetTag(BodyHandle body, std::string_view tag) {
    if (Impl::Slot* s = impl->Need(body, "SetTag")) {
        s->tag = std::string(tag);
    }
}

// The reference points into the slot, so copy the tag if it must outlast a SetTag or RemoveBody on
// this body or a CreateBody that grows the slots. The static string serves unknown handles.
const std::string& PhysicsWorld::GetTag(BodyHandle body) const {
    static const std::string kNone;
    const Impl::Slot* s = impl->Need(body, "GetTag");
    return s ? s->tag : kNone;
}

void PhysicsWorld::SetUserData(BodyHandle body, std::uint64_t userData) {
    if (Impl::Slot* s = impl->Need(body, "SetUserData")) {
        s->userData = userData;
    }
}

std::uint64_t PhysicsWorld::GetUserData(BodyHandle body) const {
    const Impl::Slot* s = impl->Need(body, "GetUserData");
    return s ? s->userData : 0;
}

// forces

void PhysicsWorld::AddForce(BodyHandle body, const glm::vec3& force, ForceMode mode) {
    Impl::Slot* s = impl->Need(body, "AddForce");
    if (s == nullptr || s->motion != BodyMotion::Dynamic || s->parked || !Finite(force)) {
        return;
    }
    btRigidBody* b = s->body.get();
    b->activate(true);
    switch (mode) {
        // Bullet divides by the mass and clears the force once the step is done: 10 newtons on a
        // mass of 2 add 5 × step to the speed. If a frame runs several fixed steps, the first
        // alone feels it.
        case ForceMode::Force:
            b->applyCentralForce(ToBt(force));
            break;
        // Multiplying by the mass cancels Bullet's division, so light and heavy bodies gain the
        // same speed.
        case ForceMode::Acceleration:
            b->applyCentralForce(ToBt(force * s->mass));
            break;
        // Changes the velocity at once: 10 on a mass of 2 adds 5.
        case ForceMode::Impulse:
            b->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(ToBt(force * s->mass));
            break;
    }
}

void PhysicsWorld::AddTorque(BodyHandle body, const glm::vec3& torque, ForceMode mode) {
    Impl::Slot* s = impl->Need(body, "AddTorque");
    if (s == nullptr || s->motion != BodyMotion::Dynamic || s->parked || !Finite(torque)) {
        return;
    }
    btRigidBody* b = s->body.get();
    b->activate(true);
    const btVector3 t = ToBt(torque);
    // Acceleration and velocity change ignore mass: scale by the inertia the body has.
    const btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        // The step multiplies torque by the inverse inertia, which cancels this factor and leaves
        // t as the angular acceleration.
        case ForceMode::Acceleration:
            b->applyTorque(inertia * t);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t);
            break;
    }
}

// Works out a single push from the body's position and leaves the rest to AddForce, which also
// turns down parked bodies. The push acts on the centre of mass, so it adds no spin.
void PhysicsWorld::AddExplosionForce(BodyHandle body, float force, const glm::vec3& center, float radius,
                                     float upwardsModifier, ForceMode mode) {
    const Impl::Slot* s = impl->Need(body, "AddExplosionForce");
    if (s == nullptr || s->motion != BodyMotion::Dynamic || !std::isfinite(force) || !Finite(center) ||
        !std::isfinite(radius) || !std::isfinite(upwardsModifier)) {
        return;
    }
    const glm::vec3 position = ToGlm(s->body->getCenterOfMassPosition());
    float falloff = 1.0f;
    // A radius of 0 or below means no limit and no falloff. Otherwise the push fades linearly:
    // radius 4 and distance 1 give 0.75, so a force of 200 becomes 150. At the radius nothing
    // would be left, hence the early return.
    if (radius > 0.0f) {
        const float distance = glm::length(position - center);
        if (distance >= radius) {
            return;
        }
        falloff = 1.0f - distance / radius;
    }
    // The modifier lowers the centre for the direction but not for the falloff. With the centre at
    // the origin, a modifier of 2 and a body at (2, 0, 0), the push runs along (2, 2, 0), 45
    // degrees upwards.
    glm::vec3 direction = position - (center - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(direction);
    // A body exactly at the centre has no direction away from it: send it up.
    direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(body, direction * (force * falloff), mode);
}

std::vector<BodyHandle> PhysicsWorld::Explode(float force, const glm::vec3& center, float radius,
                                              float upwardsModifier, ForceMode mode, LayerBits layerMask) {
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Warn("Explode", "radius must be above 0, got " + std::to_string(radius));
        return {};
    }
    // A centre that is not finite gives an empty list here.
    std::vector<BodyHandle> hit = OverlapSphere(center, radius, layerMask, QueryTriggers::Collide);
    // The handles were just made from live slots, so Find cannot return null.
    std::erase_if(hit, [&](BodyHandle h) { return impl->Find(h)->motion != BodyMotion::Dynamic; });
    for (const BodyHandle h : hit) {
        AddExplosionForce(h, force, center, radius, upwardsModifier, mode);
    }
    // Lists the dynamic bodies whose boxes the sphere touches. One whose centre of mass lies at
    // the radius or beyond is included, although AddExplosionForce gives it no push.
    return hit;
}

// queries

std::optional<BodyHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, LayerBits layerMask,
                                             QueryTriggers triggers) const {
    const float length = glm::length(direction);
    // The negated comparisons make NaN fail, and a direction of almost no length is refused before
    // it is divided by.
    if (!Finite(origin) || !Finite(direction) || !(length > 1e-9f) || !(maxDistance > 0.0f) ||
        std::isnan(maxDistance)) {
        return std::nullopt;
    }
    // Bullet traces between two points, so the ray needs an end even when the caller wants no
    // limit.
    const float reach = std::min(maxDistance, kInfiniteDistance);
    // Dividing by the length makes maxDistance count in world units: direction (0, 0, 5) with a
    // maxDistance of 10 ends 10 units away, not 50.
    const glm::vec3 to = origin + direction / length * reach;

    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        const Impl* impl;
        LayerBits mask;
        QueryTriggers triggers;
        Callback(const btVector3& f, const btVector3& t, const Impl* i, LayerBits m, QueryTriggers q)
            : ClosestRayResultCallback(f, t), impl(i), mask(m), triggers(q) {}
        // Takes the place of Bullet's group and mask test. A body refused here does not block the
        // ray, so one behind it can still be hit.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Impl::Slot* s = impl->SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return s != nullptr && impl->Passes(*s, mask, triggers);
        }
    };
    Callback callback(ToBt(origin), ToBt(to), impl.get(), layerMask, triggers);
    impl->world.rayTest(ToBt(origin), ToBt(to), callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    const Impl::Slot* s = impl->SlotOf(callback.m_collisionObject);
    if (s == nullptr) {
        return std::nullopt;
    }
    BodyHit hit;
    hit.body = impl->HandleOf(*s);
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    // The fraction runs from 0 at the origin to 1 at the end point: 0.25 of a reach of 40 is a
    // distance of 10.
    hit.distance = callback.m_closestHitFraction * reach;
    hit.userData = s->userData;
    return hit;
}

// Tests a temporary sphere against the bodies as they stand, without adding it to the world. The
// result holds a body once and is in slot order, not sorted by distance.
std::vector<BodyHandle> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                    LayerBits layerMask, QueryTriggers triggers) const {
    if (!Finite(center) || !(radius > 0.0f) || !std::isfinite(radius)) {
        return {};
    }
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    probe.setUserIndex(-1);

    struct Callback : btCollisionWorld::ContactResultCallback {
        const Impl* impl;
        const btCollisionObject* probe;
        LayerBits mask;
        QueryTriggers triggers;
        std::vector<std::uint32_t> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Impl::Slot* s = impl->SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return s != nullptr && impl->Passes(*s, mask, triggers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // Bullet may also report points where the shapes are close but still apart; a positive
            // distance is such a gap.
            if (cp.getDistance() > 0.0f) {
                return 0;
            }
            // Bullet may pass the probe as either of the two objects.
            const btCollisionObject* other =
                w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
            // Runs once per contact point, so the same body can be added several times; the sort
            // and unique below drop the repeats.
            found.push_back(static_cast<std::uint32_t>(other->getUserIndex()));
            return 0;
        }
    };
    Callback callback;
    callback.impl = impl.get();
    callback.probe = &probe;
    callback.mask = layerMask;
    callback.triggers = triggers;
    impl->world.contactTest(&probe, callback);

    std::sort(callback.found.begin(), callback.found.end());
    callback.found.erase(std::unique(callback.found.begin(), callback.found.end()), callback.found.end());
    std::vector<BodyHandle> result;
    result.reserve(callback.found.size());
    for (const std::uint32_t index : callback.found) {
        result.push_back(impl->HandleOf(impl->slots[index]));
    }
    return result;
}

// world settings

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!Finite(gravity)) {
        Warn("SetGravity", "gravity is not finite; ignored");
        return;
    }
    // Bullet hands the new gravity only to awake bodies; a sleeping pile must feel it too.
    for (auto& s : impl->slots) {
        if (s.live && s.motion == BodyMotion::Dynamic && !s.parked) {
            s.body->activate(true);
        }
    }
    // Comes after the loop, once the bodies are awake, because Bullet stores the gravity in the
    // bodies themselves.
    impl->world.setGravity(ToBt(gravity));
}

// More iterations make stacks and contacts firmer and cost more time in each step.
void PhysicsWorld::SetSolverIterations(int iterations) {
    if (iterations < 1 || iterations > 255) {
        Warn("SetSolverIterations", "iterations must be within 1..255, got " + std::to_string(iterations));
        return;
    }
    impl->world.getSolverInfo().m_numIterations = iterations;
}

int PhysicsWorld::GetSolverIterations() const {
    return impl->world.getSolverInfo().m_numIterations;
}

glm::vec3 PhysicsWorld::GetGravity() const {
    return ToGlm(impl->world.getGravity());
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!PhysicsLayers::IsValid(layerA) || !PhysicsLayers::IsValid(layerB)) {
        Warn("SetLayerCollision", "layers must be within 0..31");
        return;
    }
    // An unchanged setting returns early and so spares the rebuilds below.
    if (impl->LayersMeet(layerA, layerB) == collide) {
        return;
    }
    // Writes both rows to keep the table symmetric: for layers 8 and 9, bit 9 of row 8 and bit 8
    // of row 9. For a layer with itself the two lines touch the same bit.
    if (collide) {
        impl->layerCollisions[layerA] |= PhysicsLayers::Bit(layerB);
        impl->layerCollisions[layerB] |= PhysicsLayers::Bit(layerA);
    } else {
        impl->layerCollisions[layerA] &= ~PhysicsLayers::Bit(layerB);
        impl->layerCollisions[layerB] &= ~PhysicsLayers::Bit(layerA);
    }
    // Refilter the pairs of the bodies on either layer.
    for (auto& s : impl->slots) {
        if (s.live && (s.layer == layerA || s.layer == layerB)) {
            // The change is empty because adding the bodies again is enough to make the broadphase
            // ask CanMeet afresh. It also wakes the dynamic ones that are not parked.
            impl->Rebuild(s, [] {});
        }
    }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    return PhysicsLayers::IsValid(layerA) && PhysicsLayers::IsValid(layerB) &&
           impl->LayersMeet(layerA, layerB);
}

// Infinite and NaN values are ignored without a log entry, so the plane cannot be switched off,
// just moved far down.
void PhysicsWorld::SetKillPlane(float y) {
    if (std::isfinite(y)) {
        impl->killPlane = y;
    }
}

float PhysicsWorld::GetKillPlane() const {
    return impl->killPlane;
}

void PhysicsWorld::SetWorldBounds(const glm::vec3& min, const glm::vec3& max) {
    // A refused call leaves the former bounds as they were, on or off. Accepted ones are first
    // checked at the end of the next step.
    if (!Finite(min) || !Finite(max) || glm::any(glm::greaterThanEqual(min, max))) {
        Warn("SetWorldBounds", "bounds need finite corners with min below max on every axis; ignored");
        return;
    }
    impl->boundsOn = true;
    impl->boundsMin = min;
    impl->boundsMax = max;
}

void PhysicsWorld::ClearWorldBounds() {
    // The kill plane still applies.
    impl->boundsOn = false;
}

// time

int PhysicsWorld::Step(float frameDelta) {
    // The clock turns frame time into a number of fixed steps, so the simulation uses its own step
    // length rather than the frame's.
    const int steps = clock.Advance(frameDelta);
    for (int i = 0; i < steps; ++i) {
        StepFixed();
    }
    return steps;
}

// The order matters: simulate, gather both kinds of event, then call the listeners. The events sit
// in local vectors, so a listener can add or remove bodies without disturbing the loops.
void PhysicsWorld::StepFixed() {
    if (impl->stepping) {
        Logger::Error("PhysicsWorld::StepFixed: called from an event listener; ignored");
        return;
    }
    const float dt = static_cast<float>(clock.Step());
    impl->stepping = true;
    // With a substep limit of 0 Bullet runs a single step of exactly dt and keeps no time account
    // of its own; the clock does that.
    impl->world.stepSimulation(dt, 0, dt);
    ++impl->stepCount;

    std::vector<TriggerEvent> triggers;
    std::vector<LeftWorldEvent> leavers;
    impl->CollectTriggers(triggers);
    impl->CollectLeavers(leavers);

    // Listeners run after the step is complete, so they may change the world freely; an event whose
    // body a previous listener call removed is skipped.
    for (const auto& e : triggers) {
        // Without a listener the events wait for TakeTriggerEvents. A body may be removed in the
        // meantime, so whoever takes them should test the handles with IsValid.
        if (!impl->triggerListener) {
            impl->queuedTriggers.push_back(e);
        } else if (IsValid(e.a) && IsValid(e.b)) {
            impl->triggerListener(e);
        }
    }
    for (const auto& e : leavers) {
        if (!impl->leftListener) {
            impl->queuedLeft.push_back(e);
        } else if (IsValid(e.body)) {
            impl->leftListener(e);
        }
    }
    impl->stepping = false;
}

std::uint64_t PhysicsWorld::StepCount() const {
    return impl->stepCount;
}

// events

void PhysicsWorld::SetTriggerListener(TriggerListener listener) {
    // The listener gets events from now on; those already queued stay for TakeTriggerEvents.
    impl->triggerListener = std::move(listener);
}
void PhysicsWorld::SetLeftWorldListener(LeftWorldListener listener) {
    impl->leftListener = std::move(listener);
}

std::vector<TriggerEvent> PhysicsWorld::TakeTriggerEvents() {
    // Hands over the queue and leaves an empty one, so an event is returned once.
    return std::exchange(impl->queuedTriggers, {});
}
std::vector<LeftWorldEvent> PhysicsWorld::TakeLeftWorldEvents() {
    return std::exchange(impl->queuedLeft, {});
}

}  // namespace Engine
