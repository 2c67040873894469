/*
 * Gives each scene object its id and shared life record, and does the bookkeeping that lets
 * references follow a cloned tree. While a CloneContext is current on the thread, a RefBase that
 * is built from a pointer, copied, moved or assigned enters itself in the context's refs set;
 * Patch later redirects those whose target was cloned. The static scene operations pass straight
 * on to World.
 */
#include "engine/scene/Object.h"

#include "engine/context/EngineContext.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Ids count per context, so a client's objects get the same ids whatever other clients run beside it.
struct InstanceIds {
    int next = 0;
};

int NextInstanceId() { return ++EngineContext::Current().Get<InstanceIds>().next; }
}  // namespace

Object::Object() : life_(std::make_shared<detail::Life>()), id_(NextInstanceId()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    // The record is shared, so whoever holds it can still read both flags after the object's
    // memory is gone.
    life_->alive = false;
    life_->freed = true;
}

namespace detail {

CloneContext*& CloneContext::Current() {
    thread_local CloneContext* current = nullptr;
    return current;
}

void CloneContext::Patch() {
    for (RefBase* r : refs) {
        auto it = map.find(r->obj_);
        if (it == map.end()) continue;
        r->obj_ = it->second;
        // The life has to move with the pointer, or the reference would turn empty when the
        // original dies instead of the copy.
        r->life_ = it->second->life_;
    }
    refs.clear();
}

RefBase::RefBase(Object* obj) : life_(obj ? obj->life_ : nullptr), obj_(obj) {
    if (CloneContext* c = CloneContext::Current()) c->refs.insert(this);
}

RefBase::RefBase(const RefBase& other) : life_(other.life_), obj_(other.obj_) {
    if (CloneContext* c = CloneContext::Current()) c->refs.insert(this);
}

RefBase::RefBase(RefBase&& other) noexcept : life_(std::move(other.life_)), obj_(std::exchange(other.obj_, nullptr)) {
    if (CloneContext* c = CloneContext::Current()) c->refs.insert(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
    life_ = other.life_;
    obj_ = other.obj_;
    if (CloneContext* c = CloneContext::Current()) c->refs.insert(this);
    return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
    life_ = std::move(other.life_);
    obj_ = std::exchange(other.obj_, nullptr);
    if (CloneContext* c = CloneContext::Current()) c->refs.insert(this);
    return *this;
}

RefBase::~RefBase() {
    // A temporary that dies during cloning must leave the set, or Patch would write through a
    // dangling pointer.
    if (CloneContext* c = CloneContext::Current()) c->refs.erase(this);
}

void RefBase::ThrowMissing() {
    throw MissingReferenceException("The object of this reference has been destroyed (or was never set)");
}

}  // namespace detail

void Object::Destroy(Object* obj, float delaySeconds) { detail::World::Destroy(obj, delaySeconds); }

void Object::DestroyImmediate(Object* obj) { detail::World::DestroyImmediate(obj); }

void Object::DontDestroyOnLoad(Object* obj) { detail::World::DontDestroyOnLoad(obj); }

}  // namespace engine
