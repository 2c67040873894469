#pragma once
// The message tab's row records: a pooled row object (CFriendMessageScrollUiBack: the object and the
// parity of the template it was copied from) and one row (CFriendMessageUIData: the mail it shows,
// its texts and picture, and when it expires).
//
// A row's times come from the local clock when the record is made: the expiry is that time plus the
// mail's hours left, the creation three days before the expiry. Filling the record again (a language
// change) keeps both. Social photos are not drawn here: the photo frame stays hidden ("no profile").
#include <cstdint>
#include <memory>
#include <string>

#include "data/FRIEND_MAILCONTENTS.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/friend/FriendPooledRow.h"

namespace ballpark {

class CFriendMessageScrollUiBack : public FriendPooledRow {};

class CFriendMessageUIData {
public:
    CFriendMessageUIData();

    // Keeps the object and the mail, binds the row's widgets and writes title, time and picture; the
    // row's button value becomes the mail id.
    void SetUp(std::shared_ptr<CFriendMessageScrollUiBack> obj, const FRIEND_MAILCONTENTS& mail);
    void SetIconImage(const std::string& name, float width, float height);
    void SetPhotoImage();
    // The local clock is at or after the expiry.
    bool IsExpireTime() const;
    // A message the user sent less than 24 hours ago.
    bool Is24Hour_MySend() const;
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
    engine::DateTime m_MadeTime;  // the local clock when the record was made
};

}  // namespace ballpark
