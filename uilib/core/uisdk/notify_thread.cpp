#include "uisdk/notify_thread.h"

#include <exception>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <unistd.h>

#include "infra/log/ui_logger.h"
#include "uisdk/reason_text.h"

namespace {

std::string ReasonText(uint32_t code, const std::string& reason) { return GetErrorDescWithCode(code, reason); }

// A record whose pointer member refers into storage that the copy shares, so the host reads a
// complete copy however often the task itself is copied.
template <class Record, class Owned>
struct DeepCopy {
    Record record;
    std::shared_ptr<Owned> owned;
};

template <class T>
T& Arg(T& value) {
    return value;
}

template <class Record, class Owned>
Record& Arg(DeepCopy<Record, Owned>& copy) {
    return copy.record;
}

using MeetingInfoCopy = DeepCopy<KivHostSdk::tagMeetingInfo, std::vector<KivHostSdk::tagSubCycleConfParam>>;

MeetingInfoCopy CopyMeetingInfo(const KivHostSdk::tagMeetingInfo& info) {
    MeetingInfoCopy copy{info, nullptr};
    const KivHostSdk::tagMeetingBaseInfo& base = info.baseInfo;
    copy.record.baseInfo.subConfParam = nullptr;
    if (base.subConfParam != nullptr && base.numOfSubConf != 0) {
        copy.owned = std::make_shared<std::vector<KivHostSdk::tagSubCycleConfParam>>(
            base.subConfParam, base.subConfParam + base.numOfSubConf);
        copy.record.baseInfo.subConfParam = copy.owned->data();
    }
    return copy;
}

// The common-configuration items of a corporate configuration, owned by the queued copy.
class CommonConfigList : public KivHostSdk::KivList {
public:
    unsigned int GetSize() override { return static_cast<unsigned int>(m_items.size()); }
    bool GetItem(unsigned int index, KivHostSdk::tagCommonConfig* item) override {
        if (item == nullptr || index >= m_items.size()) {
            return false;
        }
        *item = m_items[index];
        return true;
    }
    void PushBack(const KivHostSdk::tagCommonConfig& item) override { m_items.push_back(item); }
    void Clear() override { m_items.clear(); }

private:
    std::vector<KivHostSdk::tagCommonConfig> m_items;
};

using CorpConfigParamWrap = DeepCopy<KivHostSdk::tagCorpConfigParam, CommonConfigList>;

CorpConfigParamWrap CopyCorpConfig(const KivHostSdk::tagCorpConfigParam& config) {
    CorpConfigParamWrap copy{config, nullptr};
    copy.record.commonConfigs = nullptr;
    if (config.commonConfigs == nullptr) {
        return copy;
    }
    try {
        auto list = std::make_shared<CommonConfigList>();
        const unsigned int size = config.commonConfigs->GetSize();
        for (unsigned int i = 0; i < size; ++i) {
            KivHostSdk::tagCommonConfig item{};
            if (config.commonConfigs->GetItem(i, &item)) {
                list->PushBack(item);
            }
        }
        copy.owned = std::move(list);
        copy.record.commonConfigs = copy.owned.get();
    } catch (const std::bad_alloc&) {
        LOG_ERR << "copy of commonConfigs failed";
    }
    return copy;
}

// An injected button's data record: owned by the task until the host receives it, then the
// host's.
class HostRecord {
public:
    HostRecord(void* record, void (*release)(void*)) : m_record(record), m_release(release) {}
    ~HostRecord() {
        if (m_record != nullptr) {
            m_release(m_record);
        }
    }
    HostRecord(const HostRecord&) = delete;
    HostRecord& operator=(const HostRecord&) = delete;
    void* Release() { return std::exchange(m_record, nullptr); }

private:
    void* m_record;
    void (*m_release)(void*);
};

template <class T>
std::shared_ptr<HostRecord> NewHostRecord(const void* data) {
    T* record = new (std::nothrow) T{};
    if (record == nullptr) {
        return nullptr;
    }
    try {
        if (data != nullptr) {
            *record = *static_cast<const T*>(data);
        }
        return std::make_shared<HostRecord>(record, [](void* p) { delete static_cast<T*>(p); });
    } catch (const std::bad_alloc&) {
        delete record;
        return nullptr;
    }
}

}  // namespace

// ---- The queue ----

void NotifyTaskQueue::Push(std::unique_ptr<NotifyTask> task) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
    m_cv.notify_all();
}

std::unique_ptr<NotifyTask> NotifyTaskQueue::Pop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait(lock, [this] { return m_closed || !m_tasks.empty(); });
    if (m_closed) {
        return nullptr;
    }
    std::unique_ptr<NotifyTask> task = std::move(m_tasks.front());
    m_tasks.pop_front();
    return task;
}

void NotifyTaskQueue::Close() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    m_cv.notify_all();
}

void NotifyTaskQueue::Open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = false;
}

size_t NotifyTaskQueue::Size() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

// ---- The instance and its worker ----

NotifyThread* NotifyThread::GetInstance() {
    // A child forked from this process has none of its threads: its exit must neither join the
    // worker nor destroy the queue's condition variable that the parent's worker waited on.
    static struct Holder {
        std::unique_ptr<NotifyThread> instance{std::make_unique<NotifyThread>()};
        pid_t owner = getpid();
        ~Holder() {
            if (getpid() != owner) {
                static_cast<void>(instance.release());
            }
        }
    } holder;
    return holder.instance.get();
}

NotifyThread::NotifyThread() { Start(); }

NotifyThread::~NotifyThread() {
    if (!Stop()) {
        m_worker.detach();
    }
}

void NotifyThread::Start() {
    std::lock_guard<std::mutex> lock(m_lifeMutex);
    if (m_worker.joinable()) {
        return;
    }
    taskQueue_.Open();
    m_worker = std::thread(&NotifyThread::WorkerLoop, this);
}

bool NotifyThread::Stop() {
    std::lock_guard<std::mutex> lock(m_lifeMutex);
    if (!m_worker.joinable()) {
        return true;
    }
    if (m_worker.get_id() == std::this_thread::get_id()) {
        LOG_ERR << "stop refused on the worker itself";
        return false;
    }
    taskQueue_.Close();
    m_worker.join();
    return true;
}

bool NotifyThread::IsRunning() const {
    std::lock_guard<std::mutex> lock(m_lifeMutex);
    return m_worker.joinable();
}

