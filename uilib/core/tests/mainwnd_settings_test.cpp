// Settings requests of the hidden main window: what reaches the core SDK, the meeting state and
// the host, and that every posted record is released (secrets wiped first).

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "infra/lang/lang_manager.h"
#include "infra/util/system_info.h"
#include "mainwnd_request_fixture.h"

namespace {

using MainWndSettingsTest = MainWndRequestTest;

TEST_F(MainWndSettingsTest, MissingRecordsAreLoggedAndAnswered) {
    struct Case {
        UINT message;
        LRESULT result;
        const char* line;
    };
    const Case cases[] = {
        {WM_NATIVE_CONFIG_PUBLIC_PARAM, 1, "ConfigPublicParam nullptr "},
        {WM_NATIVE_CONFIG_CUSTOM_PARAM, 1, "ConfigCustomParam nullptr "},
        {WM_NATIVE_CONFIG_SMART_ROOM_PARAM, 0, "utilsCustomParam is nullptr"},
        {WM_NATIVE_SET_SERVER_INFO, 1, "Server nullptr "},
        {WM_NATIVE_SET_CERTIFICATE_VERIFY, 1, "Verify nullptr "},
        {WM_NATIVE_SET_LOCAL_IP, 1, "local ip nullptr "},
        {WM_NATIVE_SET_NETWORK_MODE, 0, "networkModeInfo is nullptr"},
        {WM_NATIVE_SET_CPU_THRESHOLD, 0, "info is nullptr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Send(c.message, 0, 0), c.result);
        EXPECT_EQ(LogLines(c.line).size(), 1u);
    }
    EXPECT_EQ(Send(WM_NATIVE_SET_PROXY, 1, 0), 1);
    EXPECT_EQ(LogLines("proxy nullptr ").size(), 1u);
    EXPECT_EQ(Send(WM_NATIVE_CHANGE_LANG_CODE, 0), 0);
    EXPECT_EQ(Send(WM_NATIVE_INIT_CONF_LOGIC, 0), 1);
    EXPECT_TRUE(CallNames().empty());
}

TEST_F(MainWndSettingsTest, ProxyReachesTheCoreSdkWithoutItsPassword) {
    Load(R"({"operations": {"IKivNetwork.SetProxy": {"result": 5}}})");
    auto* proxy = new tagProxyInfo{};
    std::strcpy(proxy->server, "proxy.example.org");
    proxy->port = 3128;
    std::strcpy(proxy->password, "s3cret-proxy-pass");
    EXPECT_EQ(Send(WM_NATIVE_SET_PROXY, 2, reinterpret_cast<LPARAM>(proxy)), 5);  // failure is passed on
    const auto journal = kivsim::Journal();
    ASSERT_EQ(CountOf("IKivNetwork.SetProxy"), 1u);
    for (const auto& entry : journal) {
        EXPECT_EQ(entry.args.find("s3cret"), std::string::npos);
    }
    EXPECT_TRUE(LogLines("s3cret").empty());
}

TEST_F(MainWndSettingsTest, ServerCertificateNetworkModeAndThresholdAreForwarded) {
    auto* server = new tagServerInfo{};
    server->port = 443;
    EXPECT_EQ(Send(WM_NATIVE_SET_SERVER_INFO, reinterpret_cast<WPARAM>(server)), 0);
    auto* verify = new tagVerifyParam{};
    verify->verifyMode = 1;
    EXPECT_EQ(Send(WM_NATIVE_SET_CERTIFICATE_VERIFY, reinterpret_cast<WPARAM>(verify)), 0);
    EXPECT_EQ(Send(WM_NATIVE_SET_NETWORK_MODE, reinterpret_cast<WPARAM>(new tagNetworkModeInfo{1, "example.org"})), 0);
    EXPECT_EQ(Send(WM_NATIVE_SET_CPU_THRESHOLD, reinterpret_cast<WPARAM>(new tagCpuThresholdInfo{80, 60, 40})), 0);
    EXPECT_EQ(CallNames(),
              (std::vector<std::string>{"IKivNetwork.SetServerAddress", "IKivPrivateNetwork.SetTlsVerify",
                                        "IKivNetwork.SetNetworkMode", "IKivPrivateDeviceMgr.SetCpuThreshold"}));
    const auto threshold = ArgsOf("IKivPrivateDeviceMgr.SetCpuThreshold")[0];
    EXPECT_EQ(threshold["above"].asUInt(), 80u);
    EXPECT_EQ(threshold["belowSlow"].asUInt(), 60u);
    EXPECT_EQ(threshold["belowQuick"].asUInt(), 40u);
}

TEST_F(MainWndSettingsTest, LocalAddressesGetTheirNetworkTypeNames) {
    Send(WM_NATIVE_SET_LOCAL_IP, reinterpret_cast<WPARAM>(new std::string("127.0.0.1;0.0.0.0")));
    const auto args = ArgsOf("IKivPrivateNetwork.SetLocalIp");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["localIp"].asString(), "127.0.0.1;0.0.0.0");
    // The loopback interface is neither wireless, wired nor a tunnel.
    EXPECT_EQ(LoginService::PendingRequests(), std::vector<std::string>{"UpdateAccessDesc Unknown Type No Connection"});
}

TEST_F(MainWndSettingsTest, NetworkTypeNamesOfSpecialAddresses) {
    EXPECT_EQ(NativeMainWnd::GetNetworkTypeName(""), "No Connection");
    EXPECT_EQ(NativeMainWnd::GetNetworkTypeName("0.0.0.0"), "No Connection");
    EXPECT_EQ(NativeMainWnd::GetNetworkTypeName("203.0.113.9"), "Unknown Type");  // on no interface
}

TEST_F(MainWndSettingsTest, ServiceProxyIsRecognisedByItsDomain) {
    struct Case {
        const char* proxy;
        bool serviceProxy;
    };
    const Case cases[] = {
        {"http://gw.meet.example.com:8080", true}, {"http://other.example.net:80", false}, {"", false}};
    NativeMainWnd::SetServiceDomain("meet.example.com");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proxy);
        const std::string proxy = c.proxy;
        CTools::SetFactsSource([proxy](const std::string& name) { return name == "ProxyServer" ? proxy : ""; });
        Send(WM_NATIVE_SET_LOCAL_IP, reinterpret_cast<WPARAM>(new std::string("10.1.1.1")));
        bool serviceProxy = false;
        OnUi([&] { serviceProxy = m_wnd->IsServiceProxy(); });
        EXPECT_EQ(serviceProxy, c.serviceProxy);
    }
    EXPECT_EQ(LogLines("ProxyServer is empty.").size(), 1u);
    NativeMainWnd::SetServiceDomain("");
}

