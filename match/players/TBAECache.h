#pragma once
// The match object cache: one first-in-first-out queue per cache type, filled in advance at start-up
// and reached as R27_GLOBAL::TBAE_CACHE(). A taken object belongs to whoever took it until it is
// pushed back.
// An object is queued at most once: a second push of an object already waiting is refused.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>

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
    // How many of each type Initialize makes.
    static int StartupCount(TBAE_CACHE_TYPE eCType);

    // The empty queues.
    TBAECache() = default;
    virtual ~TBAECache() = default;

    // Fills the queues with their start-up counts.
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

    std::array<std::deque<std::unique_ptr<TBAECacheObject>>, kTypeCount> m_TBAECacheList;
    std::set<const TBAECacheObject*> m_Queued;  // every object waiting in a queue
};

}  // namespace ballpark
