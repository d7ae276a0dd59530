// Host events fed through the notification dispatch: slot and record contents.

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NotifyManager.h"
#include "StructConvertAgentUtil.h"
#include "dispatch_json.h"
#include "kiv_sdk_agent.h"

namespace {

struct Event {
    std::string op;
    KivConfInfo conf{};
    KivConfStateInfo state{};
    KivConfIncomingInfo incoming{};
    KivConfConflictInfo conflict{};
    bool listArrayNull = true;
    std::vector<KivAttendeeInfo> attendees;
    std::string value;  // a plain value of the event in text form
    KivHwndListInfo hwnd{};
    std::vector<std::string> names;  // one per list element
    bool listNull = true;
    KivParticipantItemInfo participant{};
    KivOperateExternalInviteeInfo operate{};
};

class Sink : public KivAgentNotify, public KivAgentNotifyReserved {
public:
    std::vector<Event> events;
    Event& Add(const char* op) {
        events.push_back({});
        events.back().op = op;
        return events.back();
    }
    void OnSdkDisconnected() override { Add("OnSdkDisconnected"); }
    void OnKickedOut() override { Add("OnKickedOut"); }
    void OnConfInfo(const KivConfInfo* i) override { Add("OnConfInfo").conf = *i; }
    void OnConfState(const KivConfStateInfo* i) override { Add("OnConfState").state = *i; }
    void OnConfIncoming(const KivConfIncomingInfo* i) override { Add("OnConfIncoming").incoming = *i; }
    void OnJoinVmrConfConflictInfoNotify(const KivConfConflictInfo* i) override {
        Add("OnJoinVmrConfConflictInfoNotify").conflict = *i;
    }
    void List(const char* op, const KivAttendeeListInfo* l) {
        Event& e = Add(op);
        e.listArrayNull = l->attendees == nullptr;
        if (l->attendees) e.attendees.assign(l->attendees, l->attendees + l->attendeesSize);
        else EXPECT_EQ(l->attendeesSize, 0u);
    }
    void Value(const char* op, std::string v) { Add(op).value = std::move(v); }
    void OnConfIsShareLockedChanged(bool b) override { Value("OnConfIsShareLockedChanged", b ? "true" : "false"); }
    void OnShowVoiceprintStatement(const KivShowVoiceprintStatementInfo* i) override {
        Value("OnShowVoiceprintStatement", std::to_string(i->entry));
    }
    void OnVideoAttendeeListChanged() override { Value("OnVideoAttendeeListChanged", ""); }
    void OnSubtitleStateChanged(bool b) override { Value("OnSubtitleStateChanged", b ? "true" : "false"); }
    void OnWaitingRoomStateChanged(bool b) override { Value("OnWaitingRoomStateChanged", b ? "true" : "false"); }
    void OnConfForbiddenScreenShotsEnableChanged(int32_t v) override {
        Value("OnConfForbiddenScreenShotsEnableChanged", std::to_string(v));
    }
    void OnToolBarDidAppearNotify() override { Value("OnToolBarDidAppearNotify", ""); }
    void OnToolBarDidDisappearNotify() override { Value("OnToolBarDidDisappearNotify", ""); }
    void OnNetworkProxyErrorNotify() override { Value("OnNetworkProxyErrorNotify", ""); }
    void OnMeetingConfig(const char* t) override { Value("OnMeetingConfig", t); }
    void OnExtendConfNotify() override { Value("OnExtendConfNotify", ""); }
    void OnApplicationNotify(const char* t) override { Value("OnApplicationNotify", t); }
    void OnServerDomainStrategyNotify(const KivServerDomainStrategy* i) override {
        Value("OnServerDomainStrategyNotify", std::to_string(i->domainStrategy));
    }
    void OnConfEventInfoNotify(const char* t) override { Value("OnConfEventInfoNotify", t); }
    void OnAppCfgChanged(const char* t) override { Value("OnAppCfgChanged", t); }
    void OnRecvMsgFromPairLinkNotify(const char* t) override { Value("OnRecvMsgFromPairLinkNotify", t); }
    void OnPairLinkSuccessNotify() override { Value("OnPairLinkSuccessNotify", ""); }
    void OnMultiShareTypeChanged(int32_t v) override { Value("OnMultiShareTypeChanged", std::to_string(v)); }
    void OnThreadBlockedNotify() override { Value("OnThreadBlockedNotify", ""); }
    void OnAnnotationStateUpdataNotify(int v) override { Value("OnAnnotationStateUpdataNotify", std::to_string(v)); }
    void OnMicInputLevelChange(unsigned int v) override { Value("OnMicInputLevelChange", std::to_string(v)); }
    void OnSpeakerOutputLevelChange(unsigned int v) override {
        Value("OnSpeakerOutputLevelChange", std::to_string(v));
    }
    void OnMicLevelChange(unsigned int v) override { Value("OnMicLevelChange", std::to_string(v)); }
    void OnAVDeviceCtrlStateChange(unsigned int type, bool open) override {
        Value("OnAVDeviceCtrlStateChange", std::to_string(type) + (open ? " open" : " closed"));
    }
    void OnAttendeeCountChange(const KivAttendeeCountInfo* i) override {
        Value("OnAttendeeCountChange", std::to_string(i->count) + "/" + std::to_string(i->type));
    }
    void OnAudioFrameNotify(const KivAudioFrameData* f) override {
        Value("OnAudioFrameNotify", std::to_string(f->iSamples) + "/" + std::to_string(f->uiDataLen) +
                                        (f->pBuffer ? " buffer" : ""));
    }
    void OnRenderWindowInfoList(const KivHwndListInfo* i) override {
        Add("OnRenderWindowInfoList").hwnd = *i;
    }
    template <class T, class Name>
    void Names(const char* op, const T* items, uint32_t n, Name name) {
        Event& e = Add(op);
        e.listNull = items == nullptr;
        if (!items) {
            EXPECT_EQ(n, 0u);
        }
        for (uint32_t i = 0; items && i < n; ++i) e.names.push_back(name(items[i]));
    }
    void OnSpeakerListChanged(const KivSpeakerList* l) override {
        Names("OnSpeakerListChanged", l->speakerList, l->speakerNum,
              [](const KivConfSpeaker& s) { return std::to_string(s.userId) + ":" + s.name; });
    }
    void OnAddAttendeeNotify(const KivAddAttendeeResultList* l) override {
        Names("OnAddAttendeeNotify", l->addAttendeeResults, l->count,
              [](const KivAddAttendeeResult& r) { return std::string(r.number) + ":" + std::to_string(r.resultCode); });
    }
    void OnCallAllExternalAttendeesNotify(const KivExternalCallAllInfo* l) override {
        Names("OnCallAllExternalAttendeesNotify", l->invitee, l->count, [](const KivExternalInvitee& i) {
            return std::string(i.name) + ":" + i.aliasCN + ":" + std::to_string(i.clientDeviceType) + ":" +
                   std::to_string(i.state);
        });
    }
    void OnDoubleClickParticipantListItemNotify(const KivParticipantItemInfo* i) override {
        Add("OnDoubleClickParticipantListItemNotify").participant = *i;
    }
    void OnOperateExternalAttendeeNotify(const KivOperateExternalInviteeInfo* i) override {
        Add("OnOperateExternalAttendeeNotify").operate = *i;
    }
    void OnWaitingListChanged(const KivAttendeeListInfo* l) override { List("OnWaitingListChanged", l); }
    void OnAttendeeListChanged(const KivAttendeeListInfo* l) override { List("OnAttendeeListChanged", l); }
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

class DispatchNotify : public ::testing::Test {
protected:
    void SetUp() override {
        NotifyManager::Setup(&TheSink());
        NotifyManager::SetNotifyReserved(&TheSink());
        TheSink().events.clear();
    }
    std::vector<Event>& Events() { return TheSink().events; }
    void Feed(unsigned nty, const std::string& json) {
        Json::Value v = Parse(json);
        NotifyManager::Dispatch(nty, v);
    }
};

TEST_F(DispatchNotify, UnregisteredIdIsDropped) {
    Feed(18, "{}");
    Feed(0, "{}");
    Feed(94, "{}");
    EXPECT_TRUE(Events().empty());
}

TEST_F(DispatchNotify, KickedOutWhateverTheParam) {
    for (const char* p : {"{}", "null", "[1]", "\"x\"", "7"}) Feed(1, p);
    EXPECT_EQ(Events().size(), 5u);
}

TEST_F(DispatchNotify, DisconnectReachesItsSlot) {
    Feed(11, R"({"disconnected":"disconnected"})");
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].op, "OnSdkDisconnected");
}

