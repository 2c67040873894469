#pragma once
// What the last opened pack gave, as the pack screen listed it: its gold and gems, and each card by
// name, grade and table id (new or one more of a held card); and the lobby's package slots; for the
// runs' lines.
#include <string>

namespace ballpark::app {

// "1,000 gold, Kim Minsu (grade 2, card 10234, new), ..." from the item manager's opened-pack
// list; "nothing" when it is empty.
std::string PackContents();

// The lobby's package bar as the item manager holds it: "reward slots: 1 Bronze Pack (E_OPEN);
// free box E_OPEN; win-ball box 2/10" (the reward slots "empty" when none holds a package).
std::string PackageBarText();

}  // namespace ballpark::app
