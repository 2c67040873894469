#pragma once
// A folder seen read-only by one child process and what it starts, with nothing changed for anyone
// else: the child takes a mount namespace of its own (as root; elsewhere inside a user namespace of
// its own, where the machine allows one) and mounts the folder on itself read-only. As root, file
// modes stop no write, so this is the one honest way to show a client a read-only folder.
#include <functional>
#include <optional>
#include <string>

namespace ballpark::test {

// Runs `check` in such a child and hands back the text it returned; nullopt, with the reason in
// `why`, when this machine gives no read-only view (the caller skips with it). A check that
// throws or dies comes back as "check failed: ..." text.
std::optional<std::string> InReadOnlyView(const std::string& folder, const std::function<std::string()>& check,
                                          std::string& why);

}  // namespace ballpark::test
