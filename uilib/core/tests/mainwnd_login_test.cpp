// The hidden main window's sign-in and account requests: dispatch by kind, the secrets zeroed
// before the records go back, and the refusals.

#include <cstring>
#include <string>
#include <vector>

#include "include/KivSdkRecords.h"
#include "login/login_service.h"
#include "mainwnd_conf_fixture.h"
#include "uithread/native_request_records.h"

namespace {

class MainWndLoginTest : public MainWndConfTest {
protected:
    void SetUp() override {
        MainWndConfTest::SetUp();
        LoginService::ClearPendingRequests();
    }
    void TearDown() override {
        LoginService::ClearPendingRequests();
        MainWndConfTest::TearDown();
    }
};

TEST_F(MainWndLoginTest, AccountSignInReachesTheSdkAndThePasswordIsZeroedAfterwards) {
    auto* request = new KivHostSdk::tagLoginByAccountParam{};
    std::strncpy(request->account, "ada@example.org", sizeof request->account - 1);
    std::strncpy(request->password, "S3cret!", sizeof request->password - 1);
    EXPECT_EQ(Send(WM_NATIVE_LOGIN, LOGIN_AUTH_ACCOUNT, reinterpret_cast<LPARAM>(request)), 0);

    const Json::Value login = LastRecord("IKivPrivateLogin.LoginByAccount", "loginParam");
    EXPECT_EQ(login["account"].asString(), "ada@example.org");
    EXPECT_EQ(login["password"].asString(), "******");  // passed on, masked by the journal
    EXPECT_TRUE(m_log.backend().Find("S3cret!").empty());
    EXPECT_TRUE(m_log.backend().Find("ada@example.org").empty());
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].size, sizeof(KivHostSdk::tagLoginByAccountParam));
    EXPECT_TRUE(released[0].zeroed);
}

// The kinds the core SDK does not take yet are kept by name; every record goes back zeroed.
struct KeptKind {
    int32_t type;
    const char* kept;
    std::function<LPARAM()> make;
    size_t size;
};

template <class T>
KeptKind Kind(int32_t type, const char* kept) {
    return {type, kept,
            [] {
                auto* record = new T{};
                std::memset(record, 'x', sizeof(T));  // stands for a code or token
                return reinterpret_cast<LPARAM>(record);
            },
            sizeof(T)};
}

TEST_F(MainWndLoginTest, OtherKindsAreKeptAndZeroed) {
    const std::vector<KeptKind> kinds = {
        Kind<KivHostSdk::tagLoginByMiddleTokenParam>(LOGIN_AUTH_MIDDLE_TOKEN, "LoginByMiddleToken"),
        Kind<KivHostSdk::tagLoginByAppIdParam>(LOGIN_AUTH_APP_ID_PRIVATE, "LoginByAppIdPrivate"),
        Kind<KivHostSdk::tagLoginByAuthCodeParam>(LOGIN_AUTH_AUTH_CODE, "LoginByAuthCode"),
        Kind<KivHostSdk::tagLoginByRegisterParam>(LOGIN_AUTH_REGISTER, "LoginByRegister"),
        Kind<KivHostSdk::tagLoginByVerifyCodeParam>(LOGIN_AUTH_VERIFY_CODE, "LoginByVerifyCode"),
        Kind<KivHostSdk::tagLoginByWechatParam>(LOGIN_AUTH_WECHAT, "LoginByWechat"),
        Kind<KivHostSdk::tagLoginByUsgTokenParam>(LOGIN_AUTH_USG_TOKEN, "LoginByUsgToken"),
        Kind<KivHostSdk::tagLoginBySSOParam>(LOGIN_AUTH_SSO, "LoginBySSO"),
        Kind<tagLoginByNonceParam>(LOGIN_AUTH_NONCE, "LoginByNonce"),
    };
    std::vector<std::string> expected;
    for (const KeptKind& kind : kinds) {
        EXPECT_EQ(Send(WM_NATIVE_LOGIN, static_cast<WPARAM>(kind.type), kind.make()), 0) << kind.kept;
        expected.push_back(kind.kept);
    }
    EXPECT_EQ(LoginService::PendingRequests(), expected);
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(released[i].size, kinds[i].size) << kinds[i].kept;
        EXPECT_TRUE(released[i].zeroed) << kinds[i].kept;
    }
}

