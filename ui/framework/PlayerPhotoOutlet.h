#pragma once
// PlayerPhotoOutlet: where the photo jobs of the screens (CoWorkers.h) take their steps, and the face
// capture the screen flow switches on before a pass and ends after it. The customisation system
// implements it and the registry hands it out (TINFO::PHOTO_OUTLET(); none
// before the system exists, and then a job ends at once without a picture).
#include <cstdint>

namespace ballpark {

class PlayerPhotoOutlet {
public:
    // Step results of BuildPlayerPhotoAll: call again with the next count, or finished.
    static constexpr std::int32_t kStepContinue = 2;
    static constexpr std::int32_t kStepFinished = 3;

    virtual ~PlayerPhotoOutlet() = default;
    // One step of the photos of every card: 0 builds the models, 1..n photographs model n, n + 1
    // leaves the back-name maker showing the ace's back name and finishes.
    virtual std::int32_t BuildPlayerPhotoAll(std::int32_t count) = 0;
    // The photos of the inventory cards that have none, all at once; 0.
    virtual std::int32_t BuildNewPlayerPhoto() = 0;
    // The face camera switched on (a photo pass begins) or off.
    virtual void SetACtiveFaceCamera(bool on) = 0;
    // The photo models of the last pass destroyed.
    virtual void DestroyFaceObj() = 0;
};

}  // namespace ballpark
