#pragma once
// PitchTrack (TINFO::PITCH_TRACK()): the strike-zone overlay at the plate, in the plane z = 0, a
// component of the pitch-track template the scene host instantiates after patching (CreateTemplate
// builds the client's own layout of it). Its elements, addressed by E_SZONE_OBJECT: the zone frame,
// the pitch marker (the pitcher's aim point, or the batter's guide to where the pitch crosses), the
// timing ring (AimController), the batter's contact marker with its size, control point and zone
// backdrop, the bat images, and the numbered marks of the last 10 pitches each team threw.
//
// Marks are pooled: Initialize makes 10 mark objects from the mark template, and they move between
// the cache (hidden) and the drawn list (shown), so at most 10 marks are on screen. The images'
// colours go to their Image and to the material the window draws them with; the sprites are kept
// by name ("num_1", "aim_guide_2"), since the client ships no sprite pictures. Where the play reads
// a marker (the aim, the pitch's end, the batter's contact point), an overlay without that element
// still answers from what was last set. The operations are virtual so that a test can stand a
// recording overlay in its place. Main thread only.
//
// AimController: the timing ring, two aim ellipses (AimEllipse3D.h) redrawn at one scale that shrinks
// from 1 to 0 over m_fTargetTime seconds and starts again, until stopped. PitchTrackData: one mark.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {

class AimEllipse3D_New;

#define ENUM_TYPE E_SZONE_OBJECT
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/E_SZONE_OBJECT.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE AIM_IMAGE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/AIM_IMAGE.def"
#include "engine/enum/EnumDefine.inc"

// The colour of an overlay image: its Image's and its drawn material's.
void SetLookColor(GameObject* go, const Color& color);
Color LookColor(const GameObject* go);

class AimController : public Cloneable<AimController> {
public:
    float SCALE_TIME() const { return m_fScaleTime; }
    // Starts (from 0) or stops the ring's clock.
    void SetActiveTimer(bool bOn) { m_fTimer.ACTIVE(bOn); }
    bool TIMER_ACTIVE() const { return m_fTimer.bActive; }
    // Both ellipses shown or hidden (each only when its state differs).
    void SetActiveAim(bool bShow);
    // The ring at a scale.
    void ForceUpdate(float fScale);
    // One frame of the cycle: the ring shrinks by the frame's time over m_fTargetTime, and restarts
    // at 1 once the time is reached (that frame's scale may fall slightly below 0).
    void UpdatebySelf();

    Ref<AimEllipse3D_New> m_AimBackground;
    Ref<AimEllipse3D_New> m_AimLine;
    float m_fTargetTime = 1.0f;

private:
    float m_fScaleTime = 1.0f;
    CustomTimer m_fTimer;
};

class PitchTrackData : public Cloneable<PitchTrackData> {
public:
    Ref<GameObject> m_Image;   // the mark's dot
    Ref<GameObject> m_Number;  // its number image
    std::string m_NumberSprite;
};

class PitchTrack : public Cloneable<PitchTrack> {
public:
    static constexpr int kTrackCount = 10;

    struct TRACK_DATA {
        int32_t trackType = 0;
        Vector2 v2TrackPos;
    };

    // The client's layout of the overlay as a template: the elements as flat meshes at the plate, on
    // the layer the object-id pass leaves out.
    static GameObject* CreateTemplate(const std::string& name);

