/*
 * Connects UI controls to the OnClick and OnValueChange methods of a handler object. Each Start
 * method looks for one control on its own object, and the named bindings first turn their text
 * into an id through ParseControlAtStart. BTClickEvent and BTClick3 then add listeners that carry
 * copies of the id or number, so changing those members later has no effect. BTEvent adds no
 * listener: it receives pointer events and reads its members each time. A report that finds no
 * live handler is dropped without a log.
 */
#include "ui/framework/BTClickEvent.h"

#include <algorithm>

#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

namespace {

// The handler a report goes to, read when it is sent (none once its object is destroyed).
BehaviourExt* HandlerOf(const Ref<BehaviourExt>& handler) { return handler.get(); }

}  // namespace

bool ParseControlAtStart(const std::string& text, const Component& binding, BTC_TYPE& id) {
    if (text.empty()) return true;
    try {
        // The assignment happens only once the parse has returned, so a throw leaves id as it was.
        // Exceptions of other types pass through to the caller.
        id = ParseControlId(text);
        return true;
    } catch (const UnknownControlError& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string(e.what()) + " on " + binding.name());
        return false;
    }
}

bool ParseListControlAtStart(const std::string& text, const Component& binding, const std::vector<BTC_TYPE>& allowed,
                             BTC_TYPE& id) {
    // Parsing goes into a copy, so id changes only after the name has also passed the allowed
    // check.
    BTC_TYPE parsed = id;
    if (!ParseControlAtStart(text, binding, parsed)) return false;
    // With an empty text the stored id is kept as it stands; the allowed list is consulted only
    // for a parsed name.
    if (text.empty()) return true;
    if (std::find(allowed.begin(), allowed.end(), parsed) == allowed.end()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "the list control " + text + " on " + binding.name() +
                                                       " is not one of the list's own; the list reports nothing");
        return false;
    }
    id = parsed;
    return true;
}

void BTClickEvent::Start() {
    if (!ParseControlAtStart(BTEventString, *this, eBType)) return;
    // The default handler is fixed here, once: if the play manager is replaced later, this binding
    // keeps reporting to the one found at start.
    if (!Handler) Handler = R27_GLOBAL::TPLAY_MANAGER();
    const int32_t id = static_cast<int32_t>(eBType);
    const int32_t value = BTEventValue;
    // The listeners capture this copy and the id instead of the binding itself, so they do not
    // depend on the binding still existing when they run.
    Ref<BehaviourExt> handler = Handler;
    m_bBound = true;

    if ((m_Button = GetComponent<engine::Button>())) {
        // The sign is tested once, at binding time, and picks the overload. With id 7, a value of
        // -1 gives OnClick(7), while 0 already counts as a value and gives OnClick(7, 0).
        if (value < 0)
            m_Button->onClick().AddListener([handler, id] {
                if (BehaviourExt* h = HandlerOf(handler)) h->OnClick(id);
            });
        else
            m_Button->onClick().AddListener([handler, id, value] {
                if (BehaviourExt* h = HandlerOf(handler)) h->OnClick(id, value);
            });
        return;
    }
    if ((m_Toggle = GetComponent<engine::Toggle>())) {
        if (value < 0)
            m_Toggle->onValueChanged().AddListener([handler, id](bool on) {
                if (BehaviourExt* h = HandlerOf(handler)) h->OnValueChange(id, on);
            });
        else
            m_Toggle->onValueChanged().AddListener([handler, id, value](bool) {
                // The on/off state is not passed on: a toggle with value 2 reports 2 when switched
                // on and again when switched off.
                if (BehaviourExt* h = HandlerOf(handler)) h->OnValueChange(id, value);
            });
        return;
    }
    // The multi-state toggles report their value as it reads when the listener runs.
    auto reportValue = [handler, id](auto control) {
        // One generic lambda serves all four multi-state toggle types. The listener it returns
        // holds its own reference to the control, ignores the event's argument and sends nothing
        // if the control is gone.
        return [handler, id, control](int32_t) {
            if (BehaviourExt* h = HandlerOf(handler); h && control) h->OnValueChange(id, control->TValue());
        };
    };
    auto reportCleared = [handler, id](int32_t) {
        if (BehaviourExt* h = HandlerOf(handler)) h->OnValueChange(id, static_cast<int32_t>(P_TOGGLE_VALUE::ePTV_ALL_NOT_SELECT));
    };
    if ((m_PToggleO = GetComponent<P_ToggleObject>())) {
        m_PToggleO->onValueChanged.AddListener(reportValue(m_PToggleO));
        m_PToggleO->onAllCleared.AddListener(reportCleared);
        return;
    }
    if ((m_PToggleA = GetComponent<P_ToggleAddObject>())) {
        m_PToggleA->onValueChanged.AddListener(reportValue(m_PToggleA));
        m_PToggleA->onAllCleared.AddListener(reportCleared);
        return;
    }
    if ((m_PToggleM = GetComponent<P_ToggleMaxValue>())) {
        m_PToggleM->onValueChanged.AddListener(reportValue(m_PToggleM));
        return;
    }
    if ((m_PToggleMLT = GetComponent<P_ToggleMultiObject>())) {
        m_PToggleMLT->onValueChanged.AddListener(reportValue(m_PToggleMLT));
        return;
    }
    if ((m_Slider = GetComponent<engine::Slider>())) {
        Ref<engine::Slider> slider = m_Slider;
        m_Slider->onValueChanged().AddListener([handler, id, slider](float) {
            if (BehaviourExt* h = HandlerOf(handler); h && slider) h->OnValueChange(id, slider->value());
        });
        return;
    }
    if ((m_Input = GetComponent<engine::InputField>())) {
        Ref<engine::InputField> input = m_Input;
        m_Input->onValueChanged().AddListener([handler, id, input](const std::string&) {
            if (BehaviourExt* h = HandlerOf(handler); h && input) h->OnValueChange(id, input->text());
        });
        return;
    }
    m_bBound = false;  // no control: nothing to report
}

