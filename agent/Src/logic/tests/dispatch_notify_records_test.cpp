// Host events for sharing, calls, injected buttons, the account and the forwarded records:
// each fixture goes through the notification dispatch and the record that reaches the
// sink is checked.

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "NotifyManager.h"
#include "StructConvertAgentUtil.h"
#include "dispatch_json.h"
#include "kiv_sdk_agent.h"

namespace {

struct Call {
    std::string op;
    std::string text;                  // plain values and texts of the call
    std::vector<unsigned char> bytes;  // a copy of the record, empty for a null pointer
    std::vector<std::vector<unsigned char>> items;
    bool itemsNull = true;
};

template <class T>
std::vector<unsigned char> Bytes(const T* r) {
    if (!r) return {};
    const auto* b = reinterpret_cast<const unsigned char*>(r);
    return std::vector<unsigned char>(b, b + sizeof(T));
}

class Sink : public KivAgentNotify, public KivAgentNotifyReserved {
public:
    std::vector<Call> calls;
    std::function<void(char*, int)> avatarAnswer;

    Call& Add(const char* op, std::string text = {}) {
        calls.push_back({op, std::move(text), {}, {}, true});
        return calls.back();
    }
    template <class T>
    void Keep(const char* op, const T* r) {
        Add(op).bytes = Bytes(r);
    }
    template <class T>
    void KeepList(const char* op, const T* items, uint32_t n) {
        Call& c = Add(op, std::to_string(n));
        c.itemsNull = items == nullptr;
        for (uint32_t i = 0; items && i < n; ++i) c.items.push_back(Bytes(&items[i]));
    }
    static std::string B(bool b) { return b ? "true" : "false"; }
    static std::string S(const char* s) { return s ? s : "<null>"; }

    // Main sink.
    void OnSdkDisconnected() override { Add("OnSdkDisconnected"); }
    void OnKickedOut() override { Add("OnKickedOut"); }
    void OnCorpConfig(const KivCorpConfigInfo* r) override { Keep("OnCorpConfig", r); }
    void OnUserCorpInfoNotify(int t) override { Add("OnUserCorpInfoNotify", std::to_string(t)); }
    void OnConfIncoming(const KivConfIncomingInfo* r) override { Keep("OnConfIncoming", r); }
    void OnConfState(const KivConfStateInfo* r) override { Keep("OnConfState", r); }
    void OnConfInfo(const KivConfInfo* r) override { Keep("OnConfInfo", r); }
    void OnShareState(const KivShareStateInfo* r) override { Keep("OnShareState", r); }
    void OnRecvShareState(const KivRecvShareStateInfo* r) override { Keep("OnRecvShareState", r); }
    void OnClickInjectBtn(unsigned btn, void* data, const char* id) override {
        Button("OnClickInjectBtn", btn, data, id);
    }
    void OnP2PConfRecordNotify(const KivP2PConfRecordInfo* r) override { Keep("OnP2PConfRecordNotify", r); }
    void OnConfList(int t, const KivConfListItem* items, int n) override {
        KeepList("OnConfList", items, static_cast<uint32_t>(n));
        calls.back().text = std::to_string(t) + "/" + std::to_string(n);
    }
    void OnCallState(const KivCallStateInfo* r) override { Keep("OnCallState", r); }
    void OnCallInfo(const KivCallInfo* r) override { Keep("OnCallInfo", r); }
    void OnAuthenticateExpired(unsigned r) override { Add("OnAuthenticateExpired", std::to_string(r)); }
    void OnAVDeviceCtrlStateChange(unsigned t, bool o) override {
        Add("OnAVDeviceCtrlStateChange", std::to_string(t) + B(o));
    }
    void OnAudioFrameNotify(const KivAudioFrameData* r) override { Keep("OnAudioFrameNotify", r); }
    void OnConfIsShareLockedChanged(bool b) override { Add("OnConfIsShareLockedChanged", B(b)); }
    void OnRefreshPairCode(const KivPairCodeInfo* r) override { Keep("OnRefreshPairCode", r); }
    void OnRemoteControlState(const KivRemoteControlStateInfo* r) override { Keep("OnRemoteControlState", r); }
    void OnBeRemoteControledState(const KivRemoteControlStateInfo* r) override { Keep("OnBeRemoteControledState", r); }
    void OnCallIncoming(const KivCallIncomingInfo* r) override { Keep("OnCallIncoming", r); }
    void OnCallRecordInfo(const KivCallRecordInfo* r) override { Keep("OnCallRecordInfo", r); }
    void OnShowExternalConfInfoWnd(int l, int t) override {
        Add("OnShowExternalConfInfoWnd", std::to_string(l) + "/" + std::to_string(t));
    }
    void OnDestoryExternalConfInfoWnd() override { Add("OnDestoryExternalConfInfoWnd"); }
    void OnQueryContactAvatar(const char* a, const char* t, const char* s, char* path, int size) override {
        Add("OnQueryContactAvatar", S(a) + "/" + S(t) + "/" + S(s) + "/" + std::to_string(size) + "/" + path);
        if (avatarAnswer) avatarAnswer(path, size);
    }
    void OnRenderWindowInfoList(const KivHwndListInfo* r) override { Keep("OnRenderWindowInfoList", r); }
    void OnConfEndedNotify(const KivConfEndInfo* r) override { Keep("OnConfEndedNotify", r); }
    void OnShowVoiceprintStatement(const KivShowVoiceprintStatementInfo* r) override {
        Keep("OnShowVoiceprintStatement", r);
    }
    void OnPoorNetworkQualityInfoNotify(const KivPoorNetWorkQualityInfo* r) override {
        Keep("OnPoorNetworkQualityInfoNotify", r);
    }
    void OnSpeakerListChanged(const KivSpeakerList* r) override { Keep("OnSpeakerListChanged", r); }
    void OnVideoStreamTypeChanged(const KivVideoStreamTypeInfo* r) override { Keep("OnVideoStreamTypeChanged", r); }
    void OnVideoAttendeeListChanged() override { Add("OnVideoAttendeeListChanged"); }
    void OnShareVmrInfoNotify(const KivShareVmrInfo* r) override { Keep("OnShareVmrInfoNotify", r); }
    void OnAnnotationStateChanged(const KivAnnotationStateInfo* r) override { Keep("OnAnnotationStateChanged", r); }
    void OnMeetingInfoChanged(const KivMeetingInfo* r) override {
        Keep("OnMeetingInfoChanged", r);
        for (uint32_t i = 0; r->baseInfo.subConfParam && i < r->baseInfo.subConfParamLen; ++i)
            calls.back().items.push_back(Bytes(&r->baseInfo.subConfParam[i]));
    }
    void OnWaitingListChanged(const KivAttendeeListInfo* r) override { Keep("OnWaitingListChanged", r); }
    void OnUserSavePathChanged(const KivUserSavePathInfo* r) override { Keep("OnUserSavePathChanged", r); }
    void OnAddAttendeeNotify(const KivAddAttendeeResultList* r) override { Keep("OnAddAttendeeNotify", r); }
    void OnSelfLocalRecordStateNotify(const KivLocalRecordStateInfo* r) override {
        Keep("OnSelfLocalRecordStateNotify", r);
    }
    void OnDoubleClickParticipantListItemNotify(const KivParticipantItemInfo* r) override {
        Keep("OnDoubleClickParticipantListItemNotify", r);
    }
    void OnAttendeeListChanged(const KivAttendeeListInfo* r) override { Keep("OnAttendeeListChanged", r); }
    void OnRealTimeSubtitleInfoNotify(const KivRealTimeSubtitleInfo* r) override {
        Keep("OnRealTimeSubtitleInfoNotify", r);
    }
    void OnSubtitleRecordNotify(const KivSubtitleRecordInfo* r) override { Keep("OnSubtitleRecordNotify", r); }
    void OnSubtitleStateChanged(bool b) override { Add("OnSubtitleStateChanged", B(b)); }
    void OnWaitingRoomStateChanged(bool b) override { Add("OnWaitingRoomStateChanged", B(b)); }
    void OnStartLocalRecordOperationInterruptNotify(const KivInterruptInfo* r) override {
        Keep("OnStartLocalRecordOperationInterruptNotify", r);
    }
    void OnCreateConfFinishedNotify(int32_t ret, const char* reason, const KivCreateConfResult* r) override {
        Keep("OnCreateConfFinishedNotify", r);
        calls.back().text = std::to_string(ret) + "/" + S(reason);
    }
    void OnLoginStateChangeNotify(const KivLoginStateInfo* r) override { Keep("OnLoginStateChangeNotify", r); }
    void OnConfForbiddenScreenShotsEnableChanged(int32_t v) override {
        Add("OnConfForbiddenScreenShotsEnableChanged", std::to_string(v));
    }
    void OnSelfAnnotationStateChanged(const KivAnnotationStateInfo* r) override {
        Keep("OnSelfAnnotationStateChanged", r);
    }
    void OnToolBarDidAppearNotify() override { Add("OnToolBarDidAppearNotify"); }
    void OnToolBarDidDisappearNotify() override { Add("OnToolBarDidDisappearNotify"); }
    void OnNetworkProxyErrorNotify() override { Add("OnNetworkProxyErrorNotify"); }

