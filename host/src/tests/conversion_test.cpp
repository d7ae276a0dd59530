#include <gtest/gtest.h>

#include <memory>

#include "HostDoubles.h"
#include "SinkTestUtil.h"
#include "logic/StructConvertLiteUtil.h"

namespace {

using kivtest::J;
using kivtest::Put;
using kivtest::R;
using SC = StructConvertLiteUtil;

TEST(RecordToJson, MeetingInfoWritesEveryMemberAndHandlesSubMeetings) {
    auto info = std::make_unique<KivHostSdk::tagMeetingInfo>();
    *info = KivHostSdk::tagMeetingInfo{};
    info->baseInfo.isWebinar = 0xFFFFFFFFu;
    info->baseInfo.selfConfRole = -1;
    Json::Value out;
    SC::ConvertMeetingInfoToJson(*info, out);
    EXPECT_EQ(out.size(), 12u);
    EXPECT_EQ(out["baseInfo"]["confId"].asString(), "");
    EXPECT_EQ(out["baseInfo"]["isWebinar"].asUInt(), 4294967295u);
    EXPECT_EQ(out["baseInfo"]["selfConfRole"].asInt(), -1);
    EXPECT_FALSE(out["baseInfo"].isMember("subConfParam"));
    EXPECT_EQ(out["baseInfo"]["cycleParam"].size(), 6u);
    EXPECT_EQ(R(out["baseInfo"]["confExtendConfig"]), J(R"({"maxBitrateValue":0,"enableDetectMaxBWE":0})"));

    KivHostSdk::tagSubCycleConfParam subs[2] = {};
    Put(subs[1].subConfID, "s2");
    info->baseInfo.subConfParam = subs;
    info->baseInfo.numOfSubConf = 0;
    Json::Value none;
    SC::ConvertMeetingInfoToJson(*info, none);
    EXPECT_TRUE(none["baseInfo"].isMember("subConfParam"));
    EXPECT_TRUE(none["baseInfo"]["subConfParam"].isNull());
    info->baseInfo.numOfSubConf = 2;
    Json::Value two;
    SC::ConvertMeetingInfoToJson(*info, two);
    ASSERT_EQ(two["baseInfo"]["subConfParam"].size(), 2u);
    EXPECT_EQ(two["baseInfo"]["subConfParam"][1]["subConfID"].asString(), "s2");
}

TEST(RecordToJson, CallPartyLogsOnlyLengths) {
    kivtest::HostHarness h;
    KivHostSdk::tagCallBasicMemberInfo party{};
    Put(party.name, "abc");
    Put(party.number, "5551234");
    Json::Value out;
    SC::ConvertCallBasicMemberInfoToJson(party, out);
    EXPECT_EQ(out.size(), 9u);
    EXPECT_NE(h.log.AllText().find("name = 3"), std::string::npos);
    EXPECT_EQ(h.log.AllText().find("5551234"), std::string::npos);
}

TEST(RecordToJson, EmptyListsBecomeNull) {
    Json::Value waiting;
    SC::ConvertAttendeeInfoListToJson({}, waiting);
    EXPECT_EQ(R(waiting), J(R"({"numOfAttendee":0,"attendees":null})"));
    Json::Value callAll;
    SC::ConvertCallAllExternalAttendeesInfoToJson(tagKivCallAllExternalAttendeesInfo{{}, 4}, callAll);
    EXPECT_EQ(R(callAll), J(R"({"count":4})"));
    Json::Value version;
    SC::ConvertQueryVersionInfoResultToJson(tagKivQueryVersionInfoResult{}, version);
    EXPECT_EQ(version["orgNameLen"].asInt(), 0);
    EXPECT_TRUE(version["orgNameList"].isNull());
    EXPECT_EQ(version.size(), 16u);
    Json::Value errors;
    SC::ConvertErrorMsgListInfoToJson(tagKivErrorMsgListInfo{{{5, "x"}, {1, "y"}}, {{3, 1}}}, errors);
    EXPECT_EQ(R(errors), J(R"({"errorMsgList":[{"first":1,"second":"y"},{"first":5,"second":"x"}],
                           "errorTipStyleList":[{"errorCode":3,"showType":1}]})"));
}

TEST(RecordToJson, KindsOfMembers) {
    Json::Value proxy;
    SC::ConvertProxyInfoToJson(tagKivProxyInfo{1, "p", 8080, "a", ""}, proxy);
    EXPECT_EQ(R(proxy), J(R"({"proxyConfigPolicy":1,"server":"p","port":8080,"account":"a","password":""})"));
    Json::Value poor;
    SC::ConvertPoorNetWorkQualityInfoToJson(tagKivPoorNetWorkQualityInfo{}, poor);
    EXPECT_EQ(R(poor["audioStatus"]), J(R"({"packetLoss":0,"delay":0,"jitter":0,"status":0})"));
    EXPECT_TRUE(poor["isLocal"].isBool());
    EXPECT_TRUE(poor.isMember("shareStatus"));
    Json::Value languages;
    SC::ConvertTargetLanguageTypeListToJson(tagKivTargetLanguageTypeList{5, {1, 2}}, languages);
    EXPECT_EQ(
        R(languages),
        J(R"({"targetLanguageTypeSize":5,"targetLanguageTypes":[{"targetLanguageType":1},{"targetLanguageType":2}]})"));
    Json::Value invitee;
    tagKivOperateExternalInviteeInfo op{};
    op.invitee.acountId = "acc";
    SC::ConvertOperateExternalInviteeInfoToJson(op, invitee);
    EXPECT_EQ(invitee["invitee"]["acountId"].asString(), "acc");
    Json::Value window;
    SC::ConvertMainWindowInfoToJson(tagKivMainWindowInfo{-1, 2, 3, 4, 0x7FFFFFFF}, window);
    EXPECT_EQ(R(window), J(R"({"x":-1,"y":2,"width":3,"height":4,"handle":2147483647})"));
}

TEST(JsonToRecord, WrongKindsReadAsDefaults) {
    rec::InnerHttpProxyInfo proxy{"old", 9, "old", "old"};
    SC::ConvertJsonToKivInnerHttpProxyInfo(J(R"({"server":5,"port":"80","account":true})"), proxy);
    EXPECT_EQ(proxy.server, "");
    EXPECT_EQ(proxy.port, 0u);  // a text never converts to a number
    EXPECT_EQ(proxy.account, "");
    EXPECT_EQ(proxy.password, "");
    rec::CustomizeConfigInfo config{};
    config.interaction.mask = 7;
    SC::ConvertJsonToKivCustomizeConfig(J("{}"), config);
    EXPECT_EQ(config.interaction.mask, 0u);
    EXPECT_FALSE(config.interaction.toastOption.isHide);
    SC::ConvertJsonToKivCustomizeConfig(J(R"([1,2])"), config);
    EXPECT_EQ(config.interaction.mask, 0u);
}

TEST(JsonToRecord, ListsAndCounts) {
    rec::CustomUITextInfo texts;
    SC::ConvertJsonToKivCustomUITextInfo(
        J(R"({"customSceneTextInfoList":[{"scene":3,"sceneTextList":[{"customText":"a"}]},
                                          {"scene":3,"sceneTextList":[{"customText":"b"},{"customText":"c"}]},
                                          {"scene":4,"sceneTextList":"x"}]})"),
        texts);
    ASSERT_EQ(texts.sceneTexts.size(), 2u);
    ASSERT_EQ(texts.sceneTexts[3].size(), 2u);
    EXPECT_EQ(texts.sceneTexts[3].front().customText, "b");
    EXPECT_TRUE(texts.sceneTexts[4].empty());

    rec::CustomUIImageInfo images;
    SC::ConvertJsonToKivCustomUIImageInfo(
        J(R"({"customSceneImageInfoListSize":5,"customSceneImageInfoList":[{"scene":1},{"imagePath":"p","width":2}]})"),
        images);
    EXPECT_EQ(images.customSceneImageInfoListSize, 5u);
    ASSERT_EQ(images.customSceneImageInfoList.size(), 2u);
    EXPECT_EQ(images.customSceneImageInfoList.back().imagePath, "p");

    rec::ExternalInviteeList invitees;
    SC::ConvertJsonToKivExternalInviteeList(J(R"({"inviteesLength":3})"), invitees);
    EXPECT_TRUE(invitees.inviteesList.empty());
    EXPECT_EQ(invitees.inviteesLength, 3u);

    rec::GuaranteedIpAddressList addresses;
    SC::ConvertJsonToKivGuaranteedIpAddressList(J(R"({"addressListSize":2,"addressList":{"domain":"d"}})"), addresses);
    EXPECT_EQ(addresses.addressListSize, 2u);
    EXPECT_TRUE(addresses.addressList.empty());
}