std::string ConfParam(const std::string& extra = "") {
    return R"({"url":"https://m/9","confId":"987","confRole":2,"chairmanPwd":"c","generalPwd":"","subject":"S",
        "startTime":"a","endTime":"b","startTimeStamp":100,"endTimeStamp":200,"scheduserName":"Bo")" +
           extra + "}";
}

TEST_F(DispatchNotify, ConfInfoFillsEveryMember) {
    Feed(4, ConfParam(R"(,"customInfo":"ci","isWebinar":true,"isOtherCorpConf":1,"isCreator":false,
                         "isInBreakoutSubConf":2)"));
    ASSERT_EQ(Events().size(), 1u);
    const KivConfInfo& c = Events()[0].conf;
    EXPECT_STREQ(c.url, "https://m/9");
    EXPECT_STREQ(c.confId, "987");
    EXPECT_EQ(c.confRole, 2u);
    EXPECT_STREQ(c.chairmanPwd, "c");
    EXPECT_STREQ(c.generalPwd, "");
    EXPECT_STREQ(c.subject, "S");
    EXPECT_EQ(c.startTimeStamp, 100u);
    EXPECT_EQ(c.endTimeStamp, 200u);
    EXPECT_STREQ(c.scheduserName, "Bo");
    EXPECT_STREQ(c.customInfo, "ci");
    EXPECT_TRUE(c.isWebinar);
    EXPECT_TRUE(c.isOtherCorpConf);
    EXPECT_FALSE(c.isCreator);
    EXPECT_TRUE(c.isInBreakoutSubConf);
}

TEST_F(DispatchNotify, ConfInfoWithoutOptionalMembersIsAccepted) {
    Feed(4, ConfParam());
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_STREQ(Events()[0].conf.customInfo, "");
    EXPECT_FALSE(Events()[0].conf.isWebinar);
}

TEST_F(DispatchNotify, ConfInfoRefusedAsAWhole) {
    Json::Value base = Parse(ConfParam());
    std::vector<Json::Value> bad;
    for (const char* key : {"startTimeStamp", "url", "scheduserName"}) {
        Json::Value v = base;
        v.removeMember(key);
        bad.push_back(v);
    }
    Json::Value negative = base;
    negative["startTimeStamp"] = -1;
    bad.push_back(negative);
    Json::Value role = base;
    role["confRole"] = "2";
    bad.push_back(role);
    bad.push_back(Json::Value(Json::arrayValue));
    for (Json::Value& v : bad) NotifyManager::Dispatch(4, v);
    EXPECT_TRUE(Events().empty());
}

TEST_F(DispatchNotify, ConfInfoCustomInfoBound) {
    Json::Value v = Parse(ConfParam());
    v["customInfo"] = std::string(64, 'x');
    NotifyManager::Dispatch(4, v);
    v["customInfo"] = std::string(63, 'x');
    NotifyManager::Dispatch(4, v);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_STREQ(Events()[0].conf.customInfo, "");
    EXPECT_STREQ(Events()[0].conf.confId, "987");
    EXPECT_EQ(std::strlen(Events()[1].conf.customInfo), 63u);
}

TEST_F(DispatchNotify, ConfStateReadsTwoNumbers) {
    Feed(5, R"({"state":3})");
    Feed(5, R"({"state":"3","reason":-1})");
    Feed(5, R"({"state":1,"reason":4})");
    ASSERT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events()[0].state.state, 3u);
    EXPECT_EQ(Events()[0].state.reason, 0u);
    EXPECT_EQ(Events()[1].state.state, 0u);
    EXPECT_EQ(Events()[1].state.reason, 0u);
    EXPECT_EQ(Events()[2].state.reason, 4u);
    for (const Event& e : Events()) EXPECT_EQ(e.state.reserved, 0);
}

