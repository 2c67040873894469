/*
 * Finds the two keys around a time by binary search and blends them with a cubic Hermite
 * polynomial. The constructor and AddKey both leave m_Keys ordered by time, which the searches in
 * AddKey and Evaluate rely on.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    std::stable_sort(m_Keys.begin(), m_Keys.end(), EarlierKey);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // upper_bound puts a key after those already at the same time.
    m_Keys.insert(std::upper_bound(m_Keys.begin(), m_Keys.end(), key, EarlierKey), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    // Negated so that a NaN time returns here too.
    if (!(time > m_Keys.front().time)) return m_Keys.front().value;
    if (!(time < m_Keys.back().time)) return m_Keys.back().value;
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), Keyframe{time, 0, 0, 0}, EarlierKey);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    float t = (time - k0.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    // Tangents are per unit of time while t runs 0..1, hence their factor dt.
    float h11 = t3 - t2;
    return h00 * k0.value + h10 * k0.outTangent * dt + h01 * k1.value + h11 * k1.inTangent * dt;
}

}  // namespace engine
