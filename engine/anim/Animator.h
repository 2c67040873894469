#pragma once
// Animator: the headless animation controller of a body.
// (Least form: the 32-bit hash by which states are found; the animation work fills this class in
// place with states, layers, parameters, Play and CrossFade.)
//
//     std::int32_t id = engine::Animator::StringToHash("B_L_hit");   // the state's id in the tables
//
// The hash is CRC-32 (IEEE 802.3, reflected, initial value and final xor 0xFFFFFFFF) of the name's
// UTF-8 bytes, read as a signed 32-bit value: the data tables store it, so it never changes.
//
// An Animator is a component of the model's object. It plays from the start; StopPlayback stops
// it (the model holds its pose) and StartPlayback resumes it:
//
//     go->GetComponent<engine::Animator>()->StopPlayback();
#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {

class Animator : public Cloneable<Animator> {
public:
    Animator() = default;

    static std::int32_t StringToHash(std::string_view name);

    void StartPlayback() { m_playing = true; }
    void StopPlayback() { m_playing = false; }
    bool isPlaying() const { return m_playing; }

private:
    bool m_playing = true;
};

}  // namespace engine