    // Reserved sink.
    void OnQueryOtherNumber(int v, const char* n, const char* name, bool anon) override {
        Add("OnQueryOtherNumber", std::to_string(v) + "/" + S(n) + "/" + S(name) + "/" + B(anon));
    }
    void OnQueryOtherNumberInfo(const KivQueryOtherNumberInfo* r) override { Keep("OnQueryOtherNumberInfo", r); }
    void OnQueryAvatar(const char* n) override { Add("OnQueryAvatar", S(n)); }
    void OnQueryAvatarInfo(const KivContactInfo* r) override { Keep("OnQueryAvatarInfo", r); }
    void OnMeetingConfig(const char* t) override { Add("OnMeetingConfig", S(t)); }
    void OnConfListForTandel(int t, const KivConfListItemForTandel* items, int n) override {
        KeepList("OnConfListForTandel", items, static_cast<uint32_t>(n));
        calls.back().text = std::to_string(t) + "/" + std::to_string(n);
    }
    void OnRefreshLoginResultInfo(const KivPrivateLoginStateInfo* r) override { Keep("OnRefreshLoginResultInfo", r); }
    void OnRefreshLoginResult(const char* token, int usg, int call, bool basic) override {
        Add("OnRefreshLoginResult", S(token) + "/" + std::to_string(usg) + "/" + std::to_string(call) + "/" + B(basic));
    }
    void OnAnnotationStateUpdataNotify(int s) override { Add("OnAnnotationStateUpdataNotify", std::to_string(s)); }
    void OnMicInputLevelChange(unsigned l) override { Add("OnMicInputLevelChange", std::to_string(l)); }
    void OnSpeakerOutputLevelChange(unsigned l) override { Add("OnSpeakerOutputLevelChange", std::to_string(l)); }
    void OnMicLevelChange(unsigned l) override { Add("OnMicLevelChange", std::to_string(l)); }
    void OnAttendeeCountChange(const KivAttendeeCountInfo* r) override { Keep("OnAttendeeCountChange", r); }
    void OnJoinVmrConfConflictInfoNotify(const KivConfConflictInfo* r) override {
        Keep("OnJoinVmrConfConflictInfoNotify", r);
    }
    void OnClickReservedInjectBtn(unsigned btn, void* data, const char* id) override {
        Button("OnClickReservedInjectBtn", btn, data, id);
    }
    void OnExtendConfNotify() override { Add("OnExtendConfNotify"); }
    void OnApplicationNotify(const char* t) override { Add("OnApplicationNotify", S(t)); }
    void OnQueryCorpDepartmentInfo(const KivQueryCorpDepartInfoParam* l, unsigned n) override {
        KeepList("OnQueryCorpDepartmentInfo", l, n);
        lastDepartments = l;
    }
    void OnContactAvatarChanged(const KivContactAvatarInfo* r) override { Keep("OnContactAvatarChanged", r); }
    void OnServerDomainStrategyNotify(const KivServerDomainStrategy* r) override {
        Keep("OnServerDomainStrategyNotify", r);
    }
    void OnAudioQualityNotify(const KivAudioQualityInfo* r) override { Keep("OnAudioQualityNotify", r); }
    void OnProxyAccountInfoChanged(const KivProxyAccountInfo* r) override { Keep("OnProxyAccountInfoChanged", r); }
    void OnConfEventInfoNotify(const char* t) override { Add("OnConfEventInfoNotify", S(t)); }
    void OnScanInfoForJoinConfNotify(const KivScanJoinConfResult* r) override {
        Keep("OnScanInfoForJoinConfNotify", r);
    }
    void OnAppCfgChanged(const char* t) override { Add("OnAppCfgChanged", S(t)); }
    void OnPairVerifyCodeNotify(const KivPairVerifyCodeInfo* r) override { Keep("OnPairVerifyCodeNotify", r); }
    void OnPairLinkListNotify(const KivPairLinkListInfo* r) override {
        KeepList("OnPairLinkListNotify", r->pairLinks, r->pairLinkSize);
    }
    void OnRecvMsgFromPairLinkNotify(const char* t) override { Add("OnRecvMsgFromPairLinkNotify", S(t)); }
    void OnPairLinkSuccessNotify() override { Add("OnPairLinkSuccessNotify"); }
    void OnRequestMediaSeparateLogNotify(const KivErrorResult* r) override {
        Keep("OnRequestMediaSeparateLogNotify", r);
    }
    void OnProxyInfoChange(const KivProxyInfo* r) override { Keep("OnProxyInfoChange", r); }
    void OnAbnormalLeaveMeetingNotify(const KivAbnormalLeaveMeetingInfo* r) override {
        Keep("OnAbnormalLeaveMeetingNotify", r);
    }
    void OnOperateExternalAttendeeNotify(const KivOperateExternalInviteeInfo* r) override {
        Keep("OnOperateExternalAttendeeNotify", r);
    }
    void OnComplainNotify(const KivComplainInfo* r) override { Keep("OnComplainNotify", r); }
    void OnCallAllExternalAttendeesNotify(const KivExternalCallAllInfo* r) override {
        Keep("OnCallAllExternalAttendeesNotify", r);
    }
    void OnMultiShareTypeChanged(int32_t v) override { Add("OnMultiShareTypeChanged", std::to_string(v)); }
    void OnShareAudioStateChanged(const KivShareAudioStateInfo* r) override { Keep("OnShareAudioStateChanged", r); }
    void OnQueryMainVideoViewInfoNotify(const KivQueryMainVideoViewInfoParam* r) override {
        Keep("OnQueryMainVideoViewInfoNotify", r);
    }
    void OnThreadBlockedNotify() override { Add("OnThreadBlockedNotify"); }
    void OnPerfAlertNotify(const KivPerfAlertInfo* r) override { Keep("OnPerfAlertNotify", r); }

