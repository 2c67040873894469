#pragma once
// BallToolFigures: the ball path tool's pitcher and catcher, two ObjectPlayer figures on the tool's
// scene. The pitcher is built from the left-handed template for the left-handed hands and from the
// right-handed one otherwise, the catcher from its template; a template left unset is the player
// bundle's fielder body of that hand ("Player/Prefabs/MDefender_L" / "_R"). A body carrying an
// ItemAutoAttach is dressed for the hand (the attach file of the tools folder).
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "match/physics/devtools/BallToolFigureOutlet.h"
#include "presentation/animation/ObjectPlayer.h"

namespace ballpark {

class BallToolFigures : public Cloneable<BallToolFigures>, public BallToolFigureOutlet {
public:
    Ref<GameObject> m_LeftPitcherTemplate;
    Ref<GameObject> m_RightPitcherTemplate;
    Ref<GameObject> m_CatcherTemplate;

    ObjectPlayer& PITCHER() { return m_Pitcher; }
    ObjectPlayer& CATCHER() { return m_Catcher; }

    bool BuildFigure(BALLTOOL_FIGURE eFigure, PITCHER_HAND eHand) override;
    bool HasFigure(BALLTOOL_FIGURE eFigure) const override;
    void SetActive(BALLTOOL_FIGURE eFigure, bool bActive) override;
    void Place(BALLTOOL_FIGURE eFigure, const Vector3& v3Position, const Vector3& v3LookAt) override;
    void Play(BALLTOOL_FIGURE eFigure, const std::string& stateName) override;
    float EnteringClipLength(BALLTOOL_FIGURE eFigure) override;
    bool PosedPartPosition(BALLTOOL_FIGURE eFigure, const std::string& stateName, float fNormalizedTime,
                           const std::string& partName, Vector3& v3Position) override;

    void OnDestroy() override;

private:
    ObjectPlayer& Of(BALLTOOL_FIGURE eFigure) { return eFigure == BALLTOOL_FIGURE::ePitcher ? m_Pitcher : m_Catcher; }
    const ObjectPlayer& Of(BALLTOOL_FIGURE eFigure) const {
        return eFigure == BALLTOOL_FIGURE::ePitcher ? m_Pitcher : m_Catcher;
    }

    ComponentObjectPlayer m_Pitcher;
    ComponentObjectPlayer m_Catcher;
};

}  // namespace ballpark
