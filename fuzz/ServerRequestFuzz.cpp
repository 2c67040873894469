// The server double's readers of what reaches it from outside: the sign-in requests a client sends,
// the lines of its account store and the battle lobby's login. The first byte picks the reader; a body it cannot read
// may only raise std::out_of_range, a store line only std::runtime_error.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "tools/server/BattleBodies.h"
#include "tools/server/ScriptedGameServer.h"

using namespace ballpark::server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::uint8_t> body(data + 1, data + size);
    try {
        switch (data[0] % 7) {
            case 0: TokenRequest::Read(body); break;
            case 1: UniqueKeyRequest::Read(body); break;
            case 2: CreateAccountRequest::Read(body); break;
            case 3: LoginRequest::Read(body); break;
            case 4: TeamCreateRequest::Read(body); break;
            case 6: ReadBattleLogin(body); break;
            default: {
                try {
                    const ScriptedGameServer::Account a = ScriptedGameServer::ReadStoreLine(std::string(body.begin(), body.end()));
                    // A line read back writes the same account again.
                    if (ScriptedGameServer::ReadStoreLine(ScriptedGameServer::StoreLine(a)).m_Name != a.m_Name) std::abort();
                } catch (const std::runtime_error&) {
                }
                break;
            }
        }
    } catch (const std::out_of_range&) {
    }
    return 0;
}
