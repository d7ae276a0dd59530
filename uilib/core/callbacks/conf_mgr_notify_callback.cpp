#include "callbacks/conf_mgr_notify_callback.h"

#include <cstring>
#include <list>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "callbacks/receiver_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/async/async_manager.h"
#include "infra/log/ui_logger.h"
#include "safebnd.h"

namespace KIVSDK {

namespace {

using Handler = NativeSdkMsgHandler;

// A recurring series holds far fewer meetings; a larger count is not trusted to size an array.
constexpr uint32_t kMaxSubCycleConfs = 4096;
// subConfID's field, and the bytes after it that travel with each sub-cycle meeting.
constexpr size_t kSubConfIdSize = 129;
constexpr size_t kSubCycleCopyBegin = 136;
constexpr size_t kSubCycleCopyEnd = 184;
static_assert(sizeof(tagSubCycleConfParam) >= kSubCycleCopyEnd);

void ZeroRecord(void* record, size_t size) noexcept {
    const int ret = memset_s(record, size, 0, size);
    if (ret != 0) {
        try {
            LOG_ERR << "memset_s failed! ret: " << ret;
        } catch (...) {
        }
    }
}

// Copies the sub-cycle meetings of one item into a zeroed array of the receiver's own; null when
// it cannot be made.
tagSubCycleConfParam* CopySubCycleConfs(const tagConfListItem& item) noexcept {
    if (item.subCycleConfCount > kMaxSubCycleConfs) {
        return nullptr;
    }
    // Released by ReleaseConfList: the array travels inside the C record as a plain pointer.
    auto* copy = new (std::nothrow) tagSubCycleConfParam[item.subCycleConfCount]();
    if (copy == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i < item.subCycleConfCount; ++i) {
        const tagSubCycleConfParam& from = item.subCycleConfs[i];
        tagSubCycleConfParam& to = copy[i];
        if (strcpy_s(to.subConfID, kSubConfIdSize, from.subConfID) != 0) {
            try {
                LOG_WARN << "subConfID copy error!";
            } catch (...) {
            }
        }
        memcpy(reinterpret_cast<unsigned char*>(&to) + kSubCycleCopyBegin,
               reinterpret_cast<const unsigned char*>(&from) + kSubCycleCopyBegin,
               kSubCycleCopyEnd - kSubCycleCopyBegin);
    }
    return copy;
}

// The posted conference list; whatever the handler left unreleased goes with it.
struct OwnedConfList {
    OwnedConfList() = default;
    OwnedConfList(const OwnedConfList&) = delete;
    OwnedConfList& operator=(const OwnedConfList&) = delete;
    ~OwnedConfList() { ConfMgrNotifyCallback::ReleaseConfList(items); }
    std::list<tagConfListItem> items;
};

}  // namespace

// Every notification here posts uncoalesced; a failed allocation loses it with the warning.
#define MGR_NOTIFY_POST_OR(failText, member, ...)                                           \
    do {                                                                                    \
        if (!PostBound(*this, 0, kNoUserId, &Handler::member __VA_OPT__(, ) __VA_ARGS__)) { \
            LOG_WARN << failText;                                                           \
        }                                                                                   \
    } while (0)
#define MGR_NOTIFY_POST(member, ...) MGR_NOTIFY_POST_OR("new UICallback error!", member __VA_OPT__(, ) __VA_ARGS__)

void ConfMgrNotifyCallback::OnConfConnectedNotify(const tagConfConnectedInfo* connectedInfo) {
    Guarded("new UICallback error!", [&] {
        LOG_KEYINFO << "recv nativesdk conf";
        tagConfConnectedInfo info = CopyRecord(connectedInfo);
        MGR_NOTIFY_POST(HandleConfConnectedNotify, info);
    });
}

void ConfMgrNotifyCallback::OnConfEndedNotify(tagSDKERR result, const char* reasonDesc,
                                              const tagConfEndInfo* confEndInfo) {
    Guarded("new std::function<void()> error!", [&] {
        LOG_KEYINFO << "recv nativesdk conf result = " << result;
        MGR_NOTIFY_POST_OR("new std::function<void()> error!", HandleConfEnded, result, CopyText(reasonDesc),
                           CopyRecord(confEndInfo));
    });
}

void ConfMgrNotifyCallback::OnConfIncomingNotify(const tagConfIncomingInfo* info) {
    Guarded("new UICallback error!", [&] {
        LOG_KEYINFO << "recv nativesdk conf";
        if (info == nullptr) {
            LOG_ERR << "callRecordInfo is nullptr";
            return;
        }
        MGR_NOTIFY_POST(HandleConfIncoming, *info);
    });
}

void ConfMgrNotifyCallback::OnConfIncomingErrorNotify(tagSDKERR result, const char* reasonDesc) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf result = " << result;
        MGR_NOTIFY_POST(HandleConfIncomingErrorNotify, result, CopyText(reasonDesc));
    });
}