TEST_F(DispatchNotify, ConfIncomingKeepsGoingPastALongOrgId) {
    Feed(12, R"({"isVideo":true,"state":2,"isP2PConf":1,"confId":"55","invitorName":"Ann",
                 "invitorOrgId":"0123456789012345678901234567890123","schedulerExtendedField":"x"})");
    ASSERT_EQ(Events().size(), 1u);
    const KivConfIncomingInfo& i = Events()[0].incoming;
    EXPECT_EQ(i.isVideo, 1);
    EXPECT_EQ(i.state, 2u);
    EXPECT_TRUE(i.isP2PConf);
    EXPECT_STREQ(i.confId, "55");
    EXPECT_STREQ(i.invitorName, "Ann");
    EXPECT_STREQ(i.invitorOrgId, "");
    EXPECT_STREQ(i.schedulerExtendedField, "x");
    EXPECT_STREQ(i.vmrConfId, "");
}

TEST_F(DispatchNotify, ConflictReadsLooseTypesAsDefaults) {
    Feed(36, R"({"conflictConfId":"1","conflictConfSubject":"s","confPwd":"p","mediaType":"1",
                 "isConflictConfOwner":1,"supportTerminal":"yes"})");
    ASSERT_EQ(Events().size(), 1u);
    const KivConfConflictInfo& c = Events()[0].conflict;
    EXPECT_STREQ(c.conflictConfId, "1");
    EXPECT_STREQ(c.confPwd, "p");
    EXPECT_EQ(c.mediaType, 0);
    EXPECT_TRUE(c.isConflictConfOwner);
    EXPECT_FALSE(c.supportTerminal);
}

