#include "features/feature_item_audio_voiceprint.h"

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"

namespace {
constexpr int32_t kStateRecordReset = 200;
}  // namespace

FeatureItemContainer* FeatureItemContainer::GetInstance() {
    static FeatureItemContainer container;
    return &container;
}

void FeatureItemAudioVoiceprint::Note(const std::string& operation) {
    LOG_INFO << "voiceprint " << operation;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_operations.push_back(operation);
}

std::wstring FeatureItemAudioVoiceprint::GetUnavailableTip() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unavailableTip;
}

void FeatureItemAudioVoiceprint::SetUnavailableTip(const std::wstring& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unavailableTip = key;
}

bool FeatureItemAudioVoiceprint::IsPnrActive() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pnrActive;
}

void FeatureItemAudioVoiceprint::SetPnrActive(bool active) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pnrActive = active;
}

bool FeatureItemAudioVoiceprint::IsRecording() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recordStatus != kRecordIdle && m_recordStatus != kRecordFinished;
}

void FeatureItemAudioVoiceprint::SetRecordStatus(int status) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordStatus = status;
}

void FeatureItemAudioVoiceprint::StopRecord() {
    Note("StopRecord");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordStatus = kRecordIdle;
}

void FeatureItemAudioVoiceprint::SetValue(int value) {
    Note("SetValue " + std::to_string(value));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_value = value;
}

int FeatureItemAudioVoiceprint::GetValue() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_value;
}

void FeatureItemAudioVoiceprint::ResetRecordState() {
    Note("ResetRecordState");
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_recordStatus = kRecordIdle;
    }
    ConfState::GetInstance()->PublishState(static_cast<ConfState::STATEID>(kStateRecordReset), 0);
}

void FeatureItemAudioVoiceprint::StartReRecord() { Note("StartReRecord"); }

void FeatureItemAudioVoiceprint::ConfirmItSameUsbMic() { Note("ConfirmItSameUsbMic"); }

void FeatureItemAudioVoiceprint::Set3Point5MicConfirmHide(bool hide) {
    Note(std::string("Set3Point5MicConfirmHide ") + (hide ? "1" : "0"));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hide3Point5 = hide;
}

void FeatureItemAudioVoiceprint::DisagreeStatement() { Note("DisagreeStatement"); }

void FeatureItemAudioVoiceprint::SetConfirmed(bool confirmed) {
    Note(std::string("SetConfirmed ") + (confirmed ? "1" : "0"));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_confirmed = confirmed;
}

bool FeatureItemAudioVoiceprint::IsConfirmed() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_confirmed;
}

std::vector<std::string> FeatureItemAudioVoiceprint::Operations() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_operations;
}

void FeatureItemAudioVoiceprint::ClearForTest() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unavailableTip = L"VOICEPRINT_NOT_AVAILABLE";
    m_pnrActive = false;
    m_recordStatus = kRecordIdle;
    m_value = 0;
    m_confirmed = false;
    m_hide3Point5 = false;
    m_operations.clear();
}