void NotifyThread::WorkerLoop() {
    for (;;) {
        std::unique_ptr<NotifyTask> task = taskQueue_.Pop();
        if (!task) {
            return;
        }
        // A host callback must not throw; one that does costs its own call only.
        try {
            if (*task) {
                (*task)();
            }
        } catch (const std::exception& e) {
            LOG_ERR << "host callback threw: " << e.what();
        } catch (...) {
            LOG_ERR << "host callback threw";
        }
    }
}

void NotifyThread::QueueTask(NotifyTask call) {
    std::unique_ptr<NotifyTask> task(new (std::nothrow) NotifyTask(std::move(call)));
    if (!task) {
        return;
    }
    taskQueue_.Push(std::move(task));
}

template <class Iface, class... Params, class... Args>
void NotifyThread::Queue(Iface* host, void (Iface::*op)(Params...), Args&&... args) {
    // The caller's thread never sees an exception: a copy that cannot be made drops the call.
    try {
        QueueTask([host, op, copies = std::tuple<std::decay_t<Args>...>(std::forward<Args>(args)...)]() mutable {
            std::apply([host, op](auto&... values) { (host->*op)(Arg(values)...); }, copies);
        });
    } catch (const std::exception& e) {
        LOG_ERR << "call not queued: " << e.what();
    }
}

// Reads the host's object of the interface; without one the call is dropped with the line.
#define NT_QUEUE(field, Iface, op, ...)          \
    do {                                         \
        Iface* host_ = field.load();             \
        if (host_ == nullptr) {                  \
            LOG_INFO << "callback is null.";     \
            return;                              \
        }                                        \
        Queue(host_, &Iface::op, ##__VA_ARGS__); \
    } while (false)
#define NT_CONF(op, ...) NT_QUEUE(nativeCbk_, INativeConfServiceCallback, op, ##__VA_ARGS__)
#define NT_LOGIN(op, ...) NT_QUEUE(uiSdkCbk_, IUISdkLoginCallback, op, ##__VA_ARGS__)

// ---- Operations that differ from the standard copy ----

void NotifyThread::OnClickInjectBtn(tagToolsInjectBtn btn, void* data, const std::string& menuKey) {
    INativeConfServiceCallback* host = nativeCbk_.load();
    if (host == nullptr) {
        LOG_INFO << "callback is null.";
        return;
    }
    // The host reads the record by the button value, so a button of its own kind gets its own
    // record even without data (zero-filled); any other button gets the common one.
    std::shared_ptr<HostRecord> record;
    bool typed = true;
    switch (btn) {
        case TOOLS_INJECT_BTN_CALL_OTHER_NUMBER:
        case TOOLS_INJECT_BTN_ADD_PARTICIPANT:
            record = NewHostRecord<tagAddParticipantParam>(data);
            break;
        case TOOLS_INJECT_BTN_INVITE:
            record = NewHostRecord<tagInviteBtnInjectInfo>(data);
            break;
        case TOOLS_INJECT_BTN_CALL_ALL:
            record = NewHostRecord<tagCallAllBtnInjectInfo>(data);
            break;
        case TOOLS_INJECT_BTN_RECALL:
            record = NewHostRecord<tagParticipantItemBtnInjectInfo>(data);
            break;
        case TOOLS_INJECT_BTN_CUSTOM_MENU:
            record = NewHostRecord<tagCustomBtnInjectInfo>(data);
            break;
        default:
            typed = false;
            record = NewHostRecord<tagBtnInjectInfo>(data);  // null when it cannot be made
            break;
    }
    if (typed && record == nullptr) {
        LOG_ERR << "new  param error!";
        return;
    }
    try {
        QueueTask([host, btn, record, menuKey]() {
            host->OnClickInjectBtn(btn, record != nullptr ? record->Release() : nullptr, menuKey);
        });
    } catch (const std::exception& e) {
        LOG_ERR << "call not queued: " << e.what();
    }
}

void NotifyThread::OnClickReservedInjectBtn(tagReservedInjectBtn btn, void* data, const std::string& menuKey) {
    INativeConfServiceCallback* host = nativeCbk_.load();
    if (host == nullptr) {
        LOG_INFO << "callback is null.";
        return;
    }
    std::shared_ptr<HostRecord> record;
    if (data != nullptr) {
        bool typed = true;
        switch (btn) {
            case RESERVED_INJECT_BTN_CUSTOM_CHECKBOX:
                record = NewHostRecord<tagCustomCheckBoxInjectInfo>(data);
                break;
            case RESERVED_INJECT_BTN_CTD:
                record = NewHostRecord<CTDInfo>(data);
                break;
            case RESERVED_INJECT_BTN_LANGUAGE:
                record = NewHostRecord<LanguageInfo>(data);
                break;
            case RESERVED_INJECT_BTN_CUSTOM_INPUT:
                record = NewHostRecord<tagCustomInputInjectInfo>(data);
                break;
            default:
                typed = false;
                break;
        }
        if (typed && record == nullptr) {
            LOG_ERR << "new  param error!";
            return;
        }
    }
    try {
        QueueTask([host, btn, record, menuKey]() {
            host->OnClickReservedInjectBtn(btn, record != nullptr ? record->Release() : nullptr, menuKey);
        });
    } catch (const std::exception& e) {
        LOG_ERR << "call not queued: " << e.what();
    }
}

void NotifyThread::OnAudioFrameNotify(const KivHostSdk::tagAudioFrame& frame) {
    INativeConfServiceCallback* host = nativeCbk_.load();
    if (host == nullptr) {
        LOG_INFO << "callback is null.";
        return;
    }
    try {
        host->OnAudioFrameNotify(frame);
    } catch (...) {
        LOG_ERR << "host callback threw";
    }
}

void NotifyThread::OnJoinConfResult(const std::string& confId, uint32_t result, const std::string& reason,
                                    uint32_t isP2PConf) {
    NT_CONF(OnJoinConfResult, confId, result, ReasonText(result, reason), isP2PConf);
}

void NotifyThread::OnConfStateInfoUpdate(const KivHostSdk::tagMeetingInfo& info,
                                         const tagKivConfAdditionsInfo& additions) {
    NT_CONF(OnConfStateInfoUpdate, CopyMeetingInfo(info), additions);
}

void NotifyThread::OnMeetingInfoChanged(const KivHostSdk::tagMeetingInfo& info) {
    NT_CONF(OnMeetingInfoChanged, CopyMeetingInfo(info));
}

void NotifyThread::CorpConfigInfoChanged(const KivHostSdk::tagCorpConfigParam& config) {
    NT_LOGIN(CorpConfigInfoChanged, CopyCorpConfig(config));
}

// ---- The standard copy: every argument copied, a leading result's reason converted ----

void NotifyThread::OnCreateConfResult(uint32_t result, const std::string& reason,
                                      const KivHostSdk::tagCreateConfResult& info) {
    NT_CONF(OnCreateConfResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnConfEndedNotify(uint32_t endReason, tagKivUISdkConfEndInfo& info) {
    NT_CONF(OnConfEndedNotify, endReason, info);
}

void NotifyThread::OnStartShareResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnStartShareResult, result, ReasonText(result, reason));
}

void NotifyThread::OnStopShareResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnStopShareResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSetTransparentWndResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetTransparentWndResult, result, ReasonText(result, reason));
}

