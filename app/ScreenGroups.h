#pragma once
// The main job's look-up of a screen it drives: the UI manager's group of that id as its class,
// or none while the group is not open (or the client has no UI manager).
#include "foundation/TINFO.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::app {

template <class Group>
Group* FindGroup(TPUI_GROUP eGroup) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? dynamic_cast<Group*>(ui->FindUIGroup(eGroup)) : nullptr;
}

}  // namespace ballpark::app
