#pragma once
// The data folder belongs to one client process at a time: a run takes its lock before anything
// touches the folder (its options file, databases, key file, downloads, the local server's
// accounts) and holds it to the end. A second client on the same folder stops at once with one
// line; a folder that cannot be written stops the run the same way.
#include <ostream>
#include <string>

#include "engine/io/FolderLock.h"

namespace ballpark::app {

// Takes the lock of `folder` into `lock`, which holds it while it lives. False, after one line on
// `out`, when another process holds it ("the data folder DIR is in use by process N"), when the
// folder is read-only, or when it cannot be made or locked.
bool LockDataFolder(const std::string& folder, engine::FolderLock& lock, std::ostream& out);

}  // namespace ballpark::app
