#pragma once
// The voiceprint feature item, as far as the voiceprint prompts of the hidden main window use it:
// its unavailability reason, the personal noise-reduction state, the recording state and the
// user's confirmations. It keeps its state and the operations asked of it, in order.

#include <mutex>
#include <string>
#include <vector>

#include "features/feature_item_avatar.h"
#include "features/feature_item_projection_conf.h"
#include "features/feature_item_watch_data_view.h"

class FeatureItemAudioVoiceprint {
public:
    static constexpr int kRecordIdle = 0;
    static constexpr int kRecordFinished = 4;

    std::wstring GetUnavailableTip() const;
    void SetUnavailableTip(const std::wstring& key);
    bool IsPnrActive() const;
    void SetPnrActive(bool active);
    // Recording is any state but idle and finished.
    bool IsRecording() const;
    void SetRecordStatus(int status);
    void StopRecord();
    void SetValue(int value);
    int GetValue() const;
    void ResetRecordState();
    void StartReRecord();
    void ConfirmItSameUsbMic();
    void Set3Point5MicConfirmHide(bool hide);
    void DisagreeStatement();
    void SetConfirmed(bool confirmed);
    bool IsConfirmed() const;

    // The operations asked of the item, oldest first ("SetValue 1", "StopRecord", ...).
    std::vector<std::string> Operations() const;
    void ClearForTest();

private:
    void Note(const std::string& operation);

    mutable std::mutex m_mutex;
    std::wstring m_unavailableTip = L"VOICEPRINT_NOT_AVAILABLE";
    bool m_pnrActive = false;
    int m_recordStatus = kRecordIdle;
    int m_value = 0;
    bool m_confirmed = false;
    bool m_hide3Point5 = false;
    std::vector<std::string> m_operations;
};

// Owns one instance of every feature item, for the process.
class FeatureItemContainer {
public:
    static FeatureItemContainer* GetInstance();
    FeatureItemAudioVoiceprint& GetAudioVoiceprint() { return m_audioVoiceprint; }
    FeatureItemAvatar& GetAvatar() { return m_avatar; }
    FeatureItemWatchDataView& GetWatchDataView() { return FeatureItemWatchDataView::GetInstance(); }
    FeatureItemProjectionConf& GetProjectionConf() { return FeatureItemProjectionConf::GetInstance(); }

private:
    FeatureItemContainer() = default;
    FeatureItemAudioVoiceprint m_audioVoiceprint;
    FeatureItemAvatar m_avatar;
};