    const KivQueryCorpDepartInfoParam* lastDepartments = nullptr;

private:
    // The payload's layout follows the button id; the call-all list is copied element-wise.
    void Button(const char* op, unsigned btn, void* data, const char* id) {
        Call& c = Add(op, std::to_string(btn) + "/" + S(id));
        if (!data) return;
        const bool reserved = std::strcmp(op, "OnClickReservedInjectBtn") == 0;
        if (reserved) {
            switch (btn) {
                case 0:
                    c.bytes = Bytes(static_cast<const bool*>(data));
                    break;
                case 1:
                    c.bytes = Bytes(static_cast<const KivCTDBtnInjectInfo*>(data));
                    break;
                case 2:
                    c.bytes = Bytes(static_cast<const int32_t*>(data));
                    break;
                default:
                    c.bytes = Bytes(static_cast<const KivCustomInputInjectInfo*>(data));
                    break;
            }
            return;
        }
        switch (btn) {
            case 0:
                c.bytes = Bytes(static_cast<const KivInjectInviteInfo*>(data));
                break;
            case 1:
            case 10:
            case 13:
                c.bytes = Bytes(static_cast<const KivConfAttendee*>(data));
                break;
            case 12: {
                const auto* all = static_cast<const KivCallAllBtnInfo*>(data);
                c.bytes = Bytes(all);
                c.itemsNull = all->attendees == nullptr;
                for (uint32_t i = 0; all->attendees && i < all->count; ++i)
                    c.items.push_back(Bytes(&all->attendees[i]));
                break;
            }
            default:
                c.bytes = Bytes(static_cast<const KivInjectBtnPosInfo*>(data));
                break;
        }
    }
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

template <class T>
T As(const std::vector<unsigned char>& bytes) {
    T r{};
    EXPECT_EQ(bytes.size(), sizeof(T));
    if (bytes.size() == sizeof(T)) std::memcpy(static_cast<void*>(&r), bytes.data(), sizeof(T));
    return r;
}

class NotifyRecords : public ::testing::Test {
protected:
    void SetUp() override {
        NotifyManager::Setup(&TheSink());
        NotifyManager::SetNotifyReserved(&TheSink());
        TheSink().calls.clear();
        TheSink().avatarAnswer = nullptr;
    }
    void TearDown() override { TheSink().avatarAnswer = nullptr; }
    std::vector<Call>& Calls() { return TheSink().calls; }
    void Feed(unsigned nty, const std::string& json) {
        Json::Value v = Parse(json);
        NotifyManager::Dispatch(nty, v);
    }
    void FeedValue(unsigned nty, Json::Value v) { NotifyManager::Dispatch(nty, v); }
    // The one call the event made; fails the test when there is not exactly one.
    const Call& Only(const char* op) {
        static const Call kNone;
        EXPECT_EQ(Calls().size(), 1u);
        if (Calls().size() != 1) return kNone;
        EXPECT_EQ(Calls()[0].op, op);
        return Calls()[0];
    }
};

std::string Chars(size_t n, char c = 'x') { return std::string(n, c); }

}  // namespace

namespace {

// ---- Sharing and remote control ----

TEST_F(NotifyRecords, ShareStateFillsEveryField) {
    Feed(2, R"({"state":1,"name":"Ann","number":"12345","monitor":0,"shareType":2,"shareHwnd":1234,
                "stopShareReason":3})");
    const auto r = As<KivShareStateInfo>(Only("OnShareState").bytes);
    EXPECT_EQ(r.state, 1u);
    EXPECT_STREQ(r.name, "Ann");
    EXPECT_STREQ(r.number, "12345");
    EXPECT_EQ(r.monitor, 0u);
    EXPECT_EQ(r.shareType, 2u);
    EXPECT_EQ(r.shareHwnd, 1234u);
    EXPECT_EQ(r.stopShareReason, 3u);
}

struct ShareCase {
    const char* param;
    uint32_t monitor, shareType;
    uint64_t hwnd;
    uint32_t state;
};
class ShareStateValues : public NotifyRecords, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareStateValues, OutOfRangeOrMistypedReadsZero) {
    Feed(2, GetParam().param);
    const auto r = As<KivShareStateInfo>(Only("OnShareState").bytes);
    EXPECT_EQ(r.monitor, GetParam().monitor);
    EXPECT_EQ(r.shareType, GetParam().shareType);
    EXPECT_EQ(r.shareHwnd, GetParam().hwnd);
    EXPECT_EQ(r.state, GetParam().state);
}
INSTANTIATE_TEST_SUITE_P(Values, ShareStateValues,
                         ::testing::Values(ShareCase{R"({})", 0, 0, 0, 0},
                                           ShareCase{R"({"monitor":-1,"shareType":1.5})", 0, 0, 0, 0},
                                           ShareCase{R"({"monitor":"2","shareType":3,"state":-4})", 0, 3, 0, 0},
                                           ShareCase{R"({"shareHwnd":2147483647})", 0, 0, 2147483647u, 0},
                                           ShareCase{R"({"shareHwnd":3000000000})", 0, 0, 0, 0},
                                           ShareCase{R"({"shareHwnd":-5,"state":4294967295})", 0, 0, 0, 4294967295u},
                                           ShareCase{R"([1,2])", 0, 0, 0, 0}, ShareCase{R"("text")", 0, 0, 0, 0}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

// Name 256 bytes and number 128 bytes including the terminator.
struct BoundCase {
    unsigned nty;
    const char* op;
    size_t nameLen, numberLen;
    bool nameKept, numberKept;
};
class ShareTextBounds : public NotifyRecords, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(ShareTextBounds, TooLongTextsArriveEmpty) {
    Json::Value p;
    p["state"] = 2;
    p["name"] = Chars(GetParam().nameLen, 'n');
    p["number"] = Chars(GetParam().numberLen, '7');
    FeedValue(GetParam().nty, p);
    const auto r = As<KivRemoteControlStateInfo>(Only(GetParam().op).bytes);  // same layout for event 3
    EXPECT_EQ(r.state, 2u);
    EXPECT_EQ(std::string(r.name), GetParam().nameKept ? Chars(GetParam().nameLen, 'n') : "");
    EXPECT_EQ(std::string(r.number), GetParam().numberKept ? Chars(GetParam().numberLen, '7') : "");
}
INSTANTIATE_TEST_SUITE_P(Bounds, ShareTextBounds,
                         ::testing::Values(BoundCase{3, "OnRecvShareState", 255, 127, true, true},
                                           BoundCase{3, "OnRecvShareState", 256, 128, false, false},
                                           BoundCase{6, "OnRemoteControlState", 255, 128, true, false},
                                           BoundCase{7, "OnBeRemoteControledState", 256, 128, false, false},
                                           BoundCase{7, "OnBeRemoteControledState", 300, 12, false, true}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(NotifyRecords, ShareNameGivenAsNumberArrivesAsItsDigits) {
    Feed(6, R"({"state":"3","name":5,"number":{"a":1}})");
    const auto r = As<KivRemoteControlStateInfo>(Only("OnRemoteControlState").bytes);
    EXPECT_EQ(r.state, 0u);
    EXPECT_STREQ(r.name, "5");
    EXPECT_STREQ(r.number, "");
}

// ---- Calls ----

struct CallStateCase {
    const char* param;
    uint32_t state, callId;
};
class CallStates : public NotifyRecords, public ::testing::WithParamInterface<CallStateCase> {};

TEST_P(CallStates, BothMembersMustBeIntegers) {
    Feed(14, GetParam().param);
    const auto r = As<KivCallStateInfo>(Only("OnCallState").bytes);
    EXPECT_EQ(r.state, GetParam().state);
    EXPECT_EQ(r.callId, GetParam().callId);
}
INSTANTIATE_TEST_SUITE_P(Values, CallStates,
                         ::testing::Values(CallStateCase{R"({"state":3.0,"callId":7})", 3, 7},
                                           CallStateCase{R"({"state":"3","callId":7})", 0, 0},
                                           CallStateCase{R"({"state":3})", 0, 0},
                                           CallStateCase{R"({"state":-1,"callId":2})", 0, 2},
                                           CallStateCase{R"({"state":3000000000,"callId":2})", 0, 0},
                                           CallStateCase{R"(null)", 0, 0}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

Json::Value CallInfoJson() {
    return Parse(R"({"callType":1,"peerNum":"13800001234","peerName":"Alice","startTime":"10:00","endTime":"10:05",
                     "startTimeStamp":1700000000,"endTimeStamp":1700000300,"isCallOut":2,"callId":9})");
}

TEST_F(NotifyRecords, CallInfoKeepsThePeerUnmasked) {
    FeedValue(15, CallInfoJson());
    const auto r = As<KivCallInfo>(Only("OnCallInfo").bytes);
    EXPECT_EQ(r.callType, 1);
    EXPECT_STREQ(r.peerNum, "13800001234");
    EXPECT_STREQ(r.peerName, "Alice");
    EXPECT_STREQ(r.startTime, "10:00");
    EXPECT_STREQ(r.endTime, "10:05");
    EXPECT_TRUE(r.isCallOut);
    EXPECT_EQ(r.callId, 9);
}

TEST_F(NotifyRecords, CallInfoWithAMemberMissingOrMistypedIsAllZero) {
    std::vector<Json::Value> bad;
    for (const char* key : {"endTimeStamp", "peerName", "callId"}) {
        Json::Value v = CallInfoJson();
        v.removeMember(key);
        bad.push_back(v);
    }
    Json::Value boolOut = CallInfoJson();
    boolOut["isCallOut"] = true;
    bad.push_back(boolOut);
    Json::Value numberPeer = CallInfoJson();
    numberPeer["peerNum"] = 5;
    bad.push_back(numberPeer);
    bad.push_back(Json::Value(Json::arrayValue));
    for (Json::Value& v : bad) FeedValue(15, v);
    ASSERT_EQ(Calls().size(), bad.size());
    for (const Call& c : Calls()) {
        const auto r = As<KivCallInfo>(c.bytes);
        EXPECT_STREQ(r.peerNum, "");
        EXPECT_EQ(r.callId, 0);
        EXPECT_FALSE(r.isCallOut);
    }
}

TEST_F(NotifyRecords, CallInfoTooLongPeerLeavesOnlyThatFieldEmpty) {
    Json::Value v = CallInfoJson();
    v["peerNum"] = Chars(128, '1');
    v["startTime"] = Chars(31, '2');
    FeedValue(15, v);
    const auto r = As<KivCallInfo>(Only("OnCallInfo").bytes);
    EXPECT_STREQ(r.peerNum, "");
    EXPECT_EQ(std::string(r.startTime), Chars(31, '2'));
    EXPECT_EQ(r.callId, 9);
}

TEST_F(NotifyRecords, CallRecordNeedsACompleteInfoObject) {
    Json::Value full;
    full["reason"] = 4;
    full["info"] = CallInfoJson();
    full["info"].removeMember("startTimeStamp");  // the record does not need the stamps
    FeedValue(22, full);
    Json::Value noId = full;
    noId["info"].removeMember("callId");
    FeedValue(22, noId);
    Feed(22, R"({"reason":"4","info":[1]})");
    ASSERT_EQ(Calls().size(), 3u);
    const auto a = As<KivCallRecordInfo>(Calls()[0].bytes);
    EXPECT_EQ(a.reason, 4);
    EXPECT_STREQ(a.info.peerName, "Alice");
    EXPECT_EQ(a.info.callId, 9);
    const auto b = As<KivCallRecordInfo>(Calls()[1].bytes);
    EXPECT_EQ(b.reason, 4);
    EXPECT_STREQ(b.info.peerName, "");
    const auto c = As<KivCallRecordInfo>(Calls()[2].bytes);
    EXPECT_EQ(c.reason, 0);
}

TEST_F(NotifyRecords, IncomingCallWithATooLongTextIsDropped) {
    Json::Value v;
    v["telNum"] = "555";
    v["callId"] = 3;
    v["callType"] = 1;
    v["displayName"] = Chars(255);
    FeedValue(21, v);
    v["displayName"] = Chars(256);
    FeedValue(21, v);
    v["displayName"] = "Bob";
    v["telNum"] = Chars(128, '5');
    FeedValue(21, v);
    const auto r = As<KivCallIncomingInfo>(Only("OnCallIncoming").bytes);
    EXPECT_EQ(std::string(r.displayName), Chars(255));
    EXPECT_STREQ(r.telNum, "555");
    EXPECT_EQ(r.callId, 3u);
    EXPECT_EQ(r.callType, 1u);
}

}  // namespace

namespace {

// ---- Injected buttons ----

TEST_F(NotifyRecords, CustomMenuWithoutPositionGivesAZeroRecordAndAnEmptyId) {
    Feed(8, R"({"btn":6,"customMenu":{}})");
    const Call& c = Only("OnClickInjectBtn");
    EXPECT_EQ(c.text, "6/");
    const auto pos = As<KivInjectBtnPosInfo>(c.bytes);
    EXPECT_EQ(pos.left, 0);
    EXPECT_EQ(pos.windowHandle, 0);
}

TEST_F(NotifyRecords, CustomMenuPositionAndHandle) {
    Feed(8, R"({"btn":6,"customMenu":{"id":"m1"},
                "customInjectInfo":{"posInfo":{"left":-3,"top":4,"width":5,"height":-6},"windowHandle":-5}})");
    const Call& c = Only("OnClickInjectBtn");
    EXPECT_EQ(c.text, "6/m1");
    const auto pos = As<KivInjectBtnPosInfo>(c.bytes);
    EXPECT_EQ(pos.left, -3);
    EXPECT_EQ(pos.top, 4);
    EXPECT_EQ(pos.width, 5u);
    EXPECT_EQ(pos.height, 0u);
    EXPECT_EQ(pos.windowHandle, -5);
}

struct ButtonCase {
    unsigned nty;
    const char* param;
    const char* text;  // "btn/id" of the call, or nullptr for no call
};
class ButtonPreconditions : public NotifyRecords, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonPreconditions, CallOrNoCall) {
    Feed(GetParam().nty, GetParam().param);
    if (!GetParam().text) {
        EXPECT_TRUE(Calls().empty()) << Calls()[0].op;
        return;
    }
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].text, GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPreconditions,
    ::testing::Values(ButtonCase{8, R"({})", nullptr}, ButtonCase{8, R"({"btn":-1})", nullptr},
                      ButtonCase{8, R"({"btn":"1"})", nullptr}, ButtonCase{8, R"([1])", nullptr},
                      ButtonCase{8, R"({"btn":6})", nullptr}, ButtonCase{8, R"({"btn":6,"customMenu":[]})", nullptr},
                      ButtonCase{8, R"({"btn":0,"inviteInfo":{}})", nullptr},
                      ButtonCase{8, R"({"btn":0,"inviteInfo":{"isInviteWndOnTop":null}})", "0/<null>"},
                      ButtonCase{8, R"({"btn":13})", nullptr},
                      ButtonCase{8, R"({"btn":13,"recallInfo":{}})", "13/<null>"},
                      ButtonCase{8, R"({"btn":1,"attendee":{"name":"a","number":"1","thirdUserId":"t","accountId":5,
                         "extendedField":"","posInfo":{}}})",
                                 nullptr},
                      ButtonCase{8, R"({"btn":10,"attendee":{"name":"a","number":"1","thirdUserId":"t","accountId":"c",
                         "extendedField":""}})",
                                 nullptr},
                      ButtonCase{8, R"({"btn":7})", "7/<null>"}, ButtonCase{8, R"({"btn":12})", "12/<null>"},
                      ButtonCase{37, R"({"btn":5,"id":"x"})", "5/<null>"}, ButtonCase{37, R"({"btn":2})", nullptr},
                      ButtonCase{37, R"({"btn":2,"data":[1],"id":"x"})", nullptr},
                      ButtonCase{37, R"({"btn":2,"data":{"language":3},"id":7})", "2/7"},
                      ButtonCase{37, R"({"btn":0,"data":{}})", "0/"}, ButtonCase{37, R"({"id":"x"})", nullptr}),
    [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(NotifyRecords, AttendeeButtonFillsTheAttendeeAndPosition) {
    Json::Value p = Parse(R"({"btn":10,"attendee":{"name":"Ann","number":"n","thirdUserId":"t","accountId":"acc",
                               "extendedField":"ext","orgId":42,"userUuid":"u","windowHandle":3000000000,
                               "posInfo":{"left":1,"top":2,"width":3,"height":4}}})");
    p["attendee"]["number"] = Chars(200, '9');
    FeedValue(8, p);
    const Call& c = Only("OnClickInjectBtn");
    EXPECT_EQ(c.text, "10/<null>");
    const auto a = As<KivConfAttendee>(c.bytes);
    EXPECT_STREQ(a.name, "Ann");
    EXPECT_STREQ(a.number, "");
    EXPECT_STREQ(a.thirdUserId, "t");
    EXPECT_STREQ(a.accountId, "acc");
    EXPECT_STREQ(a.extendedField, "ext");
    EXPECT_STREQ(a.orgId, "42");
    EXPECT_STREQ(a.userUuid, "");
    EXPECT_EQ(a.left, 1);
    EXPECT_EQ(a.top, 2);
    EXPECT_EQ(a.width, 3u);
    EXPECT_EQ(a.height, 4u);
    EXPECT_EQ(a.windowHandle, 0);
}

