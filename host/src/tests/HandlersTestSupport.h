#pragma once
// Shared by the handler tests: the host's ports bound to recording doubles, with the
// records the handlers hand over kept field by field, a channel that can look at memory
// of the running handler before a reply leaves, and helpers to send a command through
// the dispatch entry point.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostDoubles.h"
#include "logic/UISdk/UISdkMsgAgent.h"
#include "logic/UISdk/UISdkResponse.h"
#include "logic/UISdkCmdInterface/HostValues.h"
#include "logic/callback/loginEventCallback.h"

namespace handlerstest {

namespace rec = KIV_SDK_NAMESPACE;

class CapturingConf : public kivtest::DoubleNativeConfService {
public:
    using kivtest::DoubleNativeConfService::DoubleNativeConfService;
    int CreateInstantConf(const rec::CreateConfParam* param) override {
        create = *param;
        attendees.assign(param->attendees, param->attendees + (param->attendees ? param->attendeeCount : 0));
        return DoubleNativeConfService::CreateInstantConf(param);
    }
    int AddParticipants(const rec::AttendeeBaseInfo* list, unsigned int count) override {
        added.assign(list, list + (list != nullptr ? count : 0));
        return DoubleNativeConfService::AddParticipants(list, count);
    }
    int SetCorpDepartmentInfo(const rec::CorpDepartmentInfo* infos, unsigned int count) override {
        departments.assign(infos, infos + count);
        return DoubleNativeConfService::SetCorpDepartmentInfo(infos, count);
    }
    int BookConf(const rec::BookConfParam* param, int excludeSelf) override {
        book = *param;
        booked.assign(param->confCommonParam.attendees,
                      param->confCommonParam.attendees +
                          (param->confCommonParam.attendees ? param->confCommonParam.numOfAttendee : 0));
        return DoubleNativeConfService::BookConf(param, excludeSelf);
    }
    int JoinConf(const rec::JoinConfParam* param, int isOpenSpk) override {
        join = *param;
        joinRecord = param;
        return DoubleNativeConfService::JoinConf(param, isOpenSpk);
    }
    int AnonymousJoinConf(const rec::AnonymousJoinConfParam* param) override {
        guest = *param;
        guestRecord = param;
        return DoubleNativeConfService::AnonymousJoinConf(param);
    }
    int JoinConfByRandom(const rec::JoinConfByRandomParam* param) override {
        random = *param;
        return DoubleNativeConfService::JoinConfByRandom(param);
    }
    void InitWinUI(const rec::InitWinUIParam* param) override {
        winUi = *param;
        DoubleNativeConfService::InitWinUI(param);
    }
    int InitConfLogic(const rec::InitConfLogicParam* param) override {
        logic = *param;
        return DoubleNativeConfService::InitConfLogic(param);
    }
    void SetProxyInfo(const rec::ProxyInfoParam* param) override {
        proxy = *param;
        proxyRecord = param;
        DoubleNativeConfService::SetProxyInfo(param);
    }
    int SetInnerHttpProxyInfo(const rec::InnerHttpProxyInfo* info) override {
        innerProxy = *info;
        innerProxyRecord = info;
        return DoubleNativeConfService::SetInnerHttpProxyInfo(info);
    }
    int SetCAVerifyInfo(const rec::CAVerifyInfo* info) override {
        verifyModes.push_back(info->verifyMode);
        return DoubleNativeConfService::SetCAVerifyInfo(info);
    }
    void SetDomains(const std::list<std::string>& list) override {
        domains.assign(list.begin(), list.end());
        DoubleNativeConfService::SetDomains(list);
    }

    rec::CreateConfParam create{};
    std::vector<rec::AttendeeBaseInfo> attendees;
    std::vector<rec::AttendeeBaseInfo> added;
    rec::BookConfParam book{};
    std::vector<rec::CorpDepartmentInfo> departments;
    std::vector<rec::AttendeeBaseInfo> booked;
    rec::JoinConfParam join{};
    const rec::JoinConfParam* joinRecord = nullptr;
    rec::AnonymousJoinConfParam guest{};
    const rec::AnonymousJoinConfParam* guestRecord = nullptr;
    rec::JoinConfByRandomParam random{};
    rec::InitWinUIParam winUi;
    rec::InitConfLogicParam logic;
    rec::ProxyInfoParam proxy{};
    const rec::ProxyInfoParam* proxyRecord = nullptr;
    rec::InnerHttpProxyInfo innerProxy;
    const rec::InnerHttpProxyInfo* innerProxyRecord = nullptr;
    std::vector<int32_t> verifyModes;
    std::vector<std::string> domains;
};

class CapturingLogin : public kivtest::DoubleUISdkLogin {
public:
    using kivtest::DoubleUISdkLogin::DoubleUISdkLogin;
    int LoginByAccount(const KivHostSdk::tagLoginByAccountParam& param) override {
        account = param;
        accountRecord = &param;
        return DoubleUISdkLogin::LoginByAccount(param);
    }
    int LoginByMiddleToken(const KivHostSdk::tagLoginByMiddleTokenParam& param) override {
        token = param;
        tokenRecord = &param;
        return DoubleUISdkLogin::LoginByMiddleToken(param);
    }
    int SetProxy(int policy, const KivHostSdk::tagProxyInfo& param) override {
        proxyPolicy = policy;
        proxy = param;
        proxyRecord = &param;
        return DoubleUISdkLogin::SetProxy(policy, param);
    }
    int SetLocalIp(const char* ips) override {
        if (onSetLocalIp) onSetLocalIp();
        return DoubleUISdkLogin::SetLocalIp(ips);
    }

