// Tracking, version, upload and small requests of the hidden main window.

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "mainwnd_request_fixture.h"

namespace {

using MainWndTrackingTest = MainWndRequestTest;

TEST_F(MainWndTrackingTest, MissingRecordsAreLoggedAndAnsweredOne) {
    struct Case {
        UINT message;
        const char* line;
    };
    const Case cases[] = {
        {WM_NATIVE_START_EVENT, "StartEvent nullptr "},
        {WM_NATIVE_ADD_USER_TRACK, "AddUserTrack nullptr "},
        {WM_NATIVE_FIREWALL_DETECT, "FirewallDetect nullptr "},
        {WM_NATIVE_QUERY_VERSION_INFO, "QueryVersionInfo nullptr "},
        {WM_NATIVE_DOWNLOAD_UPGRADE_FILE, "DownloadUpgradeFile nullptr "},
        {WM_NATIVE_REQUEST_UPLOAD_INFO, "RequestUploadInfo nullptr "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Send(c.message, 0, 0), 1);
        EXPECT_EQ(LogLines(c.line).size(), 1u);
    }
    EXPECT_TRUE(CallNames().empty());
    EXPECT_TRUE(LoginService::PendingRequests().empty());
}

TEST_F(MainWndTrackingTest, FinishEventNeedsBothRecordsAndFreesTheOneGiven) {
    EXPECT_EQ(Send(WM_NATIVE_FINISH_EVENT, reinterpret_cast<WPARAM>(new std::string("join")), 0), 1);
    EXPECT_EQ(LogLines("FinishEvent nullptr ").size(), 1u);
    auto* params = new tagUtilSpecialParam{};
    std::strcpy(params->params, R"({"ms":12})");
    EXPECT_EQ(Send(WM_NATIVE_FINISH_EVENT, 0, reinterpret_cast<LPARAM>(params)), 1);
    EXPECT_EQ(CountOf("IKivPrivateUtils.FinishEvent"), 0u);

    params = new tagUtilSpecialParam{};
    std::strcpy(params->params, R"({"ms":12})");
    EXPECT_EQ(Send(WM_NATIVE_FINISH_EVENT, reinterpret_cast<WPARAM>(new std::string("join")),
                   reinterpret_cast<LPARAM>(params)),
              0);
    const auto args = ArgsOf("IKivPrivateUtils.FinishEvent");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["eventName"].asString(), "join");
    EXPECT_EQ(args[0]["eventData"].asString(), R"({"ms":12})");
}

TEST_F(MainWndTrackingTest, ForwardersReachTheCoreSdkOrItsStandIn) {
    EXPECT_EQ(Send(WM_NATIVE_START_EVENT, reinterpret_cast<WPARAM>(new std::string("login"))), 0);
    EXPECT_EQ(Send(WM_NATIVE_ADD_USER_TRACK, reinterpret_cast<WPARAM>(new tagUtilSpecialParam{})), 0);
    EXPECT_EQ(Send(WM_NATIVE_GET_DEVICE_INFO), 0);
    EXPECT_EQ(Send(WM_NATIVE_REFRESH_ACCESS_TOKEN), 0);
    EXPECT_EQ(Send(WM_NATIVE_REFRESH_SLIDER), 0);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"IKivPrivateUtils.StartEvent", "IKivPrivateUtils.AddUserTrack",
                                                     "IKivLogin.GetDeviceInfo", "IKivPrivateLogin.RefreshAccessToken",
                                                     "IKivPrivateConfMgr.RefreshSlider"}));
    auto* version = new tagKivVersionInfo{};
    version->currentVersion = "5.1";
    EXPECT_EQ(Send(WM_NATIVE_QUERY_VERSION_INFO, reinterpret_cast<WPARAM>(version)), 0);
    EXPECT_EQ(Send(WM_NATIVE_FIREWALL_DETECT, reinterpret_cast<WPARAM>(new tagLoginDetectServer{}), 4), 0);
    EXPECT_EQ(Send(WM_NATIVE_DOWNLOAD_UPGRADE_FILE, reinterpret_cast<WPARAM>(new tagDownloadUpgradeInfo{})), 0);
    EXPECT_EQ(Send(WM_NATIVE_REQUEST_UPLOAD_INFO, reinterpret_cast<WPARAM>(new tagUploadInfo{})), 0);
    EXPECT_EQ(LoginService::PendingRequests(), (std::vector<std::string>{"QueryVersionInfo 5.1", "FirewallDetect 4",
                                                                         "DownloadUpgradeFile", "RequestUploadInfo"}));
}