TEST_F(NotifyRecords, RecallButtonReadsTheThirdAccount) {
    Feed(8, R"({"btn":13,"recallInfo":{"name":"R","number":"1","thirdAccount":"ta","thirdUserId":"no",
                "accountId":"a","orgId":"o","windowHandle":-7}})");
    const auto a = As<KivConfAttendee>(Only("OnClickInjectBtn").bytes);
    EXPECT_STREQ(a.name, "R");
    EXPECT_STREQ(a.thirdUserId, "ta");
    EXPECT_STREQ(a.accountId, "a");
    EXPECT_STREQ(a.orgId, "o");
    EXPECT_EQ(a.windowHandle, -7);
}

TEST_F(NotifyRecords, InviteButtonReadsTheFlagLoosely) {
    Feed(8, R"({"btn":0,"inviteInfo":{"isInviteWndOnTop":1,"windowHandle":-5}})");
    const auto i = As<KivInjectInviteInfo>(Only("OnClickInjectBtn").bytes);
    EXPECT_TRUE(i.isInviteWndOnTop);
    EXPECT_EQ(i.windowHandle, -5);
}

struct CallAllCase {
    const char* param;
    bool arrayNull;
    uint32_t count;
};
class CallAllButton : public NotifyRecords, public ::testing::WithParamInterface<CallAllCase> {};

TEST_P(CallAllButton, CountAndArrayAgree) {
    Feed(8, GetParam().param);
    const Call& c = Only("OnClickInjectBtn");
    const auto info = As<KivCallAllBtnInfo>(c.bytes);
    EXPECT_EQ(info.count, GetParam().count);
    EXPECT_EQ(c.itemsNull, GetParam().arrayNull);
    EXPECT_EQ(c.items.size(), GetParam().count);
}
INSTANTIATE_TEST_SUITE_P(
    Lists, CallAllButton,
    ::testing::Values(CallAllCase{R"({"btn":12})", true, 0}, CallAllCase{R"({"btn":12,"callInfo":[]})", true, 0},
                      CallAllCase{R"({"btn":12,"callInfo":{"attendeeList":{}}})", true, 0},
                      CallAllCase{R"({"btn":12,"callInfo":{"attendeeList":[]}})", false, 0},
                      CallAllCase{R"({"btn":12,"callInfo":{"attendeeList":[{},1,"x"]}})", false, 3}),
    [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(NotifyRecords, CallAllButtonElements) {
    Feed(8, R"({"btn":12,"callInfo":{"windowHandle":77,"attendeeList":[
                {"name":"A","number":"1","thirdAccount":"t","thirdUserId":"no","orgId":"o","accountId":"x"},
                {"name":5}]}})");
    const Call& c = Only("OnClickInjectBtn");
    EXPECT_EQ(As<KivCallAllBtnInfo>(c.bytes).windowHandle, 77);
    ASSERT_EQ(c.items.size(), 2u);
    const auto a = As<KivConfAttendee>(c.items[0]);
    EXPECT_STREQ(a.name, "A");
    EXPECT_STREQ(a.thirdUserId, "t");
    EXPECT_STREQ(a.orgId, "o");
    EXPECT_STREQ(a.accountId, "");
    EXPECT_STREQ(As<KivConfAttendee>(c.items[1]).name, "");
}

TEST_F(NotifyRecords, ReservedButtonPayloads) {
    Json::Value input;
    input["btn"] = 3;
    input["data"]["value"] = Chars(256);
    FeedValue(37, input);
    input["data"]["value"] = Chars(255);
    FeedValue(37, input);
    Feed(37, R"({"btn":1,"id":"c","data":{"isOpen":2,"defaultNumber":"d","callbackNumber":"cb","customNumber":"cu"}})");
    Feed(37, R"({"btn":0,"id":"k","data":{"isChecked":true}})");
    ASSERT_EQ(Calls().size(), 4u);
    EXPECT_STREQ(As<KivCustomInputInjectInfo>(Calls()[0].bytes).value, "");
    EXPECT_EQ(std::string(As<KivCustomInputInjectInfo>(Calls()[1].bytes).value), Chars(255));
    const auto ctd = As<KivCTDBtnInjectInfo>(Calls()[2].bytes);
    EXPECT_EQ(Calls()[2].text, "1/c");
    EXPECT_TRUE(ctd.isOpen);
    EXPECT_STREQ(ctd.defaultNumber, "d");
    EXPECT_STREQ(ctd.callbackNumber, "cb");
    EXPECT_STREQ(ctd.customNumber, "cu");
    EXPECT_TRUE(As<bool>(Calls()[3].bytes));
}

// ---- Account, enterprise and contacts ----

TEST_F(NotifyRecords, PairCodeTextFormAndValidTime) {
    Feed(9, R"({"pairCode":1234})");
    Feed(9, R"({"pairCode":"ab","validTime":5000000000})");
    Feed(9, R"({"pairCode":[1],"validTime":-1})");
    Feed(9, R"({"validTime":true})");
    ASSERT_EQ(Calls().size(), 4u);
    const auto a = As<KivPairCodeInfo>(Calls()[0].bytes);
    EXPECT_STREQ(a.pairCode, "1234");
    EXPECT_EQ(a.validTime, 0u);
    EXPECT_EQ(As<KivPairCodeInfo>(Calls()[1].bytes).validTime, 5000000000u);
    EXPECT_STREQ(As<KivPairCodeInfo>(Calls()[2].bytes).pairCode, "");
    EXPECT_EQ(As<KivPairCodeInfo>(Calls()[2].bytes).validTime, 0u);
    EXPECT_EQ(As<KivPairCodeInfo>(Calls()[3].bytes).validTime, 1u);
}

TEST_F(NotifyRecords, CorpConfigReadsFlagsLoosely) {
    Json::Value p = Parse(R"({"enablePstn":true,"isSMSEnable":1,"supportController":2,"enableProjection":"yes",
                              "allowGuestStartConfTime":"5","corpEnableSummary":[1],"supportMultiShare":0.5,
                              "supportCollaborateCapability":null})");
    p["pstnNumber"] = Chars(128, '4');
    FeedValue(10, p);
    Feed(10, R"({"pstnNumber":"123","allowGuestStartConfTime":30})");
    Feed(10, R"({})");
    ASSERT_EQ(Calls().size(), 3u);
    const auto a = As<KivCorpConfigInfo>(Calls()[0].bytes);
    EXPECT_TRUE(a.enablePstn);
    EXPECT_TRUE(a.isSMSEnable);
    EXPECT_TRUE(a.supportController);
    EXPECT_FALSE(a.enableProjection);
    EXPECT_EQ(a.allowGuestStartConfTime, 0);
    EXPECT_FALSE(a.corpEnableSummary);
    EXPECT_TRUE(a.supportMultiShare);
    EXPECT_FALSE(a.supportCollaborateCapability);
    EXPECT_STREQ(a.pstnNumber, "");
    const auto b = As<KivCorpConfigInfo>(Calls()[1].bytes);
    EXPECT_STREQ(b.pstnNumber, "123");
    EXPECT_EQ(b.allowGuestStartConfTime, 30);
    const std::vector<unsigned char> zero(sizeof(KivCorpConfigInfo), 0);
    EXPECT_EQ(Calls()[2].bytes, zero);
}