TEST(JsonToRecord, VoiceprintLanguageCodes) {
    const std::pair<int, int> table[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {7, 4}, {-1, 4}};
    for (const auto& [in, out] : table) EXPECT_EQ(SC::ConvertVoiceprintLanguageType(in), out) << in;
    rec::VoiceprintStatementList list;
    SC::ConvertJsonToKivVoiceprintStatementList(
        J(R"({"readingTextList":[{"language":2},{"language":7},{"language":"x"}]})"), list);
    std::vector<int> codes;
    for (const auto& s : list.readingTextList) codes.push_back(s.language);
    EXPECT_EQ(codes, (std::vector<int>{3, 4, 0}));
}

TEST(JsonToRecord, WatchHandleKeepsTheLow32Bits) {
    rec::WatchList watch;
    SC::ConvertJsonToKivWatchList(
        J(R"({"watchList":[{"userId":4,"renderHandle":4294967297,"padding":{"left":-1,"bottom":2}}]})"), watch);
    ASSERT_EQ(watch.watchList.size(), 1u);
    EXPECT_EQ(watch.watchList.front().renderHandle, 1u);
    EXPECT_EQ(watch.watchList.front().padding.left, -1);
    EXPECT_EQ(watch.watchList.front().padding.bottom, 2);
}

