// Results of conference-control requests, from the core SDK's callback to what the user and the
// host are shown: the toast of each result (the error tables first), the reports to the host, the
// meeting state the role results change, and the copies that outlive the SDK's arguments.
#include <json/json.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "callbacks/conf_ctrl_result_callback.h"
#include "confstate_windows.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/errors/error_msg.h"
#include "receiver_fixture.h"
#include "support/null_conf_service_callback.h"
#include "util/tools.h"

namespace {

// The host's answers, one line each: "Operation:result:reason[:extra]".
class ResultHost : public NullConfServiceCallback {
public:
    void OnAddAttendeeResult(uint32_t result, const std::string& reason) override {
        Add("AddAttendee", result, reason);
    }
    void OnClickConfCtrlBtnResult(uint32_t result, const std::string& reason, const tagKivConfCtrlInfo& info) override {
        Add("ClickConfCtrlBtn", result, reason, std::to_string(info.confCtrlType) + "," + std::to_string(info.isOpen));
    }
    void OnApplyHostRoleResult(uint32_t result, const std::string& reason) override {
        Add("ApplyHostRole", result, reason);
    }
    void OnExtendConfDurationResult(uint32_t result, const std::string& reason) override {
        Add("ExtendConfDuration", result, reason);
    }
    void OnOpenWaitingRoomResult(uint32_t result, const std::string& reason, uint32_t isOpen) override {
        Add("OpenWaitingRoom", result, reason, std::to_string(isOpen));
    }
    void OnSetMeetingCustomInfoResult(uint32_t result, const std::string& reason) override {
        Add("SetMeetingCustomInfo", result, reason);
    }
    void OnOpenSubtitleResult(uint32_t result, const std::string& reason, uint32_t isOpen) override {
        Add("OpenSubtitle", result, reason, std::to_string(isOpen));
    }
    void OnSubscribeSubtitleResult(uint32_t result, const std::string& reason, uint32_t isSubscribed) override {
        Add("SubscribeSubtitle", result, reason, std::to_string(isSubscribed));
    }
    void OnEndProjectionResult(uint32_t result, const std::string& reason) override {
        Add("EndProjection", result, reason);
    }
    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    void Add(const std::string& op, uint32_t result, const std::string& reason, const std::string& extra = "") {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(op + ":" + std::to_string(result) + ":" + reason + (extra.empty() ? "" : ":" + extra));
    }
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

class CtrlResultTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_results);
        m_savedShowToast = ErrorMsg::GetInstance()->hooks().showToast;
        ErrorMsg::GetInstance()->hooks().showToast = [](const ErrorTipParam& param) { CTools::ShowToastWnd(param); };
        CTools::ClearShownToasts();
        ResetFlags();
    }
    void TearDown() override {
        DrainUi();
        ErrorMsg::GetInstance()->hooks().showToast = m_savedShowToast;
        RunOnUi([this] { ResetFlags(); });
        CTools::ClearShownToasts();
        ReceiverTest::TearDown();
    }
    static void ResetFlags() {
        ConfState* state = ConfState::GetInstance();
        state->SetIsSpaceKeyMute(false);
        state->SetIsReqChairmanFromHost(false);
        state->SetIsSubtitleReqFromHost(false);
        state->SetIsSubtitleUsed(false);
        state->SetIsCloudRecordOperating(false);
        state->SetSuppressOpenWaitingRoomTip(false);
        state->SetWaitingHostForHelp(false);
        state->SetIsGrantChairmanScene(false);
    }
    // What the toasts showed: the key, or the finished text when a toast carries no key.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> shown;
        for (const ErrorTipParam& param : CTools::ShownToasts()) {
            shown.push_back(param.textKey.empty() ? "text:" + param.literalText : param.textKey);
        }
        return shown;
    }
    void RaiseResult(const std::string& callback, const std::string& args) {
        Raise(R"({"callback": ")" + callback + R"(", "args": [)" + args + "]}");
    }

    ResultHost m_results;
    std::function<void(const ErrorTipParam&)> m_savedShowToast;
};

// ---- the toast of each result ----

struct ToastCase {
    const char* name;
    const char* callback;  // interface.operation
    const char* args;
    std::vector<std::string> toasts;
};

void PrintTo(const ToastCase& c, std::ostream* os) { *os << c.name; }

class ResultToastTest : public CtrlResultTest, public ::testing::WithParamInterface<ToastCase> {};

#define CTRL "IKivConfCtrlResultCallback."
#define PRIV "IKivPrivateConfCtrlResultCallback."