TEST_F(NotifyRecords, OtherNumberQueryCallsBothOperationsInOrder) {
    Feed(16, R"({"number":"100","name":"Zed","extendedField":7,"isAnonymous":1})");
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].op, "OnQueryOtherNumber");
    EXPECT_EQ(Calls()[0].text, "0/100/Zed/true");
    const auto info = As<KivQueryOtherNumberInfo>(Calls()[1].bytes);
    EXPECT_STREQ(info.number, "100");
    EXPECT_STREQ(info.extendedField, "7");
}

TEST_F(NotifyRecords, AvatarQueryNumberFirstThenTheContact) {
    Json::Value p = Parse(R"({"number":"55","thirdAccount":"t","userUuid":"u","realNameAccount":"r","orgId":"o"})");
    p["account"] = Chars(129);
    FeedValue(17, p);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].op, "OnQueryAvatar");
    EXPECT_EQ(Calls()[0].text, "55");
    const auto c = As<KivContactInfo>(Calls()[1].bytes);
    EXPECT_STREQ(c.account, "");
    EXPECT_STREQ(c.number, "55");
    EXPECT_STREQ(c.thirdAccount, "t");
    EXPECT_STREQ(c.realNameAccount, "r");
}

TEST_F(NotifyRecords, DepartmentQueryList) {
    Feed(41, R"({"queryList":[{"account":"a","number":"1"},{"account":"b"},{"number":2},"x"]})");
    Feed(41, R"({"queryList":{"account":"a"}})");
    ASSERT_EQ(Calls().size(), 2u);
    const Call& c = Calls()[0];
    ASSERT_EQ(c.items.size(), 4u);
    EXPECT_STREQ(As<KivQueryCorpDepartInfoParam>(c.items[0]).number, "1");
    EXPECT_STREQ(As<KivQueryCorpDepartInfoParam>(c.items[1]).account, "b");
    EXPECT_STREQ(As<KivQueryCorpDepartInfoParam>(c.items[1]).number, "");
    EXPECT_STREQ(As<KivQueryCorpDepartInfoParam>(c.items[2]).number, "");
    EXPECT_TRUE(Calls()[1].itemsNull);
    EXPECT_EQ(Calls()[1].text, "0");
}

TEST_F(NotifyRecords, RefreshLoginCallsBothAndDefaultsBasicCallAbilityToTrue) {
    Feed(23, R"({"confToken":"tok","uuid":"u1","isUsgEnable":"1","isCallEnable":1})");
    Feed(23, R"({"confToken":5,"basicCallAbility":0})");
    Feed(23, R"({"basicCallAbility":true})");
    ASSERT_EQ(Calls().size(), 6u);
    EXPECT_EQ(Calls()[0].op, "OnRefreshLoginResult");
    EXPECT_EQ(Calls()[0].text, "tok/0/1/true");
    const auto info = As<KivPrivateLoginStateInfo>(Calls()[1].bytes);
    EXPECT_STREQ(info.uuid, "u1");
    EXPECT_STREQ(info.confToken, "tok");
    EXPECT_TRUE(info.basicCallAbility);
    EXPECT_EQ(Calls()[2].text, "/0/0/false");
    EXPECT_EQ(Calls()[4].text, "/0/0/true");
}

TEST_F(NotifyRecords, WindowAndExpiryValues) {
    Feed(24, R"({"left":-10,"top":"3"})");
    Feed(25, R"(7)");
    Feed(27, R"({"reason":-1})");
    Feed(27, R"({"reason":3000000000})");
    Feed(39, R"({"userCorpInfoNotifyType":2})");
    ASSERT_EQ(Calls().size(), 5u);
    EXPECT_EQ(Calls()[0].text, "-10/0");
    EXPECT_EQ(Calls()[1].op, "OnDestoryExternalConfInfoWnd");
    EXPECT_EQ(Calls()[2].text, "0");
    EXPECT_EQ(Calls()[3].text, "3000000000");
    EXPECT_EQ(Calls()[4].text, "2");
}

TEST_F(NotifyRecords, ContactAvatarBufferFilledToTheBrimIsNotReadPastItsEnd) {
    TheSink().avatarAnswer = [](char* path, int size) { std::memset(path, 'p', static_cast<size_t>(size)); };
    Feed(26, R"({"account":"a","thirdAccount":"t","sipNumber":"s"})");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].text, "a/t/s/512/");
    TheSink().avatarAnswer = [](char* path, int) { std::strcpy(path, "/tmp/x.png"); };
    Feed(26, R"({"account":5})");
    EXPECT_EQ(Calls().size(), 2u);
}

}  // namespace

namespace {

// ---- Forwarded records ----

TEST_F(NotifyRecords, PointToPointCallRecordReadsLoosely) {
    Feed(61, R"({"startTime":3.7,"endTime":"9","isCallOut":2,"callType":true,"result":-4,"reasonDesc":5,
                 "isCallEstablished":0,"calleeInfo":{"number":"1234","name":"Eve","uuid":7,"orgId":"o"}})");
    const auto r = As<KivP2PConfRecordInfo>(Only("OnP2PConfRecordNotify").bytes);
    EXPECT_EQ(r.startTime, 3);
    EXPECT_EQ(r.endTime, 0);
    EXPECT_TRUE(r.isCallOut);
    EXPECT_EQ(r.callType, 1);
    EXPECT_EQ(r.result, -4);
    EXPECT_STREQ(r.reasonDesc, "5");
    EXPECT_FALSE(r.isCallEstablished);
    EXPECT_EQ(r.startTimeStamp, 0);
    EXPECT_STREQ(r.callerInfo.number, "");
    EXPECT_STREQ(r.calleeInfo.number, "1234");
    EXPECT_STREQ(r.calleeInfo.name, "Eve");
    EXPECT_STREQ(r.calleeInfo.uuid, "7");
    EXPECT_STREQ(r.calleeInfo.orgId, "o");
}

TEST_F(NotifyRecords, PoorNetworkStatusesReadByTheirRules) {
    Feed(49, R"({"poorNetWorkInfo":{"nickName":"N","number":"1","isLocal":1,
                 "audioStatus":{"packetLoss":-1,"delay":30,"jitter":2.0,"status":"bad"},
                 "shareStatus":{"packetLoss":4294967295,"status":-2}}})");
    const auto r = As<KivPoorNetWorkQualityInfo>(Only("OnPoorNetworkQualityInfoNotify").bytes);
    EXPECT_STREQ(r.nickName, "N");
    EXPECT_TRUE(r.isLocal);
    EXPECT_EQ(r.audioStatus.packetLoss, 0u);
    EXPECT_EQ(r.audioStatus.delay, 30u);
    EXPECT_EQ(r.audioStatus.jitter, 2u);
    EXPECT_EQ(r.audioStatus.status, 0);
    EXPECT_EQ(r.videoStatus.delay, 0u);
    EXPECT_EQ(r.shareStatus.packetLoss, 4294967295u);
    EXPECT_EQ(r.shareStatus.status, -2);
}

TEST_F(NotifyRecords, SubtitleTextsAtTheirBounds) {
    Json::Value s;
    s["userId"] = 8;
    s["originalMsg"] = Chars(2048, 'o');
    s["translatedMsg"] = Chars(2047, 't');
    s["tag"] = Chars(256, 'g');
    s["userEN"] = Chars(255, 'u');
    s["isFinal"] = 1;
    s["beginTime"] = Json::Int64(5000000000);
    s["translateLanguage"] = 2;
    Json::Value p;
    p["realTimeSubtitleInfo"] = s;
    FeedValue(79, p);
    const auto r = As<KivRealTimeSubtitleInfo>(Only("OnRealTimeSubtitleInfoNotify").bytes);
    EXPECT_EQ(r.userId, 8u);
    EXPECT_STREQ(r.originalMsg, "");
    EXPECT_EQ(std::string(r.translatedMsg), Chars(2047, 't'));
    EXPECT_STREQ(r.tag, "");
    EXPECT_EQ(std::string(r.userEN), Chars(255, 'u'));
    EXPECT_TRUE(r.isFinal);
    EXPECT_EQ(r.beginTime, 5000000000);
    EXPECT_EQ(r.translateLanguage, 2);
}

TEST_F(NotifyRecords, SubtitleRecordWithoutItsLine) {
    Feed(80, R"({"subtitleRecordInfo":{"msgId":"m-1","timeStamp":1700000000123}})");
    const auto r = As<KivSubtitleRecordInfo>(Only("OnSubtitleRecordNotify").bytes);
    EXPECT_STREQ(r.msgId, "m-1");
    EXPECT_EQ(r.timeStamp, 1700000000123);
    EXPECT_EQ(r.realTimeSubtitleInfo.userId, 0u);
    EXPECT_STREQ(r.realTimeSubtitleInfo.originalMsg, "");
}

TEST_F(NotifyRecords, ScanResultKeepsTheOtherFieldsPastALongConfId) {
    Feed(51, R"({"scanJoinConfResult":{"signature":"sig","confId":"0123456789abcdef","password":"pw"}})");
    const auto r = As<KivScanJoinConfResult>(Only("OnScanInfoForJoinConfNotify").bytes);
    EXPECT_STREQ(r.signature, "sig");
    EXPECT_STREQ(r.confId, "");
    EXPECT_STREQ(r.password, "pw");
}