void NotifyThread::OnMonitorShareRemoteControlNotify(uint32_t result, const std::string& reason,
                                                     const tagKivRemoteControlStatus& status) {
    NT_CONF(OnMonitorShareRemoteControlNotify, result, ReasonText(result, reason), status);
}

void NotifyThread::OnAddAttendeeResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnAddAttendeeResult, result, ReasonText(result, reason));
}

void NotifyThread::OnLeaveConferenceResult(uint32_t result, uint32_t isEndConf, uint32_t leaveReason,
                                           const std::string& confId, uint32_t isP2PConf) {
    NT_CONF(OnLeaveConferenceResult, result, isEndConf, leaveReason, confId, isP2PConf);
}

void NotifyThread::OnBookConfResult(uint32_t result, const std::string& reason,
                                    const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                                    const KivHostSdk::tagConfDetail& detail) {
    NT_CONF(OnBookConfResult, result, ReasonText(result, reason), attendees, detail);
}

void NotifyThread::OnCancelConfResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnCancelConfResult, result, ReasonText(result, reason));
}

void NotifyThread::OnEditConfResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnEditConfResult, result, ReasonText(result, reason));
}

void NotifyThread::OnVmrListResult(uint32_t result, const std::string& reason, const KivHostSdk::tagVmrInfo& selfVmr,
                                   const std::list<KivHostSdk::tagVmrInfo>& vmrList) {
    NT_CONF(OnVmrListResult, result, ReasonText(result, reason), selfVmr, vmrList);
}

void NotifyThread::OnConfDetailResult(uint32_t result, const std::string& reason,
                                      const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                                      const KivHostSdk::tagConfDetail& detail,
                                      std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) {
    NT_CONF(OnConfDetailResult, result, ReasonText(result, reason), attendees, detail, subConfs);
}

void NotifyThread::OnChangeVmrInfoResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnChangeVmrInfoResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSetWaterMarkInjectInfoResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetWaterMarkInjectInfoResult, result, ReasonText(result, reason));
}

void NotifyThread::OnJoinConfByRandomResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnJoinConfByRandomResult, result, ReasonText(result, reason));
}

void NotifyThread::OnShareStateNotify(const tagKivShareStateInfo& info) { NT_CONF(OnShareStateNotify, info); }

void NotifyThread::OnRecvShareStateNotify(uint32_t state, const std::string& name, const std::string& number) {
    NT_CONF(OnRecvShareStateNotify, state, name, number);
}

void NotifyThread::OnRemoteControlStateNotify(uint32_t state, const std::string& name, const std::string& number) {
    NT_CONF(OnRemoteControlStateNotify, state, name, number);
}

void NotifyThread::OnBeRemoteControledStateNotify(uint32_t state, const std::string& name, const std::string& number) {
    NT_CONF(OnBeRemoteControledStateNotify, state, name, number);
}

void NotifyThread::OnConfIncoming(const tagConfIncomingInfo& info) { NT_CONF(OnConfIncoming, info); }

void NotifyThread::OnP2PConfRecordNotify(tagSDKERR result, const std::string& reason,
                                         KivHostSdk::tagP2PConfRecordInfo& info) {
    NT_CONF(OnP2PConfRecordNotify, result, ReasonText(result, reason), info);
}

void NotifyThread::OnConfListNotify(const std::list<KivHostSdk::tagConfListItem>& confList) {
    NT_CONF(OnConfListNotify, confList);
}

void NotifyThread::OnRequestVerifyCodeOrGetSliderResult(uint32_t result, const std::string& reason, bool needSlider,
                                                        const KivHostSdk::tagGetSliderResultInfo& info) {
    NT_CONF(OnRequestVerifyCodeOrGetSliderResult, result, ReasonText(result, reason), needSlider, info);
}

void NotifyThread::OnCheckSliderAndGetVerifyCodeResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnCheckSliderAndGetVerifyCodeResult, result, ReasonText(result, reason));
}

void NotifyThread::OnQueryOtherNumberNotify(const tagKivQueryOtherNumberInfo& info) {
    NT_CONF(OnQueryOtherNumberNotify, info);
}

void NotifyThread::OnQueryAvatarNotify(const tagContactInfo& contact) { NT_CONF(OnQueryAvatarNotify, contact); }

void NotifyThread::OnQueryCorpDepartmentInfoNotify(const std::list<std::pair<std::string, std::string>>& accounts) {
    NT_CONF(OnQueryCorpDepartmentInfoNotify, accounts);
}

void NotifyThread::OnCallStateNotify(tagKivCallState state, const tagCallRecordInfo& record) {
    NT_CONF(OnCallStateNotify, state, record);
}

void NotifyThread::OnCallInfoNotify(const tagCallRecordInfo& record) { NT_CONF(OnCallInfoNotify, record); }

void NotifyThread::OnCallRecordInfoNotify(const tagCallRecordInfo& record) { NT_CONF(OnCallRecordInfoNotify, record); }

void NotifyThread::OnConfListNotifyForTandel(const std::list<KivHostSdk::tagConfListItem>& confList) {
    NT_CONF(OnConfListNotifyForTandel, confList);
}

void NotifyThread::OnCallIncomingNotify(const KivHostSdk::tagCallInComingInfo& info) {
    NT_CONF(OnCallIncomingNotify, info);
}

void NotifyThread::OnStartCallResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnStartCallResult, result, ReasonText(result, reason));
}