const ToastCase kToastCases[] = {
    {"AddAttendeeSuccessShowsNothing", CTRL "OnAddAttendeeResult", "0, null", {}},
    {"AddAttendeeTimeout", CTRL "OnAddAttendeeResult", R"(414100003, "late")", {"LANG_NATIVE_ADD_ATTENDEE_TIMEOUT"}},
    {"AddAttendeeLockedMeeting", CTRL "OnAddAttendeeResult", "111072050, null", {"LOCK_CONF_ATTENDEE"}},
    {"AddAttendeeUnknownCode", CTRL "OnAddAttendeeResult", "123, null", {}},
    {"RemoveAttendeeTimeout",
     CTRL "OnRemoveAttendeeResult",
     "414100003, null",
     {"LANG_NATIVE_DELETE_ATTENDEE_TIMEOUT"}},
    {"RemoveAttendeeOther", CTRL "OnRemoveAttendeeResult", "5, null", {}},
    {"HangupTimeout", CTRL "OnHangupAttendeeResult", "414100003, null", {"LANG_NATIVE_HANDUP_ATTENDEE_TIMEOUT"}},
    {"BanUnmuteTimeout",
     CTRL "OnAllowAttendeeUnMuteResult",
     "414100003, null, 0",
     {"LANG_NATIVE_BAN_LIFT_MUTE_TIMEOUT"}},
    {"AllowUnmuteTimeout",
     CTRL "OnAllowAttendeeUnMuteResult",
     "414100003, null, 1",
     {"LANG_NATIVE_START_ALLOW_LIFT_MUTE_TIMEOUT"}},
    {"AllowRenameSuccessShowsNothing", CTRL "OnAllowAttendeeRenameResult", "0, null, 1", {}},
    {"AllowRenameSensitive", CTRL "OnAllowAttendeeRenameResult", "111072214, null, 1", {"CONTAIN_SENSITIVE_WORD"}},
    {"AllowRenameDefault", CTRL "OnAllowAttendeeRenameResult", "77, null, 0", {"SET_ALLOW_RENAME_FAIL"}},
    {"HandUpSuccess", CTRL "OnAttendeeHandsupResult", "0, null, 1", {"HAND_UP_SUCCESSFULLY"}},
    {"HandDownTimeout", CTRL "OnAttendeeHandsupResult", "414100003, null, 0", {"LANG_NATIVE_HAND_DOWN_TIMEOUT"}},
    {"HandUpLimitOutsideWebinar", CTRL "OnAttendeeHandsupResult", "111072102, null, 1", {"HAND_UP_FAILURE"}},
    {"BroadcastFailed", CTRL "OnBroadcastAttendeeResult", "5, null, 1", {"LANG_NATIVE_BROADCAST_FAIL"}},
    {"CancelShareBroadcastFailed", CTRL "OnBroadcastAuxPicResult", "5, null, 0", {"LANG_NATIVE_CANCEL_BROADCAST_FAIL"}},
    {"BroadcastSuccess", CTRL "OnBroadcastAuxPicResult", "0, null, 1", {}},
    {"AutoMuteTimeout", CTRL "OnSetAutoMuteResult", "414100003, null", {"OPERATION_TIMEOUT"}},
    {"WaterMarkFailed", CTRL "OnSetWaterMarkEnableResult", "9, null", {"OPERATION_FAILED"}},
    {"AudioGuardFailedLosesFlag", CTRL "OnSetDataGuardAudioEnableResult", "9, null, 1", {"OPERATION_FAILED"}},
    {"VideoGuardFailed", CTRL "OnSetDataGuardVideoEnableResult", "9, null, 1", {"OPERATION_FAILED"}},
    {"VideoGuardSuccessWithoutShare", CTRL "OnSetDataGuardVideoEnableResult", "0, null, 1", {}},
    {"ScreenShotsSuccess", CTRL "OnSetForbiddenScreenShotsEnableResult", "0, null", {}},
    {"LockShareTimeout", CTRL "OnLockShareResult", "414100003, null, 1", {"LOCK_SHARE_TIMEOUT"}},
    {"UnlockShareFailed", CTRL "OnLockShareExResult", "6, null, 0", {"LANG_NATIVE_EVERYONE_SHARE_FAILED"}},
    {"LockShareSuccess", CTRL "OnLockShareResult", "0, null, 1", {}},
    {"LockConfTimeout", CTRL "OnLockConfResult", "414100003, null", {"LANG_NATIVE_LOCK_CONF_TIMEOUT"}},
    {"UnlockConfSuccess", CTRL "OnLockConfResult", "0, null", {"UNLOCK_CONF_CHAIRMAN"}},
    {"LockConfOtherFailure", CTRL "OnLockConfResult", "6, null", {}},
    {"MuteAllSuccess", CTRL "OnMuteAllAttendeeResult", "0, null, 1", {"NATIVE_TO_CHAIRMAN_MUTE_ALL_PARTICIPANTS"}},
    {"UnmuteAllTimeout", CTRL "OnMuteAllAttendeeResult", "414100003, null, 0", {"LANG_NATIVE_UNMUTE_CONF_TIMEOUT"}},
    {"MuteOneTimeout", CTRL "OnMuteAttendeeResult", "414100003, null, 1", {"LANG_NATIVE_MUTE_ATTENDEE_TIMEOUT"}},
    {"MuteOneSuccessNotFromSpaceKey", CTRL "OnMuteAttendeeResult", "0, null, 1", {}},
    {"RenameSuccess", CTRL "OnRenameResult", "0, null", {"LANG_NATIVE_RENAME_SUC"}},
    {"RenameNotAllowed", CTRL "OnRenameResult", "111072070, null", {"NOT_ALLOW_PARTICIPANT_RENAME"}},
    {"RenameOther", CTRL "OnRenameResult", "42, null", {"LANG_NATIVE_RENAME_FAIL"}},
    {"ReleaseHostSuccess", CTRL "OnReleaseHostRoleResult", "0, null", {"NATIVE_SUCCESSFULLY_RELEASED_RIGHTS"}},
    {"ReleaseHostOther", CTRL "OnReleaseHostRoleResult", "1, null", {"NATIVE_FAILED_RELEASE_THE_CHAIR"}},
    {"RequestHostSuccess", CTRL "OnRequestHostRoleResult", "0, null", {"NATIVE_SUCCESSFULLY_APPLIED_CHAIR"}},
    {"RequestHostWhileHostExists",
     CTRL "OnRequestHostRoleResult",
     "111072070, null",
     {"NATIVE_CURRENT_CHAIRMAN_ALREADY"}},
    {"RequestHostInBreakout",
     CTRL "OnRequestHostRoleResult",
     "111500316, null",
     {"BREAKOUTROOMS_APPLY_TO_BE_HOST_FAILED"}},
    {"TransferHostWebinarAttendee",
     CTRL "OnGrantHostRoleResult",
     "111072213, null",
     {"WEBNER_ATTENDEE_CHANGE_HOST_FAIL"}},
    {"TransferHostOutsideGrantScene",
     CTRL "OnGrantHostRoleResult",
     "111072008, null",
     {"LANG_NATIVE_TRANSFER_CHAIRMAN_FAIL"}},
    {"TransferHostSuccess", CTRL "OnGrantHostRoleResult", "0, null", {}},
    {"RetrieveHostSuccess", CTRL "OnRetrieveHostRoleResult", "0, null", {}},
    {"SpeakChannelFailed", CTRL "OnSetLanguageChannelResult", "3, null, 1", {"LANG_NATIVE_SET_SPEAK_CHANNEL_TIMEOUT"}},
    {"ListenChannelFailed",
     CTRL "OnSetLanguageChannelResult",
     "3, null, 0",
     {"LANG_NATIVE_SET_LISTEN_CHANNEL_TIMEOUT"}},
    {"AudienceLayoutFailed",
     CTRL "OnSetAudienceVideoLayoutResult",
     "5, null",
     {"LANG_NATIVE_SET_AUDIENCE_MODE_TIMEOUT"}},
    // A fresh meeting state has audience watching not yet allowed.
    {"AudienceLayoutSetWhileWatchingNotAllowed",
     CTRL "OnSetAudienceVideoLayoutResult",
     "0, null",
     {"LANG_NATIVE_SET_AUDIENCE_MODE_SUC_NOT_ALLOW"}},
    {"EnterScopeFailed", CTRL "OnUpdateAllowJoinUserTypeResult", "5, null, 2", {"MODIFY_ENTERCONF_SCOPE_COMMON_FAIL"}},
    {"InterruptPermissionTimeout",
     CTRL "OnModifyInterruptSharePermissionResult",
     "414100003, null, 1",
     {"OPERATION_TIMEOUT"}},
    {"LiveStarted", CTRL "OnOperateCloudLiveResult", "0, null, 1", {"LIVE_STARTED"}},
    {"LiveStopped", CTRL "OnOperateCloudLiveResult", "0, null, 0", {"LIVE_STOPPED"}},
    {"LiveStartFailed", CTRL "OnOperateCloudLiveResult", "9, null, 0", {"LIVE_START_FAILED"}},
    {"RecordStartFailedKnown",
     CTRL "OnOperateCloudRecordResult",
     "111072021, null, 0",
     {"CONFERENCE_RECORDING_OPERATE_FAILED"}},
    {"RecordStopFailedOther", CTRL "OnOperateCloudRecordResult", "5, null, 1", {"END_RECORD_FAIL"}},
    {"RecordStartFailedOther", CTRL "OnOperateCloudRecordResult", "5, null, 0", {"START_RECORD_FAIL"}},
    {"RecordSuccess", CTRL "OnOperateCloudRecordResult", "0, null, 0", {}},
    {"InviteShareSent",
     CTRL "OnInviteShareResult",
     R"(0, null, {"userId": 5, "inviteShareType": 1})",
     {"LANG_NATIVE_SEND_SHARE_TIPS"}},
    {"InviteShareForbidden",
     CTRL "OnInviteShareResult",
     R"(111072520, null, {"userId": 5, "inviteShareType": 1})",
     {"CONF_FORBIDDEN_INVIT_SHARE"}},
    {"CancelShareTimeout",
     CTRL "OnInviteShareResult",
     R"(414100003, null, {"userId": 5, "inviteShareType": 0})",
     {"CANCEL_SHARE_TIMEOUT"}},
    {"InviteShareOtherKind", CTRL "OnInviteShareResult", R"(0, null, {"userId": 5, "inviteShareType": 7})", {}},
    {"AcceptShareTimeout",
     CTRL "OnAnswerInviteShareResult",
     R"(414100003, null, {"inviteShareType": 3})",
     {"ACCEPT_SHARE_TIMEOUT"}},
    {"RejectShareFailed",
     CTRL "OnAnswerInviteShareResult",
     R"(8, null, {"inviteShareType": 2})",
     {"LANG_NATIVE_REJECT_SHARE_FAILED_TIPS"}},
    // A null record is an all-zero one: kind 0 is neither an answer nor shown.
    {"AnswerShareNullRecord", CTRL "OnAnswerInviteShareResult", "414100003, null, null", {}},
    {"OpenWaitingRoom", CTRL "OnOpenWaitingRoomResult", "0, null, 1", {"LANG_NATIVE_OPEN_WAITING_ROOM_TIPS"}},
    {"CloseWaitingRoomFailed", CTRL "OnOpenWaitingRoomResult", "5, null, 0", {"CLOSE_WAITING_ROOM_COMMON_FAIL"}},
    {"RemoveAllWaitingFailed", CTRL "OnRemoveAllWaitingAttendeeResult", "5, null", {"REMOVE_ALL_WAITING_COMMON_FAIL"}},
    {"RemoveOneWaitingFailed", CTRL "OnRemoveWaitingAttendeeResult", "5, null", {"REMOVE_ONE_WAITING_COMMON_FAIL"}},
    {"RemoveWaitingSuccess", CTRL "OnRemoveWaitingAttendeeResult", "0, null", {}},
    {"MoveToWaitingOldClient", CTRL "OnMoveToWaitingRoomResult", "111112008, null", {"CLIENT_NOT_SUPPORT"}},
    {"MoveToWaitingFailed", CTRL "OnMoveToWaitingRoomResult", "5, null", {"MOVE_TO_WAITING_ROOM_COMMON_FAIL"}},
    {"AdmitAllFailed", CTRL "OnAllowAllWaitingAttendeeEnterResult", "5, null", {"ADMIT_ALL_WAITING_COMMON_FAIL"}},
    {"AdmitOneFailed", CTRL "OnAllowWaitingAttendeeEnterResult", "5, null", {"ADMIT_ONE_WAITING_COMMON_FAIL"}},
    {"AdmitSuccess", CTRL "OnAllowWaitingAttendeeEnterResult", "0, null", {}},
    {"AudienceSpeakOperatorOnly",
     CTRL "OnAllowAudienceSpeakResult",
     "111072103, null, 1",
     {"LANG_NATIVE_WEBINAR_ALLOW_SPEAK_OPERATOR"}},
    {"AudienceJoinOutsideWebinar", CTRL "OnAllowAudienceJoinResult", "0, null, 1", {}},
    {"AskHelpSent",
     CTRL "OnAskHelpResult",
     R"(0, null, {"askHelpType": 1})",
     {"BREAKOUTROOMS_SEND_INVITATION_SUCCESSFULLY"}},
    {"CancelHelpFailedNullRecord", CTRL "OnAskHelpResult", "5, null, null", {"BREAKOUTROOMS_CANCEL_REQUEST_FAILED"}},
    {"AcceptHelpFailed",
     CTRL "OnAnswerHelpResult",
     R"(5, null, {"answerHelpType": 4})",
     {"BREAKOUTROOMS_ACCEPT_REQUEST_FAILED"}},
    {"RejectHelpFailedNullRecord", CTRL "OnAnswerHelpResult", "5, null, null", {"BREAKOUTROOMS_REJECT_REQUEST_FAILED"}},
    {"CreateBreakoutFailed", CTRL "OnCreateBreakoutConfResult", "5, null", {"BREAKOUTROOMS_CREATE_FAILED"}},
    {"StartBreakoutFailed", CTRL "OnControlBreakoutConfResult", "5, null, 1", {"BREAKOUTROOMS_START_FAILED"}},
    {"EndBreakoutFailed", CTRL "OnControlBreakoutConfResult", "5, null, 0", {"BREAKOUTROOMS_END_FAILED"}},
    {"BreakoutSettingFailed", CTRL "OnSetBreakoutConfBasicSettingResult", "5, null", {"BREAKOUTROOMS_SET_FAILED"}},
    {"CoHostSetFailedOldClient",
     CTRL "OnSetCohostRightResult",
     R"(111072106, null, {"isSetCoHost": 1, "userId": 7})",
     {"CLIENT_NOT_SUPPORT"}},
    {"CoHostSetFailed",
     CTRL "OnSetCohostRightResult",
     R"(5, null, {"isSetCoHost": 1, "userId": 7})",
     {"LANG_NATIVE_SET_CO_HOST_FAILED_TIPS"}},
    {"CoHostRescindFailedNullRecord",
     CTRL "OnSetCohostRightResult",
     "5, null, null",
     {"LANG_NATIVE_RESCIND_CO_HOST_FAILED_TIPS"}},
    {"SwitchRoleAudienceFull",
     CTRL "OnSwitchRoleByHostResult",
     R"(111072202, null, {"userId": 7, "destRole": 1})",
     {"WEBINAR_SWITCH_ROLE_FAIL_AUDIENCE_REACHED"}},
    {"SwitchToGuestTimeout",
     CTRL "OnSwitchRoleByHostResult",
     R"(414100003, null, {"userId": 7, "destRole": 0})",
     {"WEBINAR_SWITCH_GUEST_FAIL_TIMEOUT"}},
    // Without the record the result never reaches the UI thread.
    {"SwitchRoleNullRecordNotPosted", CTRL "OnSwitchRoleByHostResult", "111072202, null, null", {}},
    {"LocalRecordRightOldTerminal",
     CTRL "OnLocalRecordGrantAttendeeResult",
     R"(111072208, null, {"userId": 7, "isAllowed": 1})",
     {"LANG_NATIVE_TERMINAL_TYPE_NOT_SUPPRT"}},
    {"LocalRecordRightNullRecordNotPosted", CTRL "OnLocalRecordGrantAttendeeResult", "111072208, null, null", {}},
    {"ExtendDurationSuccess", PRIV "OnSetExtendConfDurationResult", "0, null", {"RESULT_IMGROUP_SUCCESS"}},
    {"ExtendDurationFailed", PRIV "OnSetExtendConfDurationResult", "5, null", {"RESULT_IMGROUP_DB_FAILED"}},
    {"ChatPermissionFailed", PRIV "OnSetChatPermissionResult", "5, null, 1", {"GENERAL_ERRORS_TIPS"}},
    {"ChatPermissionSuccess", PRIV "OnSetChatPermissionResult", "0, null, 1", {}},
    {"AnnotationPermissionFailed",
     PRIV "OnSetAnnotationPermissionResult",
     R"(5, "ignored", 1)",
     {"ALLOW_ANNOTATE_TIMEOUT"}},
    {"SubtitleOnFailed", CTRL "OnOpenSubtitleResult", "5, null, 1", {"LANG_NATIVE_SUBTITLES_SWITCH_ON_FAILED"}},
    {"SubtitleOffFailed", CTRL "OnOpenSubtitleResult", "5, null, 0", {}},
    {"EndConfOnlyLogged", CTRL "OnEndConfResult", "5, null", {}},
    {"LeaveConfOnlyLogged", CTRL "OnLeaveConfResult", "5, null", {}},
};

