#pragma once
// BallToolFigureOutlet: the ball path tool's pitcher and catcher figures, which belong to the
// presentation. The tool says where the figures stand and which motion states they play; the
// presentation's figures (BallToolFigures) build, dress, place and pose them. The scene that holds
// the tool sets it before the tool's first frame; without one the tool stands no figures and its
// release point stays where it is.
#include <string>

#include "engine/math/Vector3.h"
#include "foundation/PlayerTypes.h"

namespace ballpark {

enum class BALLTOOL_FIGURE { ePitcher, eCatcher };

class BallToolFigureOutlet {
public:
    virtual ~BallToolFigureOutlet() = default;
    // Destroys the figure's previous body and builds a new one: the pitcher from the left-handed
    // template for the left-handed hands (the right-handed one otherwise), dressed for the hand; the
    // catcher from its template. False when no body could be made.
    virtual bool BuildFigure(BALLTOOL_FIGURE eFigure, PITCHER_HAND eHand) = 0;
    virtual bool HasFigure(BALLTOOL_FIGURE eFigure) const = 0;
    virtual void SetActive(BALLTOOL_FIGURE eFigure, bool bActive) = 0;
    // Stands the figure at the point, turned on the ground plane toward the look point.
    virtual void Place(BALLTOOL_FIGURE eFigure, const Vector3& v3Position, const Vector3& v3LookAt) = 0;
    virtual void Play(BALLTOOL_FIGURE eFigure, const std::string& stateName) = 0;
    // Advances the figure's animation by zero time and returns the length of the first clip its
    // animator reports for the state being entered on the base layer (the current one when none is
    // being entered); 0 without a figure or clip.
    virtual float EnteringClipLength(BALLTOOL_FIGURE eFigure) = 0;
    // Poses the state at the normalised time and returns the world position of the named part;
    // false without a figure or such a part.
    virtual bool PosedPartPosition(BALLTOOL_FIGURE eFigure, const std::string& stateName, float fNormalizedTime,
                                   const std::string& partName, Vector3& v3Position) = 0;
};

}  // namespace ballpark