struct ValueCase {
    unsigned nty;
    const char* param;
    const char* op;
    const char* value;
};
class ValueEvents : public DispatchNotify, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueEvents, ReachTheirSlotWithTheValue) {
    Feed(GetParam().nty, GetParam().param);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].op, GetParam().op);
    EXPECT_EQ(Events()[0].value, GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(
    Events, ValueEvents,
    ::testing::Values(ValueCase{43, R"({"isShareLocked":2})", "OnConfIsShareLockedChanged", "true"},
                      ValueCase{43, R"({"isShareLocked":"1"})", "OnConfIsShareLockedChanged", "false"},
                      ValueCase{48, R"({"entry":7})", "OnShowVoiceprintStatement", "1"},
                      ValueCase{48, R"({"entry":"yes"})", "OnShowVoiceprintStatement", "0"},
                      ValueCase{58, R"([1])", "OnVideoAttendeeListChanged", ""},
                      ValueCase{81, R"({"isOpen":true})", "OnSubtitleStateChanged", "true"},
                      ValueCase{82, R"({})", "OnWaitingRoomStateChanged", "false"},
                      ValueCase{86, R"({"enableType":-3})", "OnConfForbiddenScreenShotsEnableChanged", "-3"},
                      ValueCase{86, R"({"enableType":5000000000})", "OnConfForbiddenScreenShotsEnableChanged", "0"},
                      ValueCase{89, "7", "OnToolBarDidAppearNotify", ""},
                      ValueCase{90, "null", "OnToolBarDidDisappearNotify", ""},
                      ValueCase{91, "{}", "OnNetworkProxyErrorNotify", ""},
                      ValueCase{19, R"({"meetingConfig":5})", "OnMeetingConfig", ""},
                      ValueCase{19, R"({"meetingConfig":"cfg"})", "OnMeetingConfig", "cfg"},
                      ValueCase{38, "{}", "OnExtendConfNotify", ""},
                      ValueCase{40, R"({"applicationJsonInfo":true})", "OnApplicationNotify", "true"},
                      ValueCase{44, R"({"domainStrategy":2})", "OnServerDomainStrategyNotify", "2"},
                      ValueCase{50, R"({"eventInfo":{"a":1}})", "OnConfEventInfoNotify", ""},
                      ValueCase{52, R"({"meetingConfig":5})", "OnAppCfgChanged", "5"},
                      ValueCase{57, R"({"msgInfo":"hi"})", "OnRecvMsgFromPairLinkNotify", "hi"},
                      ValueCase{60, "{}", "OnPairLinkSuccessNotify", ""},
                      ValueCase{75, R"({"multiShareType":1})", "OnMultiShareTypeChanged", "1"},
                      ValueCase{87, "{}", "OnThreadBlockedNotify", ""},
                      ValueCase{28, R"({"state":-2})", "OnAnnotationStateUpdataNotify", "-2"},
                      ValueCase{29, R"({"level":80})", "OnMicInputLevelChange", "80"},
                      ValueCase{30, R"({"level":-1})", "OnSpeakerOutputLevelChange", "0"},
                      ValueCase{32, R"({"level":"5"})", "OnMicLevelChange", "0"},
                      ValueCase{31, R"({"deviceType":1,"isOpen":true})", "OnAVDeviceCtrlStateChange", "1 open"},
                      ValueCase{31, R"({"deviceType":1,"isOpen":1})", "OnAVDeviceCtrlStateChange", "1 closed"},
                      ValueCase{33, R"({"count":12})", "OnAttendeeCountChange", "12/3"},
                      ValueCase{33, R"({"count":12,"type":0})", "OnAttendeeCountChange", "12/0"},
                      ValueCase{35, R"({"AudioFrameData":{"iSamples":480,"uiDataLen":960,"pBuffer":true}})",
                                "OnAudioFrameNotify", "480/960"},
                      ValueCase{35, R"({"AudioFrameData":[1]})", "OnAudioFrameNotify", "0/0"}),
    [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(DispatchNotify, ReservedEventsNeedTheReservedSink) {
    NotifyManager::SetNotifyReserved(nullptr);
    for (unsigned nty : {19u, 28u, 29u, 30u, 32u, 33u, 36u, 38u, 40u, 44u, 67u, 72u, 75u, 87u}) Feed(nty, "{}");
    EXPECT_TRUE(Events().empty());
}

struct HwndCase {
    int length;
    int arrayEntries;
    int expectLength;
};
class RenderWindows : public DispatchNotify, public ::testing::WithParamInterface<HwndCase> {};

TEST_P(RenderWindows, LengthNeverPassesTheRecord) {
    Json::Value p;
    p["hwndListLength"] = GetParam().length;
    p["hwndInfoList"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < GetParam().arrayEntries; ++i) {
        Json::Value e;
        e["hwndType"] = i + 1;
        e["renderHandle"] = -(i + 1);
        e["isBigView"] = true;
        p["hwndInfoList"].append(e);
    }
    NotifyManager::Dispatch(34, p);
    ASSERT_EQ(Events().size(), 1u);
    const KivHwndListInfo& h = Events()[0].hwnd;
    EXPECT_EQ(h.hwndListLength, GetParam().expectLength);
    const int filled = std::min(std::max(GetParam().expectLength, 0), GetParam().arrayEntries);
    for (int i = 0; i < filled; ++i) {
        EXPECT_EQ(h.hwndInfoList[i].hwndType, i + 1);
        EXPECT_EQ(h.hwndInfoList[i].renderHandle, -(i + 1));
        EXPECT_FALSE(h.hwndInfoList[i].isBigView);
    }
    if (GetParam().expectLength > GetParam().arrayEntries) {
        EXPECT_EQ(h.hwndInfoList[filled].hwndType, 0);
    }
}
INSTANTIATE_TEST_SUITE_P(Lengths, RenderWindows,
                         ::testing::Values(HwndCase{2, 2, 2}, HwndCase{3, 1, 3}, HwndCase{0, 4, 0},
                                           HwndCase{-1, 2, -1}, HwndCase{128, 128, 128}, HwndCase{5000, 200, 128}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

struct ListEventCase {
    unsigned nty;
    const char* param;
    bool arrayNull;
    std::vector<std::string> names;
};
class ListEvents : public DispatchNotify, public ::testing::WithParamInterface<ListEventCase> {};

TEST_P(ListEvents, CountAndArrayAgree) {
    Feed(GetParam().nty, GetParam().param);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].listNull, GetParam().arrayNull);
    EXPECT_EQ(Events()[0].names, GetParam().names);
}
INSTANTIATE_TEST_SUITE_P(
    Events, ListEvents,
    ::testing::Values(
        ListEventCase{53, R"({"speakerList":{"speakerList":[{"userId":4,"name":"Al"},{"userId":-1}]}})", false,
                      {"4:Al", "0:"}},
        ListEventCase{53, R"({"speakerList":[{"userId":4}]})", true, {}},
        ListEventCase{53, R"({})", true, {}},
        ListEventCase{73, R"({"addAttendeeResultList":{"addAttendeeResults":[{"number":"1","resultCode":7},
                                 {"number":"2"},{"number":"3","resultCode":true}]}})",
                      false, {"1:7", "2:0", "3:1"}},
        ListEventCase{73, R"({"addAttendeeResultList":{"addAttendeeResults":null}})", true, {}},
        ListEventCase{72, R"({"operateInfo":{"count":3,"invitee":[{"name":"a","aliasCN":"x","state":2,
                                 "clientDeviceType":5},{"name":"b"}]}})",
                      false, {"a::5:0", "b::0:0", "::0:0"}},
        ListEventCase{72, R"({"operateInfo":{"count":0,"invitee":[{"name":"a"}]}})", true, {}},
        ListEventCase{72, R"({"operateInfo":{"count":2}})", true, {}},
        ListEventCase{72, R"({"operateInfo":{"count":4000000000,"invitee":[{"name":"a"}]}})", true, {}}),
    [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(DispatchNotify, ParticipantAndExternalInviteeRecords) {
    Feed(76, R"({"participantInfo":{"number":"9","nickName":"Nick","orgId":"0123456789012345678901234567890123"}})");
    Feed(67, R"({"operateInfo":{"type":2,"invitee":{"name":"Ext","acountId":"acc","state":3,"extendedField":1}}})");
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_STREQ(Events()[0].participant.number, "9");
    EXPECT_STREQ(Events()[0].participant.nickName, "Nick");
    EXPECT_STREQ(Events()[0].participant.orgId, "");
    EXPECT_EQ(Events()[1].operate.type, 2);
    EXPECT_STREQ(Events()[1].operate.invitee.name, "Ext");
    EXPECT_STREQ(Events()[1].operate.invitee.acountId, "acc");
    EXPECT_EQ(Events()[1].operate.invitee.state, 3);
    EXPECT_STREQ(Events()[1].operate.invitee.extendedField, "");
}

Json::Value Attendee(int i) {
    Json::Value a;
    a["number"] = "n" + std::to_string(i);
    a["name"] = "Name " + std::to_string(i);
    a["userId"] = i;
    a["role"] = i % 3;
    a["isMute"] = (i % 2) == 0;
    return a;
}

TEST_F(DispatchNotify, AttendeeListOfFiveThousand) {
    Json::Value p;
    for (int i = 0; i < 5000; ++i) p["attendeeList"]["attendees"].append(Attendee(i));
    NotifyManager::Dispatch(77, p);
    ASSERT_EQ(Events().size(), 1u);
    const auto& list = Events()[0].attendees;
    ASSERT_EQ(list.size(), 5000u);
    EXPECT_STREQ(list[0].number, "n0");
    EXPECT_STREQ(list[4999].name, "Name 4999");
    EXPECT_EQ(list[4999].userId, 4999u);
    EXPECT_EQ(list[4999].role, 4999 % 3);
    EXPECT_FALSE(list[4999].isMute);
    EXPECT_TRUE(list[4998].isMute);
}

// The waiting list reads "attendees" from "param" itself; the attendee list from "attendeeList".
struct ListCase {
    unsigned nty;
    const char* param;
    bool arrayNull;
    size_t count;
};
class AttendeeListShapes : public DispatchNotify, public ::testing::WithParamInterface<ListCase> {};

TEST_P(AttendeeListShapes, DeliversCountAndArrayThatAgree) {
    Feed(GetParam().nty, GetParam().param);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].listArrayNull, GetParam().arrayNull);
    EXPECT_EQ(Events()[0].attendees.size(), GetParam().count);
}
INSTANTIATE_TEST_SUITE_P(
    Shapes, AttendeeListShapes,
    ::testing::Values(ListCase{70, R"({"attendees":null})", true, 0}, ListCase{70, R"({"attendees":{"a":1}})", true, 0},
                      ListCase{70, R"({"attendees":[]})", false, 0}, ListCase{70, R"({"attendees":[{},{}]})", false, 2},
                      ListCase{70, R"([1,2])", true, 0}, ListCase{77, R"({"attendees":[{}]})", true, 0},
                      ListCase{77, R"({"attendeeList":[{}]})", true, 0},
                      ListCase{77, R"({"attendeeList":{"attendees":[1,"x",null]}})", false, 3}),
    [](const auto& i) { return "case" + std::to_string(i.index); });

