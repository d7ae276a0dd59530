#pragma once
// Meeting-management notifications (connected, ended, incoming, lists, waiting room, pairing).

#include <list>

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfMgrNotifyCallback : public IKivConfMgrNotifyCallbackReceiver,
                              public IKivPrivateConfMgrNotifyCallbackReceiver,
                              public SendToUI {
public:
    explicit ConfMgrNotifyCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfMgrNotifyCallback() override = default;

    // Receivers (core SDK's threads). None of them is coalesced.
    void OnConfConnectedNotify(const tagConfConnectedInfo* connectedInfo) override;
    void OnConfEndedNotify(tagSDKERR result, const char* reasonDesc, const tagConfEndInfo* confEndInfo) override;
    void OnConfIncomingNotify(const tagConfIncomingInfo* info) override;
    void OnConfIncomingErrorNotify(tagSDKERR result, const char* reasonDesc) override;
    void OnConfListInfoChanged(const tagConfListInfo* confList) override;
    // Both interfaces declare it; one override serves both slots.
    void OnAnonyJoinConfLogoutNotify(tagSDKERR result, int value) override;
    void OnStartReJoinConfNotify(tagLeaveConfMode value) override;
    void OnReserved1(int value) override;
    void OnReJoinConfSuccessNotify(tagLeaveConfMode value) override;
    void OnNoStreamLeaveConfNotify() override;
    void OnWaitingRoomInfoNotify(const tagWaitingRoomInfo* info) override;
    void OnConfRecordInfoNotify(const void* recordInfo) override;
    void OnWaitingRoomDynamicInfoNotify(const tagWaitingRoomDynamicInfo* info) override;
    void OnWaitingRoomManagerListChangedNotify(const tagWaitingRoomManagerList* info) override;
    void OnJoinBreakoutConfFailedNotify(tagSDKERR result, const char* reasonDesc,
                                        const tagJoinConfFailedInfo* info) override;
    void OnWebsocketAuthFail() override;
    void OnAuditTaskNotify(const tagConfServiceAuditTaskResult* info) override;

    void OnJoinShareConfParamNotify(const void* param) override;
    void OnPairUniversalInfoNotify(const tagPairUniversalInfo* info) override;
    void OnDataConfLeaveNotify() override;
    void OnDataConfJoinNotify() override;
    void OnPairedOrCanceledNotify(const tagPairEventInfo* info) override;
    void OnUploadKeyLogNotify(const tagUploadKeyLogInfo* info) override;
    void OnPairRequestNotify(const tagPairReqInfo* info) override;
    void OnSiteInfoNotify(tagSDKERR result, const char* reasonDesc, const char* text) override;
    void OnP2PConfRecordNotify(tagSDKERR result, const char* reasonDesc, const tagP2PConfRecordInfo* info) override;
    void OnAbnormalLeaveMeetingNotify(const tagAbnormalLeaveMeetingInfo* info) override;

    // The deep copy of a conference list: each item with a sub-cycle array of its own (only
    // subConfID and bytes 136 to 183 of each element); an item whose array cannot be allocated
    // is left out. Release with ReleaseConfList. Throws only when the list itself runs out of
    // memory, having released what it made.
    static std::list<tagConfListItem> CopyConfList(const tagConfListInfo* confList);
    static void ReleaseConfList(std::list<tagConfListItem>& confList) noexcept;
};

}  // namespace KIVSDK
