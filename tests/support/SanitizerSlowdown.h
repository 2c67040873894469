#pragma once

// How many times longer the code takes under the build's sanitizers: the address, undefined-behaviour
// and thread sanitizers (and the fuzzers' coverage, which the address build carries) run the same
// work several times slower, so a test's wall-clock bound on a whole program scales by this.

namespace ballpark::test {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BALLPARK_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BALLPARK_TEST_SANITIZED 1
#endif

#ifdef BALLPARK_TEST_SANITIZED
inline constexpr int kSanitizerSlowdown = 5;
#else
inline constexpr int kSanitizerSlowdown = 1;
#endif

}  // namespace ballpark::test