std::list<tagConfListItem> ConfMgrNotifyCallback::CopyConfList(const tagConfListInfo* confList) {
    std::list<tagConfListItem> items;
    if (confList == nullptr || confList->items == nullptr) {
        return items;
    }
    try {
        for (uint32_t i = 0; i < confList->count; ++i) {
            tagConfListItem item = confList->items[i];
            if (item.subCycleConfs != nullptr) {
                item.subCycleConfs = CopySubCycleConfs(confList->items[i]);
                if (item.subCycleConfs == nullptr) {
                    LOG_WARN << "new KIV_SDK_NAMESPACE::SubCycleConfParam error!";
                    ZeroRecord(&item, sizeof(item));
                    continue;
                }
            }
            try {
                items.push_back(item);
            } catch (...) {
                delete[] item.subCycleConfs;
                throw;
            }
            ZeroRecord(&item, sizeof(item));
        }
    } catch (...) {
        ReleaseConfList(items);
        throw;
    }
    return items;
}

void ConfMgrNotifyCallback::ReleaseConfList(std::list<tagConfListItem>& confList) noexcept {
    for (tagConfListItem& item : confList) {
        delete[] item.subCycleConfs;
        ZeroRecord(&item, sizeof(item));
    }
    confList.clear();
}

void ConfMgrNotifyCallback::OnConfListInfoChanged(const tagConfListInfo* confList) {
    Guarded("new UICallback error", [&] {
        LOG_INFO << "recv nativesdk conf";
        std::shared_ptr<OwnedConfList> owned;
        try {
            owned = std::make_shared<OwnedConfList>();
            owned->items = CopyConfList(confList);
        } catch (...) {
            LOG_WARN << "new UICallback error";
            return;
        }
        // The handler releases the arrays and zeroes the items; a call dropped unrun (no main
        // window, a post given up) releases them with its last copy.
        NativeSdkMsgHandler* handler = Owner();
        UICallback* callback = NewUICallback([handler, owned] { handler->HandleConfListChange(owned->items); });
        if (callback == nullptr) {
            LOG_WARN << "new UICallback error";
            return;
        }
        SendCallbackToUI(callback, 0, kNoUserId);
    });
}

void ConfMgrNotifyCallback::OnAnonyJoinConfLogoutNotify(tagSDKERR result, int /*value*/) {
    Guarded("new UICallback error!", [&] { LOG_INFO << "recv nativesdk conf result = " << result; });
}

void ConfMgrNotifyCallback::OnStartReJoinConfNotify(tagLeaveConfMode value) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf reJoinConfReason = " << value;
        MGR_NOTIFY_POST(HandleStartReJoinConfNotify, value);
    });
}

void ConfMgrNotifyCallback::OnReserved1(int /*value*/) {}

void ConfMgrNotifyCallback::OnReJoinConfSuccessNotify(tagLeaveConfMode value) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf reJoinConfReason = " << value;
        MGR_NOTIFY_POST(HandleReJoinConfSuccessNotify, value);
    });
}

void ConfMgrNotifyCallback::OnNoStreamLeaveConfNotify() {
    Guarded("new UICallback error!", [&] { LOG_INFO << "recv nativesdk conf"; });
}

void ConfMgrNotifyCallback::OnWaitingRoomInfoNotify(const tagWaitingRoomInfo* info) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf";
        if (info == nullptr) {
            LOG_ERR << "waitRoomInfo is nullptr";
            return;
        }
        MGR_NOTIFY_POST(HandleWaitingRoomInfoUpdate, *info);
    });
}

void ConfMgrNotifyCallback::OnConfRecordInfoNotify(const void* /*recordInfo*/) {
    Guarded("new UICallback error!", [&] { LOG_INFO << "recv nativesdk conf"; });
}

void ConfMgrNotifyCallback::OnWaitingRoomDynamicInfoNotify(const tagWaitingRoomDynamicInfo* info) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf";
        MGR_NOTIFY_POST(HandleUpdateWaitingRoomInfo, CopyRecord(info));
    });
}

void ConfMgrNotifyCallback::OnWaitingRoomManagerListChangedNotify(const tagWaitingRoomManagerList* info) {
    Guarded("new UICallback error!", [&] {
        if (info == nullptr) {
            LOG_ERR << "waitingRoomManager is nullptr";
            return;
        }
        LOG_INFO << "waitingRoomManager len = " << info->count;
        std::list<tagWaitingRoomManagerInfo> managers;
        if (!CopyItems(*info, managers)) {
            LOG_WARN << "new UICallback error!";
            return;
        }
        MGR_NOTIFY_POST(HandleWaitingRoomManagerListChange, std::move(managers));
    });
}

