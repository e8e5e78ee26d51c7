#pragma once

#include "runtime/core/Lifetime.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace lunko {

template <class T>
using Ref = std::shared_ptr<T>;

class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    /// Releases what the object holds.
    virtual void destroy() = 0;
};

/// The base of everything that is made with `make`. Derive from it virtually.
///
/// Destroying and freeing are two things. `destroy()` does everything observable, at once, and frees nothing. The
/// memory goes when the last Ref has gone *and* the current event is over, so `this` and every pointer on the stack
/// stay good in a callback that brings about its own object's end. A destructor does nothing observable.
class Object : public IDestroyable, public Owner {
public:
    ~Object() override;

    /// From here on the handlers that this object owns are skipped. Then runs `onDestroy()`, once.
    void destroy() final;
    bool isDestroyed() const { return _isDestroyed; }

    /// How many objects exist.
    static std::size_t count();

protected:
    Object();

    /// Runs right after construction, when virtual calls reach the whole object and `refTo(this)` works.
    virtual void onCreate() {}
    /// What `destroy()` does. An override ends by calling its base's.
    virtual void onDestroy() {}
    /// What a second `destroy()` does, for the few classes that make it an error.
    virtual void onDestroyAgain() {}

    /// Keeps the object alive with no other holder, for work that must outlive whoever asked for it.
    void holdSelf();
    void releaseSelf();

private:
    friend class Heap;

    std::weak_ptr<Object> _self;
    bool _isDestroyed = false;
};

/// Decides when objects are freed. The event loop drives it; without one, an object goes with its last Ref.
class Heap {
public:
    /// Takes over a new object and runs its `onCreate()`.
    static Ref<Object> adopt(Object* object);
    static Ref<Object> share(const Object* object);

    static void beginDeferring();
    /// Frees the objects that nothing holds any more.
    static void collect();
    /// Frees those too that hold themselves.
    static void endDeferring();

private:
    static Ref<Object> own(Object* object);
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    return Ref<T>(Heap::adopt(object), object);
}

/// Another Ref to an object made with `make`. Not for constructors: use `onCreate()`.
template <class T>
Ref<T> refTo(T* object)
{
    return Ref<T>(Heap::share(object), object);
}

/// Empties the holder, then destroys what it held, if anything.
template <class T>
void destroyAndReset(Ref<T>& holder)
{
    if (const Ref<T> held = std::exchange(holder, nullptr))
        held->destroy();
}

} // namespace lunko