TEST_P(ResultToastTest, ShowsTheResultsText) {
    const ToastCase& c = GetParam();
    RaiseResult(c.callback, c.args);
    EXPECT_EQ(Toasts(), c.toasts);
}

INSTANTIATE_TEST_SUITE_P(Results, ResultToastTest, ::testing::ValuesIn(kToastCases),
                         [](const ::testing::TestParamInfo<ToastCase>& info) { return std::string(info.param.name); });

// A code that the error tables show: only their text, never the handler's own key.
class ErrorTableTest : public CtrlResultTest {
protected:
    void SetUp() override {
        CtrlResultTest::SetUp();
        Json::Value tips;
        Json::CharReaderBuilder builder;
        std::string errors;
        const std::string json =
            R"([{"errorCode": "414100003", "showType": 1, "msgCn": "remote tip", "msgEn": "remote tip"},)"
            R"( {"errorCode": "118000000", "showType": 1, "msgCn": "remote tip", "msgEn": "remote tip"}])";
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        ASSERT_TRUE(reader->parse(json.data(), json.data() + json.size(), &tips, &errors)) << errors;
        RunOnUi([tips] { ErrorMsg::GetInstance()->UpdateRemoteErrorInfo(tips); });
    }
    void TearDown() override {
        RunOnUi([] { ErrorMsg::GetInstance()->ClearRemoteErrorInfo(); });
        CtrlResultTest::TearDown();
    }
};

