#pragma once
// Host objects for the dispatch-thread and hand-over tests: a login callback that ignores
// everything, and a host of both interfaces that records what it receives, with the thread.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "include/IUISdkLoginCallback.h"
#include "support/null_conf_service_callback.h"

class NullLoginCallback : public IUISdkLoginCallback {
public:
    void LoginPrivateResult(uint32_t, const std::string&, const KivHostSdk::tagLoginPrivateResultInfo&) override {}
    void LogoutResult(uint32_t, const std::string&) override {}
    void LoginStateInfoChanged(const KivHostSdk::tagLoginPrivateStateInfo&) override {}
    void LoginErrorNotify(uint32_t, const std::string&) override {}
    void KickoutNotify(KivHostSdk::tagKickoutReason, const std::string&) override {}
    void ConfigInfoChanged(const std::string&) override {}
    void CorpConfigInfoChanged(const KivHostSdk::tagCorpConfigParam&) override {}
    void UserCorpInfoNotify(uint32_t, KivHostSdk::tagUserCorpInfoNotifyType) override {}
    void ServerDomainNameStrategyChanged(const KivHostSdk::tagServerDomainStrategy&) override {}
    void RegisterRequestVerifyCodeSuccess(uint32_t) override {}
    void RegisterRequestVerifyCodeFailed(uint32_t, const std::string&, uint32_t) override {}
    void RequestSliderResult(uint32_t, const std::string&, const KivHostSdk::tagRequestSliderInfoResult&,
                             const std::string&, const std::string&) override {}
    void CheckSliderResult(uint32_t, const std::string&, const KivHostSdk::tagCheckSliderResult&) override {}
    void UserRegisterPreVerifyResult(uint32_t, const std::string&, const KivHostSdk::tagPreVerifyResult&) override {}
    void UserRegisterResult(uint32_t, const std::string&, const std::string&) override {}
    void PwdSendReqVerifyCodeSuccess(const KivHostSdk::tagReqVerifyCodeResultInfo&) override {}
    void PwdSendReqVerifyCodeFailed(uint32_t, const std::string&,
                                    const KivHostSdk::tagReqVerifyCodeResultInfo&) override {}
    void PwdCheckVerifyCodeResult(uint32_t, const std::string&, const KivHostSdk::tagCheckVerifyCodeResult&) override {}
    void ResetPasswordResult(uint32_t, const std::string&) override {}
    void QueryNonceResult(uint32_t, const std::string&, const std::string&, const std::string&) override {}
    void ChangeRegisterPwdResult(uint32_t, const std::string&) override {}
    void FirewallDetectResult(uint32_t, const std::string&, uint32_t) override {}
    void QueryVersionInfoResult(uint32_t, const std::string&, const tagKivQueryVersionInfoResult&) override {}
    void DownloadUpgradeFileResult(uint32_t, const std::string&) override {}
    void DownloadUpgradeFileProgressNotify(uint32_t, const KivHostSdk::tagDownloadProgressInfo&) override {}
    void CancelDownloadUpgradeResult(uint32_t, const std::string&) override {}
    void GetDeviceInfoResult(uint32_t, const std::string&, const KivHostSdk::tagDeviceInfo&) override {}
    void RequestUploadInfoResult(uint32_t, const std::string&, const KivHostSdk::tagRequestUploadInfoResult&) override {
    }
    void StunNotify(uint32_t, uint32_t) override {}
    void RemoveDeviceBindingResult(uint32_t, const std::string&) override {}
    void OnGetSSOAuthorizeUrlResult(uint32_t, const std::string&, const std::string&) override {}
    void OnGetDeviceResourceResult(uint32_t, const std::string&, const KivHostSdk::tagDeviceResource&) override {}
    void OnSubmitNssSurveyResult(uint32_t, const std::string&) override {}
};

struct HostCall {
    std::string op;
    uint32_t code = 0;
    std::string text;
    std::thread::id thread;
};

class RecordingBothHost : public NullConfServiceCallback, public NullLoginCallback {
public:
    void OnStartShareResult(uint32_t result, const std::string& reason) override {
        Add("OnStartShareResult", result, reason);
    }
    void OnCreateConfResult(uint32_t result, const std::string& reason,
                            const KivHostSdk::tagCreateConfResult& info) override {
        Add("OnCreateConfResult", result, reason + "|" + info.subject);
    }
    void OnCreateConfFinishedNotify(uint32_t result, const std::string& reason,
                                    const KivHostSdk::tagCreateConfResult&) override {
        Add("OnCreateConfFinishedNotify", result, reason);
    }
    void OnJoinConfResult(const std::string& confId, uint32_t result, const std::string& reason,
                          uint32_t isP2P) override {
        Add("OnJoinConfResult", result, confId + "|" + reason + "|" + std::to_string(isP2P));
    }
    void OnRecvShareStateNotify(uint32_t state, const std::string& name, const std::string& number) override {
        Add("OnRecvShareStateNotify", state, name + "|" + number);
    }
    void OnApplicationNotify(const std::string& notification) override { Add("OnApplicationNotify", 0, notification); }
    void OnExtendConfNotify() override { Add("OnExtendConfNotify", 0, ""); }
    void OnAttendeeCountChange(const tagAttendeeCountInfo& info) override {
        Add("OnAttendeeCountChange", info.count, std::to_string(info.type));
    }
    void OnQueryCorpDepartmentInfoNotify(const std::list<std::pair<std::string, std::string>>& accounts) override {
        std::string text;
        for (const auto& a : accounts) {
            text += a.first + "=" + a.second + ";";
        }
        Add("OnQueryCorpDepartmentInfoNotify", static_cast<uint32_t>(accounts.size()), text);
    }
    void LogoutResult(uint32_t result, const std::string& reason) override { Add("LogoutResult", result, reason); }
    void KickoutNotify(KivHostSdk::tagKickoutReason reason, const std::string& msg) override {
        Add("KickoutNotify", static_cast<uint32_t>(reason), msg);
    }

    void Add(const std::string& op, uint32_t code, const std::string& text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back({op, code, text, std::this_thread::get_id()});
        m_cv.notify_all();
    }
    // Waits until `count` calls arrived (at most 10 s) and returns all of them.
    std::vector<HostCall> WaitFor(size_t count) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::seconds(10), [&] { return m_calls.size() >= count; });
        return m_calls;
    }
    std::vector<HostCall> Calls() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<HostCall> m_calls;
};