TEST(JsonToRecord, DeployAddressFitsOrStaysEmpty) {
    kivtest::HostHarness h;
    rec::DeployInfo deploy{};
    Json::Value v;
    v["serverAddr"] = std::string(255, 'a');
    v["serverPort"] = 443;
    v["deployType"] = 2;
    SC::ConvertJsonToKivDeployInfo(v, deploy);
    EXPECT_EQ(std::string(deploy.serverAddr).size(), 255u);
    v["serverAddr"] = std::string(256, 'a');
    SC::ConvertJsonToKivDeployInfo(v, deploy);
    EXPECT_STREQ(deploy.serverAddr, "");
    EXPECT_EQ(deploy.serverPort, 443);
    EXPECT_EQ(deploy.deployType, 2);
    EXPECT_NE(h.log.AllText().find("strcpy_s fail, ret : 162"), std::string::npos);
}

TEST(JsonToRecord, PairLinkRoundTrip) {
    tagKivPairLinkInfo in{"u", "ua", "d", "dn", "un", 2, true};
    Json::Value json;
    SC::ConvertPairLinkInfoToJson(in, json);
    tagKivPairLinkInfo out{};
    SC::ConvertJsonToKivPairLinkInfo(json, out);
    EXPECT_EQ(out.userId, "u");
    EXPECT_EQ(out.deviceName, "dn");
    EXPECT_EQ(out.pairMode, 2);
    EXPECT_TRUE(out.isOffline);
}

}  // namespace
