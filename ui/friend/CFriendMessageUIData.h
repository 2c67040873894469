#pragma once
// CFriendMessageUIData: one row of the message tab, a friend mail on a pooled row object: its title,
// the time left as days and hours, and either the friend-point icon or the sender's photo frame.
// The row's expiry is its construction time plus the hours left, fixed when the record is first
// made, so a refill (the language refresh) rewrites the texts and leaves the expiry where it was;
// the mail was made three days before it expires. Times are the local clock's
// (engine::DateTime::Now).
#include <cstdint>
#include <memory>
#include <string>

#include "data/FRIEND_MAILCONTENTS.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/friend/CFriendScrollUiBack.h"

namespace ballpark {

class CFriendMessageUIData {
public:
    // The kinds of mail (FRIEND_MAILCONTENTS::btMailType).
    enum class enumMailType : std::uint8_t { invite = 0, recv = 1, send = 2, friend_point = 3, battle_request = 4 };
    static constexpr std::int64_t kLifeSeconds = 3 * 24 * 3600;

    CFriendMessageUIData();

    void SetUp(std::shared_ptr<CFriendMessageScrollUiBack> obj, const FRIEND_MAILCONTENTS& mail);
    void SetIconImage(const std::string& name, float width, float height);
    void SetPhotoImage();
    // A mail the user sent less than 24 hours ago.
    bool Is24Hour_MySend() const;
    bool IsExpireTime() const;
    GameObject* OBJECT() const { return m_Obj ? m_Obj->m_Obj.get() : nullptr; }
    void Clear();

    FRIEND_MAILCONTENTS m_Data;
    bool m_bOrign0 = false;
    std::shared_ptr<CFriendMessageScrollUiBack> m_Obj;
    engine::DateTime m_ExpireTime;
    engine::DateTime m_CreateTime;
    Ref<engine::Text> m_szTitle;
    Ref<engine::Text> m_szContents;
    Ref<engine::RawImage> m_ImgPhoto;
    Ref<engine::Image> m_ImageIcon;
    Ref<Transform> m_picTransform;

private:
    engine::DateTime m_ConstructTime;
};

}  // namespace ballpark
