#pragma once
// CFriendListUIData: one row of the friend tab's list (TPU_Friend_List): a friend row, or one of the
// two section header bars (online, offline). A friend row shows the friend's league emblem, team
// name, balls, the record of friend battles between the user and the friend, a rank among the
// user's friends, an online circle and the photo, on a pooled row object whose button carries the
// friend index. A row is in use (m_bEnable, shown) or free (hidden, waiting to be refilled).
//
// The row keeps its own copy of the friend record it shows; every change of the friend reaches it
// through ReSetData, and OffLine also marks the friend manager's record offline.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/CFriendInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/friend/CFriendScrollUiBack.h"

namespace ballpark {

class ToggleImage;

class CFriendListUIData {
public:
    enum class enumType : std::int32_t { normal = 0, onLine_bar = 1, offLine_bar = 2 };
    // The sort number of a free row.
    static constexpr std::int32_t kFreeSortCount = 1000;
    static constexpr std::uint32_t kScoreString = 158;

    // Stores the object and the friend, binds the row's widgets, then ReSetData.
    void SetUp(std::shared_ptr<CFriendListScrollUiBack> obj, const CFriendInfo* info);
    // Shows the friend (nothing more for a header bar); the row is in use.
    void ReSetData(const CFriendInfo* info);
    // The friend is offline: the row's and the friend manager's records, and the circle.
    void OffLine();
    // In use and shown, or free and hidden.
    void SetActive(bool bActive);
    // The score line again in the language now in force (a row that shows one).
    void SetText();
    void SetTextRank(const std::string& text);
    std::string GetTextRank() const;
    // The row object's local height position, 0 without one.
    float GetPosY() const;
    const CFriendInfo* FRIEND_INFO() const { return m_infoData ? &*m_infoData : nullptr; }
    GameObject* OBJECT() const { return m_Obj ? m_Obj->m_Obj.get() : nullptr; }
    void Clear();

    std::int32_t m_SortCount = 0;
    std::int32_t m_FriendIdx = -1;
    bool m_bOrign0 = false;
    std::shared_ptr<CFriendListScrollUiBack> m_Obj;
    Ref<engine::Image> m_LeagueMark;
    Ref<engine::RawImage> m_ImgPhoto;
    Ref<ToggleImage> m_ImgOnLine;
    Ref<engine::Text> m_textName;
    Ref<engine::Text> m_textBall;
    Ref<engine::Text> m_textScore;
    Ref<engine::Text> m_textRank;
    enumType m_eType = enumType::normal;
    std::uint8_t btOnlineState = 0;
    bool m_bEnable = false;
    std::optional<CFriendInfo> m_infoData;

private:
    void BindWidgets();
    void SetOnlineCircle(bool bOn);
};

}  // namespace ballpark
