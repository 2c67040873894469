#pragma once
// The pitch and swing parameter state, reached as R27_GLOBAL::TB_PARAM().
// (Least form: the physics work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class TBParameter {
public:
    TBParameter() = default;
    virtual ~TBParameter() = default;

    // The pitch being thrown: its slot of the pitcher's repertoire (0-7) and its pitch type id
    // (-1 while none is chosen).
    int BALL_TYPE() const { return m_BallType; }
    void BALL_TYPE(int value) { m_BallType = value; }
    int BALL_TYPE_ID() const { return m_BallTypeID; }
    void BALL_TYPE_ID(int value) { m_BallTypeID = value; }

private:
    int m_BallType = 0;
    int m_BallTypeID = -1;
};

}  // namespace ballpark
