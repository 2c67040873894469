#pragma once
// TPU_IGDPlayerInfo: the label that floats over the fielder who has the play (the one chosen to field
// a batted ball, then each fielder who is to receive a throw): his grade colour, level, name and
// defence position, 2.5 units above his body's origin, scaled by 0.008 in x and y, as a child of
// his body so that it follows him, and turned the same way as the game camera (FielderLabelOutlet).
//
//     label.LoadData();             // once per match: the template "UIPrefabs/DPlayerInfo", hidden
//     label.ApplyPlayer(catcher);   // on him, shown
//     label.ApplyPlayer(receiver);  // the one label moves to the receiver of the throw
//     label.ClearPlayer();          // detached where it is, hidden
//     label.Destory();              // with the match
//
// Bound under the instance: the grade image "GradeBack", the level "GradeBack/Level", the name
// "NameBack/Name" and the position "Position". While the template cannot be loaded the label stays
// unloaded and every call does nothing.
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TBAEPlayer;

class TPU_IGDPlayerInfo {
public:
    static constexpr float kHeight = 2.5f;
    static constexpr float kScale = 0.008f;

    // Loads and binds the label when it is not loaded yet, then hides it.
    void LoadData();
    // On the player's body, facing the game camera, shown and filled from his card. Nothing while
    // unloaded, or for a player without a card or a body.
    void ApplyPlayer(const TBAEPlayer* player);
    // Detached (keeping its place in the world) and hidden.
    void ClearPlayer();
    // None detaches the label to the scene root keeping its world position; a transform takes it
    // as a child without keeping it. Nothing while unloaded.
    void SetParent(Transform* parent);
    // Forgets the bound parts and destroys the instance at once.
    void Destory();
    // Shows or hides the label when loaded and when that changes it.
    void SetActive(bool bActive);
    void DelayActive(bool /*bActive*/) {}
    TPUI_TYPE GetUIType() const { return TPUI_TYPE::eTUIT_IG_DPLAYER_INFO; }

    bool IsLoaded() const { return m_RootObj.get() != nullptr; }
    Transform* ROOT() const { return m_RootObj.get(); }
    engine::Image* GRADE() const { return m_PlayerGrade.get(); }
    engine::Text* LEVEL() const { return m_PlayerLevel.get(); }
    engine::Text* NAME() const { return m_PlayerName.get(); }
    engine::Text* POSITION() const { return m_PlayerDefPosition.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<engine::Image> m_PlayerGrade;
    Ref<engine::Text> m_PlayerLevel;
    Ref<engine::Text> m_PlayerName;
    Ref<engine::Text> m_PlayerDefPosition;
};

}  // namespace ballpark
