// Breakout-room notifications of the conference control: room lists, moves and invitations, the
// end of the rooms and help requests.
#include <string>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "handlers/msg_handler_core.h"
#include "handlers/ctrlntf_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "util/tools.h"

namespace {

using ctrlntf::ReplaceFirst;
using native_controller_detail::NameOf;

// The room lists only change inside a meeting.
bool InConfOrLog() {
    if (ConfState::GetInstance()->IsInConf()) {
        return true;
    }
    LOG_INFO << "not in conf, return";
    return false;
}

// The breakout setting's countdown switch and length (seconds).
bool CountdownSwitchOn(const KIVSDK::tagBreakoutConfSetting& setting) { return setting.values[1] == 1; }
uint32_t CountdownSeconds(const KIVSDK::tagBreakoutConfSetting& setting) { return setting.values[2]; }

}  // namespace

void NativeSdkMsgHandler::HandleUpdateBreakoutConfList(unsigned int breakoutSubConfsCount) {
    LOG_INFO << "breakoutSubConfsCount = " << breakoutSubConfsCount;
    if (!InConfOrLog()) {
        return;
    }
    ConfState::GetInstance()->PublishState(ConfState::STATEID_BREAKOUT_CONF_LIST_UPDATE, 0);
}

void NativeSdkMsgHandler::HandleAllBreakoutAttendeesChange(unsigned int) {
    if (!InConfOrLog()) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    state->PublishAllBreakoutAttendeesChanged();
    state->PublishState(ConfState::STATEID_BREAKOUT_CONF_LIST_UPDATE, 0);
}

void NativeSdkMsgHandler::HandleDynamicBreakoutConfAttendeesChange(unsigned int) {
    if (!InConfOrLog()) {
        return;
    }
    ConfState::GetInstance()->PublishState(ConfState::STATEID_BREAKOUT_CONF_LIST_UPDATE, 0);
}

void NativeSdkMsgHandler::HandleDynamicBreakoutSubConfChange(const KIVSDK::tagConfInfoInBreakoutConf& info) {
    if (!InConfOrLog()) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    state->PublishState(ConfState::STATEID_BREAKOUT_CONF_LIST_UPDATE, 0);
    state->SetConfBroadcastIMGroupId(NameOf(info.broadcastIMGroupId));
    state->SetConfIMType(info.confIMType);
    state->SetConfBroadcastCIMGroupId(NameOf(info.broadcastCIMGroupId));
}

void NativeSdkMsgHandler::HandleBreakoutConfConnectedNotify(const KIVSDK::tagConfConnectedInfo&) {
    ConfState* state = ConfState::GetInstance();
    // The switch to the new conference has ended.
    state->PublishJoinBreakoutConf(0);
    state->ClearForBreakoutConf();
}

void NativeSdkMsgHandler::HandleMoveBreakoutConfAttendee(const KIVSDK::tagMoveBreakoutConfAttendeeInfo& info) {
    ConfState* state = ConfState::GetInstance();
    if (state->GetBreakoutJoinState() != 0) {
        LOG_INFO << "JoinBreakoutConf or ReturnMainConf loading is show, return";
        return;
    }
    const std::string targetId = NameOf(info.targetBreakoutId);
    const std::string targetName = NameOf(info.targetBreakoutName);
    if (info.moveType == 1) {
        if (targetId.empty()) {
            LOG_ERR << "invalid breakoutId";
            return;
        }
        // The host moves the user; joining the room "0" returns to the main room.
        NativeController::JoinBreakoutSubConf(targetId);
        return;
    }
    const MsgBoxParam param = ctrlntf::FrameBox(
        L"SHORTCUT_PROMPT",
        UTF8ToWString(ReplaceFirst(LangManager::GetLangString("BREAKOUTROOMS_INVITE_TO_JOIN"), "%s", targetName)),
        L"BREAKOUTROOMS_JOIN", L"BREAKOUTROOMS_LATER");
    msg_handler::CloseAsyncBox(m_hwndInviteDialog, "m_hwndInviteDialog");
    msg_handler::ShowAsyncBox(m_hwndInviteDialog, param,
                              ToWeakCallback([this, targetId](int button, const MsgBoxParam&) {
                                  m_hwndInviteDialog = nullptr;
                                  if (button == kMsgBoxConfirm && !targetId.empty()) {
                                      NativeController::JoinBreakoutSubConf(targetId);
                                  }
                              }));
}