TEST_F(ErrorTableTest, TheTablesTipReplacesTheHandlersOwnKey) {
    const char* const raised[][2] = {
        {CTRL "OnAddAttendeeResult", "414100003, null"},
        {CTRL "OnRenameResult", "414100003, null"},
        {CTRL "OnAttendeeHandsupResult", "414100003, null, 1"},
        {CTRL "OnReleaseHostRoleResult", "414100003, null"},
        {CTRL "OnLockShareResult", "414100003, null, 1"},
        {CTRL "OnSetAutoMuteResult", "414100003, null"},
        {CTRL "OnSwitchRoleByHostResult", R"(414100003, null, {"userId": 7, "destRole": 1})"},
        {CTRL "OnOperateCloudRecordResult", "414100003, null, 1"},
        {CTRL "OnInviteShareResult", R"(414100003, null, {"userId": 5, "inviteShareType": 1})"},
    };
    for (const auto& callback : raised) {
        CTools::ClearShownToasts();
        RaiseResult(callback[0], callback[1]);
        EXPECT_EQ(Toasts(), std::vector<std::string>{"text:remote tip"}) << callback[0];
    }
}

// A wrong host password goes past the tables to the password prompt, never a toast.
TEST_F(ErrorTableTest, WrongHostPasswordBypassesTheTables) {
    RaiseResult(CTRL "OnRequestHostRoleResult", "118000000, null");
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(m_results.Lines(), std::vector<std::string>{"ApplyHostRole:118000000:"});
}