struct VerifyCase {
    const char* param;
    int32_t expireTime;
};
class PairVerifyCodes : public NotifyRecords, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(PairVerifyCodes, ExpireTimeIsAnIntegerOrZero) {
    Feed(55, GetParam().param);
    EXPECT_EQ(As<KivPairVerifyCodeInfo>(Only("OnPairVerifyCodeNotify").bytes).expireTime, GetParam().expireTime);
}
INSTANTIATE_TEST_SUITE_P(Values, PairVerifyCodes,
                         ::testing::Values(VerifyCase{R"({"pairVerifyCodeInfo":{"expireTime":"30"}})", 0},
                                           VerifyCase{R"({"pairVerifyCodeInfo":{"expireTime":30.0}})", 30},
                                           VerifyCase{R"({"pairVerifyCodeInfo":{"expireTime":true}})", 0},
                                           VerifyCase{R"({"pairVerifyCodeInfo":{"expireTime":-30}})", -30},
                                           VerifyCase{R"({"pairVerifyCodeInfo":[{"expireTime":30}]})", 0}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

struct PairLinkCase {
    const char* param;
    bool arrayNull;
    size_t count;
};
class PairLinks : public NotifyRecords, public ::testing::WithParamInterface<PairLinkCase> {};

TEST_P(PairLinks, CountAndArrayAgree) {
    Feed(56, GetParam().param);
    const Call& c = Only("OnPairLinkListNotify");
    EXPECT_EQ(c.itemsNull, GetParam().arrayNull);
    EXPECT_EQ(c.items.size(), GetParam().count);
    EXPECT_EQ(c.text, std::to_string(GetParam().count));
}
INSTANTIATE_TEST_SUITE_P(Lists, PairLinks,
                         ::testing::Values(PairLinkCase{R"({})", true, 0},
                                           PairLinkCase{R"({"pairLinkListInfo":{"pairLinks":{}}})", true, 0},
                                           PairLinkCase{R"({"pairLinkListInfo":{"pairLinks":[]}})", false, 0},
                                           PairLinkCase{R"({"pairLinkListInfo":{"pairLinks":[{},null,3]}})", false, 3}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(NotifyRecords, PairLinkElements) {
    Feed(56, R"({"pairLinkListInfo":{"pairLinks":[{"userId":"u1","deviceName":"Pad","pairMode":2,"isOffline":1},
                                                 {"userId":"u2","isOffline":"true"}]}})");
    const Call& c = Only("OnPairLinkListNotify");
    ASSERT_EQ(c.items.size(), 2u);
    const auto a = As<KivPairLinkInfo>(c.items[0]);
    EXPECT_STREQ(a.userId, "u1");
    EXPECT_STREQ(a.deviceName, "Pad");
    EXPECT_EQ(a.pairMode, 2);
    EXPECT_TRUE(a.isOffline);
    EXPECT_FALSE(As<KivPairLinkInfo>(c.items[1]).isOffline);
}

TEST_F(NotifyRecords, LargePairLinkList) {
    Json::Value p;
    Json::Value& links = p["pairLinkListInfo"]["pairLinks"];
    for (int i = 0; i < 3000; ++i) {
        Json::Value e;
        e["userId"] = "user" + std::to_string(i);
        e["pairMode"] = i;
        links.append(e);
    }
    FeedValue(56, p);
    const Call& c = Only("OnPairLinkListNotify");
    ASSERT_EQ(c.items.size(), 3000u);
    EXPECT_STREQ(As<KivPairLinkInfo>(c.items[2999]).userId, "user2999");
    EXPECT_EQ(As<KivPairLinkInfo>(c.items[2999]).pairMode, 2999);
}

// One small fixture per single-record event: the slot it reaches and one field it carries.
struct RecordCase {
    unsigned nty;
    const char* param;
    const char* op;
    std::function<void(const std::vector<unsigned char>&)> check;
};
class RecordEvents : public NotifyRecords, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordEvents, ReachTheirSlotWithTheRecord) {
    Feed(GetParam().nty, GetParam().param);
    GetParam().check(Only(GetParam().op).bytes);
}
INSTANTIATE_TEST_SUITE_P(
    Events, RecordEvents,
    ::testing::Values(
        RecordCase{54, R"({"videoStreamTypeInfo":{"userId":3,"streamType":-1}})", "OnVideoStreamTypeChanged",
                   [](const auto& b) {
                       EXPECT_EQ(As<KivVideoStreamTypeInfo>(b).userId, 3u);
                       EXPECT_EQ(As<KivVideoStreamTypeInfo>(b).streamType, -1);
                   }},
        RecordCase{62, R"({"shareVmrInfo":{"isEnableShareVmr":"yes"}})", "OnShareVmrInfoNotify",
                   [](const auto& b) { EXPECT_FALSE(As<KivShareVmrInfo>(b).isEnableShareVmr); }},
        RecordCase{59, R"({"stateInfo":{"annotationState":1.5}})", "OnAnnotationStateChanged",
                   [](const auto& b) { EXPECT_EQ(As<KivAnnotationStateInfo>(b).annotationState, 0); }},
        RecordCase{88, R"({"stateInfo":{"annotationState":2}})", "OnSelfAnnotationStateChanged",
                   [](const auto& b) { EXPECT_EQ(As<KivAnnotationStateInfo>(b).annotationState, 2); }},
        RecordCase{74, R"({"localRecordStateInfo":{"status":1,"localRecordPath":"/r/a.mp4","startTime":1700000000}})",
                   "OnSelfLocalRecordStateNotify",
                   [](const auto& b) {
                       EXPECT_STREQ(As<KivLocalRecordStateInfo>(b).localRecordPath, "/r/a.mp4");
                       EXPECT_EQ(As<KivLocalRecordStateInfo>(b).startTime, 1700000000);
                   }},
        RecordCase{83, R"({"info":{"type":4}})", "OnStartLocalRecordOperationInterruptNotify",
                   [](const auto& b) { EXPECT_EQ(As<KivInterruptInfo>(b).type, 4); }},
        RecordCase{42, R"({"avatarInfo":{"number":"1","avatarPath":"/a.png","userUuid":["u"]}})",
                   "OnContactAvatarChanged",
                   [](const auto& b) {
                       EXPECT_STREQ(As<KivContactAvatarInfo>(b).avatarPath, "/a.png");
                       EXPECT_STREQ(As<KivContactAvatarInfo>(b).userUuid, "");
                   }},
        RecordCase{45, R"({"info":{"sendQuality":3,"recvQuality":"4"}})", "OnAudioQualityNotify",
                   [](const auto& b) {
                       EXPECT_EQ(As<KivAudioQualityInfo>(b).sendQuality, 3);
                       EXPECT_EQ(As<KivAudioQualityInfo>(b).recvQuality, 0);
                   }},
        RecordCase{46, R"({"accountInfo":{"account":"acc","password":"secret"}})", "OnProxyAccountInfoChanged",
                   [](const auto& b) {
                       EXPECT_STREQ(As<KivProxyAccountInfo>(b).account, "acc");
                       EXPECT_STREQ(As<KivProxyAccountInfo>(b).password, "secret");
                   }},
        RecordCase{64, R"({"ret":{"result":-2,"reasonDesc":"no disk"}})", "OnRequestMediaSeparateLogNotify",
                   [](const auto& b) {
                       EXPECT_EQ(As<KivErrorResult>(b).result, -2);
                       EXPECT_STREQ(As<KivErrorResult>(b).reasonDesc, "no disk");
                   }},
        RecordCase{66, R"({"abnormalLeaveMeetingInfo":{"confId":"123","confPwd":"pw"}})",
                   "OnAbnormalLeaveMeetingNotify",
                   [](const auto& b) {
                       EXPECT_STREQ(As<KivAbnormalLeaveMeetingInfo>(b).confId, "123");
                       EXPECT_STREQ(As<KivAbnormalLeaveMeetingInfo>(b).confPwd, "pw");
                   }},
        RecordCase{68, R"({"complainInfo":{"confSubject":"S","centerX":-1,"centerY":"2","isAIGC":3}})",
                   "OnComplainNotify",
                   [](const auto& b) {
                       EXPECT_STREQ(As<KivComplainInfo>(b).confSubject, "S");
                       EXPECT_EQ(As<KivComplainInfo>(b).centerX, -1);
                       EXPECT_EQ(As<KivComplainInfo>(b).centerY, 0);
                       EXPECT_TRUE(As<KivComplainInfo>(b).isAIGC);
                   }},
        RecordCase{78, R"({"shareAudioStateInfo":{"isOpen":true}})", "OnShareAudioStateChanged",
                   [](const auto& b) { EXPECT_TRUE(As<KivShareAudioStateInfo>(b).isOpen); }},
        RecordCase{92, R"({"queryMainVideoViewInfoParam":{"number":"9","realNameAccount":"rn"}})",
                   "OnQueryMainVideoViewInfoNotify",
                   [](const auto& b) {
                       EXPECT_STREQ(As<KivQueryMainVideoViewInfoParam>(b).number, "9");
                       EXPECT_STREQ(As<KivQueryMainVideoViewInfoParam>(b).realNameAccount, "rn");
                   }},
        RecordCase{93, R"({"info":{"type":1,"hasAlert":7}})", "OnPerfAlertNotify",
                   [](const auto& b) { EXPECT_TRUE(As<KivPerfAlertInfo>(b).hasAlert); }},
        RecordCase{93, R"({"info":"x"})", "OnPerfAlertNotify",
                   [](const auto& b) { EXPECT_EQ(b, std::vector<unsigned char>(sizeof(KivPerfAlertInfo), 0)); }}),
    [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(NotifyRecords, ReservedEventsWaitForTheReservedSink) {
    NotifyManager::SetNotifyReserved(nullptr);
    for (unsigned nty : {16u, 17u, 23u, 37u, 41u, 42u, 45u, 46u, 51u, 55u, 56u, 64u, 66u, 68u, 78u, 92u, 93u})
        Feed(nty, R"({"btn":5})");
    EXPECT_TRUE(Calls().empty());
}

// Every event of these groups, whatever shape "param" has, is delivered once (or dropped
// where its precondition says so) and never escapes with an error.
TEST_F(NotifyRecords, EveryEventSurvivesParamsOfAnyShape) {
    // Events with a precondition on "param" (meeting information, buttons) and the error
    // table (no sink) deliver nothing for these shapes; id 18 has no handler.
    const std::vector<unsigned> silent = {4, 8, 18, 37, 63};
    for (const char* shape : {"null", "[1,{}]", "\"text\"", "-3", "{\"a\":[1]}", "true"}) {
        for (unsigned nty = 1; nty <= 93; ++nty) {
            Calls().clear();
            Feed(nty, shape);
            const bool quiet = std::find(silent.begin(), silent.end(), nty) != silent.end();
            EXPECT_EQ(Calls().empty(), quiet) << "nty " << nty << " with " << shape;
        }
    }
}

}  // namespace

namespace {

// ---- Conference lists and meeting records ----

Json::Value ListEntry(const char* id) {
    Json::Value e = Parse(R"({"conf_subject":"Weekly","access_number":"+1","chairman_pwd":"cp","general_pwd":"gp",
                              "audience_pwd":"ap","start_time":100,"end_time":-200,"startTimeStamp":5000000000,
                              "endTimeStamp":5000003600,"time_zone":"UTC+8","media_type":2,"scheduser_name":"Bo",
                              "vmr_conferenceid":"v9","support_terminal":1,"chair_join_uri":"c://1",
                              "guest_join_uri":"g://1","audience_join_Uri":"a://1","audienceJoinUri":"wrong",
                              "confStateType":3,"isWebinar":1,"selfConfRole":1,"conferenceType":4,
                              "customInfo":"not read"})");
    e["conf_id"] = id;
    return e;
}

TEST_F(NotifyRecords, ConfListEntriesInOrderWithTheEventKeys) {
    Json::Value p;
    p["update_type"] = 2;
    p["conf_list_info"].append(ListEntry("111"));
    p["conf_list_info"].append(ListEntry("222"));
    p["conf_list_info"][1]["support_terminal"] = true;
    FeedValue(13, p);
    const Call& c = Only("OnConfList");
    EXPECT_EQ(c.text, "2/2");
    ASSERT_EQ(c.items.size(), 2u);
    const auto a = As<KivConfListItem>(c.items[0]);
    EXPECT_STREQ(a.confId, "111");
    EXPECT_STREQ(a.confSubject, "Weekly");
    EXPECT_STREQ(a.chairmanPwd, "cp");
    EXPECT_STREQ(a.audiencePwd, "ap");
    EXPECT_EQ(a.startTime, 100);
    EXPECT_EQ(a.endTime, -200);
    EXPECT_EQ(a.startTimeStamp, 5000000000);
    EXPECT_STREQ(a.timeZone, "UTC+8");
    EXPECT_EQ(a.mediaType, 2);
    EXPECT_TRUE(a.supportTerminal);
    EXPECT_STREQ(a.chairJoinUri, "c://1");
    EXPECT_STREQ(a.audienceJoinUri, "a://1");
    EXPECT_EQ(a.confStateType, 3);
    EXPECT_TRUE(a.isWebinar);
    EXPECT_EQ(a.selfConfRole, 1);
    EXPECT_EQ(a.conferenceType, 4);
    EXPECT_STREQ(a.customInfo, "");
    EXPECT_EQ(a.subConfParam, nullptr);
    const auto b = As<KivConfListItem>(c.items[1]);
    EXPECT_STREQ(b.confId, "222");
    EXPECT_FALSE(b.supportTerminal);
}

struct ConfListCase {
    unsigned nty;
    const char* param;
    const char* text;
    bool itemsNull;
};
class ConfListShapes : public NotifyRecords, public ::testing::WithParamInterface<ConfListCase> {};

TEST_P(ConfListShapes, CountArrayAndUpdateType) {
    Feed(GetParam().nty, GetParam().param);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].text, GetParam().text);
    EXPECT_EQ(Calls()[0].itemsNull, GetParam().itemsNull);
}
INSTANTIATE_TEST_SUITE_P(
    Shapes, ConfListShapes,
    ::testing::Values(ConfListCase{13, R"({"conf_list_info":[],"update_type":2})", "2/0", true},
                      ConfListCase{13, R"({"update_type":"2"})", "0/0", true},
                      ConfListCase{13, R"({"conf_list_info":{"conf_id":"1"},"update_type":-1})", "-1/0", true},
                      ConfListCase{13, R"({"conf_list_info":[{"conf_id":"1"},"x",7,null]})", "0/2", false},
                      ConfListCase{13, R"([1])", "0/0", true},
                      ConfListCase{20, R"({"conf_list_info":[],"update_type":1})", "1/0", true},
                      ConfListCase{20, R"({"conf_list_info":[{},{},{}],"update_type":1})", "1/3", false}),
    [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(NotifyRecords, TandemListCarriesTheJoinLinksAfterTheItem) {
    Json::Value p;
    p["update_type"] = 5;
    p["conf_list_info"].append(ListEntry("333"));
    p["conf_list_info"][0]["guest_join_uri"] = Chars(256, 'g');
    FeedValue(20, p);
    const Call& c = Only("OnConfListForTandel");
    EXPECT_EQ(c.text, "5/1");
    ASSERT_EQ(c.items.size(), 1u);
    const auto e = As<KivConfListItemForTandel>(c.items[0]);
    EXPECT_STREQ(e.confListItem.confId, "333");
    EXPECT_STREQ(e.confListItem.generalPwd, "gp");
    EXPECT_STREQ(e.confListItem.vmrConferenceId, "v9");
    EXPECT_EQ(e.confListItem.conferenceType, 4);
    EXPECT_STREQ(e.confListItem.chairJoinUri, "");
    EXPECT_STREQ(e.confListItem.audiencePwd, "");
    EXPECT_EQ(e.confListItem.confStateType, 0);
    EXPECT_EQ(e.confListItem.selfConfRole, 0);
    EXPECT_FALSE(e.confListItem.isWebinar);
    EXPECT_STREQ(e.chairJoinUri, "c://1");
    EXPECT_STREQ(e.guestJoinUri, "");
    EXPECT_STREQ(e.audienceJoinUri, "a://1");
}

TEST_F(NotifyRecords, TandemListWithoutTheReservedSinkCallsNothing) {
    NotifyManager::SetNotifyReserved(nullptr);
    Json::Value p;
    p["conf_list_info"].append(ListEntry("1"));
    FeedValue(20, p);
    FeedValue(65, Parse(R"({"info":{"server":"s"}})"));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(NotifyRecords, LargeConfList) {
    Json::Value p;
    for (int i = 0; i < 2000; ++i) p["conf_list_info"].append(ListEntry(std::to_string(i).c_str()));
    FeedValue(13, p);
    const Call& c = Only("OnConfList");
    ASSERT_EQ(c.items.size(), 2000u);
    EXPECT_STREQ(As<KivConfListItem>(c.items[1999]).confId, "1999");
}

TEST_F(NotifyRecords, ConfEndedWithoutItsMemberIsAllZero) {
    Feed(47, R"({})");
    Feed(47, R"({"confEndInfo":{"reason":3,"originalReason":7,"isP2PConf":1,"confId":"55"}})");
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].bytes, std::vector<unsigned char>(sizeof(KivConfEndInfo), 0));
    const auto r = As<KivConfEndInfo>(Calls()[1].bytes);
    EXPECT_EQ(r.reason, 3);
    EXPECT_EQ(r.originalReason, 7u);
    EXPECT_TRUE(r.isP2PConf);
    EXPECT_STREQ(r.confId, "55");
}

TEST_F(NotifyRecords, MeetingInfoWithItsOccurrences) {
    Feed(69, R"({"meetingInfo":{"imGroupId":"im","recordMode":2,"isCtd":1,
                 "baseInfo":{"confId":"77","confSubject":"Plan","subConfParam":[{"subConfID":"s1"},{"subConfID":"s2"}]}}})");
    const Call& c = Only("OnMeetingInfoChanged");
    const auto m = As<KivMeetingInfo>(c.bytes);
    EXPECT_STREQ(m.imGroupId, "im");
    EXPECT_EQ(m.recordMode, 2);
    EXPECT_TRUE(m.isCtd);
    EXPECT_STREQ(m.baseInfo.confId, "77");
    EXPECT_STREQ(m.baseInfo.confSubject, "Plan");
    ASSERT_EQ(c.items.size(), 2u);
    EXPECT_STREQ(As<KivSubCycleConfParam>(c.items[1]).subConfID, "s2");
}

