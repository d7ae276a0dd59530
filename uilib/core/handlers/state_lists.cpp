// The meeting's lists and counts applied to the meeting state and reported to the host.

#include <string>
#include <vector>

#include "include/INativeConfServiceCallback.h"
#include "controller/native_controller.h"
#include "handlers/native_sdk_msg_handler.h"
#include "handlers/state_host_records.h"
#include "infra/async/async_manager.h"
#include "infra/log/ui_logger.h"
#include "infra/util/sensitive_word_filter.h"
#include "state/conf_state.h"

namespace {

ConfState& Store() { return *ConfState::GetInstance(); }

// Kinds of the host's count record.
constexpr int32_t kAttendeeCountTypeAudience = 1;
constexpr int32_t kAttendeeCountTypeWaiting = 2;

}  // namespace

void NativeSdkMsgHandler::HandleUpdateAttendeeList(const std::vector<KIVSDK::tagAttendeeInfo>& list) {
    ConfState& store = Store();
    if (!store.IsInConf()) {
        LOG_INFO << "not in conf, size: " << list.size();
        return;
    }
    store.UpdateAttendeeList(list);
    if (store.GetIsFirstAttendeeListUpdate()) {
        LOG_INFO << "isFirstUpdate: " << store.GetIsFirstAttendeeListUpdate();
        // The audio-selection prompt waits until the first list is shown.
        auto weakPublish = ToWeakCallback([] { ConfState::GetInstance()->PublishState(ConfState::STATEID_SHOW_SELECT_AUDIO_WND, 0); });
        AsyncManager::GetInstance()->PostTask(weakPublish);
        store.PublishState(ConfState::STATEID_ATTENDEE_LIST_254, 0);
    }
    store.SetIsFirstAttendeeListUpdate(false);
    if (m_nativeConfServiceCbk != nullptr) {
        std::vector<KivHostSdk::tagAttendeeInfo> attendees;
        attendees.reserve(list.size());
        for (const KIVSDK::tagAttendeeInfo& record : list) {
            attendees.push_back(state_handlers::ToHostAttendee(record));
        }
        m_nativeConfServiceCbk->OnAttendeeListChanged(attendees);
    }
}

void NativeSdkMsgHandler::HandleUpdateAudienceList(const std::list<KIVSDK::tagAttendeeInfo>& list) {
    ConfState& store = Store();
    if (store.GetIsFirstAudienceListUpdate()) {
        // 2: audience may join and the broadcast is paused.
        if (store.GetAudienceWatchStatus() == 2) {
            auto weakPublish = ToWeakCallback([] { ConfState::GetInstance()->PublishState(ConfState::STATEID_CONF_PAUSE_STATE_CHANGE, 0); });
            AsyncManager::GetInstance()->PostTask(weakPublish);
        }
        store.SetIsFirstAudienceListUpdate(false);
    }
    LOG_INFO << "audienceCount" << " = " << list.size();
    std::vector<PARTICIPANT_INFO>& audience = store.GetAudienceList();
    audience.clear();
    if (list.empty()) {
        store.SetAudienceListUpdate();
        return;
    }
    int32_t counted = 0;
    for (const KIVSDK::tagAttendeeInfo& record : list) {
        PARTICIPANT_INFO info;
        NativeController::TransformAttendeeInfo(info, record);
        if (!info.extraFlag1) {
            ++counted;
        }
        audience.push_back(std::move(info));
    }
    store.SetAudienceListUpdate();
    store.SetAudienceListCount(counted);
}

void NativeSdkMsgHandler::HandleUpdateSpeakerList(const std::list<KIVSDK::tagSpeakerInfo>& list) {
    ConfState& store = Store();
    const bool isWebinar = store.GetIsWebinar();
    bool audienceSpeaking = false;
    std::vector<ConfState::SpeakerInfo> speakers;
    speakers.reserve(list.size());
    for (const KIVSDK::tagSpeakerInfo& record : list) {
        ConfState::SpeakerInfo speaker;
        speaker.userId = static_cast<int32_t>(record.userId);
        speaker.names[0] = native_controller_detail::NameOf(record.name);
        if (isWebinar && !audienceSpeaking) {
            audienceSpeaking = !NativeController::GetAudienceByUserId(record.userId).name.empty();
        }
        speakers.push_back(std::move(speaker));
    }
    if (!list.empty()) {
        store.SetAudienceSpeaking(audienceSpeaking);
    }
    store.SetSpeakersInfo(speakers);
}

void NativeSdkMsgHandler::HandleVideoAttendeeListChanged() {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnVideoAttendeeListChanged();
    }
}

void NativeSdkMsgHandler::HandleUpdateSensitiveWordList(const std::list<KIVSDK::tagSensitiveWordInfo>& list) {
    LOG_INFO << "sensitiveWordList.size()" << " = " << list.size();
    if (list.empty()) {
        return;
    }
    const KIVSDK::tagSensitiveWordInfo& first = list.front();
    SensitiveWordFilter::GetInstance()->LoadData(native_controller_detail::NameOf(first.wordData));
}

void NativeSdkMsgHandler::HandleWebinarAttendeesNumberNotify(const KIVSDK::tagShowAttendeeInfo& info) {
    // The core SDK reports one audience size with its show flag; it stands for both sizes.
    const auto actualAudienceSize = static_cast<int32_t>(info.attendeeNumber);
    LOG_INFO << "info.actualAudienceSize" << " = " << actualAudienceSize << ", "
             << "info.audienceSizeShowMode" << " = " << info.isShow;
    ConfState& store = Store();
    store.SetIsShowAudienceSize(info.isShow != 0);
    store.SetActualAudienceSize(actualAudienceSize);
    store.PublishWebinarAttendeeCountChanged();
    if (m_nativeConfServiceCbk != nullptr) {
        tagAttendeeCountInfo count{};
        count.count = static_cast<uint32_t>(actualAudienceSize);
        count.type = kAttendeeCountTypeAudience;
        m_nativeConfServiceCbk->OnAttendeeCountChange(count);
    }
}

void NativeSdkMsgHandler::HandleUpdateWaitingList(const std::list<KIVSDK::tagAttendeeInfo>& list) {
    if (m_nativeConfServiceCbk != nullptr) {
        tagAttendeeCountInfo count{};
        count.count = static_cast<uint32_t>(list.size());
        count.type = kAttendeeCountTypeWaiting;
        m_nativeConfServiceCbk->OnAttendeeCountChange(count);
        std::list<KivHostSdk::tagAttendeeInfo> waiting;
        for (const KIVSDK::tagAttendeeInfo& record : list) {
            waiting.push_back(state_handlers::ToHostAttendee(record));
        }
        m_nativeConfServiceCbk->OnWaitingListChanged(waiting);
    }
    LOG_INFO << "waitingCount" << " = " << list.size();
    ConfState& store = Store();
    std::vector<PARTICIPANT_INFO>& waiting = store.GetWaitingAttendeeList();
    const size_t oldSize = waiting.size();
    waiting.clear();
    for (const KIVSDK::tagAttendeeInfo& record : list) {
        PARTICIPANT_INFO info;
        NativeController::TransformAttendeeInfo(info, record);
        info.isWaiting = true;
        waiting.push_back(std::move(info));
    }
    if (!list.empty()) {
        if (waiting.size() != oldSize) {
            store.SetWaitingListCountUpdate();
        }
        store.SetWaitingListUpdate();
    } else {
        store.SetWaitingListUpdate();
        store.SetWaitingListCountUpdate();
    }
}