TEST_F(CtrlResultTest, ReceiverLogsEachResultAndTheRecordsItCannotPost) {
    RaiseResult(CTRL "OnAddAttendeeResult", "0, null");
    EXPECT_EQ(LogLines("KIVSDK::ConfCtrlResultCallback::OnAddAttendeeResult[").size(), 1u);
    EXPECT_EQ(LogLines("]} recv nativesdk conf result = 0").size(), 1u);

    RaiseResult(CTRL "OnOperateCloudRecordResult", "0, null, 1");
    EXPECT_EQ(LogLines("recv nativesdk conf result = 0cloudRecordType = 1").size(), 1u);

    RaiseResult(CTRL "OnLocalRecordGrantAttendeeResult", "0, null, null");
    RaiseResult(CTRL "OnSwitchRoleByHostResult", "0, null, null");
    EXPECT_EQ(LogLines("grantAttendRecordResult is nullptr").size(), 1u);
    EXPECT_EQ(LogLines("switchRoleResult is nullptr").size(), 1u);
}

// ---- reports to the host ----

struct HostCase {
    const char* name;
    const char* callback;
    const char* args;
    std::vector<std::string> lines;
};

void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }

class HostReportTest : public CtrlResultTest, public ::testing::WithParamInterface<HostCase> {};

