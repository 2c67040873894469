#include "ui/framework/CoWorkers.h"

#include "cards/PlayerCardManager.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/framework/TPUIManager.h"

#include <string>

namespace ballpark {

CORUTINE_RESULT PhotoPassWithoutPictures(const char* job, int32_t count) {
    if (count == 0)
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                                std::string(job) + ": player photos are not built; the pass makes no picture");
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    const int32_t models = cards ? static_cast<int32_t>(cards->m_AllCardList.size()) : 0;
    return count > models ? CORUTINE_RESULT::eCR_COMPLETE : CORUTINE_RESULT::eCR_CONTINUE_YIELD;
}

bool CWPlayerPhotoMake::WorkCompleteProcess() {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(UI_EVENT::eUE_TEAM_CREATE_COMPLETE, 0);
    return true;
}

CORUTINE_RESULT CWPlayerPhotoMakeForLogo::WorkdProcess(int32_t count) {
    if (PhotoPassWithoutPictures("CWPlayerPhotoMakeForLogo", count) == CORUTINE_RESULT::eCR_COMPLETE)
        return CORUTINE_RESULT::eCR_COMPLETE;
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (ui && ui->LOADING_GROUP()) ui->LOADING_GROUP()->SetRotate(static_cast<float>(count) * kSpinnerStepDegrees);
    return CORUTINE_RESULT::eCR_CONTINUE_YIELD;
}

bool CWPlayerPhotoMakeForLogo::WorkCompleteProcess() {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(UI_EVENT::eUE_MAKE_PHOTO_FOR_LOGO_END, 0);
    return true;
}

}  // namespace ballpark
