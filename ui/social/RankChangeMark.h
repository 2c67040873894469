#pragma once
// The rank-change mark of the rank rows and slots: the change group shown, then
//
//   change 100000000   the new-entry mark alone (arrow and value hidden)
//   change 0           the equal sign "ico_equal", white, no value (its turn left as it was)
//   other changes      "ico_arrow_up" in the colour of a gain or a loss (GameUtil::GetRankVarColor),
//                      turned 180 degrees about the axis facing the viewer for a loss, and the size
//                      of the change in the same colour
//
// Every part the change decides is set, so a row reused for another entry shows that entry's mark.
#include <cstdint>

#include "cards/TeamRecordManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

struct RankChangeMark {
    static constexpr std::int32_t kNewEntry = kRankVarNewEntry;

    Ref<GameObject> m_Compare;
    Ref<engine::Image> m_CompareArrow;
    Ref<engine::Image> m_CompareNew;
    Ref<engine::Text> m_CompareValue;

    void Show(std::int32_t rankVar) const;
    // The change group hidden (the previous-season slots).
    void Hide() const;
};

// Shows or hides an object that may be missing.
void ShowPart(GameObject* go, bool bShow);
void ShowPart(const Component* component, bool bShow);

}  // namespace ballpark