const HostCase kHostCases[] = {
    {"AddAttendeeNullReason", CTRL "OnAddAttendeeResult", "0, null", {"AddAttendee:0:"}},
    {"AddAttendeeFailure", CTRL "OnAddAttendeeResult", R"(414100003, "time out")", {"AddAttendee:414100003:time out"}},
    {"LockConfAlways", CTRL "OnLockConfResult", R"(6, "no")", {"ClickConfCtrlBtn:6:no:1,0"}},
    {"ApplyHostBeforeAnything", CTRL "OnRequestHostRoleResult", "414100003, null", {"ApplyHostRole:414100003:"}},
    {"ExtendDurationWhateverShown", PRIV "OnSetExtendConfDurationResult", R"(0, "ok")", {"ExtendConfDuration:0:ok"}},
    {"OpenWaitingRoom", CTRL "OnOpenWaitingRoomResult", R"(5, "r", 1)", {"OpenWaitingRoom:5:r:1"}},
    {"CustomInfo", CTRL "OnSetCustomInfoResult", "7, null", {"SetMeetingCustomInfo:7:"}},
    {"SubtitleBothReports",
     CTRL "OnOpenSubtitleResult",
     R"(0, "s", 1)",
     {"OpenSubtitle:0:s:1", "SubscribeSubtitle:0:s:1"}},
    {"EndProjection", CTRL "OnEndProjectionConfResult", R"(3, "p")", {"EndProjection:3:p"}},
    {"NoReportForRename", CTRL "OnRenameResult", "0, null", {}},
};

TEST_P(HostReportTest, ReportsTheResultToTheHost) {
    const HostCase& c = GetParam();
    RaiseResult(c.callback, c.args);
    EXPECT_EQ(m_results.Lines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Results, HostReportTest, ::testing::ValuesIn(kHostCases),
                         [](const ::testing::TestParamInfo<HostCase>& info) { return std::string(info.param.name); });

TEST_F(CtrlResultTest, WithoutAHostCallbackTheToastStillShows) {
    NativeController::SetNativeConfServiceCbk(nullptr);
    RaiseResult(CTRL "OnAddAttendeeResult", "414100003, null");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"LANG_NATIVE_ADD_ATTENDEE_TIMEOUT"});
    EXPECT_TRUE(m_results.Lines().empty());
}

// ---- state the results read and change ----

TEST_F(CtrlResultTest, HostRoleAskedByTheHostApplicationShowsNothingButIsReported) {
    RunOnUi([] { ConfState::GetInstance()->SetIsReqChairmanFromHost(true); });
    RaiseResult(CTRL "OnRequestHostRoleResult", "118000000, null");
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(m_results.Lines(), std::vector<std::string>{"ApplyHostRole:118000000:"});
    bool stillSet = true;
    RunOnUi([&stillSet] { stillSet = ConfState::GetInstance()->GetIsReqChairmanFromHost(); });
    EXPECT_FALSE(stillSet);
}

