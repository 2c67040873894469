#pragma once
// A match object cache with the pooled types of every layer registered, as the registry makes it
// (not yet filled: Initialize fills it).
#include <memory>

#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"

namespace ballpark::test {

inline std::unique_ptr<TBAECache> MakeTBAECache() {
    auto cache = std::make_unique<TBAECache>();
    R27_GLOBAL::RegisterPoolTypes(*cache);
    return cache;
}

}  // namespace ballpark::test