TEST_F(MainWndLoginTest, UnknownAuthTypeIsDroppedWithAWarning) {
    auto* request = new KivHostSdk::tagLoginByAccountParam{};
    std::strncpy(request->account, "ada@example.org", sizeof request->account - 1);
    EXPECT_EQ(Send(WM_NATIVE_LOGIN, 10, reinterpret_cast<LPARAM>(request)), 1);
    EXPECT_EQ(m_log.backend().Find("Invalid auth type: 10").size(), 1u);
    EXPECT_EQ(CountOf("IKivPrivateLogin.LoginByAccount"), 0u);
    EXPECT_TRUE(LoginService::PendingRequests().empty());
}

struct MissingAccountCase {
    const char* name;
    UINT message;
    const char* logged;
};

class MissingAccountRequestTest : public MainWndLoginTest, public ::testing::WithParamInterface<MissingAccountCase> {};

TEST_P(MissingAccountRequestTest, IsLoggedAndAnsweredOne) {
    EXPECT_EQ(Send(GetParam().message, 0, 0), 1);
    EXPECT_EQ(m_log.backend().Find(GetParam().logged).size(), 1u);
    EXPECT_TRUE(LoginService::PendingRequests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MissingAccountRequestTest,
    ::testing::Values(
        MissingAccountCase{"Login", WM_NATIVE_LOGIN, "login nullptr "},
        MissingAccountCase{"RegisterVerifyCode", WM_NATIVE_REGISTER_REQUEST_VERIFY_CODE, "registerVerifyInfo nullptr "},
        MissingAccountCase{"RequestSlider", WM_NATIVE_REQUEST_SLIDER, "requestSliderInfo nullptr "},
        MissingAccountCase{"CheckSlider", WM_NATIVE_CHECK_SLIDER, "checkSliderInfo nullptr "},
        MissingAccountCase{"PwdSendVerifyCode", WM_NATIVE_PWD_SEND_REQ_VERIFY_CODE, "reqVerifyCodeParam nullptr "},
        MissingAccountCase{"PwdCheckVerifyCode", WM_NATIVE_PWD_CHECK_VERIFY_CODE, "checkVerifyCodeParam nullptr "},
        MissingAccountCase{"ResetPassword", WM_NATIVE_RESET_PASSWORD, "resetPasswordParam nullptr "},
        MissingAccountCase{"ChangePassword", WM_NATIVE_CHANGE_REGISTER_PWD, "modifyPasswordParam nullptr "}),
    [](const ::testing::TestParamInfo<MissingAccountCase>& info) { return std::string(info.param.name); });

TEST_F(MainWndLoginTest, PasswordResetAndChangeAreZeroedWhole) {
    auto* reset = new KivHostSdk::tagResetPasswordParam{};
    std::strncpy(reset->password, "N3w-pass", sizeof reset->password - 1);
    std::strncpy(reset->verifyCode, "123456", sizeof reset->verifyCode - 1);
    Send(WM_NATIVE_RESET_PASSWORD, reinterpret_cast<WPARAM>(reset), 0);
    auto* change = new KivHostSdk::tagRegisterPwdParam{};
    std::strncpy(change->password, "N3w-pass", sizeof change->password - 1);
    EXPECT_EQ(Send(WM_NATIVE_CHANGE_REGISTER_PWD, reinterpret_cast<WPARAM>(change), 0), 0);
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), 2u);
    EXPECT_TRUE(released[0].zeroed);
    EXPECT_TRUE(released[1].zeroed);
}

TEST_F(MainWndLoginTest, PlainAccountCallsReachTheSdk) {
    EXPECT_EQ(Send(WM_NATIVE_QUERY_NONCE, 0, 0), 0);
    EXPECT_EQ(Send(WM_NATIVE_CANCEL_DOWNLOAD_UPGRADE, 0, 0), 0);
    EXPECT_EQ(Send(WM_NATIVE_REMOVE_DEVICE_BINDING, 0, 0), 0);
    // Not signed in: the service refuses the sign-out at once and the code is the answer.
    EXPECT_EQ(Send(WM_NATIVE_LOGOUT, 0, 0), KIVSDK::KIVSDK_ERR_NOT_LOGIN);
    EXPECT_EQ(CountOf("IKivLogin.QueryNonce"), 1u);
    EXPECT_EQ(CountOf("IKivLogin.CancelDownloadUpgrade"), 1u);
    EXPECT_EQ(CountOf("IKivPrivateLogin.RemoveDeviceBinding"), 1u);
    EXPECT_EQ(CountOf("IKivLogin.Logout"), 1u);
}

}  // namespace