TEST_F(CtrlResultTest, SpaceKeyMuteIsAnnouncedOnceAndCleared) {
    RunOnUi([] { ConfState::GetInstance()->SetIsSpaceKeyMute(true); });
    RaiseResult(CTRL "OnMuteAttendeeResult", "0, null, 0");
    RaiseResult(CTRL "OnMuteAttendeeResult", "0, null, 0");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"DOUDLE_CLICK_SPACE_UNMUTE_SUCCESS"});
}

TEST_F(CtrlResultTest, TwoResultsInQuickSuccessionBothRunInOrder) {
    RunOnUi([] { ConfState::GetInstance()->SetIsSpaceKeyMute(true); });
    std::string error;
    ASSERT_TRUE(
        kivsim::ScheduleCallback(R"({"callback": ")" CTRL R"(OnMuteAttendeeResult", "args": [0, null, 1]})", &error));
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": ")" CTRL R"(OnMuteAttendeeResult", "args": [414100003, null, 1]})", &error));
    EXPECT_EQ(kivsim::Advance(0), 2u);
    DrainUi();
    EXPECT_EQ(Toasts(),
              (std::vector<std::string>{"DOUDLE_CLICK_SPACE_MUTE_SUCCESS", "LANG_NATIVE_MUTE_ATTENDEE_TIMEOUT"}));
}

TEST_F(CtrlResultTest, AudienceLayoutTipStaysTenSeconds) {
    RaiseResult(CTRL "OnSetAudienceVideoLayoutResult", "5, null");
    const std::vector<ErrorTipParam> shown = CTools::ShownToasts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].delayTime, 10000);
}

TEST_F(CtrlResultTest, LockedMeetingIsAnnouncedAsLocked) {
    RunOnUi([] { ConfState::GetInstance()->SetIsLockMeeting(true); });
    RaiseResult(CTRL "OnLockConfResult", "0, null");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"LOCK_CONF_CHARMAN"});
}

TEST_F(CtrlResultTest, GrantHostSceneStoresTheResultForTheSubscribedWindow) {
    confstate_test::Log().clear();
    HWND window = confstate_test::MakeRecordingWindow();
    ASSERT_NE(window, nullptr);
    ConfState::GetInstance()->Subscribe(window, {ConfState::STATEID_GRANT_CHAIRMAN_RESULT});
    RunOnUi([] { ConfState::GetInstance()->SetIsGrantChairmanScene(true); });

    RaiseResult(CTRL "OnGrantHostRoleResult", "414100034, null");
    confstate_test::Pump();

    ConfState::GetInstance()->UnSubscribe(window);
    DestroyWindow(window);
    ASSERT_EQ(confstate_test::Log().size(), 1u);
    EXPECT_EQ(confstate_test::Log()[0].id, ConfState::STATEID_GRANT_CHAIRMAN_RESULT);
    EXPECT_EQ(confstate_test::Log()[0].value, 414100034);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"SET_HOST_LEAVE_FAIL"});
}

TEST_F(CtrlResultTest, FailedChatPermissionRepublishesThePermission) {
    confstate_test::Log().clear();
    HWND window = confstate_test::MakeRecordingWindow();
    ASSERT_NE(window, nullptr);
    ConfState::GetInstance()->Subscribe(window, {ConfState::STATEID_CHAT_PERMISSION_CHANGE});

    RaiseResult(PRIV "OnSetChatPermissionResult", "0, null, 1");
    RaiseResult(PRIV "OnSetChatPermissionResult", "5, null, 1");
    confstate_test::Pump();

    ConfState::GetInstance()->UnSubscribe(window);
    DestroyWindow(window);
    EXPECT_EQ(confstate_test::Ids(), std::vector<int32_t>{ConfState::STATEID_CHAT_PERMISSION_CHANGE});
}

TEST_F(CtrlResultTest, FailedSubtitleSwitchOnClosesTheSubtitles) {
    RunOnUi([] { ConfState::GetInstance()->SetIsSubtitleOpen(true); });
    RaiseResult(CTRL "OnOpenSubtitleResult", "5, null, 1");
    bool open = true;
    RunOnUi([&open] { open = ConfState::GetInstance()->GetIsSubtitleOpen(); });
    EXPECT_FALSE(open);

    RaiseResult(CTRL "OnOpenSubtitleResult", "0, null, 1");
    bool used = false;
    RunOnUi([&used] { used = ConfState::GetInstance()->GetIsSubtitleUsed(); });
    EXPECT_TRUE(used);
}

TEST_F(CtrlResultTest, SuppressedWaitingRoomTipIsSkippedOnce) {
    RunOnUi([] { ConfState::GetInstance()->SetSuppressOpenWaitingRoomTip(true); });
    RaiseResult(CTRL "OnOpenWaitingRoomResult", "0, null, 1");
    RaiseResult(CTRL "OnOpenWaitingRoomResult", "0, null, 1");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"LANG_NATIVE_OPEN_WAITING_ROOM_TIPS"});
    EXPECT_EQ(m_results.Lines().size(), 2u);
}