TEST(AttendeeConversion, ReadRulesAndFieldBounds) {
    Json::Value a = Parse(R"({"userId":-5,"isMute":"1","role":2.0,"type":2.5,"isSelf":3,"callStatus":true,
                              "hasModifyCustomInfoInConfCapability":null})");
    a["orgId"] = std::string(32, 'o');
    a["accountId"] = std::string(128, 'c');
    a["extendedField"] = std::string(2047, 'e');
    KivAttendeeInfo info{};
    kivsdkagent::StructConvertAgentUtil::ConvertJsonToKivAttendeeInfo(a, &info);
    EXPECT_EQ(info.userId, 0u);
    EXPECT_FALSE(info.isMute);
    EXPECT_EQ(info.role, 2);
    EXPECT_EQ(info.type, 0);
    EXPECT_TRUE(info.isSelf);
    EXPECT_EQ(info.callStatus, 0);
    EXPECT_FALSE(info.hasModifyCustomInfoInConfCapability);
    EXPECT_STREQ(info.orgId, "");
    EXPECT_EQ(std::strlen(info.accountId), 128u);
    EXPECT_EQ(std::strlen(info.extendedField), 2047u);
}

}  // namespace

#include "RemoteErrorInfoStore.h"

namespace {

TEST_F(DispatchNotify, ErrorTableIsReplacedWhole) {
    RemoteErrorInfoStore& store = RemoteErrorInfoStore::GetInstance();
    Feed(63, R"({"errorMsgList":[{"first":5,"second":"a"},{"first":5,"second":"b"},{"first":6,"second":7},
                                 {"first":8,"second":"c"}],
                 "errorTipStyleList":[{"errorCode":5,"showType":2},{"errorCode":9,"showType":4}]})");
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(store.FindErrorMessage(5), "b");
    EXPECT_EQ(store.FindErrorMessage(6), "");
    EXPECT_EQ(store.FindTipShowType(5), 2);
    EXPECT_EQ(store.FindTipShowType(8), 0);
    EXPECT_EQ(store.FindErrorMessage(8), "c");
    EXPECT_EQ(store.FindTipShowType(9), 0);  // a style without a text
    EXPECT_EQ(store.FindErrorMessage(404), "");

    Feed(63, R"({"errorMsgList":{"first":5},"errorTipStyleList":[{"errorCode":5,"showType":2}]})");
    EXPECT_EQ(store.FindErrorMessage(5), "");
    EXPECT_EQ(store.FindTipShowType(5), 0);
    Feed(63, R"({"errorMsgList":[{"first":5,"second":"again"}]})");
    EXPECT_EQ(store.FindErrorMessage(5), "again");
    EXPECT_EQ(store.FindTipShowType(5), 0);
}

}  // namespace