void NotifyThread::OnShowExternalConfInfoWndNotify(int32_t left, int32_t top) {
    NT_CONF(OnShowExternalConfInfoWndNotify, left, top);
}

void NotifyThread::OnDestroyExternalConfInfoWndNotify() { NT_CONF(OnDestroyExternalConfInfoWndNotify); }

void NotifyThread::OnUploadAvatarResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnUploadAvatarResult, result, ReasonText(result, reason));
}

void NotifyThread::OnQueryContactAvatarNotify(const std::string& account, const std::string& thirdAccount,
                                              const std::string& sipNumber) {
    NT_CONF(OnQueryContactAvatarNotify, account, thirdAccount, sipNumber);
}

void NotifyThread::OnSetIncomingAnswerResultNotify(uint32_t result, tagKIVIncomingType type) {
    NT_CONF(OnSetIncomingAnswerResultNotify, result, type);
}

void NotifyThread::OnGetConfPstnAccessNumberResultNotify(uint32_t result, const std::string& reason,
                                                         const std::string& accessNumber) {
    NT_CONF(OnGetConfPstnAccessNumberResultNotify, result, ReasonText(result, reason), accessNumber);
}

void NotifyThread::OnAVDeviceCtrlResultNotify(uint32_t result, const std::string& reason,
                                              KivHostSdk::tagDeviceType deviceType) {
    NT_CONF(OnAVDeviceCtrlResultNotify, result, ReasonText(result, reason), deviceType);
}

void NotifyThread::OnAVDeviceCtrlStateChangedNotify(KivHostSdk::tagDeviceType deviceType, bool isOpen) {
    NT_CONF(OnAVDeviceCtrlStateChangedNotify, deviceType, isOpen);
}

void NotifyThread::OnCilckAnnotionBtnResultNotify(uint32_t result, const std::string& reason) {
    NT_CONF(OnCilckAnnotionBtnResultNotify, result, ReasonText(result, reason));
}

void NotifyThread::OnClickConfCtrlBtnResult(uint32_t result, const std::string& reason,
                                            const tagKivConfCtrlInfo& info) {
    NT_CONF(OnClickConfCtrlBtnResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnAnnotationStateUpdataNotify(uint32_t state) { NT_CONF(OnAnnotationStateUpdataNotify, state); }

void NotifyThread::OnSetShareStrategyResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetShareStrategyResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSetShareAudioResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetShareAudioResult, result, ReasonText(result, reason));
}

void NotifyThread::OnMicDeviceInfoNotify(const std::list<KivHostSdk::tagMicDetailInfo>& mics) {
    NT_CONF(OnMicDeviceInfoNotify, mics);
}

void NotifyThread::OnCameraDeviceInfoNotify(const std::list<KivHostSdk::tagCameraDetailInfo>& cameras) {
    NT_CONF(OnCameraDeviceInfoNotify, cameras);
}

void NotifyThread::OnSpeakerDeviceInfoNotify(const std::list<KivHostSdk::tagSpkDetailInfo>& speakers) {
    NT_CONF(OnSpeakerDeviceInfoNotify, speakers);
}

void NotifyThread::OnGetDeviceVolumeResultNotify(uint32_t result, KivHostSdk::tagDeviceType deviceType,
                                                 uint32_t volume) {
    NT_CONF(OnGetDeviceVolumeResultNotify, result, deviceType, volume);
}

void NotifyThread::OnStartPlayFileResultNotify(uint32_t result, int32_t playHandle) {
    NT_CONF(OnStartPlayFileResultNotify, result, playHandle);
}

void NotifyThread::OnMicInputLevelChangeNotify(uint32_t level) { NT_CONF(OnMicInputLevelChangeNotify, level); }

void NotifyThread::OnSpeakerOutputLevelChangeNotify(uint32_t level) {
    NT_CONF(OnSpeakerOutputLevelChangeNotify, level);
}

void NotifyThread::OnDarevoPairCodeChange(const KivHostSdk::tagProjectionCodeInfo& info) {
    NT_CONF(OnDarevoPairCodeChange, info);
}

void NotifyThread::OnGetConfSettingsResultNotify(uint32_t result, tagConfSettings setting, bool isOpen) {
    NT_CONF(OnGetConfSettingsResultNotify, result, setting, isOpen);
}

void NotifyThread::OnMicLevelChange(uint32_t level) { NT_CONF(OnMicLevelChange, level); }

void NotifyThread::OnAttendeeCountChange(const tagAttendeeCountInfo& info) { NT_CONF(OnAttendeeCountChange, info); }

void NotifyThread::OnGetRenderWindowInfoListResult(uint32_t result, const std::string& reason,
                                                   const tagKivHwndInfo& info) {
    NT_CONF(OnGetRenderWindowInfoListResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnRenderWindowInfoList(const tagKivHwndInfo& info) { NT_CONF(OnRenderWindowInfoList, info); }

void NotifyThread::OnSetWinBoardAudioOptimizeResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetWinBoardAudioOptimizeResult, result, ReasonText(result, reason));
}

void NotifyThread::OnJoinVmrConfConflictInfoNotify(const KivHostSdk::tagJoinConfFailedInfo& info) {
    NT_CONF(OnJoinVmrConfConflictInfoNotify, info);
}

void NotifyThread::OnUpdateCustomButtonInfoResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnUpdateCustomButtonInfoResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSetClientTypeResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetClientTypeResult, result, ReasonText(result, reason));
}

void NotifyThread::OnBookCycleConfResult(uint32_t result, const std::string& reason,
                                         const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                                         const KivHostSdk::tagConfDetail& detail,
                                         std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) {
    NT_CONF(OnBookCycleConfResult, result, ReasonText(result, reason), attendees, detail, subConfs);
}

void NotifyThread::OnModifyCycleConfResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnModifyCycleConfResult, result, ReasonText(result, reason));
}

void NotifyThread::OnModifySubCycleConfResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnModifySubCycleConfResult, result, ReasonText(result, reason));
}

void NotifyThread::OnCancelCycleConfResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnCancelCycleConfResult, result, ReasonText(result, reason));
}

void NotifyThread::OnCancelSubCycleConfResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnCancelSubCycleConfResult, result, ReasonText(result, reason));
}

void NotifyThread::OnExtendConfDurationResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnExtendConfDurationResult, result, ReasonText(result, reason));
}

void NotifyThread::OnExtendConfNotify() { NT_CONF(OnExtendConfNotify); }

