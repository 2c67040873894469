#pragma once
// SpriteAni: a frame-flip animation of an image through two or three sprites of the emoticon atlas,
// one frame each m_fFrameGapTime seconds of the game clock (the mouse manager's sum of scaled frame
// times, so it stands still while the time scale is 0; the engine's scaled time where there is no
// mouse manager, which sums the same frame times).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"

namespace ballpark {

class SpriteAni : public Cloneable<SpriteAni> {
public:
    SpriteAni() = default;

    float m_fFrameGapTime = 0.1f;
    float m_NextFrameTime = 0.0f;
    int32_t m_nMaxCount = 2;
    int32_t m_nCurIdx = 0;
    Ref<engine::Image> m_Image;  // template setting; the object's own image when not set
    std::array<std::shared_ptr<engine::Sprite>, 3> m_SprList{};

    // Starts over on the named sprites of the emoticon atlas, showing the first.
    void ReSet(const std::string& name1, const std::string& name2);
    void ReSet(const std::string& name1, const std::string& name2, const std::string& name3);
    // Starts over on the sprites of another animation (looked up again by name).
    void CopyEmoticon(const SpriteAni& other);

    void Awake() override;
    void Update() override;

    // The clock the animation runs on.
    static float GameClock();

private:
    void Restart(const std::array<std::string, 3>& names);
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace ballpark
