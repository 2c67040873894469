#pragma once
// The match object cache: one first-in-first-out queue per cache type, filled in advance at start-up
// and reached as R27_GLOBAL::TBAE_CACHE(). A taken object belongs to whoever took it until it is
// pushed back.
// An object is queued at most once: a second push of an object already waiting is refused.
//
// The cache knows the classes of the players' own types (match players, their bodies and their
// data); each layer above registers the pooled classes it owns (RegisterType: how to make one, how to
// reset one taken from the queue, how many start-up makes), and the registry registers them all
// before Initialize.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"

namespace ballpark {

#define ENUM_TYPE TBAE_CACHE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/TBAE_CACHE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class TBAECache {
public:
    static constexpr int kTypeCount = static_cast<int>(TBAE_CACHE_TYPE::eCT_MAX);
    using Factory = std::function<std::unique_ptr<TBAECacheObject>()>;
    using Reset = std::function<void(TBAECacheObject&)>;

    // The empty queues, with the players' own types registered.
    TBAECache();
    virtual ~TBAECache() = default;

    // The class of a type: made by the factory, reset (when given) as it is taken from the queue,
    // and made startupCount times by Initialize. A type outside 1 to 14 is ignored.
    void RegisterType(TBAE_CACHE_TYPE eCType, Factory make, Reset reset = nullptr, int startupCount = 30);
    // RegisterType for a class made with its default constructor and reset by one of its members.
    template <class T>
    void RegisterClass(TBAE_CACHE_TYPE eCType, int startupCount = 30, void (T::*reset)() = nullptr) {
        Reset resetter;
        if (reset) resetter = [reset](TBAECacheObject& object) { (static_cast<T&>(object).*reset)(); };
        RegisterType(
            eCType, [] { return std::unique_ptr<TBAECacheObject>(std::make_unique<T>()); }, std::move(resetter),
            startupCount);
    }
    // How many of the type Initialize makes; 0 for a type with no class.
    int StartupCount(TBAE_CACHE_TYPE eCType) const;

    // Fills the queues of the registered types with their start-up counts.
    void Initialize();
    void Destroy() {}
    void CheckException(TBAE_CACHE_TYPE, TBAECacheObject*) {}

    // One new object of the type's class; none (and an error line) for a type without one.
    std::unique_ptr<TBAECacheObject> CreateTBAEObject(TBAE_CACHE_TYPE eCType);
    // The oldest waiting object of the type (a new one when the queue is empty), reset as its type asks.
    std::unique_ptr<TBAECacheObject> PopTBAECache(TBAE_CACHE_TYPE eCType);
    // Back to the end of the type's queue. False, and nothing queued, for none, a type outside 1 to
    // 14, or an object already waiting in a queue (an error line; the refused handle is let go
    // without deleting the object, which its queue still owns).
    bool PushTBAECache(TBAE_CACHE_TYPE eCType, std::unique_ptr<TBAECacheObject> tPlayer);
    // PopTBAECache as the class the type's queue should hold: an object of another class goes back to
    // the end of the queue and none is answered.
    template <class T>
    std::unique_ptr<T> PopTBAECacheAs(TBAE_CACHE_TYPE eCType) {
        std::unique_ptr<TBAECacheObject> object = PopTBAECache(eCType);
        if (auto* typed = dynamic_cast<T*>(object.get())) {
            (void)object.release();
            return std::unique_ptr<T>(typed);
        }
        if (object) PushTBAECache(eCType, std::move(object));
        return nullptr;
    }
    int GetCacheSize(TBAE_CACHE_TYPE eCType) const;

private:
    static bool IsCacheType(TBAE_CACHE_TYPE eCType);

    struct PooledType {
        Factory make = nullptr;
        Reset reset = nullptr;
        int startupCount = 0;
    };
    std::array<PooledType, kTypeCount> m_Types{};

    std::array<std::deque<std::unique_ptr<TBAECacheObject>>, kTypeCount> m_TBAECacheList;
    std::set<const TBAECacheObject*> m_Queued;  // every object waiting in a queue
};

}  // namespace ballpark