    virtual void Initialize();
    // Shows or hides one element.
    virtual void SetActive(E_SZONE_OBJECT eObject, bool bShow);
    // Empties both mark lists, returns the drawn marks and hides the main elements.
    virtual void AllClear();
    // A mark of a pitch for the team (0 away, otherwise home); each list keeps the last 10.
    virtual void AddTrackData(int32_t iTeamType, int32_t iBallType, const Vector3& v3Pos);
    // Draws the stored pitch marks of a team, numbered by their place in the list.
    virtual void BuildTrackData(TEAM_TYPE eTeamType, bool bBatterView);
    // Returns every drawn mark.
    virtual void ClearTrackDrawList();
    void PushToCache(PitchTrackData* data);
    PitchTrackData* PopFromCache();
    // "num_0" ... "num_10"; empty otherwise.
    static std::string GetNumberImage(int32_t n);
    // Moves BContact or PitcherBallPos to a world position; the other elements are not moved.
    virtual void SetObjectPosition(E_SZONE_OBJECT eObject, const Vector3& v3Pos);
    // World position of BContact or PitcherBallPos (zero until moved); zero for the others.
    virtual Vector3 GetObjectPosition(E_SZONE_OBJECT eObject) const;
    // Sets the local scale of BContact_Size to (s, s, 1).
    virtual void SetObjectScale(E_SZONE_OBJECT eObject, float fScale);
    virtual void SetObjectColor(E_SZONE_OBJECT eObject, const Color& color);
    // Colours the zone backdrop and the contact marker by a PITCHER_RELEASE value; white for others.
    virtual void ApplyContactColorByRelease(int32_t release);
    // Turns the aim control to face the batter (0 degrees) or the pitcher (180).
    virtual void SetAimDirection(bool bBatter);
    void UpdateAimImage(AIM_IMAGE eType);
    // Tilts the bat image to a contact point, for a left-handed batter or a right-handed one.
    virtual void ApplyBatRotate(const Vector3& v3Point, bool bLeft);
    // Starts or stops the position tweens of the right bat image and the contact control point.
    virtual void TweenPositionActive(bool bOn) { m_bTween = bOn; }
    // Puts the right bat image and the contact control point back at their local origins.
    virtual void SetBatOriginPosition();
    float GetAimRate() const;
    void StopAim();
    void ForceUpdateBatterAim(float fScale);
    void ForceUpdatePitcherAim();

    // The element's object (none when the layout lacks it).
    GameObject* ELEMENT(E_SZONE_OBJECT eObject) const;
    AimController* AIM_CONTROL() const { return m_AimControl.get(); }
    const std::vector<PitchTrackData*>& DRAW_LIST() const { return m_TrackDrawList; }
    std::size_t CACHE_COUNT() const { return m_TrackCache.size(); }
    const std::vector<TRACK_DATA>& TRACK_LIST(int32_t iTeamType) const {
        return iTeamType == 0 ? m_AwayTrackList : m_HomeTrackList;
    }
    AIM_IMAGE AIM_IMAGE_TYPE() const { return m_eAimImageType; }
    const std::string& AIM_SPRITE() const { return m_AimSprite; }
    bool TWEEN_ACTIVE() const { return m_bTween; }

    Ref<GameObject> m_TrackDataFB;
    Ref<GameObject> m_StrikeZone;
    Ref<GameObject> m_PitcherBallPos;
    Ref<AimController> m_AimControl;
    Ref<GameObject> m_BContact;
    Ref<GameObject> m_BContact_Size;
    Ref<GameObject> m_BContact_Control_Point;
    Ref<GameObject> m_BContact_Ext;
    Ref<GameObject> m_BContact_Mid;
    Ref<GameObject> m_BContact_Cen;
    Ref<GameObject> m_Bat;
    Ref<GameObject> m_Bat_Left;
    Ref<GameObject> m_Bat_Right;
    Ref<GameObject> m_StrikeZoneBatterBack;
    Ref<GameObject> m_ContactColor;
    Ref<GameObject> m_PitcherBallPosImage;

private:
    void HideMain();

    std::vector<TRACK_DATA> m_AwayTrackList;
    std::vector<TRACK_DATA> m_HomeTrackList;
    std::deque<PitchTrackData*> m_TrackCache;
    std::vector<PitchTrackData*> m_TrackDrawList;
    std::vector<Ref<PitchTrackData>> m_TrackObjects;  // the 10 mark objects
    AIM_IMAGE m_eAimImageType = AIM_IMAGE::eAI_NONE;
    std::string m_AimSprite;
    bool m_bTween = false;
    Vector3 m_v3PitcherBallPos = Vector3::zero();
    Vector3 m_v3ContactPos = Vector3::zero();
};

}  // namespace ballpark