class PublicParamTest : public MainWndRequestTest {
protected:
    void TearDown() override {
        System::GetInstance()->SetFactsForTest(nullptr);
        LangManager::s_langCode.clear();
        MainWndRequestTest::TearDown();
    }
};

TEST_F(PublicParamTest, DeviceFieldsAreFilledBeforeTheRequestGoes) {
    System::Facts facts;
    facts.processorName = "Test CPU";
    facts.coreCount = 8;
    System::GetInstance()->SetFactsForTest(&facts);
    const std::string model40(40, 'M');
    const std::string computer30(30, 'C');
    CTools::SetFactsSource([&](const std::string& name) -> std::string {
        if (name == "Model") return model40;
        if (name == "ComputerModel") return computer30;
        if (name == "ComputerBrand") return "Brand";
        if (name == "DeviceId") return "abc";
        if (name == "AppVersion") return "1.2.3";
        return "";
    });
    struct Case {
        const char* langCode;
        const char* deviceId;
        const char* uiLanguage;
        const char* expectedId;
    };
    const Case cases[] = {
        {"2052", "", "zh-CN", "pre-abc"}, {"1033", "kept", "en-US", "kept"}, {"", "", "en-US", "pre-abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langCode);
        LangManager::s_langCode = c.langCode;
        auto param = std::make_unique<tagUtilsPublicParam>();
        std::memset(param.get(), 0, sizeof *param);
        std::strcpy(param->deviceIdPrefix, "pre");
        std::strcpy(param->deviceId, c.deviceId);
        LoginService::ClearPendingRequests();
        EXPECT_EQ(Send(WM_NATIVE_CONFIG_PUBLIC_PARAM, reinterpret_cast<WPARAM>(param.release())), 0);
        const tagUtilsPublicParam sent = LoginService::LastPublicParam();
        EXPECT_STREQ(sent.uiLanguage, c.uiLanguage);
        EXPECT_STREQ(sent.deviceId, c.expectedId);
        EXPECT_EQ(std::string(sent.deviceModel), (model40 + "&&" + computer30).substr(0, 63));
        EXPECT_STREQ(sent.computerBrand, "Brand");
        EXPECT_STREQ(sent.appVersion, "1.2.3");
        EXPECT_STREQ(sent.cpuDesc, "Test CPU 8core");
    }
    EXPECT_FALSE(LogLines("computerModel = " + computer30).empty());
}

TEST_F(MainWndSettingsTest, ShareStrategyTable) {
    struct Case {
        WPARAM strategy;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, {"IKivPrivateConfShare.SetShareQualityStrategy"}},
        {1, {"IKivPrivateConfShare.SetShareQualityStrategy"}},
        {2, {"IKivPrivateConfShare.SetShareStrategy"}},
        {3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        EXPECT_EQ(Send(WM_NATIVE_SET_SHARE_STRATEGY, c.strategy), 0);
        EXPECT_EQ(CallNames(), c.calls);
    }
    kivsim::Reset();
    Send(WM_NATIVE_SET_SHARE_STRATEGY, 0);
    EXPECT_EQ(ArgsOf("IKivPrivateConfShare.SetShareQualityStrategy")[0]["isQualityFirst"].asUInt(), 1u);
}

TEST_F(MainWndSettingsTest, SingleValuesReachTheCoreSdk) {
    Load(R"({"operations": {"IKivPrivateConfMgr.SetUploadKeyLog": {"result": 3}}})");
    EXPECT_EQ(Send(WM_NATIVE_SET_UPLOAD_KEY_LOG, 1), 3);
    EXPECT_EQ(Send(WM_NATIVE_SET_SHARE_AUDIO, 1), 0);
    EXPECT_EQ(Send(WM_NATIVE_SET_WINBOARD_AUDIO_OPTIMIZE, 2), 0);
    EXPECT_EQ(NativeController::GetWinBoardAudioOptimize(), 2);
    EXPECT_EQ(CallNames(),
              (std::vector<std::string>{"IKivPrivateConfMgr.SetUploadKeyLog", "IKivPrivateConfShare.SetShareAudio"}));
    EXPECT_EQ(ArgsOf("IKivPrivateConfShare.SetShareAudio")[0]["isOpen"].asUInt(), 1u);
}

TEST_F(MainWndSettingsTest, WatermarkInjectionIsAnsweredToTheHost) {
    EXPECT_EQ(Send(WM_NATIVE_SET_WATERMARK_INJECT_INFO), 0);
    EXPECT_EQ(m_host.Reports(), std::vector<std::string>{"watermark 0 []"});
    NativeController::SetNativeConfServiceCbk(nullptr);
    EXPECT_EQ(Send(WM_NATIVE_SET_WATERMARK_INJECT_INFO), 0);  // no host: nothing to answer
    EXPECT_EQ(m_host.Reports().size(), 1u);
}

TEST_F(MainWndSettingsTest, LanguageChangeThatLoadsNothingCallsNothing) {
    // No language files are reachable here: the load fails and nothing follows.
    EXPECT_EQ(Send(WM_NATIVE_CHANGE_LANG_CODE, reinterpret_cast<WPARAM>(new NativeLangRequest{1, "1033"})), 0);
    EXPECT_EQ(CountOf("IKivConfMgr.SetLocalLanguage"), 0u);
}

}  // namespace
