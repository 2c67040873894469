#pragma once
// TutorialGuideOutlet: what the lobby guide tells the rest of the client of its progress, reached as
// TPUIManager::TUTORIAL_UI() while the guide is shown. The guide registers itself with the UI manager
// when it opens and takes itself off when it closes.

namespace ballpark {

class TutorialGuideOutlet {
public:
    virtual ~TutorialGuideOutlet() = default;
    // True once the guide's open-pack button has been pressed.
    virtual bool OPEN_PACK_CLICK() const = 0;
};

}  // namespace ballpark
