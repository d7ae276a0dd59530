#pragma once
// Fixture of the controller tests: the simulated core SDK in manual mode with a fresh journal
// and scenario, and the UI log recorded in memory.

#include <gtest/gtest.h>
#include <json/json.h>

#include <list>
#include <string>
#include <vector>

#include "kiv_sdk_sim.h"
#include "support/null_conf_service_callback.h"
#include "support/recording_log_backend.h"

// One report of the controller to the host's meeting-service callback.
struct ControllerHostCall {
    std::string name;
    uint32_t code = 0;
    std::string reason;
    std::string confId;
    uint32_t isP2P = 0;
    tagConfIncomingInfo incoming{};
    size_t attendees = 0;
    bool emptyRecords = true;  // every record handed over was all zero
};

class ControllerHostRecorder : public NullConfServiceCallback {
public:
    std::vector<ControllerHostCall> calls;

    void OnConfIncoming(const tagConfIncomingInfo& info) override {
        ControllerHostCall c = Make("OnConfIncoming", 0, "");
        c.incoming = info;
        calls.push_back(c);
    }
    void OnJoinConfResult(const std::string& confId, uint32_t result, const std::string& reason,
                          uint32_t isP2P) override {
        calls.push_back(Make("OnJoinConfResult", result, reason, confId, isP2P));
    }
    void OnCheckSliderAndGetVerifyCodeResult(uint32_t result, const std::string& reason) override {
        calls.push_back(Make("OnCheckSliderAndGetVerifyCodeResult", result, reason));
    }
    void OnBookConfResult(uint32_t result, const std::string& reason,
                          const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                          const KivHostSdk::tagConfDetail& detail) override {
        ControllerHostCall c = Make("OnBookConfResult", result, reason);
        c.attendees = attendees.size();
        c.emptyRecords = AllZero(detail);
        calls.push_back(c);
    }
    void OnBookCycleConfResult(uint32_t result, const std::string& reason,
                               const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                               const KivHostSdk::tagConfDetail& detail,
                               std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) override {
        ControllerHostCall c = Make("OnBookCycleConfResult", result, reason);
        c.attendees = attendees.size() + subConfs.size();
        c.emptyRecords = AllZero(detail);
        calls.push_back(c);
    }
    void OnCancelCycleConfResult(uint32_t result, const std::string& reason) override {
        calls.push_back(Make("OnCancelCycleConfResult", result, reason));
    }
    void OnCancelSubCycleConfResult(uint32_t result, const std::string& reason) override {
        calls.push_back(Make("OnCancelSubCycleConfResult", result, reason));
    }
    void OnConfListNotify(const std::list<KivHostSdk::tagConfListItem>& confList) override {
        ControllerHostCall c = Make("OnConfListNotify", 0, "");
        c.attendees = confList.size();
        calls.push_back(c);
    }
    void OnConfListNotifyForTandel(const std::list<KivHostSdk::tagConfListItem>& confList) override {
        ControllerHostCall c = Make("OnConfListNotifyForTandel", 0, "");
        c.attendees = confList.size();
        calls.push_back(c);
    }
    void OnEditConfResult(uint32_t result, const std::string& reason) override {
        calls.push_back(Make("OnEditConfResult", result, reason));
    }
    void OnModifyCycleConfResult(uint32_t result, const std::string& reason) override {
        calls.push_back(Make("OnModifyCycleConfResult", result, reason));
    }
    void OnModifySubCycleConfResult(uint32_t result, const std::string& reason) override {
        calls.push_back(Make("OnModifySubCycleConfResult", result, reason));
    }
    void OnRequestVerifyCodeOrGetSliderResult(uint32_t result, const std::string& reason, bool needSlider,
                                              const KivHostSdk::tagGetSliderResultInfo& info) override {
        ControllerHostCall c = Make("OnRequestVerifyCodeOrGetSliderResult", result, reason);
        c.isP2P = needSlider ? 1 : 0;  // the flag rides in the spare field
        c.emptyRecords = AllZero(info);
        calls.push_back(c);
    }
    void OnApplyDocOperateRightResult(uint32_t result, const std::string& reason,
                                      const KivHostSdk::tagApplyDocOperRightResult& info) override {
        ControllerHostCall c = Make("OnApplyDocOperateRightResult", result, reason);
        c.emptyRecords = AllZero(info);
        calls.push_back(c);
    }

private:
    static ControllerHostCall Make(const char* name, uint32_t code, const std::string& reason,
                                   const std::string& confId = std::string(), uint32_t isP2P = 0) {
        ControllerHostCall c;
        c.name = name;
        c.code = code;
        c.reason = reason;
        c.confId = confId;
        c.isP2P = isP2P;
        return c;
    }
    template <class T>
    static bool AllZero(const T& record) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        for (size_t i = 0; i < sizeof(T); ++i) {
            if (bytes[i] != 0) {
                return false;
            }
        }
        return true;
    }
};

class ControllerSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
    }
    void TearDown() override { kivsim::Shutdown(); }

    static void Load(const std::string& json) {
        std::string error;
        ASSERT_TRUE(kivsim::LoadScenario(json, &error)) << error;
    }

    // "Interface.Operation" of every call into the SDK, in order.
    static std::vector<std::string> CallNames() {
        std::vector<std::string> names;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call") {
                names.push_back(entry.iface + "." + entry.op);
            }
        }
        return names;
    }

    // Arguments of every call of one operation, in order.
    static std::vector<Json::Value> ArgsOf(const std::string& name) {
        std::vector<Json::Value> all;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call" && entry.iface + "." + entry.op == name) {
                Json::Value value;
                Json::Reader().parse(entry.args, value);
                all.push_back(value);
            }
        }
        return all;
    }

    static size_t CountOf(const std::string& name) { return ArgsOf(name).size(); }

    std::vector<std::string> LogLines(const std::string& needle) { return m_log.backend().Find(needle); }

    ScopedRecordingLog m_log;
};
