#pragma once
// The battle tab's row records: a pooled row object (CFriendBattleScrollUiBack: the object and the
// parity of the template it was copied from) and one row (CFriendBattleUIData: a recent opponent, its
// league emblem, name and invited mark). Social photos are not drawn here: the photo stays hidden.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/CFriendBattleData.h"
#include "foundation/Engine.h"
#include "ui/friend/FriendPooledRow.h"

namespace ballpark {

class CFriendBattleScrollUiBack : public FriendPooledRow {};

class CFriendBattleUIData {
public:
    // Copies the opponent, binds the row's widgets and writes emblem and name; an opponent already
    // invited shows the mark and its button is disabled, any other has its button's value set to the
    // team key.
    void SetUp(const CFriendBattleData& data, std::shared_ptr<CFriendBattleScrollUiBack> obj);
    // The invitation went out: the mark shows and the button is disabled.
    void OnSendMail();
    void Clear();

    int32_t TeamDBKey = 0;
    int32_t LeageLevel = 0;
    std::string strName;
    int32_t nIdx = 0;
    bool m_bOrign0 = false;
    int32_t nSendMail = 0;
    std::shared_ptr<CFriendBattleScrollUiBack> m_Obj;
    Ref<Transform> m_SendMailMark;
    Ref<engine::Image> m_LeagueMark;
    Ref<engine::Text> m_textNasme;
    Ref<engine::RawImage> m_ImgPhoto;

private:
    void SetButton(bool bEnabled);
};

}  // namespace ballpark
