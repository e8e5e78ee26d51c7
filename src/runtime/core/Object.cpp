/*
 * Counts objects and frees them, with separate state for each thread. When the last Ref goes, its
 * deleter ends the object's lifetime and either deletes it or, while deferring, queues it for
 * `collect`. Until then `share` can take it back out of the queue and give it a new Ref.
 */
#include "runtime/core/Object.h"

#include "runtime/core/Error.h"

#include <deque>
#include <map>

namespace lunko {
namespace {

struct HeapState {
    std::size_t objectCount = 0;
    bool isDeferring = false;
    std::deque<Object*> released;
    std::map<const Object*, Ref<Object>> selfHeld;
};

/// One for each thread, because the content tools pose armatures on several at once.
HeapState& heap()
{
    thread_local HeapState state;
    return state;
}

} // namespace

Object::Object()
{
    ++heap().objectCount;
}

Object::~Object()
{
    --heap().objectCount;
}

std::size_t Object::count()
{
    return heap().objectCount;
}

void Object::destroy()
{
    if (_isDestroyed)
        return onDestroyAgain();
    // Set before `onDestroy()`, so a `destroy()` called from inside it goes to `onDestroyAgain()`
    // and does not recurse.
    _isDestroyed = true;
    endLifetime();
    onDestroy();
}

void Object::holdSelf()
{
    heap().selfHeld.emplace(this, Heap::share(this));
}

void Object::releaseSelf()
{
    // The Ref is dropped on return, when the map no longer holds the entry.
    const auto held = heap().selfHeld.extract(this);
}

Ref<Object> Heap::own(Object* object)
{
    Ref<Object> ref(object, [](Object* released) {
        released->endLifetime();
        if (heap().isDeferring)
            heap().released.push_back(released);
        else
            delete released;
    });
    object->_self = ref;
    return ref;
}

Ref<Object> Heap::adopt(Object* object)
{
    Ref<Object> ref = own(object);
    // Comes after `own`, which sets the `_self` that `refTo(this)` needs.
    object->onCreate();
    return ref;
}

Ref<Object> Heap::share(const Object* object)
{
    if (Ref<Object> ref = object->_self.lock())
        return ref;
    // Let go of earlier in this event, and still good until it ends.
    if (std::erase(heap().released, object) > 0)
        return own(const_cast<Object*>(object));
    throw Error("A Ref was asked of an object that is under construction, or that did not come from make()");
}

void Heap::beginDeferring()
{
    heap().isDeferring = true;
}

void Heap::collect()
{
    auto& released = heap().released;
    // Deleting one object may release others, which join the back of the queue and are freed in
    // the same loop.
    while (!released.empty()) {
        const Object* object = released.front();
        released.pop_front();
        delete object;
    }
}

void Heap::endDeferring()
{
    // Deferring stays on until the queue is empty, so objects released here are queued and not
    // deleted inside one another's destructors.
    heap().selfHeld.clear();
    collect();
    heap().isDeferring = false;
}

} // namespace lunko
