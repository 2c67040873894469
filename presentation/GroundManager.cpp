/*
 * Loads the stadium field, its crowd seats and the two dugouts, and takes them down again. A
 * stadium number picks a row of resource names; the loaded field then supplies the scoreboard
 * anchor and, for some stadiums, a pair of displays that ActionDisplay swaps. Dugouts are built
 * and destroyed apart from the field, and the crowd is switched on and off with them. A template
 * that fails to load is logged and the rest carries on.
 */
#include "presentation/GroundManager.h"

#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/team/TBAEPlayInfo.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "presentation/stadium/DugoutGroup.h"
#include "presentation/stadium/RefObject.h"

namespace ballpark {

namespace {

bool Alive(const Ref<GameObject>& object) { return object.get() != nullptr; }

}  // namespace

// The last value tells whether the field's two display objects are used. 10003 has its own field
// but shares the seat table of 10000. An unlisted number such as 10002 gets the field and seats of
// 10000 without the displays.
GroundManager::StadiumRow GroundManager::GetStadiumRow(uint32_t stadiumNo) {
    switch (stadiumNo) {
        case 10000: return {"Field/Field_B/Prefabs/10000", "STD_10000", "SICrowdGroupTBL_10000", true};
        case 10001: return {"Field/Field_A/Prefab/10001", "STD_10001", "SICrowdGroupTBL_10001", false};
        case 10003: return {"Field/Field_B/Prefabs/10003", "STD_10003", "SICrowdGroupTBL_10000", true};
        default: return {"Field/Field_B/Prefabs/10000", "STD_10000", "SICrowdGroupTBL_10000", false};
    }
}

void GroundManager::InitializeFromHomeTeamUID(uint32_t homeTeamUID) {
    // The argument is used directly as the stadium number.
    const StadiumRow row = GetStadiumRow(homeTeamUID);
    DataReadManager* data = TINFO::data();
    GameObject* ground = data ? data->LoadObject(row.templatePath) : nullptr;
    if (!ground) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("GroundManager: the field template \"") +
                                                       row.templatePath + "\" failed to load");
    } else {
        m_GroundObject = ground;
        ground->name(row.objectName);
        if (const RefObject* refs = ground->GetComponent<RefObject>()) {
            m_ScoreBoardObject = refs->refObject1;
            if (row.displayViews) {
                m_DisplayDefault = refs->Display_Default;
                m_DisplayHomerun = refs->Display_Homerun;
            }
        }
    }
    if (CrowdGroupManager* crowd = TINFO::CROWD_MANAGER()) {
        const bool binary = data && data->LOAD_BIN_TBL();
        // The seats are drawn from the random source the match plays with; its stream is put back
        // afterwards, so the crowd (an option, and absent headless) never changes a match's plays.
        const Random::State stream = Random::state();
        // For stadium 10001 this reads "TBL_BIN/SICrowdGroupTBL_10001" with binary tables and
        // "TBL/SICrowdGroupTBL_10001" otherwise. It runs even when the field failed to load.
        crowd->LoadFromTBL(std::string(binary ? "TBL_BIN/" : "TBL/") + row.seatTable);
        Random::state(stream);
    }
    // Starts on the default display.
    if (row.displayViews) ActionDisplay(false);
}

void GroundManager::ActionDisplay(bool bHomerun) {
    // The two displays are only switched as a pair, so that one is on while the other is off; with
    // either missing, both keep their state.
    if (!Alive(m_DisplayDefault) || !Alive(m_DisplayHomerun)) return;
    m_DisplayDefault->SetActive(!bHomerun);
    m_DisplayHomerun->SetActive(bHomerun);
}

DugoutGroup* GroundManager::LoadDugout(const std::string& path, const char* name) {
    DataReadManager* data = TINFO::data();
    GameObject* object = data ? data->LoadObject(path) : nullptr;
    DugoutGroup* group = object ? object->GetComponent<DugoutGroup>() : nullptr;
    if (!group) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "GroundManager: the dugout template \"" + path + "\" " +
                                                       (object ? "has no DugoutGroup" : "failed to load"));
        // An object without the group component has already been created, so it is removed before
        // the caller gets the same null as for a failed load.
        if (object) DestroyImmediate(object);
        return nullptr;
    }
    object->name(name);
    return group;
}

void GroundManager::BuildDugout(const MATCH_INFO& mInfo, const TBAEPlayInfo& tplayinfo, uint32_t stadiumNo) {
    // With the option off no pair is made, DUGOUT returns null and the crowd's state is left
    // alone.
    if (!GAME_OPTION_MANAGER::USE_DUGOUT()) return;
    // Slot 0 is the away side and slot 1 the home side, the numbers DUGOUT takes. A side that
    // failed to load stays null while the other still stands. This drops references to an earlier
    // pair without destroying its objects; that is DestoryDugout's work.
    m_DugoutGroup.emplace();
    const std::string number = std::to_string(stadiumNo);
    DugoutGroup* home = LoadDugout("Field/Field_B/Prefabs/DugoutGroup_" + number + "_1B", "DugoutHOME");
    DugoutGroup* away = LoadDugout("Field/Field_B/Prefabs/DugoutGroup_" + number + "_3B", "DugoutAWAY");
    (*m_DugoutGroup)[1] = home;
    (*m_DugoutGroup)[0] = away;
    if (home && tplayinfo.HOME_TEAM()) home->BuildTeam(mInfo, *tplayinfo.HOME_TEAM());
    if (away && tplayinfo.AWAY_TEAM()) away->BuildTeam(mInfo, *tplayinfo.AWAY_TEAM());
    if (CrowdGroupManager* crowd = TINFO::CROWD_MANAGER()) crowd->ACTIVE(true);
}

DugoutGroup* GroundManager::DUGOUT(int side) const {
    // Null can mean no pair, a side other than 0 or 1, or a dugout that failed to load or is gone.
    if (!m_DugoutGroup || side < 0 || side > 1) return nullptr;
    return (*m_DugoutGroup)[static_cast<std::size_t>(side)].get();
}

void GroundManager::DestoryDugout() {
    if (m_DugoutGroup) {
        for (Ref<DugoutGroup>& group : *m_DugoutGroup) {
            if (DugoutGroup* standing = group.get()) Destroy(standing->gameObject());
            group = nullptr;
        }
        m_DugoutGroup.reset();
    }
    // The crowd is switched off even when no dugouts were built.
    if (CrowdGroupManager* crowd = TINFO::CROWD_MANAGER()) crowd->ACTIVE(false);
}

// Removes the field object only; the dugouts were loaded as objects of their own and need
// DestoryDugout.
void GroundManager::Destory() {
    if (GameObject* ground = m_GroundObject.get()) {
        DestroyImmediate(ground);
        m_GroundObject = nullptr;
    }
}

}  // namespace ballpark
