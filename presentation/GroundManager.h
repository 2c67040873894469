#pragma once
// GroundManager (TINFO::GROUND_MANAGER(), made empty after patching): the stadium of a match and its
// dugouts (the match's StadiumOutlet). A load instantiates the field template of the stadium number,
// takes the scoreboard anchor and, for stadiums 10000 and 10003, the display's two views from the
// template's RefObject, and loads the stadium's seat table into the crowd (10003 uses that of
// 10000). The dugouts are the home (first-base) and away (third-base) templates of a stadium number,
// their figures dressed with both teams; the crowd is drawn exactly while dugouts stand.
//
// A field or dugout template that fails to load is logged and skipped: the stadium then has no
// field (no anchor, no display), or the match has that dugout missing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "match/framework/StadiumOutlet.h"

namespace ballpark {

class DugoutGroup;

class GroundManager : public StadiumOutlet {
public:
    // What the stadium table gives for a stadium number.
    struct StadiumRow {
        const char* templatePath;
        const char* objectName;
        const char* seatTable;  // without the "TBL/" or "TBL_BIN/" folder
        bool displayViews;
    };
    static StadiumRow GetStadiumRow(uint32_t stadiumNo);

    GroundManager() = default;
    ~GroundManager() override = default;

    // Loads the stadium of that number.
    void InitializeFromHomeTeamUID(uint32_t homeTeamUID) override;
    // The scoreboard anchor of the loaded stadium; none without one.
    GameObject* ScoreBoardObj() const { return m_ScoreBoardObject.get(); }
    // Only while both views exist: the home-run view is shown exactly when bHomerun, the normal
    // view exactly when not.
    void ActionDisplay(bool bHomerun) override;
    // Builds both dugouts of the stadium number with the play state's teams and switches the crowd
    // on; does nothing with the dugout option off.
    void BuildDugout(const MATCH_INFO& mInfo, const TBAEPlayInfo& tplayinfo, uint32_t stadiumNo) override;
    // Destroys the dugouts still standing and switches the crowd off.
    void DestoryDugout() override;
    // Destroys the field object at once.
    void Destory() override;

    GameObject* GROUND_OBJECT() const { return m_GroundObject.get(); }
    // The dugout group of a side (0 away, 1 home); none before BuildDugout or once destroyed.
    DugoutGroup* DUGOUT(int side) const;

    Ref<GameObject> m_GroundObject;
    Ref<GameObject> m_ScoreBoardObject;
    Ref<GameObject> m_DisplayDefault;
    Ref<GameObject> m_DisplayHomerun;
    std::optional<std::array<Ref<DugoutGroup>, 2>> m_DugoutGroup;

private:
    // The dugout template of a side, named; none (logged) when it fails to load or has no group.
    static DugoutGroup* LoadDugout(const std::string& path, const char* name);
};

}  // namespace ballpark