TEST_F(MainWndTrackingTest, CoreResultsArePassedOn) {
    Load(
        R"({"operations": {"IKivLogin.GetDeviceInfo": {"result": 12}, "IKivPrivateLogin.RefreshAccessToken": {"result": 13}}})");
    EXPECT_EQ(Send(WM_NATIVE_GET_DEVICE_INFO), 12);
    EXPECT_EQ(Send(WM_NATIVE_REFRESH_ACCESS_TOKEN), 13);
}

TEST_F(MainWndTrackingTest, UserSettingReportAppliesOnlyTheGivenParts) {
    NativeUserSettingReport none;
    EXPECT_EQ(Send(WM_NATIVE_REPORT_USER_SETTING, reinterpret_cast<WPARAM>(&none)), 0);
    EXPECT_TRUE(CallNames().empty());
    EXPECT_EQ(LogLines("start").size(), 1u);

    NativeUserSettingReport report;
    report.hasDualScreen = 1;
    report.dualScreen = 1;
    report.hasHowlingDetection = 1;
    report.howlingDetection = 1;
    report.hasCreateChat = 1;
    report.createChat = 1;
    EXPECT_EQ(Send(WM_NATIVE_REPORT_USER_SETTING, reinterpret_cast<WPARAM>(&report)), 0);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"IKivPrivateUtils.SingleAddConfigCache",
                                                     "IKivPrivateDeviceMgr.SetUserSettingInfo"}));
    const auto setting = ArgsOf("IKivPrivateDeviceMgr.SetUserSettingInfo")[0]["settingInfo"];
    EXPECT_EQ(setting["hasDeviceHowlingDetection"].asUInt(), 1u);
    EXPECT_EQ(setting["enableDeviceHowlingDetection"].asUInt(), 1u);
    EXPECT_EQ(setting["hasDualMonitorParam"].asUInt(), 0u);
    EXPECT_TRUE(NativeMainWnd::IsCreateChatMenuEnabled());
    EXPECT_EQ(LogLines("DeviceHowlingDetection: 1").size(), 1u);
    std::string cached;
    OnUi([&] { NativeController::QueryOtherInDataBase("IsDualScreenShare", cached); });
    EXPECT_EQ(cached, "1");

    EXPECT_EQ(Send(WM_NATIVE_REPORT_USER_SETTING, 0), 0);
    EXPECT_EQ(LogLines("userSetting is nullptr").size(), 1u);
}

TEST_F(MainWndTrackingTest, DepartmentNameIsStoredUnderItsId) {
    EXPECT_EQ(Send(WM_NATIVE_GET_DEPART_INFO, reinterpret_cast<WPARAM>(new std::string("d-7")),
                   reinterpret_cast<LPARAM>(new std::string("Research"))),
              0);
    std::map<std::string, std::string> departs;
    OnUi([&] { departs = ConfState::GetInstance()->GetDepartInfoMap(); });
    EXPECT_FALSE(departs.empty());
    // One text alone is freed and changes nothing.
    const size_t before = departs.size();
    EXPECT_EQ(Send(WM_NATIVE_GET_DEPART_INFO, reinterpret_cast<WPARAM>(new std::string("d-8")), 0), 0);
    OnUi([&] { departs = ConfState::GetInstance()->GetDepartInfoMap(); });
    EXPECT_EQ(departs.size(), before);
}

TEST_F(MainWndTrackingTest, FeedbackAndCompressionResultsShowTheirToasts) {
    struct Case {
        WPARAM code;
        LPARAM isFeedback;
        const char* key;  // nullptr: no toast
    };
    const Case cases[] = {
        {0, 1, "LANG_NATIVE_FEEDBACK_SUCCESS"},     {5, 1, "LANG_NATIVE_FEEDBACK_FAIL"},
        {211060003, 1, "CONF_FREQUENT_OPERATIONS"}, {0, 0, nullptr},
        {5, 0, "LANG_NATIVE_COMPRESS_FAIL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CTools::ClearShownToasts();
        EXPECT_EQ(Send(WM_NATIVE_FEEDBACK_RESULT, c.code, c.isFeedback), 0);
        const auto toasts = CTools::ShownToasts();
        if (c.key == nullptr) {
            EXPECT_TRUE(toasts.empty());
        } else {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].textKey, c.key);
        }
    }
}

