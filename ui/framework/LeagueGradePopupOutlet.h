#pragma once
// LeagueGradePopupOutlet: what the UI manager asks of a popup that shows one league grade (the
// league info and system-open popups, which live above the framework): take the grade and fill
// itself from it. TPUIManager::OpenLeagueGradePopup creates or shows such a popup, makes it current
// and hands it the grade.
#include <cstdint>

namespace ballpark {

class LeagueGradePopupOutlet {
public:
    virtual ~LeagueGradePopupOutlet() = default;
    // Keeps the 1-based grade and fills the popup from it.
    virtual void SetTargetGrade(std::int32_t grade) = 0;
};

}  // namespace ballpark