void NotifyThread::OnSetCtdCallNumberInfoResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetCtdCallNumberInfoResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetCtdCallNumberInfoResult(uint32_t result, const std::string& reason,
                                                tagCtdCallNumberInfo& info) {
    NT_CONF(OnGetCtdCallNumberInfoResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnSetAnswerTypeResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetAnswerTypeResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSetDeviceConfigForConfIncomingResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetDeviceConfigForConfIncomingResult, result, ReasonText(result, reason));
}

void NotifyThread::OnQueryDocFileListsResult(uint32_t result, const std::string& reason,
                                             const std::list<KivHostSdk::tagDocFileInfo>& files) {
    NT_CONF(OnQueryDocFileListsResult, result, ReasonText(result, reason), files);
}

void NotifyThread::OnDeleteDocumentResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnDeleteDocumentResult, result, ReasonText(result, reason));
}

void NotifyThread::OnApplyDocOperateRightResult(uint32_t result, const std::string& reason,
                                                const KivHostSdk::tagApplyDocOperRightResult& info) {
    NT_CONF(OnApplyDocOperateRightResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnCreateFolderResult(uint32_t result, const std::string& reason, const std::string& folderGuid) {
    NT_CONF(OnCreateFolderResult, result, ReasonText(result, reason), folderGuid);
}

void NotifyThread::OnApplicationNotify(const std::string& notification) { NT_CONF(OnApplicationNotify, notification); }

void NotifyThread::OnQueryDocAccessUrlResult(uint32_t result, const std::string& reason, const std::string& accessUrl,
                                             const std::string& folderGuid) {
    NT_CONF(OnQueryDocAccessUrlResult, result, ReasonText(result, reason), accessUrl, folderGuid);
}

void NotifyThread::OnContactAvatarChanged(const tagKivContactAvatarInfo& info) {
    NT_CONF(OnContactAvatarChanged, info);
}

void NotifyThread::OnUploadSelfAvatarResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnUploadSelfAvatarResult, result, ReasonText(result, reason));
}

void NotifyThread::OnConfIsShareLockedChanged(uint32_t isLocked) { NT_CONF(OnConfIsShareLockedChanged, isLocked); }

void NotifyThread::OnAudioQualityNotify(const tagAudioQualityInfo& info) { NT_CONF(OnAudioQualityNotify, info); }

void NotifyThread::OnProxyAccountInfoChanged(const tagKivProxyAccountInfo& info) {
    NT_CONF(OnProxyAccountInfoChanged, info);
}

void NotifyThread::OnShowVoiceprintStatement(tagKivVoiceprintStatementEntry entry) {
    NT_CONF(OnShowVoiceprintStatement, entry);
}

void NotifyThread::OnOptimizeShareSmoothResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnOptimizeShareSmoothResult, result, ReasonText(result, reason));
}

void NotifyThread::OnClearCallbackAndNotifyResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnClearCallbackAndNotifyResult, result, ReasonText(result, reason));
}

void NotifyThread::OnConfigVoiceprintRecordWindowResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnConfigVoiceprintRecordWindowResult, result, ReasonText(result, reason));
}

void NotifyThread::OnShowVoiceprintRecordWindowResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnShowVoiceprintRecordWindowResult, result, ReasonText(result, reason));
}

void NotifyThread::OnPoorNetworkQualityInfoNotify(const tagKivPoorNetWorkQualityInfo& info) {
    NT_CONF(OnPoorNetworkQualityInfoNotify, info);
}

void NotifyThread::OnGetUserSavePathResult(uint32_t result, const std::string& reason,
                                           const tagKivUserSavePathInfo& info) {
    NT_CONF(OnGetUserSavePathResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnConfEventInfoNotify(const std::string& info) { NT_CONF(OnConfEventInfoNotify, info); }

void NotifyThread::OnScanInfoForJoinConfNotify(const tagKivScanJoinConfResult& info) {
    NT_CONF(OnScanInfoForJoinConfNotify, info);
}

void NotifyThread::OnAppCfgChanged(const std::string& config) { NT_CONF(OnAppCfgChanged, config); }

void NotifyThread::OnDeleteSelfAvatarResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnDeleteSelfAvatarResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSetLogPathResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetLogPathResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGeneralWatchResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnGeneralWatchResult, result, ReasonText(result, reason));
}

void NotifyThread::OnVideoStreamTypeChanged(const tagKivVideoStreamTypeInfo& info) {
    NT_CONF(OnVideoStreamTypeChanged, info);
}

void NotifyThread::OnSpeakerListChanged(const tagKivSpeakerList& list) { NT_CONF(OnSpeakerListChanged, list); }

void NotifyThread::OnSetAnnotationWindowResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetAnnotationWindowResult, result, ReasonText(result, reason));
}

void NotifyThread::OnStartAnnotationResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnStartAnnotationResult, result, ReasonText(result, reason));
}

void NotifyThread::OnBreakPairLinkResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnBreakPairLinkResult, result, ReasonText(result, reason));
}

void NotifyThread::OnModifyPairLinkModeResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnModifyPairLinkModeResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSendCustomMsgToPairLinkResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSendCustomMsgToPairLinkResult, result, ReasonText(result, reason));
}

void NotifyThread::OnPairVerifyCodeNotify(const tagKivPairVerifyCodeInfo& info) {
    NT_CONF(OnPairVerifyCodeNotify, info);
}

void NotifyThread::OnPairLinkListNotify(const tagKivPairLinkListInfo& info) { NT_CONF(OnPairLinkListNotify, info); }

void NotifyThread::OnRecvMsgFromPairLinkNotify(const std::string& msg) { NT_CONF(OnRecvMsgFromPairLinkNotify, msg); }

void NotifyThread::OnVideoAttendeeListChanged() { NT_CONF(OnVideoAttendeeListChanged); }

void NotifyThread::OnAnnotationStateChanged(const tagKivAnnotationStateInfo& info) {
    NT_CONF(OnAnnotationStateChanged, info);
}

void NotifyThread::OnSaveAnnotationResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSaveAnnotationResult, result, ReasonText(result, reason));
}

void NotifyThread::OnPairLinkSuccessNotify() { NT_CONF(OnPairLinkSuccessNotify); }

