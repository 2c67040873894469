#pragma once
// The road's verdict on the common popup the client shows, by its case: informational (a reward or
// a notice, which the road closes by its button before it goes on) or an error (the run ends with
// the popup's text).
//
//     if (VerdictOf(popup.PCASE()) == PopupVerdict::Informational) ui.OnClick(eBTC_POPUP_OK);
#include "foundation/POPUP_CASE.h"

namespace ballpark::app {

enum class PopupVerdict { Informational, Error };

// Informational: the plain message box (the rewards the server grants, "You received 60 gems.",
// and the screens' notices), the lobby's line-up notice, whose button opens the team screen, the
// publisher's login-failure box (the sign-in goes on with the stored token) and the account
// link's confirmation. Every other case is an error: a refusal, a network or match error, a lost
// connection, a question nobody answers, a box that quits or returns to the title.
PopupVerdict VerdictOf(POPUP_CASE ePopupCase);

}  // namespace ballpark::app
