#pragma once
// _PREVIOUS_TOP_RANKER: one of the previous season's top three on the rank list's current-season
// pages: the flag, the name (a team's on league pages, the country's full name on country pages)
// and "{points} RP" under its root ("Img_Flag", "Text_Name", "Text_RP"; "Text" holds the place,
// which the template gives). Without an entry the box hides.
#include "cards/TeamRecordManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

struct _PREVIOUS_TOP_RANKER {
    Ref<GameObject> m_RootObj;
    Ref<engine::Text> m_Rank;
    Ref<engine::Text> m_Name;
    Ref<engine::Image> m_Flag;
    Ref<engine::Text> m_RP;

    void SetUIObject(Transform* root);
    void FillData(bool bUserRank, const COMMON_RANK_DATA* entry);
};

}  // namespace ballpark
