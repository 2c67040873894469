#pragma once
// VsBackNameOutlet: the real-time match manager's way to the opponent's back-name pictures, which the
// customisation system above it draws and keeps in memory: drawn once the opponent's cards are built,
// forgotten when the match's opponent is cleared at its end. The customisation system sets itself as
// the client's outlet while it lives; with none set the opponent's players wear no rendered back
// name. The setting is kept per client (engine context).
#include <cstdint>

namespace ballpark {

class VsBackNameOutlet {
public:
    virtual ~VsBackNameOutlet() = default;
    // The back-name picture of every opponent card's costume back name that has none yet; 0.
    virtual std::int32_t BuildVSTeamPlayerBackName() = 0;
    virtual void ClearVSTeamPlayerBackName() = 0;

    // The client's outlet (none while none is set); setting none clears it.
    static VsBackNameOutlet* Current();
    static void Use(VsBackNameOutlet* outlet);
};

}  // namespace ballpark
