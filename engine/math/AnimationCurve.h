#pragma once
// AnimationCurve: a curve of keys (time, value, in-tangent, out-tangent), evaluated by cubic Hermite
// interpolation between neighbouring keys; the tangents are slopes (value per unit of time).
//
//     engine::AnimationCurve line({{0, 0, 0, 1}, {1, 1, 1, 0}});   // a straight line from 0 to 1
//     float v = line.Evaluate(0.25f);                              // 0.25
//
// Before the first key it reads the first key's value, after the last key the last key's value; a
// curve of one key reads that value everywhere and an empty curve reads 0. Keys are kept sorted by
// time (AddKey inserts in place; keys given to the constructor are sorted, stably).
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return m_Keys; }
    int length() const { return static_cast<int>(m_Keys.size()); }

private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace engine