    KivHostSdk::tagLoginByAccountParam account{};
    const KivHostSdk::tagLoginByAccountParam* accountRecord = nullptr;
    KivHostSdk::tagLoginByMiddleTokenParam token{};
    const KivHostSdk::tagLoginByMiddleTokenParam* tokenRecord = nullptr;
    int proxyPolicy = -1;
    KivHostSdk::tagProxyInfo proxy{};
    const KivHostSdk::tagProxyInfo* proxyRecord = nullptr;
    std::function<void()> onSetLocalIp;
};

class CapturingConfigs : public kivtest::DoubleUISdkConfigs {
public:
    using kivtest::DoubleUISdkConfigs::DoubleUISdkConfigs;
    void SetToolBarChatBtn(const ButtonConfig* button) override {
        chat = *button;
        DoubleUISdkConfigs::SetToolBarChatBtn(button);
    }
    void SetUserCustomMenu(const CustomMenuInfo* info) override {
        menus.assign(info->customMenuItems, info->customMenuItems + info->numOfCustomMenu);
        DoubleUISdkConfigs::SetUserCustomMenu(info);
    }
    ButtonConfig chat{};
    std::vector<CustomMenuItemInfo> menus;
};

// Runs a probe before each text leaves, while the handler that sends it still runs.
class ProbingChannel : public kivtest::RecordingChannel {
public:
    int Send(const char* text) override {
        if (beforeSend) beforeSend();
        return RecordingChannel::Send(text);
    }
    std::function<void()> beforeSend;
};

class CapturingUi : public host::UiPort {
public:
    CapturingUi() : conf(journal), login(journal), configs(journal) {}
    INativeConfService* Conf() override { return &conf; }
    IUISdkLogin* Login() override { return &login; }
    IUISdkConfigs* Configs() override { return &configs; }
    kivtest::UiJournal journal;
    CapturingConf conf;
    CapturingLogin login;
    CapturingConfigs configs;
};

template <size_t N>
std::string Text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

template <typename T>
bool AllZero(const T& record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(T); ++i) {
        if (bytes[i] != 0) return false;
    }
    return true;
}

class HandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Ports ports = host::CurrentPorts();
        ports.ui = &ui_;
        ports.channel = &channel_;
        host::InstallPorts(ports);
        SetReasonIncludeCode(false);
        HostValues::Instance().Reset();
        HostValues::Instance().SetSettingsFolder("/nonexistent-kivsdk-settings");
        SetSignedIn(false);
        UISdkMsgAgent::Start("4242");
        receive_ = channel_.receiveCallback();
        ASSERT_NE(receive_, nullptr);
    }
    void TearDown() override {
        SetSignedIn(false);
        HostValues::Instance().Reset();
    }

    static void SetSignedIn(bool on) {
        KivHostSdk::tagLoginPrivateStateInfo info{};
        info.loginState = on ? 2 : 0;
        UISdkLoginCallback::Instance().LoginStateInfoChanged(info);
    }

    void Send(const std::string& text) { receive_(text.c_str()); }
    void Send(int cmd, const Json::Value& param) {
        Json::Value request;
        request["cmd"] = cmd;
        request["param"] = param;
        Send(request.toStyledString());
    }
    // The replies sent, in order; events are left out.
    std::vector<Json::Value> Replies() const {
        std::vector<Json::Value> replies;
        for (const Json::Value& v : channel_.SentJson()) {
            if (v.isObject() && v.isMember("rps")) replies.push_back(v);
        }
        return replies;
    }
    // The one reply sent, or a null value when there is not exactly one.
    Json::Value OnlyReply() const {
        const auto replies = Replies();
        return replies.size() == 1 ? replies[0] : Json::Value();
    }
    // The UI library operations called, in order, without the usage-tracking ones.
    std::vector<std::string> Ops() const {
        std::vector<std::string> ops;
        for (const auto& call : ui_.journal.Calls()) {
            if (call.op == "AddUserTrack" || call.op == "StartEvent" || call.op == "FinishEvent") continue;
            ops.push_back(call.op);
        }
        return ops;
    }
    size_t ErrorLinesWith(const std::string& words) const {
        size_t n = 0;
        for (const auto& line : h_.log.Lines()) {
            if (line.level == 0 && line.text.find(words) != std::string::npos) ++n;
        }
        return n;
    }
    void Clear() {
        channel_.ClearSent();
        ui_.journal.Clear();
    }

public:
    static Json::Value Parse(const std::string& text) {
        Json::Value v;
        Json::CharReaderBuilder b;
        std::string errors;
        std::unique_ptr<Json::CharReader> r(b.newCharReader());
        r->parse(text.data(), text.data() + text.size(), &v, &errors);
        return v;
    }

protected:
    kivtest::HostHarness h_;
    CapturingUi ui_;
    ProbingChannel channel_;
    host::ChannelReceiveCallback receive_ = nullptr;
};

}  // namespace handlerstest
