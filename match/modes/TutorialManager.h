#pragma once
// The tutorial's state, reached as TINFO::TUT_MANAGER(): the tutorial sub-step the lobby chose
// (TUT_PARAM) and the step it has reached (TUT_STEP), which the tutorial-setting states read and move on.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_TUT_PARAM
#define ENUM_BASE int32_t
#define ENUM_DEF "match/modes/E_TUT_PARAM.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_TUT_STEP
#define ENUM_BASE int32_t
#define ENUM_DEF "match/modes/E_TUT_STEP.def"
#include "engine/enum/EnumDefine.inc"

class TutorialManager {
public:
    TutorialManager() = default;
    virtual ~TutorialManager() = default;

    E_TUT_PARAM TUT_PARAM() const { return m_eTutParam; }
    void TUT_PARAM(E_TUT_PARAM value) { m_eTutParam = value; }
    E_TUT_STEP TUT_STEP() const { return m_eTutStep; }
    void TUT_STEP(E_TUT_STEP value) { m_eTutStep = value; }

private:
    E_TUT_PARAM m_eTutParam = E_TUT_PARAM::eTP_NONE;
    E_TUT_STEP m_eTutStep = E_TUT_STEP::eTS_NONE;
};

}  // namespace ballpark
