#pragma once
// NativeShare: the device's share sheet, which hands a text to the apps the user picks. This is the
// local stand-in: it answers as the sheet does when the user shares (the text is taken) and keeps
// every text it was given, in order, with a console line for each.
#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class NativeShare {
public:
    NativeShare& SetText(std::string text);
    // Opens the sheet with the text set; true when it was taken.
    bool Share();

    const std::vector<std::string>& SharedTexts() const { return m_SharedTexts; }

private:
    std::string m_Text;
    std::vector<std::string> m_SharedTexts;
};

}  // namespace ballpark
