/*
 * Flips an image through looked-up emoticon sprites on the game clock. A reset fills the three
 * slots, shows the first and sets the time of the next flip; Update then moves the index on when
 * that time has come.
 */
#include "ui/framework/SpriteAni.h"

#include "engine/time/Time.h"
#include "foundation/MouseManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

namespace {

std::shared_ptr<engine::Sprite> Emoticon(const std::string& name) {
    if (name.empty()) return nullptr;
    SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    return sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_EMOTICON, name) : nullptr;
}

}  // namespace

float SpriteAni::GameClock() {
    MouseManager* mouse = TINFO::mouse();
    return mouse ? mouse->m_fGamePassDeltaTime : engine::Time::time();
}

void SpriteAni::Awake() {
    useGUILayout(false);
    m_nCurIdx = 0;
    if (!m_Image) m_Image = GetComponent<engine::Image>();
}

void SpriteAni::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* image = m_Image.get()) image->sprite(sprite);
}

// Enabling comes first because a disabled component gets no Update. An unknown or empty name
// leaves its slot null.
void SpriteAni::Restart(const std::array<std::string, 3>& names) {
    enabled(true);
    m_nCurIdx = 0;
    m_NextFrameTime = GameClock() + m_fFrameGapTime;
    Show(Emoticon(names[0]));
    for (std::size_t i = 0; i < m_SprList.size(); ++i) m_SprList[i] = Emoticon(names[i]);
}

void SpriteAni::ReSet(const std::string& name1, const std::string& name2) { Restart({name1, name2, ""}); }

void SpriteAni::ReSet(const std::string& name1, const std::string& name2, const std::string& name3) {
    Restart({name1, name2, name3});
}

// The names are gathered before Restart overwrites the slots, so copying from itself works too.
// The frame gap and m_nMaxCount are not copied.
void SpriteAni::CopyEmoticon(const SpriteAni& other) {
    std::array<std::string, 3> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (other.m_SprList[i]) names[i] = other.m_SprList[i]->name();
    Restart(names);
}

void SpriteAni::Update() {
    if (m_nMaxCount < 1) return;
    const float now = GameClock();
    if (now < m_NextFrameTime) return;
    // Counted from now, not from the missed time, so a long frame causes one flip and no burst of
    // catch-up flips.
    m_NextFrameTime = now + m_fFrameGapTime;
    // Wraps at m_nMaxCount: with the default 2 the index runs 0, 1, 0 and slot 2 is not reached.
    auto advance = [this] { m_nCurIdx = m_nCurIdx + 1 >= m_nMaxCount ? 0 : m_nCurIdx + 1; };
    advance();
    const std::size_t slot = static_cast<std::size_t>(m_nCurIdx);
    if (slot < m_SprList.size() && m_SprList[slot])
        Show(m_SprList[slot]);
    else
        advance();
}

}  // namespace ballpark
