#pragma once
// PlayerRecordRowData: the row data of the season and split record lists (SP and ST, batters and
// pitchers): the player whose record a row shows, borrowed. A pooled-object kind of its own: it is
// never null, of object type 0, at the origin and without a scene object.
#include <array>
#include <string>

#include "cards/PlayerRecordManager.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"
#include "ui/team/SelectableListFiller.h"

namespace ballpark {

class PlayerRecordRowData : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }
    void Initialize() { m_RecordData = nullptr; }

    PlayerRecordData* m_RecordData = nullptr;  // not owned
};

// A record row: its background and N column texts, written from a record's columns.
template <class Derived, size_t N>
class PlayerRecordItem : public SelectableListItem<Derived> {
public:
    std::array<Ref<engine::Text>, N> m_Text;

    // Stores the index and callback, writes the columns (none without a record) and colours the row.
    void Initialize(int32_t index, bool bSelected, std::function<void(int32_t)> callBack, const PlayerRecordRowData& row) {
        this->Store(index, bSelected, std::move(callBack));
        if (!row.m_RecordData) return;
        const std::array<std::string, N> columns = Derived::Columns(*row.m_RecordData);
        for (size_t i = 0; i < N; ++i)
            if (engine::Text* t = m_Text[i].get()) t->text(columns[i]);
    }

protected:
    static std::string Name(const PlayerRecordData& r) { return r.PLAYER_BASE() ? r.PLAYER_BASE()->m_playerName : ""; }
    static std::string Count(const PlayerRecordData& r, PLAYER_RECORD_TYPE type) { return std::to_string(r.GetRecord(type)); }
};

}  // namespace ballpark