// Start stops at the first control it finds, so at most one of these is set, and before Start has
// bound one this does nothing. A control that code made non-interactable becomes usable again when
// its object is next enabled.
void BTClickEvent::OnEnable() {
    engine::Selectable* controls[] = {m_Button, m_Toggle, m_PToggleO, m_PToggleA, m_PToggleM, m_PToggleMLT, m_Slider, m_Input};
    for (engine::Selectable* control : controls) {
        if (control != nullptr) {
            control->interactable(true);
            return;
        }
    }
}

void BTEvent::Start() {
    // Unlike BTClickEvent, an empty name leaves this binding unbound, even if eBType already holds
    // an id.
    if (BTEventString.empty() || !ParseControlAtStart(BTEventString, *this, eBType)) return;
    if (!Handler) Handler = R27_GLOBAL::TPLAY_MANAGER();
    m_bBound = true;
    if ((m_Button = GetComponent<engine::Button>())) return;
    if ((m_Toggle = GetComponent<engine::Toggle>())) return;
    if ((m_pToggleO = GetComponent<P_ToggleObject>())) return;
    if ((m_pToggleM = GetComponent<P_ToggleMaxValue>())) return;
    // The last candidate needs no test: if it is missing too, all five references are empty and
    // Report has nothing to loop over.
    m_pToggleA = GetComponent<P_ToggleAddObject>();
}

void BTEvent::OnPointerDown(engine::PointerEventData&) { Report(BTCLICK_TYPE::eBT_POINTER_DOWN); }
void BTEvent::OnPointerUp(engine::PointerEventData&) { Report(BTCLICK_TYPE::eBT_POINTER_UP); }

// Both pointer edges arrive here and ClickType lets one through: set to eBT_POINTER_UP, a press
// passes eBT_POINTER_DOWN, does not match and is dropped.
void BTEvent::Report(BTCLICK_TYPE edge) {
    if (!m_bBound || ClickType != edge) return;
    engine::Selectable* controls[] = {m_Button, m_Toggle, m_pToggleO, m_pToggleA, m_pToggleM};
    for (engine::Selectable* control : controls) {
        if (control == nullptr) continue;
        if (control->IsInteractable())
            if (BehaviourExt* h = HandlerOf(Handler)) h->OnClick(static_cast<int32_t>(eBType));
        // The return sits outside the interactable test, so the one control found decides: if it
        // is not interactable, the event ends here unreported.
        return;
    }
}

void BTClick3::Start() {
    const int32_t number = level;
    // The play manager is looked up at each report instead of being stored, so a manager
    // registered after this start still receives them.
    auto handler = [] { return R27_GLOBAL::TPLAY_MANAGER(); };
    if ((m_Button = GetComponent<engine::Button>())) {
        m_Button->onClick().AddListener([handler, number] {
            if (BehaviourExt* h = handler()) h->OnClick(number);
        });
        return;
    }
    if ((m_Toggle = GetComponent<engine::Toggle>())) {
        m_Toggle->onValueChanged().AddListener([handler, number](bool on) {
            if (BehaviourExt* h = handler()) h->OnValueChange(number, on);
        });
        return;
    }
    if ((m_PToggleO = GetComponent<P_ToggleObject>())) {
        Ref<P_ToggleObject> toggle = m_PToggleO;
        m_PToggleO->onValueChanged.AddListener([handler, number, toggle](int32_t) {
            if (BehaviourExt* h = handler(); h && toggle) h->OnValueChange(number, toggle->TValue());
        });
    }
}

// Only the multi-state toggle is made interactable again; a bound button or plain toggle keeps
// whatever state it had.
void BTClick3::OnEnable() {
    if (m_PToggleO) m_PToggleO->interactable(true);
}

}  // namespace ballpark
