// A social-network graph answer, supplied from outside: the name query's JSON text read for its
// "name", and the friend list's for its "data". An answer that reads caches exactly that name; a
// damaged one ends its step with nothing cached.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "net/FaceBookManager.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    const std::string raw(reinterpret_cast<const char*>(data), size);
    std::size_t friends = 0;
    FaceBookManager::ReadFriendList(raw, friends);

    std::string name;
    const bool read = FaceBookManager::ReadUserName(raw, name);
    FaceBookManager manager;
    manager.CallFBData("u1");  // the stand-in answers the name query with an empty text
    SocialGraphResult answer;
    answer.rawResult = raw;
    manager.UserNameCallback(answer);
    const FB_DATA* cached = manager.GetFBData("u1");
    if (raw.empty()) return 0;
    if (read != (cached != nullptr)) std::abort();
    if (cached && cached->m_Name != name) std::abort();
    return 0;
}
