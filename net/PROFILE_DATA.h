#pragma once
// One social profile in the publisher adapter's cache, by social user id: the display name, the
// picture once it has arrived, and whether it has.
#include <memory>
#include <string>

namespace engine {
class Texture;
}  // namespace engine

namespace ballpark {

class PROFILE_DATA {
public:
    std::string m_Name;
    std::shared_ptr<engine::Texture> m_Pic;
    bool m_bRecvPic = false;
};

}  // namespace ballpark
