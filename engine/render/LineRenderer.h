#pragma once
// LineRenderer: a polyline drawn through its points (headless: it keeps them for whoever draws or
// inspects the scene). Points are in the object's local space unless useWorldSpace is set.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class LineRenderer final : public Cloneable<LineRenderer, Renderer> {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Resizing keeps the first points; new ones are zero.
    void positionCount(int value) { positions_.resize(value < 0 ? 0 : static_cast<std::size_t>(value)); }
    // Index 0..positionCount-1; others throw std::out_of_range.
    void SetPosition(int index, const Vector3& position) { positions_.at(static_cast<std::size_t>(index)) = position; }
    Vector3 GetPosition(int index) const { return positions_.at(static_cast<std::size_t>(index)); }

    bool useWorldSpace() const { return useWorldSpace_; }
    void useWorldSpace(bool value) { useWorldSpace_ = value; }
    float startWidth() const { return startWidth_; }
    void startWidth(float value) { startWidth_ = value; }
    float endWidth() const { return endWidth_; }
    void endWidth(float value) { endWidth_ = value; }

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
};

}  // namespace engine