void NotifyThread::OnSetVirtualBackgroundDefaultImagesResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetVirtualBackgroundDefaultImagesResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetConfLockedStateResult(uint32_t result, const std::string& reason, tagKivLockedState state) {
    NT_CONF(OnGetConfLockedStateResult, result, ReasonText(result, reason), state);
}

void NotifyThread::OnGetCpuPerformanceLevelResult(uint32_t result, const std::string& reason,
                                                  const tagKivCpuLevelResult& info) {
    NT_CONF(OnGetCpuPerformanceLevelResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnErrorMsgListChange(const tagKivErrorMsgListInfo& info) { NT_CONF(OnErrorMsgListChange, info); }

void NotifyThread::OnShowToastResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnShowToastResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetMainWindowInfoResult(uint32_t result, const std::string& reason,
                                             const tagKivMainWindowInfo& info) {
    NT_CONF(OnGetMainWindowInfoResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnShareVmrInfoNotify(const tagKivShareVmrInfo& info) { NT_CONF(OnShareVmrInfoNotify, info); }

void NotifyThread::OnRequestMediaSeparateLogNotify(const tagKivErrorResult& info) {
    NT_CONF(OnRequestMediaSeparateLogNotify, info);
}

void NotifyThread::OnRequestMediaSeparateLogResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnRequestMediaSeparateLogResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSetConfSettingsResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetConfSettingsResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetNoiseReduceSettingsResult(uint32_t result, const std::string& reason,
                                                  const tagKivNoiseReduceSettings& info) {
    NT_CONF(OnGetNoiseReduceSettingsResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnStartProjectionResult(uint32_t result, const std::string& reason,
                                           const tagKivStartProjectionResult& info) {
    NT_CONF(OnStartProjectionResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnEndProjectionResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnEndProjectionResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSwitchProjectionToConfResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSwitchProjectionToConfResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetKelvoInfoResult(uint32_t result, const std::string& reason, const tagKivKelvoInfoResult& info) {
    NT_CONF(OnGetKelvoInfoResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnStopAnnotationResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnStopAnnotationResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetProxyResult(uint32_t result, const std::string& reason, const tagKivProxyInfo& info) {
    NT_CONF(OnGetProxyResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnProxyInfoChange(const tagKivProxyInfo& info) { NT_CONF(OnProxyInfoChange, info); }

void NotifyThread::OnAbnormalLeaveMeetingNotify(const KivHostSdk::tagAbnormalLeaveMeetingInfo& info) {
    NT_CONF(OnAbnormalLeaveMeetingNotify, info);
}

void NotifyThread::OnUpdateExternalInviteesListResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnUpdateExternalInviteesListResult, result, ReasonText(result, reason));
}

void NotifyThread::OnOperateExternalAttendeeNotify(const tagKivOperateExternalInviteeInfo& info) {
    NT_CONF(OnOperateExternalAttendeeNotify, info);
}

void NotifyThread::OnComplainNotify(const tagKivComplainInfo& info) { NT_CONF(OnComplainNotify, info); }

void NotifyThread::OnLoginByThirdUserInfoResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnLoginByThirdUserInfoResult, result, ReasonText(result, reason));
}

void NotifyThread::OnWaitingListChanged(const std::list<KivHostSdk::tagAttendeeInfo>& waitingList) {
    NT_CONF(OnWaitingListChanged, waitingList);
}

void NotifyThread::OnSetCAVerifyInfoResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetCAVerifyInfoResult, result, ReasonText(result, reason));
}

void NotifyThread::OnUserSavePathChanged(const tagKivUserSavePathInfo& info) { NT_CONF(OnUserSavePathChanged, info); }

void NotifyThread::OnCallAllExternalAttendeesNotify(const tagKivCallAllExternalAttendeesInfo& info) {
    NT_CONF(OnCallAllExternalAttendeesNotify, info);
}

void NotifyThread::OnAddAttendeeNotify(const tagKivAddAttendeeResultList& info) { NT_CONF(OnAddAttendeeNotify, info); }

void NotifyThread::OnSetCustomUITextResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetCustomUITextResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSetCustomUIImageResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetCustomUIImageResult, result, ReasonText(result, reason));
}

void NotifyThread::OnStartPlayAudioFileResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnStartPlayAudioFileResult, result, ReasonText(result, reason));
}

void NotifyThread::OnAcceptConfResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnAcceptConfResult, result, ReasonText(result, reason));
}

void NotifyThread::OnRejectConfResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnRejectConfResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSelfLocalRecordStateNotify(const tagKivLocalRecordStateInfo& info) {
    NT_CONF(OnSelfLocalRecordStateNotify, info);
}

void NotifyThread::OnMultiShareTypeChanged(tagKivAllowMultiShareType type) { NT_CONF(OnMultiShareTypeChanged, type); }

void NotifyThread::OnDoubleClickParticipantListItemNotify(const tagKivParticipantItemInfo& info) {
    NT_CONF(OnDoubleClickParticipantListItemNotify, info);
}

void NotifyThread::OnSetGlobalGuaranteedIpAddressesResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetGlobalGuaranteedIpAddressesResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetSelfShareStateResult(uint32_t result, const std::string& reason,
                                             const tagKivSelfShareStateInfo& info) {
    NT_CONF(OnGetSelfShareStateResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnSetDeployInfoResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetDeployInfoResult, result, ReasonText(result, reason));
}

void NotifyThread::OnSetAvatarStyleResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetAvatarStyleResult, result, ReasonText(result, reason));
}

void NotifyThread::OnAttendeeListChanged(const std::vector<KivHostSdk::tagAttendeeInfo>& attendees) {
    NT_CONF(OnAttendeeListChanged, attendees);
}

void NotifyThread::OnShareAudioStateChanged(const tagKivShareAudioStateInfo& info) {
    NT_CONF(OnShareAudioStateChanged, info);
}

void NotifyThread::OnSwapScreenContentResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSwapScreenContentResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetScreenContentSwapInfoResult(uint32_t result, const std::string& reason,
                                                    const tagKivScreenContentSwapInfo& info) {
    NT_CONF(OnGetScreenContentSwapInfoResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnSetInnerHttpProxyInfoResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetInnerHttpProxyInfoResult, result, ReasonText(result, reason));
}

void NotifyThread::OnOpenSubtitleResult(uint32_t result, const std::string& reason, uint32_t isOpen) {
    NT_CONF(OnOpenSubtitleResult, result, ReasonText(result, reason), isOpen);
}

