#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

// Anything that a Ref can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (!life) return;
        life->alive = false;
        if (life->holders == 0) delete life;
    }

private:
    template <class>
    friend class Ref;

    // Outlives the object for as long as a Ref holds it.
    struct Life {
        int holders = 0;
        bool alive = true;
    };
    mutable Life* life = nullptr;
};

[[noreturn]] void ThrowEmptyRef();

// A weak handle. It reads as null once its object is gone, and throws rather than dangles.
// Hold one wherever a pointer would be kept past the current call. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target) {
        if (!target) return;
        const Object* base = target;
        if (!base->life) base->life = new Object::Life;
        life = base->life;
        ++life->holders;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}
    Ref(const Ref& other) : object(other.object), life(other.life) {
        if (life) ++life->holders;
    }
    Ref(Ref&& other) noexcept
        : object(std::exchange(other.object, nullptr)), life(std::exchange(other.life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        std::swap(life, other.life);
        return *this;
    }
    ~Ref() { Release(life); }

    T* Get() const { return life && life->alive ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyRef();
        return object;
    }
    T& operator*() const { return *operator->(); }

    // True when it did point at something, and that is gone.
    bool Expired() const { return life && !life->alive; }

private:
    // Kept out of line, where GCC's use-after-free guesswork cannot misread the count.
    [[gnu::noinline]] static void Release(Object::Life* held) {
        if (held && --held->holders == 0 && !held->alive) delete held;
    }

    T* object = nullptr;
    Object::Life* life = nullptr;
};

}  // namespace engine
