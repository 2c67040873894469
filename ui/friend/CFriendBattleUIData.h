#pragma once
// CFriendBattleUIData: one row of the battle tab, a recent friend-battle opponent on a pooled row
// object: the league emblem, the team name and the photo, and either the invited mark (the row's
// button off) or the button carrying the opponent's team key.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/CFriendBattleData.h"
#include "foundation/Engine.h"
#include "ui/friend/CFriendScrollUiBack.h"

namespace ballpark {

class CFriendBattleUIData {
public:
    void SetUp(const CFriendBattleData& opponent, std::shared_ptr<CFriendBattleScrollUiBack> obj);
    // The opponent was invited: the mark shown and the row's button off.
    void OnSendMail();
    GameObject* OBJECT() const { return m_Obj ? m_Obj->m_Obj.get() : nullptr; }
    void Clear() { *this = CFriendBattleUIData{}; }

    std::int32_t TeamDBKey = 0;
    std::int32_t LeageLevel = 0;
    std::string strName;
    std::int32_t nIdx = 0;
    bool m_bOrign0 = false;
    std::int32_t nSendMail = 0;
    std::shared_ptr<CFriendBattleScrollUiBack> m_Obj;
    Ref<Transform> m_SendMailMark;
    Ref<engine::Image> m_LeagueMark;
    Ref<engine::Text> m_textNasme;
    Ref<engine::RawImage> m_ImgPhoto;

private:
    void SetInvited(bool bInvited);
};

}  // namespace ballpark