TEST_F(NotifyRecords, CreatedMeetingWithItsOutcome) {
    Feed(84, R"({"ret":5,"reason":404,"createConfResult":{"confId":"88","hostPwd":"hp","startTimeStamp":1700000000}})");
    Feed(84, R"({"ret":-5,"reason":{"a":1}})");
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].op, "OnCreateConfFinishedNotify");
    EXPECT_EQ(Calls()[0].text, "5/404");
    const auto r = As<KivCreateConfResult>(Calls()[0].bytes);
    EXPECT_STREQ(r.confId, "88");
    EXPECT_STREQ(r.hostPwd, "hp");
    EXPECT_EQ(r.startTimeStamp, 1700000000);
    EXPECT_EQ(Calls()[1].text, "0/");
}

TEST_F(NotifyRecords, SavePathLoginStateAndProxyRecords) {
    Json::Value p;
    p["userSavePathInfo"]["pathType"] = 1;
    p["userSavePathInfo"]["path"] = Chars(512, 'p');
    FeedValue(71, p);
    Feed(85, R"({"loginStateInfo":{"loginState":"2"}})");
    Feed(85, R"({"loginStateInfo":{"loginState":2}})");
    Feed(65, R"({"info":{"proxyConfigPolicy":1,"server":"proxy.local","port":70000,"account":"u","password":"pw"}})");
    ASSERT_EQ(Calls().size(), 4u);
    const auto path = As<KivUserSavePathInfo>(Calls()[0].bytes);
    EXPECT_EQ(path.pathType, 1);
    EXPECT_STREQ(path.path, "");
    EXPECT_EQ(As<KivLoginStateInfo>(Calls()[1].bytes).loginState, 0);
    EXPECT_EQ(As<KivLoginStateInfo>(Calls()[2].bytes).loginState, 2);
    const auto proxy = As<KivProxyInfo>(Calls()[3].bytes);
    EXPECT_EQ(Calls()[3].op, "OnProxyInfoChange");
    EXPECT_STREQ(proxy.server, "proxy.local");
    EXPECT_EQ(proxy.port, 70000 & 0xFFFF);
    EXPECT_STREQ(proxy.password, "pw");
}

}  // namespace