void ConfMgrNotifyCallback::OnJoinBreakoutConfFailedNotify(tagSDKERR result, const char* reasonDesc,
                                                           const tagJoinConfFailedInfo* /*info*/) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf OnJoinBreakoutConfFailedNotify";
        MGR_NOTIFY_POST(OnJoinBreakoutConfFailedNotify, result, CopyText(reasonDesc));
    });
}

void ConfMgrNotifyCallback::OnWebsocketAuthFail() {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf OnWebsocketAuthFail";
        MGR_NOTIFY_POST(OnWebsocketAuthFail);
    });
}

void ConfMgrNotifyCallback::OnAuditTaskNotify(const tagConfServiceAuditTaskResult* info) {
    Guarded("new UICallback error!", [&] {
        if (info == nullptr) {
            LOG_WARN << "auditTaskResult == nullptr";
            return;
        }
        LOG_INFO << "type: " << info->type;
        if (info->type != 0) {
            return;
        }
        const tagConfServiceAuditTaskResult copy = *info;
        // Runs through the task window, not through the main window's callback message.
        AsyncManager::GetInstance()->PostTask([copy] {
            const std::string fileId(copy.fileId, strnlen(copy.fileId, sizeof(copy.fileId)));
            LOG_INFO << "audit result fileId = " << fileId << ", result = " << copy.result
                     << ", operation = " << copy.operation;
        });
    });
}

void ConfMgrNotifyCallback::OnJoinShareConfParamNotify(const void* /*param*/) {
    Guarded("new UICallback error!", [&] { LOG_INFO << "recv nativesdk conf"; });
}

void ConfMgrNotifyCallback::OnPairUniversalInfoNotify(const tagPairUniversalInfo* info) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf";
        MGR_NOTIFY_POST(HandlePairUniversalInfoNotify, CopyRecord(info));
    });
}

void ConfMgrNotifyCallback::OnDataConfLeaveNotify() {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf OnDataConfLeaveNotify";
        MGR_NOTIFY_POST(HandleDataConfLeaveNotify);
    });
}

void ConfMgrNotifyCallback::OnDataConfJoinNotify() {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf OnDataConfJoinNotify";
        MGR_NOTIFY_POST(HandleDataConfJoinNotify);
    });
}

void ConfMgrNotifyCallback::OnPairedOrCanceledNotify(const tagPairEventInfo* info) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf";
        if (info == nullptr) {
            LOG_ERR << "pairEventInfo is nullptr";
            return;
        }
        MGR_NOTIFY_POST(HandlePairedOrCanceledNotify, *info);
    });
}

void ConfMgrNotifyCallback::OnUploadKeyLogNotify(const tagUploadKeyLogInfo* info) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf";
        if (info == nullptr) {
            LOG_ERR << "keyLogInfo is nullptr";
            return;
        }
        MGR_NOTIFY_POST(HandleUploadKeyLogNotify, *info);
    });
}

void ConfMgrNotifyCallback::OnPairRequestNotify(const tagPairReqInfo* info) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf";
        MGR_NOTIFY_POST(HandlePairRequestNotify, CopyRecord(info));
    });
}

void ConfMgrNotifyCallback::OnSiteInfoNotify(tagSDKERR result, const char* reasonDesc, const char* text) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk conf OnSiteInfoNotify";
        MGR_NOTIFY_POST(HandleSiteInfoNotify, result, CopyText(reasonDesc), CopyText(text));
    });
}

void ConfMgrNotifyCallback::OnP2PConfRecordNotify(tagSDKERR result, const char* reasonDesc,
                                                  const tagP2PConfRecordInfo* info) {
    Guarded("new UICallback error!", [&] {
        std::string reason = CopyText(reasonDesc);
        LOG_INFO << "recv nativesdk OnP2PConfRecordNotify result = " << result << ",reasonDesc = " << reason;
        if (info == nullptr) {
            LOG_ERR << "recordInfo is nullptr";
            return;
        }
        MGR_NOTIFY_POST(HandleP2PConfRecordNotify, result, std::move(reason), *info);
    });
}

void ConfMgrNotifyCallback::OnAbnormalLeaveMeetingNotify(const tagAbnormalLeaveMeetingInfo* info) {
    Guarded("new UICallback error!", [&] {
        LOG_INFO << "recv nativesdk OnAbnormalLeaveMeetingNotify";
        if (info == nullptr) {
            LOG_ERR << "meetingInfo is nullptr";
            return;
        }
        MGR_NOTIFY_POST(HandleOnAbnormalLeaveMeetingNotify, *info);
    });
}

#undef MGR_NOTIFY_POST
#undef MGR_NOTIFY_POST_OR

}  // namespace KIVSDK