TEST_F(CtrlResultTest, FailedCloudRecordingEndsTheWaitForTheSdk) {
    RunOnUi([] { ConfState::GetInstance()->SetIsCloudRecordOperating(true); });
    RaiseResult(CTRL "OnOperateCloudRecordResult", "5, null, 0");
    bool operating = true;
    RunOnUi([&operating] { operating = ConfState::GetInstance()->GetIsCloudRecordOperating(); });
    EXPECT_FALSE(operating);
}

TEST_F(CtrlResultTest, AskHelpSentEndsTheWaitForTheHost) {
    RunOnUi([] { ConfState::GetInstance()->SetWaitingHostForHelp(true); });
    RaiseResult(CTRL "OnAskHelpResult", R"(0, null, {"askHelpType": 2})");
    bool waiting = true;
    RunOnUi([&waiting] { waiting = ConfState::GetInstance()->GetWaitingHostForHelp(); });
    EXPECT_FALSE(waiting);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"BREAKOUTROOMS_INVITATION CANCELLED SUCCESSFULLY"});
}

// ---- the chat query's copy ----

TEST(QueryChatMessageCopy, NullRecordGivesAnEmptyRecord) {
    const tagKivQueryChatMessageResultInfo copy = KIVSDK::ConfCtrlResultCallback::CopyQueryChatMessageResult(nullptr);
    EXPECT_TRUE(copy.groupId.empty());
    EXPECT_EQ(copy.messageCount, 0u);
    EXPECT_TRUE(copy.messageList.empty());
    EXPECT_EQ(copy.msgIdPart1, 0u);
    EXPECT_EQ(copy.msgIdPart2, 0u);
}

TEST(QueryChatMessageCopy, CopiesEveryMessageInOrderAndKeepsTheCountWithoutAnArray) {
    auto record = std::make_unique<KIVSDK::tagQueryChatMessageResultInfo>();
    std::memset(record.get(), 0, sizeof(*record));
    std::strcpy(record->groupId, "group-1");
    record->messageCount = 2;
    record->msgIdPart1 = 0x1122334455667788ull;
    record->msgIdPart2 = 9;
    auto messages = std::make_unique<KIVSDK::tagChatMessageInfo[]>(2);
    messages[0].values[0] = 11;
    messages[1].values[0] = 22;
    record->messageList = messages.get();

    tagKivQueryChatMessageResultInfo copy = KIVSDK::ConfCtrlResultCallback::CopyQueryChatMessageResult(record.get());
    // Nothing of the SDK's memory is read after the call.
    std::memset(messages.get(), 0xDD, 2 * sizeof(KIVSDK::tagChatMessageInfo));
    std::memset(record.get(), 0xDD, sizeof(*record));
    EXPECT_EQ(copy.groupId, "group-1");
    EXPECT_EQ(copy.messageCount, 2u);
    EXPECT_EQ(copy.msgIdPart1, 0x1122334455667788ull);
    EXPECT_EQ(copy.msgIdPart2, 9u);
    ASSERT_EQ(copy.messageList.size(), 2u);
    EXPECT_EQ(copy.messageList.front().values[0], 11u);
    EXPECT_EQ(copy.messageList.back().values[0], 22u);

    KIVSDK::tagQueryChatMessageResultInfo noArray{};
    noArray.messageCount = 3;
    copy = KIVSDK::ConfCtrlResultCallback::CopyQueryChatMessageResult(&noArray);
    EXPECT_EQ(copy.messageCount, 3u);
    EXPECT_TRUE(copy.messageList.empty());
}

TEST(QueryChatMessageCopy, AnAbsurdCountCopiesNoMoreThanOnePage) {
    constexpr uint32_t kPage = KIVSDK::ConfCtrlResultCallback::kMaxQueriedChatMessages;
    auto messages = std::make_unique<KIVSDK::tagChatMessageInfo[]>(kPage + 1);
    KIVSDK::tagQueryChatMessageResultInfo record{};
    record.messageCount = 0xFFFFFFFFu;
    record.messageList = messages.get();
    const tagKivQueryChatMessageResultInfo copy = KIVSDK::ConfCtrlResultCallback::CopyQueryChatMessageResult(&record);
    EXPECT_EQ(copy.messageList.size(), kPage);
    EXPECT_EQ(copy.messageCount, 0xFFFFFFFFu);
}

TEST_F(CtrlResultTest, QueryChatResultReachesTheUiThreadWithTheSdksCount) {
    RaiseResult(CTRL "OnQueryChatMessageResult", R"(0, null, {"groupId": "g", "messageCount": 3, "msgIdPart1": 5})");
    EXPECT_EQ(LogLines("messageCount = 3, copied = 0").size(), 1u);
    RaiseResult(CTRL "OnQueryChatMessageResult", "0, null, null");
    EXPECT_EQ(LogLines("messageCount = 0, copied = 0").size(), 1u);
}

}  // namespace
