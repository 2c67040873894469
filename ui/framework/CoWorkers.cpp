/*
 * Runs the photo jobs step by step and announces their end as UI events. WorkdProcess does one
 * step and tells the job holder whether to go on, at once or after a frame, and
 * WorkCompleteProcess pushes the event. The logo job wraps the shared photo step and adds the
 * spinner.
 */
#include "ui/framework/CoWorkers.h"

#include "foundation/TINFO.h"
#include "ui/framework/PlayerPhotoOutlet.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

void PushEvent(UI_EVENT event) {
    // Without a UI manager the event is dropped, not kept for later.
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(event, 0);
}

}  // namespace

CORUTINE_RESULT PhotoAllWorker::WorkdProcess(int32_t count) {
    PlayerPhotoOutlet* photos = TINFO::PHOTO_OUTLET();
    if (!photos) return CORUTINE_RESULT::eCR_COMPLETE;
    // Any result other than kStepContinue ends the job, whatever the step number.
    if (photos->BuildPlayerPhotoAll(count) != PlayerPhotoOutlet::kStepContinue) return CORUTINE_RESULT::eCR_COMPLETE;
    // The first photo follows the step that takes the cards in the same frame.
    return count <= 0 ? CORUTINE_RESULT::eCR_CONTINUE : CORUTINE_RESULT::eCR_CONTINUE_YIELD;
}

bool PhotoAllWorker::WorkCompleteProcess() {
    PushEvent(m_EndEvent);
    return true;
}

CORUTINE_RESULT CWNewPlayerPhotoMake::WorkdProcess(int32_t /*count*/) {
    if (PlayerPhotoOutlet* photos = TINFO::PHOTO_OUTLET()) photos->BuildNewPlayerPhoto();
    return CORUTINE_RESULT::eCR_COMPLETE;
}

bool CWNewPlayerPhotoMake::WorkCompleteProcess() {
    PushEvent(UI_EVENT::eUE_OPENED_PACKAGE_MAIN);
    return true;
}

CORUTINE_RESULT CWPlayerPhotoMakeForLogo::WorkdProcess(int32_t count) {
    // The photo step runs first, so a missing overlay costs the spinner's turn but not the photo.
    // Step 3 sets -60 degrees, and the step that completes the job leaves the spinner alone.
    const CORUTINE_RESULT result = PhotoAllWorker::WorkdProcess(count);
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (result != CORUTINE_RESULT::eCR_COMPLETE && ui && ui->LOADING_GROUP())
        ui->LOADING_GROUP()->SetRotate(static_cast<float>(count) * kSpinnerStepDegrees);
    return result;
}

}  // namespace ballpark