void NativeSdkMsgHandler::HandleMoveBreakoutConfAttendeeNotify(
    const KIVSDK::tagMoveBreakoutConfAttendeeNotifyInfo& info) {
    if (info.result == 0) {
        return;
    }
    const std::string format = LangManager::GetLangString("ATTENDEE_MOVE_GROUP_ERROR");
    if (format.empty()) {
        return;
    }
    ErrorTipParam tip = msg_handler::MakeToastParam("");
    tip.literalText = ReplaceFirst(format, "%s", NameOf(info.name));
    msg_handler::ShowToast(tip);
}

void NativeSdkMsgHandler::HandleStopBreakoutConf() {
    ConfState* state = ConfState::GetInstance();
    if (!state->IsChairMan()) {
        return;
    }
    const KIVSDK::tagBreakoutConfSetting setting = state->GetBreakoutConfSetting();
    if (!CountdownSwitchOn(setting)) {
        return;
    }
    const MsgBoxParam param =
        ctrlntf::FrameBox(L"BREAKOUTROOMS_CLOSE",
                          UTF8ToWString(ReplaceFirst(LangManager::GetLangString("BREAKOUTROOMS_TIME_TO_CLOSE"), "%d",
                                                     std::to_string(CountdownSeconds(setting)))),
                          L"BREAKOUTROOMS_CLOSE_NOW", L"BREAKOUTROOMS_OPEN", 1);
    msg_handler::CloseAsyncBox(m_hwndStopBreakoutConfDialog, "m_hwndStopBreakoutConfDialog");
    msg_handler::ShowAsyncBox(m_hwndStopBreakoutConfDialog, param,
                              ToWeakCallback([this](int button, const MsgBoxParam&) {
                                  m_hwndStopBreakoutConfDialog = nullptr;
                                  if (button == kMsgBoxConfirm || button == kMsgBoxTimeout) {
                                      CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, ControlBreakoutConf,
                                                    static_cast<KIVSDK::ControlBreakoutType>(0));
                                  }
                              }));
}

void NativeSdkMsgHandler::HandleAskHelp(const KIVSDK::tagAskHelpParam& param) {
    const std::string number = NameOf(param.askerNumber);
    const std::string userAgent = NameOf(param.askerUserAgent);
    if (param.isAskHelp != 1) {
        // A withdrawal closes the box only when it is the shown asker's.
        if (number == m_askHelpNumber && userAgent == m_askHelpUserAgent && msg_handler::IsBoxOpen(m_hwndAskHelp)) {
            LOG_INFO << "delete current dialog";
            msg_handler::CloseAsyncBox(m_hwndAskHelp);
        }
        return;
    }
    m_askHelpNumber = number;
    m_askHelpUserAgent = userAgent;
    const std::string roomName =
        SelectLangText(NameOf(param.breakoutName), NameOf(param.breakoutNameLang0), NameOf(param.breakoutNameLang1));
    const std::string text = ReplaceFirst(LangManager::GetLangString("BREAKOUTROOMS_SOMEONE_ASK_FOR_HELP"), "%s",
                                          NameOf(param.askerName) + " " + roomName);
    if (msg_handler::IsBoxOpen(m_hwndAskHelp)) {
        LOG_INFO << "delete last dialog";
        msg_handler::CloseAsyncBox(m_hwndAskHelp);
    }
    const MsgBoxParam box =
        ctrlntf::FrameBox(L"SHORTCUT_PROMPT", UTF8ToWString(text), L"BREAKOUTROOMS_ACCEPT", L"BREAKOUTROOMS_LATER");
    const std::string roomId = NameOf(param.breakoutId);
    msg_handler::ShowAsyncBox(m_hwndAskHelp, box, ToWeakCallback([this, roomId](int button, const MsgBoxParam&) {
                                  m_hwndAskHelp = nullptr;
                                  if (button == kMsgBoxConfirm) {
                                      NativeController::AnswerHelp(roomId, true);
                                      return;
                                  }
                                  ConfState::GetInstance()->PublishState(ConfState::STATEID_UI_FLAG_165_CHANGE, 0);
                              }));
}

void NativeSdkMsgHandler::HandleAnswerHelp(const KIVSDK::tagAnswerHelpParam& param) {
    constexpr int32_t kHostDeclines = 3;
    if (param.answer != kHostDeclines) {
        ConfState::GetInstance()->SetWaitingHostForHelp(true);
        return;
    }
    const MsgBoxParam box =
        ctrlntf::FrameBox(L"SHORTCUT_PROMPT", L"BREAKOUTROOMS_TRY_AGAIN_LATER", L"LANG_NATIVE_OK_CONTENT", L"", 1);
    msg_handler::ShowAsyncBox(m_hwndAnswerHelp, box,
                              ToWeakCallback([this](int, const MsgBoxParam&) { m_hwndAnswerHelp = nullptr; }));
}