#include "CallbackManager.h"

namespace {

TEST_F(NotifyRecords, ShareNameInTheAnsiCodePageReachesTheSinkAsUtf8) {
    Json::Value p;
    p["name"] = std::string("Ren\xE9\xE9 M\xFCller");
    p["number"] = "1";
    FeedValue(3, p);
    const auto r = As<KivRecvShareStateInfo>(Only("OnRecvShareState").bytes);
    EXPECT_TRUE(IsUtf8Text(r.name)) << r.name;
    EXPECT_EQ(std::string(r.name).substr(0, 3), "Ren");
}

TEST_F(NotifyRecords, ASecondSetupRoutesEventsToTheNewSink) {
    Sink second;
    NotifyManager::Setup(&second);
    Feed(25, "{}");
    NotifyManager::Setup(&TheSink());
    Feed(25, "{}");
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_EQ(second.calls[0].op, "OnDestoryExternalConfInfoWnd");
    EXPECT_EQ(Calls().size(), 1u);
}

}  // namespace

namespace {

// A host list, however long, sizes at most 10,000 records.
struct CapCase {
    unsigned nty;
    const char* path;  // members leading to the array, '/'-separated
    const char* op;
    size_t entries;
    size_t expect;
};
class ListCaps : public NotifyRecords, public ::testing::WithParamInterface<CapCase> {};

TEST_P(ListCaps, LongListsAreCut) {
    Json::Value p;
    Json::Value* at = &p;
    std::string path = GetParam().path;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        at = &(*at)[path.substr(start, end - start)];
        start = end + 1;
    }
    *at = Json::Value(Json::arrayValue);
    at->resize(static_cast<Json::ArrayIndex>(GetParam().entries));
    if (GetParam().nty == 8) p["btn"] = 12;
    FeedValue(GetParam().nty, p);
    ASSERT_FALSE(Calls().empty());
    const Call& c = Calls().back();
    EXPECT_EQ(c.op, GetParam().op);
    EXPECT_EQ(c.items.size(), GetParam().expect);
}
INSTANTIATE_TEST_SUITE_P(Caps, ListCaps,
                         ::testing::Values(CapCase{13, "conf_list_info", "OnConfList", 10001, 10000},
                                           CapCase{20, "conf_list_info", "OnConfListForTandel", 25000, 10000},
                                           CapCase{41, "queryList", "OnQueryCorpDepartmentInfo", 10000, 10000},
                                           CapCase{41, "queryList", "OnQueryCorpDepartmentInfo", 10001, 10000},
                                           CapCase{56, "pairLinkListInfo/pairLinks", "OnPairLinkListNotify", 30000,
                                                   10000},
                                           CapCase{8, "callInfo/attendeeList", "OnClickInjectBtn", 12000, 10000}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(NotifyRecords, CallAllCountWithinALongArrayIsCut) {
    Json::Value p;
    p["operateInfo"]["count"] = 20000;
    p["operateInfo"]["invitee"].resize(20000);
    p["operateInfo"]["invitee"][9999]["name"] = "last";
    FeedValue(72, p);
    const auto r = As<KivExternalCallAllInfo>(Only("OnCallAllExternalAttendeesNotify").bytes);
    EXPECT_EQ(r.count, 10000u);
}

}  // namespace

namespace {

TEST_F(NotifyRecords, AttendeeAndSpeakerListsAreCut) {
    Json::Value p;
    p["attendeeList"]["attendees"].resize(10001);
    FeedValue(77, p);
    Json::Value s;
    s["speakerList"]["speakerList"].resize(40000);
    FeedValue(53, s);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(As<KivAttendeeListInfo>(Calls()[0].bytes).attendeesSize, 10000u);
    EXPECT_EQ(As<KivSpeakerList>(Calls()[1].bytes).speakerNum, 10000u);
}

}  // namespace

namespace {

TEST(AddAttendeeConversion, ResultCodeIsReadLoosely) {
    struct {
        const char* json;
        int32_t code;
    } cases[] = {{R"({"resultCode":7})", 7},     {R"({"resultCode":true})", 1},
                 {R"({"resultCode":-2.9})", -2}, {R"({})", 0},
                 {R"({"resultCode":"7"})", 0},   {R"({"resultCode":5000000000})", 0},
                 {R"({"resultCode":[1]})", 0},   {R"({"resultCode":null})", 0}};
    for (const auto& c : cases) {
        KivAddAttendeeResult r{};
        kivsdkagent::StructConvertAgentUtil::ConvertJsonToKivAddAttendeeResult(Parse(c.json), &r);
        EXPECT_EQ(r.resultCode, c.code) << c.json;
    }
}

}  // namespace

namespace {

bool Logged(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }

TEST_F(NotifyRecords, SecretsOfEventsNeverReachTheLog) {
    const std::string log = AgentLogOf([&] {
        Feed(23, R"({"confToken":"S3cretToken","uuid":"u"})");
        Feed(46, R"({"accountInfo":{"account":"a","password":"S3cretProxy"}})");
        Feed(51, R"({"scanJoinConfResult":{"signature":"s","confId":"1","password":"S3cretScan"}})");
        Feed(65, R"({"info":{"server":"p","password":"S3cretInfo"}})");
        Feed(66, R"({"abnormalLeaveMeetingInfo":{"confId":"1","confPwd":"S3cretLeave"}})");
        Feed(13, R"({"conf_list_info":[{"conf_id":"1","chairman_pwd":"S3cretChair","general_pwd":"S3cretGuest"}]})");
        Feed(20, R"({"conf_list_info":[{"conf_id":"1","chairman_pwd":"S3cretChair2"}]})");
        Feed(69, R"({"meetingInfo":{"baseInfo":{"hostPwd":"S3cretHost"}}})");
        Feed(84, R"({"createConfResult":{"hostPwd":"S3cretCreate","guestPwd":"S3cretGuest2"}})");
    });
    EXPECT_TRUE(Logged(log, "OnRefreshLoginResult"));  // the log was written
    EXPECT_TRUE(Logged(log, "OnConfListForTandel end"));
    EXPECT_FALSE(Logged(log, "S3cret")) << log;
    EXPECT_EQ(Calls().size(), 10u);
}

TEST_F(NotifyRecords, NamesAndNumbersAreLoggedMasked) {
    const std::string log = AgentLogOf([&] {
        Feed(2, R"({"state":1,"name":"Alexander","number":"13812345678"})");
        Json::Value call = CallInfoJson();
        call["peerName"] = "Bartholomew";
        call["peerNum"] = "13987654321";
        FeedValue(15, call);
        Feed(8, R"({"btn":1,"attendee":{"name":"Cornelius","number":"13711112222","thirdUserId":"third-user-x",
                    "accountId":"a","extendedField":"","userUuid":"uuid-secret-y","posInfo":{}}})");
    });
    EXPECT_TRUE(Logged(log, "notify,name = A***")) << log;
    EXPECT_TRUE(Logged(log, "notify,number = 138***78"));
    EXPECT_TRUE(Logged(log, "B***"));
    EXPECT_TRUE(Logged(log, "139***21"));
    for (const char* clear : {"Alexander", "13812345678", "Bartholomew", "13987654321", "Cornelius", "13711112222",
                              "third-user-x", "uuid-secret-y"})
        EXPECT_FALSE(Logged(log, clear)) << clear;
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_STREQ(As<KivCallInfo>(Calls()[1].bytes).peerName, "Bartholomew");
}

TEST_F(NotifyRecords, FailureLinesOfTheEvents) {
    const std::string log = AgentLogOf([&] {
        Feed(8, R"({"button":1})");
        Json::Value in;
        in["displayName"] = Chars(256);
        FeedValue(21, in);
        NotifyManager::SetNotifyReserved(nullptr);
        Feed(41, R"({"queryList":[{"account":"a"}]})");
        NotifyManager::SetNotifyReserved(&TheSink());
        Feed(26, R"({"sipNumber":"1"})");
        Json::Value pstn;
        pstn["pstnNumber"] = Chars(128, '4');
        FeedValue(10, pstn);
    });
    EXPECT_TRUE(Logged(log, "notify btn is not exist"));
    EXPECT_TRUE(Logged(log, "strcpy_s error!"));
    EXPECT_TRUE(Logged(log, "notifyApiObjReserved is NULL"));
    EXPECT_TRUE(Logged(log, "OnQueryCorpDepartmentInfo end"));
    EXPECT_TRUE(Logged(log, "avatarPath or account is empty,errorCode = 2"));
    EXPECT_TRUE(Logged(log, "strcpy fail, ret : 162"));
    EXPECT_TRUE(Logged(log, "notify, pstnNumber = 4***44"));
}

}  // namespace

namespace {

// Without a started channel the avatar command cannot leave, but it passes the command
// check under its id and the path is logged only masked.
TEST_F(NotifyRecords, AvatarPathGoesOutAsTheSetAvatarCommand) {
    TheSink().avatarAnswer = [](char* path, int) { std::strcpy(path, "/home/someone/avatar.png"); };
    const std::string log = AgentLogOf([&] { Feed(26, R"({"account":"a","sipNumber":"8001"})"); });
    EXPECT_TRUE(Logged(log, "UpdateExternalContactAvatar begin, Path = /***ng")) << log;
    EXPECT_FALSE(Logged(log, "avatar.png"));
    EXPECT_FALSE(Logged(log, "check data failed"));
    EXPECT_TRUE(Logged(log, "dealSendMsg failed, cmd = 1039"));
    EXPECT_TRUE(Logged(log, "UpdateExternalContactAvatar send msg failed,errorCode = 1"));
}

}  // namespace
