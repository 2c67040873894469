#pragma once
// TPUIGroup_QRB9PracticeInGame: the screen of batting practice (group 27, template
// "UIPrefabs/UIGroupQRB9PracticeInGame"). The router opens it in place of the main lobby when the
// practice enters its first state. Beside the in-game widgets it shares with the AI screen it holds
// the practice panel as its input, the pitch-settings panel with the practice-complete banner
// (TPU_PitchSetting), the result popup with the select menu (TPU_PracticeResultPopup) and the
// home-run effect "FX_Homerun".
//
// A set of pitches ends with event 261: the banner, 1.5 s later event 263 and the result popup. Its
// OK counts the session on the game channel while the account's count is 5 or less
// (R_PRACTICS_COUNT_UP, answered by A_PRACTICS_COUNT_UP with the new count, on which the select menu
// opens), and goes straight to the select menu from 6, and offline, where no game channel counts. The select menu's continue button (1077) carries eCO_CONTINUE (the next set
// at once) or eCO_RESET (the settings panel first); either clears the board and returns the match to
// state 70. Exit (1076) and the time menu's give-up (213, confirmed in the common popup) end the
// practice with event 262.
//
// It is the registry's pitching-machine outlet while it stands: the practice mode reads the panel's
// options through it as each pitch starts.
#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "foundation/Engine.h"
#include "match/modes/STBALL_OPTION.h"
#include "ui/ingame/LocalInGameGroup.h"
#include "ui/ingame/TPU_IGPracticeInput.h"
#include "ui/ingame/TPU_PitchSetting.h"
#include "ui/ingame/TPU_PracticeResultPopup.h"

namespace ballpark {

class PacketReader;

// The count-up answer: the result byte and, when it is 0, the new practice count. A body cut short
// throws PacketReadError.
struct PracticeCountUpAnswer {
    uint8_t m_Result = 0;
    uint8_t m_PracticsCount = 0;
    static PracticeCountUpAnswer Read(PacketReader& r);
};

class TPUIGroup_QRB9PracticeInGame : public LocalInGameGroup<TPU_IGPracticeInput>, public PracticeOptionOutlet {
public:
    static constexpr const char* kTemplatePath = "UIPrefabs/UIGroupQRB9PracticeInGame";
    static constexpr uint32_t kExitStringID = 1100216;
    static constexpr uint32_t kCountUpFailStringID = 1101436;
    // The sessions the server counts: OK sends the count-up up to this stored count.
    static constexpr uint8_t kCountedSessions = 5;

    // The value of the select menu's continue button.
    enum class CONTINUE_OPTION : int32_t { eCO_NONE = -1, eCO_RESET = 0, eCO_CONTINUE = 1, eCO_MAX = 2 };

    ~TPUIGroup_QRB9PracticeInGame() override;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_QRB9_PRACTICE_INGAME; }
    // Loads and binds the template, the settings panel (closed), the option highlights, the result
    // popup and the home-run effect, then shows the screen with its creation fill.
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    // Removes the instance and stops being the pitching-machine outlet.
    void Destroy() override;

    void OnClick(int32_t iButton) override;
    void OnClick(int32_t iButton, int32_t iValue) override;
    using LocalInGameGroup::OnValueChange;
    // 1071 to 1074: the option of that setting group and the highlight moved to the selected
    // button; 221 and 231 are ignored; the rest goes to the practice panel.
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    void OnEnterModule(int32_t eState) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    // Reads A_PRACTICS_COUNT_UP; every other packet goes on.
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    // PracticeOptionOutlet: the panel's options.
    STBALL_OPTION GetOptionValue() const override { return m_PitchSetting.GetBallOption(); }

    // The empty count-up request, without encryption; false when it is not sent (no connection).
    bool REQ_PRACTICS_COUNT_UP();
    void _ANS_TUTORIAL_END();

    TPU_PitchSetting& PITCH_SETTING() { return m_PitchSetting; }
    const TPU_PitchSetting& PITCH_SETTING() const { return m_PitchSetting; }
    TPU_PracticeResultPopup& PRACTICE_RESULT() { return m_PracticeResult; }
    const TPU_PracticeResultPopup& PRACTICE_RESULT() const { return m_PracticeResult; }
    GameObject* PITCH_SET_OBJECT(int32_t group) const { return m_pitchSetObject.at(static_cast<size_t>(group)).get(); }
    GameObject* HOMERUN_FX() const { return m_practiceHomerunFX.get(); }

protected:
    void CreateFill() override;

private:
    TPU_PitchSetting m_PitchSetting;
    TPU_PracticeResultPopup m_PracticeResult;
    std::array<Ref<GameObject>, 4> m_pitchSetObject;
    Ref<GameObject> m_practiceHomerunFX;
    Ref<engine::Animator> m_homorunAnim;
};

}  // namespace ballpark