TEST_F(MainWndTrackingTest, UserInformationResponseReachesTheMeetingState) {
    NativeUserInfoResponse response;
    response.hasUserInfo = 1;
    response.notifyHwnd = m_recorder;
    response.items = {{"1001", 2}};
    response.values[4] = 1;
    response.hasOtherNumbers = 1;
    response.hideType = 3;
    response.sipNumber = "sip-1";
    response.otherNumbers = {"200", "300"};
    EXPECT_EQ(Send(WM_NATIVE_RESPONSE, reinterpret_cast<WPARAM>(&response)), 0);
    ConfState::ConfUserInfo info;
    std::vector<std::pair<std::string, int32_t>> numbers;
    OnUi([&] {
        info = ConfState::GetInstance()->GetConfUserInfo();
        ConfState::GetInstance()->GetOtherNumbersBySip("sip-1", numbers);
    });
    EXPECT_EQ(info.requester, m_recorder);
    EXPECT_EQ(info.items, response.items);
    EXPECT_EQ(info.numbers[4], 1);
    EXPECT_EQ(numbers, (std::vector<std::pair<std::string, int32_t>>{{"200", 3}, {"300", 3}}));

    EXPECT_EQ(Send(WM_NATIVE_RESPONSE, 0), 0);
    EXPECT_EQ(LogLines("res is nullptr.").size(), 1u);
}

TEST_F(MainWndTrackingTest, SmallForwardersReachTheLoginService) {
    EXPECT_EQ(Send(WM_NATIVE_GET_SSO_AUTHORIZE_URL, reinterpret_cast<WPARAM>(new std::string("corp.example.org"))), 0);
    EXPECT_EQ(Send(WM_NATIVE_GET_SSO_AUTHORIZE_URL, 0), 0);
    EXPECT_EQ(Send(WM_NATIVE_SWITCH_TO_FOREGROUND), 0);
    EXPECT_EQ(Send(WM_NATIVE_GET_COUNTRY_OR_REGION_DATA), 0);
    EXPECT_EQ(CallNames(),
              (std::vector<std::string>{"IKivPrivateLogin.GetSSOAuthorizeUrl", "IKivLogin.SwitchToForeground"}));
    EXPECT_EQ(ArgsOf("IKivPrivateLogin.GetSSOAuthorizeUrl")[0]["domain"].asString(), "corp.example.org");
    EXPECT_EQ(LoginService::PendingRequests(), std::vector<std::string>{"GetWindowsCountryOrRegionData"});
}

TEST_F(MainWndTrackingTest, IncomingAnswerIsRefusedWithoutAWaitingMeeting) {
    EXPECT_EQ(Send(WM_NATIVE_SEND_INCOMING_TYPE, 1, 2), 0);
    EXPECT_EQ(m_host.Reports(), std::vector<std::string>{"incoming 1 1"});
    EXPECT_TRUE(CallNames().empty());
}

TEST_F(MainWndTrackingTest, IncomingAnswerAcceptsRejectsOrWaits) {
    struct Case {
        LPARAM mode;
        WPARAM type;
        std::vector<std::string> reports;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1, 1, {"incoming 0 1"}, {"IKivConfMgr.RejectConf"}},
        {2, 1, {"incoming 0 1"}, {"IKivConfMgr.AcceptConf"}},
        {3, 1, {"incoming 0 1"}, {}},
        {2, 0, {"incoming 1 0"}, {}},  // no answer type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        RequestHost host;
        NativeController::SetNativeConfServiceCbk(&host);
        ConfIncomingCall call;
        call.info.confHandle = 77;
        OnUi([&] { NativeController::SetConfIncomingCall(call); });
        EXPECT_EQ(Send(WM_NATIVE_SEND_INCOMING_TYPE, c.type, c.mode), 0);
        EXPECT_EQ(host.Reports(), c.reports);
        std::vector<std::string> decisions;
        for (const auto& name : CallNames()) {
            if (name == "IKivConfMgr.AcceptConf" || name == "IKivConfMgr.RejectConf") {
                decisions.push_back(name);
            }
        }
        EXPECT_EQ(decisions, c.calls);
        NativeController::SetNativeConfServiceCbk(&m_host);
        OnUi([] { NativeController::ResetConfIncomingCall(); });
    }
}

}  // namespace
