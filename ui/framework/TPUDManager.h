#pragma once
// TPUDManager (TINFO::UD_MANAGER()): the UI data store, records shared between screens by
// TPUI_DATATYPE key. GetUIData of eTPUD_COMMON makes the common record on first use.
//
//     TPUD_Common* common = static_cast<TPUD_Common*>(ud->GetUIData(eTPUD_COMMON));
#include <cstdint>
#include <map>
#include <memory>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/UI_EVENT.h"

namespace ballpark {

class PlayerCard;

#define ENUM_TYPE TPUI_DATATYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/TPUI_DATATYPE.def"
#include "engine/enum/EnumDefine.inc"

class TPUIData {
public:
    virtual ~TPUIData() = default;
    virtual TPUI_DATATYPE GetUIDataType() const = 0;
};

// The common record: a player card (borrowed) and a UI event.
class TPUD_Common : public TPUIData {
public:
    TPUI_DATATYPE GetUIDataType() const override { return TPUI_DATATYPE::eTPUD_COMMON; }
    PlayerCard* COMMON_CARD() const { return m_CommonPlayerCard; }
    void COMMON_CARD(PlayerCard* card) { m_CommonPlayerCard = card; }
    UI_EVENT COMMON_UIEVENT() const { return m_eUIEvent; }
    void COMMON_UIEVENT(UI_EVENT eEvent) { m_eUIEvent = eEvent; }

private:
    PlayerCard* m_CommonPlayerCard = nullptr;
    UI_EVENT m_eUIEvent = UI_EVENT::eUE_NONE;
};

class TPUDManager {
public:
    TPUDManager() = default;
    virtual ~TPUDManager() = default;
    // Nothing to set up: true.
    bool Initilaize() { return true; }

    // The stored record or none.
    TPUIData* FindUIData(int32_t key) const;
    // Stores the record; a present key is logged and gives false (the record is dropped).
    bool AddUIData(int32_t key, std::unique_ptr<TPUIData> data);
    // The stored record; for eTPUD_COMMON an empty common record is made when none is stored.
    TPUIData* GetUIData(int32_t key);
    // Removes the record; an absent key is logged and gives false.
    bool ClearUIData(int32_t key);
    void Destroy() { m_UIDataList.clear(); }

private:
    std::map<int32_t, std::unique_ptr<TPUIData>> m_UIDataList;
};

}  // namespace ballpark
