#pragma once
// TitlePatchOutlet: the title screen's patch loader as the common popup reaches it (the answers to
// the download questions). The title's loader registers itself with the UI manager
// (TPUIManager::TITLE_PATCH) while it lives.
#include "foundation/Engine.h"

namespace ballpark {

class TitlePatchOutlet {
public:
    virtual ~TitlePatchOutlet() = default;
    // The download question answered yes: the downloads start.
    virtual void PopupPatchYes() = 0;
    // Answered no: the application quits.
    virtual void PopupPatchNo() = 0;
    // The download goes on after a network change.
    virtual void ChangeWifi() = 0;
};

}  // namespace ballpark
