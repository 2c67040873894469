#pragma once
// Two behaviours of a loading scene of their own:
// - PreLoad: loads a scene asynchronously, polling its progress once a frame, and draws a small
//   debug box in the GUI pass.
// - PreLoad2: pre-makes the stadium: when its scene starts it asks the resource facade
//   (TINFO::data()) for the stadium template once a frame until a copy is held, twice over.
#include <array>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "foundation/Engine.h"

namespace ballpark {

class PreLoad : public Cloneable<PreLoad> {
public:
    PreLoad() = default;

    void OnGUI() override;
    // The first call starts loading the scene and waits frame by frame until it is loaded; later
    // calls end at once.
    Routine StartLoad(std::string strSceneName);
    void BuildUniformCache();

    Rect m_DisplayRect{10.0f, 10.0f, 460.0f, 300.0f};
    std::shared_ptr<AsyncOperation> m_AsyncLoad;
    bool IsLoadGame = false;
};

class PreLoad2 : public Cloneable<PreLoad2> {
public:
    static constexpr const char* kStadiumTemplate = "Field/Field_B/Prefabs/10000";

    PreLoad2() = default;

    // Runs Init1 to its end, then once more.
    void Start() override;
    // Once a frame: a copy of the stadium template from the facade, copied again into m_Object,
    // until m_Object holds an object. Without a facade in the scene it throws std::logic_error.
    Routine Init1();

    std::array<bool, 3> m_bLoaded{};
    Ref<GameObject> m_Object;

private:
    Routine StartRoutine();
};

}  // namespace ballpark