void NotifyThread::OnOpenWaitingRoomResult(uint32_t result, const std::string& reason, uint32_t isOpen) {
    NT_CONF(OnOpenWaitingRoomResult, result, ReasonText(result, reason), isOpen);
}

void NotifyThread::OnOperateLocalRecordResult(uint32_t result, const std::string& reason,
                                              tagKivLocalRecordOperateType type) {
    NT_CONF(OnOperateLocalRecordResult, result, ReasonText(result, reason), type);
}

void NotifyThread::OnSetMeetingCustomInfoResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnSetMeetingCustomInfoResult, result, ReasonText(result, reason));
}

void NotifyThread::OnOpenVirtualBackgroundSettingPageResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnOpenVirtualBackgroundSettingPageResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetConfLocalRecordStatusResult(uint32_t result, const std::string& reason,
                                                    const tagKivLocalRecordStatusInfo& info) {
    NT_CONF(OnGetConfLocalRecordStatusResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnGetSelfHasLocalRecordPermissionResult(uint32_t result, const std::string& reason,
                                                           const tagKivLocalRecordPermissionInfo& info) {
    NT_CONF(OnGetSelfHasLocalRecordPermissionResult, result, ReasonText(result, reason), info);
}

void NotifyThread::OnRequestLocalRecordPermissionResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnRequestLocalRecordPermissionResult, result, ReasonText(result, reason));
}

