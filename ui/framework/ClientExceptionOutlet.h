#pragma once
// The exception watcher's outlet in the running client: the quit popup through the UI manager's
// common popup, the report as a client exception report (N_CLIENT_EXCEPTION_LOG, not encrypted)
// through the network client's packet writer. Both are looked up in the registry at each call, so the
// outlet serves whatever scene is running.
#include <string>

#include "foundation/Engine.h"
#include "foundation/WatchException.h"

namespace ballpark {

class ClientExceptionOutlet : public WatchExceptionOutlet {
public:
    void ShowQuitPopup(unsigned stringID) override;
    // Each text as an int32 count of its UTF-16 units and the text (a uint16 byte count and
    // UTF-16LE), in the order message, call stack, source.
    bool SendReport(const std::string& message, const std::string& callStack, const std::string& source) override;
};

}  // namespace ballpark
