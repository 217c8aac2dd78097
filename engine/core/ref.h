#pragma once

#include <memory>

namespace Engine {

// Base of everything a Ref can point at (objects and components). The life token is shared with
// every Ref and dies with the instance, so a Ref to a destroyed instance reads as none.
class Tracked {
public:
    Tracked() : lifeToken(std::make_shared<char>(0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    // Weak view of the life token; expires when this instance is freed.
    std::weak_ptr<const void> LifeToken() const { return lifeToken; }

private:
    std::shared_ptr<const void> lifeToken;
};

// Weak reference to an Object or a Component. Reads as none (nullptr / false) once the target has been
// destroyed (at the end of the frame in which Destroy was called); it never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (target) {
            token = static_cast<const Tracked*>(target)->LifeToken();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr when it is gone.
    T* Get() const { return token.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        target = nullptr;
        token.reset();
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* target = nullptr;
    std::weak_ptr<const void> token;
};

}  // namespace Engine