void NotifyThread::OnApplyHostRoleResult(uint32_t result, const std::string& reason) {
    NT_CONF(OnApplyHostRoleResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetSubtitlePageOpenedResult(uint32_t result, const std::string& reason, uint32_t isOpened) {
    NT_CONF(OnGetSubtitlePageOpenedResult, result, ReasonText(result, reason), isOpened);
}

void NotifyThread::OnGetWaitingRoomOpenedResult(uint32_t result, const std::string& reason, uint32_t isOpened) {
    NT_CONF(OnGetWaitingRoomOpenedResult, result, ReasonText(result, reason), isOpened);
}

void NotifyThread::OnGetVirtualBackgroundSettingPageOpenedResult(uint32_t result, const std::string& reason,
                                                                 uint32_t isOpened) {
    NT_CONF(OnGetVirtualBackgroundSettingPageOpenedResult, result, ReasonText(result, reason), isOpened);
}

void NotifyThread::OnSubscribeSubtitleLanguageResult(uint32_t result, const std::string& reason,
                                                     const tagKivTargetLanguageType& language) {
    NT_CONF(OnSubscribeSubtitleLanguageResult, result, ReasonText(result, reason), language);
}

void NotifyThread::OnSubscribeSubtitleResult(uint32_t result, const std::string& reason, uint32_t isSubscribed) {
    NT_CONF(OnSubscribeSubtitleResult, result, ReasonText(result, reason), isSubscribed);
}

void NotifyThread::OnGetSubtitleSupportLanguageResult(uint32_t result, const std::string& reason,
                                                      const tagKivTargetLanguageTypeList& list) {
    NT_CONF(OnGetSubtitleSupportLanguageResult, result, ReasonText(result, reason), list);
}

void NotifyThread::OnRealTimeSubtitleInfoNotify(const KivHostSdk::tagRealTimeSubtitle& info) {
    NT_CONF(OnRealTimeSubtitleInfoNotify, info);
}

void NotifyThread::OnSubtitleRecordNotify(const KivHostSdk::tagSubtitleRecordInfo& info) {
    NT_CONF(OnSubtitleRecordNotify, info);
}

void NotifyThread::OnSubtitleStateChanged(uint32_t isOpen) { NT_CONF(OnSubtitleStateChanged, isOpen); }

void NotifyThread::OnWaitingRoomStateChanged(uint32_t isOpen) { NT_CONF(OnWaitingRoomStateChanged, isOpen); }

void NotifyThread::OnStartLocalRecordOperationInterruptNotify(const tagKivInterruptInfo& info) {
    NT_CONF(OnStartLocalRecordOperationInterruptNotify, info);
}

void NotifyThread::OnCreateConfFinishedNotify(uint32_t result, const std::string& reason,
                                              const KivHostSdk::tagCreateConfResult& info) {
    NT_CONF(OnCreateConfFinishedNotify, result, reason, info);
}

void NotifyThread::OnConfForbiddenScreenShotsEnableChanged(tagKivForbiddenScreenShotsEnableType type) {
    NT_CONF(OnConfForbiddenScreenShotsEnableChanged, type);
}

void NotifyThread::OnThreadBlockedNotify() { NT_CONF(OnThreadBlockedNotify); }

void NotifyThread::OnSelfAnnotationStateChanged(const tagKivAnnotationStateInfo& info) {
    NT_CONF(OnSelfAnnotationStateChanged, info);
}

void NotifyThread::OnToolBarDidAppearNotify() { NT_CONF(OnToolBarDidAppearNotify); }

void NotifyThread::OnToolBarDidDisappearNotify() { NT_CONF(OnToolBarDidDisappearNotify); }

void NotifyThread::OnNetworkProxyErrorNotify() { NT_CONF(OnNetworkProxyErrorNotify); }

void NotifyThread::OnGetConfIsSupportSubtitleResult(uint32_t result, const std::string& reason, uint32_t isSupport) {
    NT_CONF(OnGetConfIsSupportSubtitleResult, result, ReasonText(result, reason), isSupport);
}

void NotifyThread::OnQueryMainVideoViewInfoNotify(const tagKivQueryMainVideoViewInfoParam& info) {
    NT_CONF(OnQueryMainVideoViewInfoNotify, info);
}

void NotifyThread::OnPerfAlertNotify(const tagKivPerfAlertInfo& info) { NT_CONF(OnPerfAlertNotify, info); }

void NotifyThread::LoginPrivateResult(uint32_t result, const std::string& reason,
                                      const KivHostSdk::tagLoginPrivateResultInfo& info) {
    NT_LOGIN(LoginPrivateResult, result, ReasonText(result, reason), info);
}

void NotifyThread::LogoutResult(uint32_t result, const std::string& reason) {
    NT_LOGIN(LogoutResult, result, ReasonText(result, reason));
}

void NotifyThread::LoginStateInfoChanged(const KivHostSdk::tagLoginPrivateStateInfo& info) {
    NT_LOGIN(LoginStateInfoChanged, info);
}

void NotifyThread::LoginErrorNotify(uint32_t result, const std::string& reason) {
    NT_LOGIN(LoginErrorNotify, result, ReasonText(result, reason));
}

void NotifyThread::KickoutNotify(KivHostSdk::tagKickoutReason reason, const std::string& msg) {
    NT_LOGIN(KickoutNotify, reason, msg);
}

void NotifyThread::ConfigInfoChanged(const std::string& config) { NT_LOGIN(ConfigInfoChanged, config); }

void NotifyThread::UserCorpInfoNotify(uint32_t result, KivHostSdk::tagUserCorpInfoNotifyType type) {
    NT_LOGIN(UserCorpInfoNotify, result, type);
}

void NotifyThread::ServerDomainNameStrategyChanged(const KivHostSdk::tagServerDomainStrategy& strategy) {
    NT_LOGIN(ServerDomainNameStrategyChanged, strategy);
}

void NotifyThread::RegisterRequestVerifyCodeSuccess(uint32_t value) {
    NT_LOGIN(RegisterRequestVerifyCodeSuccess, value);
}

void NotifyThread::RegisterRequestVerifyCodeFailed(uint32_t result, const std::string& reason, uint32_t value) {
    NT_LOGIN(RegisterRequestVerifyCodeFailed, result, ReasonText(result, reason), value);
}

void NotifyThread::RequestSliderResult(uint32_t result, const std::string& reason,
                                       const KivHostSdk::tagRequestSliderInfoResult& info, const std::string& text1,
                                       const std::string& text2) {
    NT_LOGIN(RequestSliderResult, result, ReasonText(result, reason), info, text1, text2);
}

void NotifyThread::CheckSliderResult(uint32_t result, const std::string& reason,
                                     const KivHostSdk::tagCheckSliderResult& info) {
    NT_LOGIN(CheckSliderResult, result, ReasonText(result, reason), info);
}

void NotifyThread::UserRegisterPreVerifyResult(uint32_t result, const std::string& reason,
                                               const KivHostSdk::tagPreVerifyResult& info) {
    NT_LOGIN(UserRegisterPreVerifyResult, result, ReasonText(result, reason), info);
}

void NotifyThread::UserRegisterResult(uint32_t result, const std::string& reason, const std::string& text) {
    NT_LOGIN(UserRegisterResult, result, ReasonText(result, reason), text);
}

void NotifyThread::PwdSendReqVerifyCodeSuccess(const KivHostSdk::tagReqVerifyCodeResultInfo& info) {
    NT_LOGIN(PwdSendReqVerifyCodeSuccess, info);
}

void NotifyThread::PwdSendReqVerifyCodeFailed(uint32_t result, const std::string& reason,
                                              const KivHostSdk::tagReqVerifyCodeResultInfo& info) {
    NT_LOGIN(PwdSendReqVerifyCodeFailed, result, ReasonText(result, reason), info);
}

void NotifyThread::PwdCheckVerifyCodeResult(uint32_t result, const std::string& reason,
                                            const KivHostSdk::tagCheckVerifyCodeResult& info) {
    NT_LOGIN(PwdCheckVerifyCodeResult, result, ReasonText(result, reason), info);
}

void NotifyThread::ResetPasswordResult(uint32_t result, const std::string& reason) {
    NT_LOGIN(ResetPasswordResult, result, ReasonText(result, reason));
}

void NotifyThread::QueryNonceResult(uint32_t result, const std::string& reason, const std::string& nonce,
                                    const std::string& url) {
    NT_LOGIN(QueryNonceResult, result, ReasonText(result, reason), nonce, url);
}

void NotifyThread::ChangeRegisterPwdResult(uint32_t result, const std::string& reason) {
    NT_LOGIN(ChangeRegisterPwdResult, result, ReasonText(result, reason));
}

void NotifyThread::FirewallDetectResult(uint32_t result, const std::string& reason, uint32_t value) {
    NT_LOGIN(FirewallDetectResult, result, ReasonText(result, reason), value);
}

void NotifyThread::QueryVersionInfoResult(uint32_t result, const std::string& reason,
                                          const tagKivQueryVersionInfoResult& info) {
    NT_LOGIN(QueryVersionInfoResult, result, ReasonText(result, reason), info);
}

void NotifyThread::DownloadUpgradeFileResult(uint32_t result, const std::string& reason) {
    NT_LOGIN(DownloadUpgradeFileResult, result, ReasonText(result, reason));
}

void NotifyThread::DownloadUpgradeFileProgressNotify(uint32_t value, const KivHostSdk::tagDownloadProgressInfo& info) {
    NT_LOGIN(DownloadUpgradeFileProgressNotify, value, info);
}

void NotifyThread::CancelDownloadUpgradeResult(uint32_t result, const std::string& reason) {
    NT_LOGIN(CancelDownloadUpgradeResult, result, ReasonText(result, reason));
}

void NotifyThread::GetDeviceInfoResult(uint32_t result, const std::string& reason,
                                       const KivHostSdk::tagDeviceInfo& info) {
    NT_LOGIN(GetDeviceInfoResult, result, ReasonText(result, reason), info);
}

void NotifyThread::RequestUploadInfoResult(uint32_t result, const std::string& reason,
                                           const KivHostSdk::tagRequestUploadInfoResult& info) {
    NT_LOGIN(RequestUploadInfoResult, result, ReasonText(result, reason), info);
}

void NotifyThread::StunNotify(uint32_t value1, uint32_t value2) { NT_LOGIN(StunNotify, value1, value2); }

void NotifyThread::RemoveDeviceBindingResult(uint32_t result, const std::string& reason) {
    NT_LOGIN(RemoveDeviceBindingResult, result, ReasonText(result, reason));
}

void NotifyThread::OnGetSSOAuthorizeUrlResult(uint32_t result, const std::string& reason, const std::string& url) {
    NT_LOGIN(OnGetSSOAuthorizeUrlResult, result, ReasonText(result, reason), url);
}

void NotifyThread::OnGetDeviceResourceResult(uint32_t result, const std::string& reason,
                                             const KivHostSdk::tagDeviceResource& resource) {
    NT_LOGIN(OnGetDeviceResourceResult, result, ReasonText(result, reason), resource);
}

void NotifyThread::OnSubmitNssSurveyResult(uint32_t result, const std::string& reason) {
    NT_LOGIN(OnSubmitNssSurveyResult, result, ReasonText(result, reason));
}
