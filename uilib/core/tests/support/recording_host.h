#pragma once
// The host's side of the meeting-service callback for tests: records the answers it is given.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "null_conf_service_callback.h"
#include "recorded.h"

struct HostReport {
    std::string kind;
    std::string confId;
    uint32_t code = 0;
    uint32_t isEnd = 0;
    uint32_t reason = 0;
};

class RecordingHost : public NullConfServiceCallback {
public:
    void OnJoinConfResult(const std::string& confId, uint32_t result, const std::string&, uint32_t) override {
        Add({"join", confId, result});
    }
    void OnJoinConfByRandomResult(uint32_t result, const std::string&) override { Add({"random", "", result}); }
    void OnCreateConfResult(uint32_t result, const std::string&, const KivHostSdk::tagCreateConfResult&) override {
        Add({"create", "", result});
    }
    void OnLeaveConferenceResult(uint32_t result, uint32_t isEnd, uint32_t reason, const std::string& confId,
                                 uint32_t) override {
        Add({"leave", confId, result, isEnd, reason});
    }
    void OnConfEndedNotify(uint32_t endReason, tagKivUISdkConfEndInfo& info) override {
        Add({"ended", info.confId, endReason});
    }
    void OnCilckAnnotionBtnResultNotify(uint32_t result, const std::string& reason) override {
        Add({"annotation", reason, result});
    }
    std::vector<HostReport> Reports() { return m_reports.Items(); }

private:
    void Add(HostReport report) { m_reports.Add(std::move(report)); }
    Recorded<HostReport> m_reports;
};
