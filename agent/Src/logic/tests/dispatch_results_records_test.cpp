// Host replies with records fed through the result dispatch: verification, documents,
// meetings and rooms, devices and queries; the slot reached and what the record held.

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AgentState.h"
#include "CallbackManager.h"
#include "MeetingConvert.h"
#include "StructConvertAgentUtil.h"
#include "Util.h"
#include "dispatch_json.h"
#include "kiv_sdk_agent.h"

namespace {

using kivsdkagent::StructConvertAgentUtil;

struct Seen {
    std::string op;
    int code = 0;
    std::string msg;
    std::string text;
    KivConfDetail detail{};
    std::vector<KivAttendeeInfo> attendees;
    std::vector<KivSubCycleConfParam> subs;
    std::vector<KivVmrInfo> vmrs;
};

std::string B(bool b) { return b ? "1" : "0"; }
std::string N(long long v) { return std::to_string(v); }

class Sink : public KivAgentCallback, public KivAgentCallbackReserved {
public:
    std::vector<Seen> calls;
    Seen& Add(const char* op, int code, const char* msg, std::string text = {}) {
        calls.push_back({});
        Seen& s = calls.back();
        s.op = op;
        s.code = code;
        s.msg = msg ? msg : "<null>";
        s.text = std::move(text);
        return s;
    }
    static std::string Slider(const KivSliderParam* p) {
        return p ? std::string(p->shadowImageName) + "|" + p->sliderImageName + "|" + N(p->pointY) : "null";
    }
    void OnRequestVerifyCodeOrGetSliderResult(int c, const char* m, const KivSliderParam* p) override {
        Add("OnRequestVerifyCodeOrGetSliderResult", c, m, Slider(p));
    }
    void OnRefreshSliderResult(int c, const char* m, const KivSliderParam* p) override {
        Add("OnRefreshSliderResult", c, m, Slider(p));
    }
    void OnGetConfPstnAccessNumberResult(int c, const char* m, const char* n) override {
        Add("OnGetConfPstnAccessNumberResult", c, m, n ? n : "<null>");
    }
    void OnGetCtdCallNumberInfoResult(int c, const char* m, const KivCtdCallNumberInfo* i) override {
        Add("OnGetCtdCallNumberInfoResult", c, m,
            std::string(i->country) + "|" + N(i->callMode) + "|" + i->callBackNumber);
    }
    void OnQueryDocFileListResult(int c, const char* m, const KivDocFileInfo* l, int n) override {
        std::string t = N(n) + (l ? ":" : ":null");
        for (int i = 0; l && i < n; ++i)
            t += "[" + N(l[i].fileId) + "," + l[i].fileGuid + "," + l[i].name + "," + N(l[i].parentId) + "]";
        Add("OnQueryDocFileListResult", c, m, t);
    }
    void OnDeleteDocumentResult(int c, const char* m) override { Add("OnDeleteDocumentResult", c, m); }
    void OnApplyDocOperateRightResult(int c, const char* m, const KivApplyDocOperRightResult* r) override {
        Add("OnApplyDocOperateRightResult", c, m, r->tempAccessUrl);
    }
    void OnCreateFolderResult(int c, const char* m, const char* guid) override {
        Add("OnCreateFolderResult", c, m, guid ? guid : "<null>");
    }
    void OnGetDeviceResourceResult(int c, const char* m, const KivDeviceResource* r) override {
        const KivVmrResource& v = r->vmrResource;
        Add("OnGetDeviceResourceResult", c, m,
            "c:" + B(r->concurrentResource.isValid) + "/" + r->concurrentResource.expireDate + " v:" + B(v.isValid) +
                "/" + v.vmrId + "/" + v.vmrConfId + "/" + v.expireDate + "/" + v.guestPwd + "/" + N(v.maxParties) +
                "/" + N(v.duration) + "/" + N(v.status) + " a:" + N(r->accessAccountResource.status) + "/" +
                r->accessAccountResource.expireDate + " " + B(r->isResourceExpireNotify) + "/" + N(r->resourceStatus) +
                "/" + B(r->isEnableShareVmr));
    }
    void OnQueryDocAccessUrlResult(int c, const char* m, const KivQueryDocAccessUrlResult* r) override {
        Add("OnQueryDocAccessUrlResult", c, m, std::string(r->docAccessUrl) + "|" + r->folderGuid);
    }
    void Detail(const char* op, int c, const char* m, const KivConfDetail* d) {
        Seen& s = Add(op, c, m);
        s.detail = *d;
        if (d->attendees) s.attendees.assign(d->attendees, d->attendees + d->attendeeCount);
        const KivConfListItem& item = d->confListInfo;
        if (item.subConfParam) s.subs.assign(item.subConfParam, item.subConfParam + item.subConfSize);
        s.detail.attendees = nullptr;
        s.detail.confListInfo.subConfParam = nullptr;
    }
    void OnBookConfResult(int c, const char* m, const KivConfDetail* d) override {
        Detail("OnBookConfResult", c, m, d);
    }
    void OnGetConfDetailResult(int c, const char* m, const KivConfDetail* d) override {
        Detail("OnGetConfDetailResult", c, m, d);
    }
    void OnBookCycleConfResult(int c, const char* m, const KivConfDetail* d) override {
        Detail("OnBookCycleConfResult", c, m, d);
    }
    void OnVmrList(int c, const char* m, const KivVmrInfo* l, int n) override {
        Seen& s = Add("OnVmrList", c, m, N(n) + (l ? "" : ":null"));
        if (l) s.vmrs.assign(l, l + n);
    }
    void OnGetVmrListResult(int c, const char* m, const KivVmrListInfo* l) override {
        Add("OnGetVmrListResult", c, m,
            N(l->vmrCount) + (l->vmrs ? "" : ":null") + "/" + B(l->isEnableShareVmr) + "/" + N(l->corpType));
    }
    void OnModifyCycleConfResult(int c, const char* m) override { Add("OnModifyCycleConfResult", c, m); }
    void OnModifySubCycleConfResult(int c, const char* m) override { Add("OnModifySubCycleConfResult", c, m); }
    void OnCancelCycleConfResult(int c, const char* m) override { Add("OnCancelCycleConfResult", c, m); }
    void OnCancelSubCycleConfResult(int c, const char* m) override { Add("OnCancelSubCycleConfResult", c, m); }
    void OnGetUserStateResult(int c, const char* m, int v) override { Add("OnGetUserStateResult", c, m, N(v)); }
    void OnAVDeviceCtrlResult(int c, const char* m, int v) override { Add("OnAVDeviceCtrlResult", c, m, N(v)); }
    void OnClickConfCtrlBtnResult(int c, const char* m, const KivConfCtrlInfo* i) override {
        Add("OnClickConfCtrlBtnResult", c, m, N(i->confCtrlType) + "/" + B(i->isOpen));
    }
    static std::string Devices(const KivDeviceInfo* l, int n) {
        std::string t = N(n) + (l ? ":" : ":null");
        for (int i = 0; l && i < n; ++i)
            t += "[" + std::string(l[i].name) + "," + N(l[i].index) + "," + N(l[i].cameraOrient) + "," +
                 N(l[i].deviceIndexId) + "," + B(l[i].isUsing) + "]";
        return t;
    }
    void OnGetMicDeviceInfoResult(int c, const char* m, const KivDeviceInfo* l, int n) override {
        Add("OnGetMicDeviceInfoResult", c, m, Devices(l, n));
    }
    void OnGetSpeakerDeviceInfoResult(int c, const char* m, const KivDeviceInfo* l, int n) override {
        Add("OnGetSpeakerDeviceInfoResult", c, m, Devices(l, n));
    }
    void OnGetCameraDeviceInfoResult(int c, const char* m, const KivDeviceInfo* l, int n) override {
        Add("OnGetCameraDeviceInfoResult", c, m, Devices(l, n));
    }
    void OnGetDeviceVolumeResult(int c, const char* m, int type, int volume) override {
        Add("OnGetDeviceVolumeResult", c, m, N(type) + "/" + N(volume));
    }
    void OnStartPlayFileResult(int c, const char* m, int h) override { Add("OnStartPlayFileResult", c, m, N(h)); }
    void OnGetConfSettingsResult(int c, const char* m, int type, bool open) override {
        Add("OnGetConfSettingsResult", c, m, N(type) + "/" + B(open));
    }
    void OnQueryNonceResult(int c, const char* m, const KivQueryNonceResult* r) override {
        Add("OnQueryNonceResult", c, m, N(static_cast<long long>(std::strlen(r->nonce))) + "|" + r->url);
    }
    void OnGetMainWindowInfoResult(int c, const char* m, const KivMainWindowInfo* r) override {
        Add("OnGetMainWindowInfoResult", c, m,
            N(r->x) + "," + N(r->y) + "," + N(r->width) + "," + N(r->height) + "," + N(r->handle));
    }
    void OnStartProjectionResult(int c, const char* m, const KivStartProjectionResult* r) override {
        Add("OnStartProjectionResult", c, m, r->randomNumber);
    }
    void OnGetProxyResult(int c, const char* m, const KivProxyInfo* r) override {
        Add("OnGetProxyResult", c, m,
            N(r->proxyConfigPolicy) + "|" + r->server + "|" + N(r->port) + "|" + r->account + "|" + r->password);
    }
    void OnQueryVersionInfoResult(int c, const char* m, const KivQueryVersionInfoResult* r) override {
        std::string t = std::string(r->upgradingVersion) + "|" + B(r->isForceUpgrade) + "|" + r->minPlatformVersion +
                        "|" + B(r->isTrialVersion) + "|" + N(r->orgNameLen) + (r->orgNameList ? ":" : ":null");
        for (uint32_t i = 0; r->orgNameList && i < r->orgNameLen; ++i)
            t += std::string("[") + r->orgNameList[i].name + "]";
        Add("OnQueryVersionInfoResult", c, m, t);
    }
    void OnGetSubtitleSupportLanguageResult(int c, const char* m, const KivTargetLanguageTypeList* l) override {
        std::string t = N(l->targetLanguageTypeLen) + (l->targetLanguageTypes ? ":" : ":null");
        for (uint32_t i = 0; l->targetLanguageTypes && i < l->targetLanguageTypeLen; ++i)
            t += "[" + N(l->targetLanguageTypes[i]) + "]";
        Add("OnGetSubtitleSupportLanguageResult", c, m, t);
    }
    void OnGetConfLockedStateResult(int c, const char* m, int v) override {
        Add("OnGetConfLockedStateResult", c, m, N(v));
    }
    void OnGetUserSavePathResult(int c, const char* m, const KivUserSavePathInfo* i) override {
        Add("OnGetUserSavePathResult", c, m, N(i->pathType) + ":" + i->path);
    }
    void OnGetLoginTokenResult(int c, const char* m, const KivLoginTokenInfo* i) override {
        Add("OnGetLoginTokenResult", c, m, i->loginToken);
    }
    void OnInitResult(int c, const char* m, const char* version) override {
        Add("OnInitResult", c, m, version ? version : "<null>");
    }
#define KIV_ACK_SLOT(Op) \
    void Op(int c, const char* m) override { Add(#Op, c, m); }
    KIV_ACK_SLOT(OnSetContactInfoResult)
    KIV_ACK_SLOT(OnSetCorpDepartmentInfoResult)
    KIV_ACK_SLOT(OnSetRawDataExternalConfigResult)
    KIV_ACK_SLOT(OnConfigSettingWindowResult)
    KIV_ACK_SLOT(OnStartCtdCallResult)
    KIV_ACK_SLOT(OnPopupWindowResult)
    KIV_ACK_SLOT(OnSetCallIncomingAnswerTypeResult)
    KIV_ACK_SLOT(OnExtendConfDurationResult)
    KIV_ACK_SLOT(OnSetNetworkModeResult)
    KIV_ACK_SLOT(OnSetVirtualBackgroundDefaultImagesResult)
    KIV_ACK_SLOT(OnSetAvatarResult)
    KIV_ACK_SLOT(OnBreakPairLinkResult)
#undef KIV_ACK_SLOT
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

class ResultRecords : public ::testing::Test {
protected:
    void SetUp() override {
        CallbackManager::Setup(&TheSink());
        CallbackManager::SetCallbackReserved(&TheSink());
        TheSink().calls.clear();
    }
    std::vector<Seen>& Calls() { return TheSink().calls; }
    void Feed(unsigned cmd, const std::string& json) {
        Json::Value v = Parse(json);
        CallbackManager::Dispatch(cmd, v);
    }
    void FeedValue(unsigned cmd, Json::Value v) { CallbackManager::Dispatch(cmd, v); }
    // The only call of the dispatch, checked for its slot.
    const Seen& Only(const char* op) {
        EXPECT_EQ(Calls().size(), 1u);
        static const Seen kNone;
        if (Calls().empty()) return kNone;
        EXPECT_EQ(Calls()[0].op, op);
        return Calls()[0];
    }
};

std::string Rep(size_t n, char c = 'a') { return std::string(n, c); }

// One reply per row: the slot it reaches and what its record held.
struct SlotCase {
    const char* name;
    unsigned cmd;
    const char* reply;
    const char* op;
    int code;
    const char* text;
};
class ResultSlot : public ResultRecords, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ResultSlot, ReachesItsSlotWithItsRecord) {
    Feed(GetParam().cmd, std::string(GetParam().reply));
    const Seen& s = Only(GetParam().op);
    EXPECT_EQ(s.code, GetParam().code);
    EXPECT_EQ(s.text, GetParam().text);
}

const SlotCase kSlots[] = {
    // Verification and access number.
    {"SliderFilled", 1033,
     R"({"code":0,"msg":"","data":{"shadowImageName":"s.png","sliderImageName":"p.png","pointY":37}})",
     "OnRequestVerifyCodeOrGetSliderResult", 0, "s.png|p.png|37"},
    {"SliderWithoutDataIsNull", 1033, R"({"code":90001,"msg":""})", "OnRequestVerifyCodeOrGetSliderResult", 90001,
     "null"},
    {"SliderNullDataIsEmptyRecord", 1036, R"({"code":0,"msg":"","data":null})", "OnRefreshSliderResult", 0, "||0"},
    {"SliderNegativePointY", 1036, R"({"code":0,"msg":"","data":{"pointY":-5,"shadowImageName":7}})",
     "OnRefreshSliderResult", 0, "||0"},
    {"SliderDataArray", 1033, R"({"code":0,"msg":"","data":[1,2]})", "OnRequestVerifyCodeOrGetSliderResult", 0, "||0"},
    {"AccessNumber", 1052, R"({"code":0,"msg":"","data":"+86 10 1234"})", "OnGetConfPstnAccessNumberResult", 0,
     "+86 10 1234"},
    {"AccessNumberNotText", 1052, R"({"code":0,"msg":"","data":12345})", "OnGetConfPstnAccessNumberResult", 0, ""},
    {"AccessNumberCutAtZero", 1052, R"({"code":0,"msg":"","data":"12\u000034"})", "OnGetConfPstnAccessNumberResult", 0,
     "12"},
    // Call numbers and documents.
    {"CallNumbers", 1098, R"({"code":0,"msg":"","data":{"country":"CN","callMode":2,"callBackNumber":"555"}})",
     "OnGetCtdCallNumberInfoResult", 0, "CN|2|555"},
    {"CallNumbersFailureIsZero", 1098, R"({"code":3,"msg":"","data":{"country":"CN","callMode":2}})",
     "OnGetCtdCallNumberInfoResult", 3, "|0|"},
    {"DocList", 1103, R"({"code":0,"msg":"","data":{"docFileList":[
        {"fileId":1099511627776,"fileGuid":"g1","name":"Quarterly","parentId":-1},
        {"fileId":2,"fileGuid":"g2","name":"Q","parentId":"x"}]}})",
     "OnQueryDocFileListResult", 0, "2:[1099511627776,g1,Quarterly,-1][2,g2,Q,0]"},
    {"DocListMissing", 1103, R"({"code":0,"msg":"","data":{}})", "OnQueryDocFileListResult", 0, "0:null"},
    {"DocListOnFailure", 1103, R"({"code":4,"msg":"","data":{"docFileList":[{"name":"a"}]}})",
     "OnQueryDocFileListResult", 4, "0:null"},
    {"DocListOfObject", 1103, R"({"code":0,"msg":"","data":{"docFileList":{"a":{"name":"x"}}}})",
     "OnQueryDocFileListResult", 0, "0:null"},
    {"DeleteDoc", 1104, R"({"code":7,"msg":"gone"})", "OnDeleteDocumentResult", 7, ""},
    {"OperateRight", 1105, R"({"code":0,"msg":"","data":{"tempAccessUrl":"https://d/1"}})",
     "OnApplyDocOperateRightResult", 0, "https://d/1"},
    {"FolderGuidNumber", 1106, R"({"code":0,"msg":"","data":{"fileGuid":12}})", "OnCreateFolderResult", 0, "12"},
    {"FolderGuidOnFailure", 1106, R"({"code":5,"msg":"","data":{"fileGuid":"g"}})", "OnCreateFolderResult", 5, ""},
    {"FolderGuidArray", 1106, R"({"code":0,"msg":"","data":{"fileGuid":[1]}})", "OnCreateFolderResult", 0, ""},
    {"DeviceResourceStatusOnly", 1110, R"({"code":0,"msg":"","data":{"resourceStatus":2}})",
     "OnGetDeviceResourceResult", 0, "c:0/ v:0/////0/0/0 a:0/ 0/2/0"},
    {"DeviceResourceFull", 1110, R"({"code":0,"msg":"","data":{
        "concurrentResource":{"isValid":true,"expireDate":"2027-01-01"},
        "vmrResource":{"isValid":1,"vmrId":"v1","vmrConfId":"900","expireDate":"e","guestPwd":"gp","maxParties":50,
                       "duration":true,"status":"3"},
        "accessAccountResource":{"status":4,"expireDate":"x"},
        "isResourceExpireNotify":1,"resourceStatus":-1,"isEnableShareVmr":"yes"}})",
     "OnGetDeviceResourceResult", 0, "c:1/2027-01-01 v:1/v1/900/e/gp/50/1/0 a:4/x 1/0/0"},
    {"DocAccessUrl", 1112, R"({"code":0,"msg":"","data":{"docAccessUrl":"https://a","folderGuid":"f"}})",
     "OnQueryDocAccessUrlResult", 0, "https://a|f"},
    // Series changes answer with "data"."result".
    {"ModifySeries", 1083, R"({"code":0,"msg":"m","data":{"result":21}})", "OnModifyCycleConfResult", 21, ""},
    {"ModifyOccurrence", 1084, R"({"code":9,"msg":"m","data":{"result":0}})", "OnModifySubCycleConfResult", 0, ""},
    {"CancelSeriesTimeOut", 1085, R"({"code":90001,"msg":""})", "OnCancelCycleConfResult", 0, ""},
    {"CancelOccurrenceText", 1086, R"({"code":0,"msg":"","data":{"result":"5"}})", "OnCancelSubCycleConfResult", 0, ""},
    // Devices, settings and controls.
    {"UserState", 1053, R"({"code":0,"msg":"","data":3})", "OnGetUserStateResult", 0, "3"},
    {"UserStateObject", 1053, R"({"code":0,"msg":"","data":{"state":3}})", "OnGetUserStateResult", 0, "0"},
    {"DeviceCtrl", 1054, R"({"code":0,"msg":"","data":-4})", "OnAVDeviceCtrlResult", 0, "-4"},
    {"ConfCtrl", 1056, R"({"code":0,"msg":"","data":{"confCtrlType":1,"isOpen":1}})", "OnClickConfCtrlBtnResult", 0,
     "1/1"},
    {"ConfCtrlFailureIsZero", 1056, R"({"code":5,"msg":"","data":{"confCtrlType":1,"isOpen":true}})",
     "OnClickConfCtrlBtnResult", 5, "0/0"},
    {"Speakers", 1060, R"({"code":0,"msg":"","data":{"device_type":1,"array":[
        {"name":"A","index":0,"is_using":true},{"name":"B","index":1,"is_using":1,"camera_orient":2,"device_index_id":9},
        {"name":"C","index":"2"}]}})",
     "OnGetSpeakerDeviceInfoResult", 0, "3:[A,0,0,0,0][B,1,2,9,1][C,0,0,0,0]"},
    {"CamerasEmpty", 1060, R"({"code":0,"msg":"","data":{"device_type":2,"array":[]}})", "OnGetCameraDeviceInfoResult",
     0, "0:null"},
    {"DeviceFailureGoesToMic", 1060, R"({"code":1,"msg":"no"})", "OnGetMicDeviceInfoResult", 1, "0:null"},
    {"DeviceTypeAsText", 1060, R"({"code":0,"msg":"","data":{"device_type":"1","array":[{"name":"A"}]}})",
     "OnGetMicDeviceInfoResult", 0, "1:[A,0,0,0,0]"},
    {"Volume", 1062, R"({"code":0,"msg":"","data":{"device_type":1,"volume":80.7}})", "OnGetDeviceVolumeResult", 0,
     "1/80"},
    {"VolumeWithoutData", 1062, R"({"code":90001,"msg":""})", "OnGetDeviceVolumeResult", 90001, "0/0"},
    {"VolumeAsText", 1062, R"({"code":0,"msg":"","data":{"device_type":true,"volume":"80"}})",
     "OnGetDeviceVolumeResult", 0, "1/0"},
    {"PlayHandle", 1064, R"({"code":0,"msg":"","data":{"playHandle":12}})", "OnStartPlayFileResult", 0, "12"},
    {"ConfSettings", 1068, R"({"code":0,"msg":"","data":{"type":3,"is_open":1}})", "OnGetConfSettingsResult", 0, "3/1"},
    {"ConfSettingsWrongTypes", 1068, R"({"code":0,"msg":"","data":{"type":[3],"is_open":"1"}})",
     "OnGetConfSettingsResult", 0, "0/0"},
    // Queries.
    {"Nonce", 1133, R"({"code":0,"msg":"","data":{"nonce":"n0nce","url":"https://n"}})", "OnQueryNonceResult", 0,
     "5|https://n"},
    {"MainWindow", 1149, R"({"code":0,"msg":"","data":{"x":1,"y":-2,"width":300,"height":200,"handle":-2}})",
     "OnGetMainWindowInfoResult", 0, "1,-2,300,200,-2"},
    {"MainWindowHandleTooLarge", 1149, R"({"code":0,"msg":"","data":{"handle":3000000000}})",
     "OnGetMainWindowInfoResult", 0, "0,0,0,0,0"},
    {"ProjectionOnFailure", 1156, R"({"code":1,"msg":"","data":{"randomNumber":"8812"}})", "OnStartProjectionResult", 1,
     "8812"},
    {"Proxy", 1161, R"({"code":0,"msg":"","data":{"proxyConfigPolicy":1,"server":"p.local","port":70000,
        "account":"u","password":"pw"}})",
     "OnGetProxyResult", 0, "1|p.local|4464|u|pw"},
    {"ProxyPortNegative", 1161, R"({"code":0,"msg":"","data":{"port":-1}})", "OnGetProxyResult", 0, "0||0||"},
    {"ProxyOnFailure", 1161, R"({"code":2,"msg":"","data":{"server":"p","port":80}})", "OnGetProxyResult", 2, "0||0||"},
    {"Version", 1163, R"({"code":0,"msg":"","data":{"upgradingVersion":"9.1","isForceUpgrade":1,
        "minPlatformVersion":"8","isTrialVersion":"x","orgNameList":[{"name":"Org A"},{"name":5}]}})",
     "OnQueryVersionInfoResult", 0, "9.1|1|8|0|2:[Org A][]"},
    {"VersionEmptyOrgs", 1163, R"({"code":0,"msg":"","data":{"orgNameList":[]}})", "OnQueryVersionInfoResult", 0,
     "|0||0|0:"},
    {"VersionNoOrgs", 1163, R"({"code":0,"msg":"","data":{}})", "OnQueryVersionInfoResult", 0, "|0||0|0:null"},
    {"Languages", 1200, R"({"code":0,"msg":"","data":{"targetLanguageTypes":[{"targetLanguageType":3},{}]}})",
     "OnGetSubtitleSupportLanguageResult", 0, "2:[3][0]"},
    {"LanguagesEmpty", 1200, R"({"code":0,"msg":"","data":{"targetLanguageTypes":[]}})",
     "OnGetSubtitleSupportLanguageResult", 0, "0:null"},
    {"LanguagesOfObjects", 1200, R"({"code":0,"msg":"","data":{"targetLanguageTypes":[1,"2"]}})",
     "OnGetSubtitleSupportLanguageResult", 0, "2:[0][0]"},
    {"Locked", 1145, R"({"code":0,"msg":"","data":{"state":1}})", "OnGetConfLockedStateResult", 0, "1"},
    {"SavePathOnFailure", 1129, R"({"code":1,"msg":"","data":{"pathType":2,"path":"/p"}})", "OnGetUserSavePathResult",
     1, "0:"},
    {"SavePathTypeAsText", 1129, R"({"code":0,"msg":"","data":{"pathType":"2","path":"/p"}})",
     "OnGetUserSavePathResult", 0, "0:/p"},
};
INSTANTIATE_TEST_SUITE_P(Replies, ResultSlot, ::testing::ValuesIn(kSlots), [](const auto& i) { return i.param.name; });

TEST_F(ResultRecords, ReservedResultsWithoutSinkDeliverNothing) {
    CallbackManager::SetCallbackReserved(nullptr);
    for (unsigned id : {1033u, 1036u, 1052u, 1098u, 1103u, 1104u, 1105u, 1106u, 1110u, 1112u, 1056u, 1060u, 1062u,
                        1064u, 1068u, 1133u, 1161u, 1163u, 1145u}) {
        Feed(id, R"({"code":0,"msg":"","data":{"device_type":0,"array":[{"name":"A"}]}})");
    }
    EXPECT_TRUE(Calls().empty());
}

// Byte copies leave nothing half-delivered: a text that does not fit drops the reply.
struct ByteCopyCase {
    unsigned cmd;
    const char* key;
    size_t capacity;
    const char* op;
};
class ByteCopyBound : public ResultRecords, public ::testing::WithParamInterface<ByteCopyCase> {};

TEST_P(ByteCopyBound, FitsBelowCapacityAndDropsAtIt) {
    const ByteCopyCase& c = GetParam();
    Json::Value v = Parse(R"({"code":0,"msg":"","data":{"docFileList":[{"name":"first"},{}]}})");
    Json::Value& target = c.cmd == 1103 ? v["data"]["docFileList"][1] : v["data"];
    target[c.key] = Rep(c.capacity - 1);
    FeedValue(c.cmd, v);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, c.op);
    EXPECT_NE(Calls()[0].text.find(Rep(c.capacity - 1)), std::string::npos);
    Calls().clear();
    target[c.key] = Rep(c.capacity);
    FeedValue(c.cmd, v);
    EXPECT_TRUE(Calls().empty());
}
INSTANTIATE_TEST_SUITE_P(Fields, ByteCopyBound,
                         ::testing::Values(ByteCopyCase{1098, "country", 256, "OnGetCtdCallNumberInfoResult"},
                                           ByteCopyCase{1098, "callBackNumber", 128, "OnGetCtdCallNumberInfoResult"},
                                           ByteCopyCase{1103, "name", 256, "OnQueryDocFileListResult"},
                                           ByteCopyCase{1103, "fileGuid", 256, "OnQueryDocFileListResult"},
                                           ByteCopyCase{1105, "tempAccessUrl", 256, "OnApplyDocOperateRightResult"},
                                           ByteCopyCase{1112, "folderGuid", 256, "OnQueryDocAccessUrlResult"}),
                         [](const auto& i) { return std::to_string(i.param.cmd) + "_" + i.param.key; });

TEST_F(ResultRecords, SliderNameTooLongIsEmptiedAndStillDelivered) {
    Json::Value v = Parse(R"({"code":0,"msg":"","data":{"sliderImageName":"p","pointY":3}})");
    v["data"]["shadowImageName"] = Rep(512);
    FeedValue(1033, v);
    EXPECT_EQ(Only("OnRequestVerifyCodeOrGetSliderResult").text, "|p|3");
    Calls().clear();
    v["data"]["shadowImageName"] = Rep(511);
    FeedValue(1033, v);
    EXPECT_EQ(Only("OnRequestVerifyCodeOrGetSliderResult").text, Rep(511) + "|p|3");
}

TEST_F(ResultRecords, DeviceNameTooLongIsEmptiedAndTheDeviceKept) {
    Json::Value v = Parse(R"({"code":0,"msg":"","data":{"device_type":0,"array":[{"index":4}]}})");
    v["data"]["array"][0]["name"] = Rep(256);
    FeedValue(1060, v);
    EXPECT_EQ(Only("OnGetMicDeviceInfoResult").text, "1:[,4,0,0,0]");
}

TEST_F(ResultRecords, DeviceTypeOutsideTheThreeDeliversNothing) {
    Feed(1060, R"({"code":0,"msg":"","data":{"device_type":3,"array":[{"name":"A"}]}})");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ResultRecords, ResourceGuestPasswordTooLongLeavesTheFieldEmpty) {
    Json::Value v = Parse(R"({"code":0,"msg":"","data":{"vmrResource":{"vmrId":"v"},"resourceStatus":1}})");
    v["data"]["vmrResource"]["guestPwd"] = Rep(64);
    FeedValue(1110, v);
    EXPECT_EQ(Only("OnGetDeviceResourceResult").text, "c:0/ v:0/v////0/0/0 a:0/ 0/1/0");
}

std::string DetailReply(const std::string& conf, const std::string& attendees = "[]") {
    return R"({"code":0,"msg":"ok","data":{"get_conf_info_result":{"conf_list_info":)" + conf + R"(,"attendee":)" +
           attendees + "}}}";
}

const char* kConf = R"({"conf_id":"123456789","conf_subject":"Weekly","access_number":"+1","chairman_pwd":"c-pw",
    "general_pwd":"g-pw","audiencePwd":"a-pw","start_time":1700000000,"end_time":1700003600,
    "startTimeStamp":1099511627776,"endTimeStamp":1700003600000,"time_zone":"56","media_type":3,
    "scheduser_name":"Ann","vmr_conferenceid":"v-1","support_terminal":5,"chairJoinUri":"c-uri",
    "guestJoinUri":"g-uri","audienceJoinUri":"a-uri","confStateType":1,"isWebinar":1,"selfConfRole":2,
    "conferenceType":4,"customInfo":"ci","vmr_id":"vmr","vmr_flag":true,"is_record":1,"is_live":true,
    "is_auto_record":true,"is_guest_free_pwd":true,"is_send_notify":true,"is_send_sms":true,
    "is_send_calendar_notify":true,"call_in_restriction_type":2,"isOpenWaitingRoom":true,"vmrConfIdType":1,
    "allowGuestStartConf":true,"allowGuestStartConfTime":10,"appAttribute":"app","concurrentParticipants":100,
    "autoMuteMode":1,"hardTerminalAutoMuteMode":2,"supportMultiShare":true,"supportWatermark":true,
    "autoPublishSummary":true,"supportDataGuardAudio":true,"supportDataGuardVideo":true,
    "cycleParam":{"startDate":1,"endDate":2,"startTimeStamp":3,"endTimeStamp":4,"cycleType":4294967299,
                  "interval":2,"listPoints":"1,3","preRemindDays":1},
    "subConfSize":2,"subConfParam":[{"subConfID":"s1","confMediaType":1,"startTime":5,"isAutoRecord":1,
                                     "allowGuestStartConfTime":7}]})";

const char* kAttendees = R"([{"number":"100","name":"A","aliasCN":"ca","aliasEN":"ea","email":"a@x","sms":"1",
    "is_mute":1,"is_auto_invite":true,"role":1,"type":2,"thirdUserId":"t","userUuid":"u","orgId":"o",
    "accountId":"acc","isSelf":true,"isCollaborator":1,"callStatus":3,"userId":9},
    {"name":"B","isMute":true},{"name":"C"}])";

TEST_F(ResultRecords, ConfDetailFillsEveryField) {
    Feed(1028, DetailReply(kConf, kAttendees));
    const Seen& s = Only("OnGetConfDetailResult");
    EXPECT_EQ(s.msg, "ok");
    const KivConfDetail& d = s.detail;
    const KivConfListItem& i = d.confListInfo;
    EXPECT_STREQ(i.confId, "123456789");
    EXPECT_STREQ(i.confSubject, "Weekly");
    EXPECT_STREQ(i.chairmanPwd, "c-pw");
    EXPECT_STREQ(i.generalPwd, "g-pw");
    EXPECT_STREQ(i.audiencePwd, "a-pw");
    EXPECT_EQ(i.startTime, 1700000000);
    EXPECT_EQ(i.startTimeStamp, 0);  // a 32-bit value in this reply
    EXPECT_EQ(i.endTimeStamp, 0);
    EXPECT_STREQ(i.timeZone, "56");
    EXPECT_EQ(i.mediaType, 3);
    EXPECT_TRUE(i.supportTerminal);
    EXPECT_STREQ(i.audienceJoinUri, "a-uri");
    EXPECT_TRUE(i.isWebinar);
    EXPECT_EQ(i.selfConfRole, 2);
    EXPECT_EQ(i.conferenceType, 4);
    EXPECT_STREQ(i.customInfo, "ci");
    EXPECT_EQ(i.cycleParam.cycleType, 3);
    EXPECT_EQ(i.cycleParam.startTimeStamp, 3);
    EXPECT_EQ(i.cycleParam.interval, 2u);
    EXPECT_STREQ(i.cycleParam.listPoints, "1,3");
    EXPECT_STREQ(d.vmrId, "vmr");
    EXPECT_TRUE(d.vmrFlag && d.isRecord && d.isLive && d.isAutoRecord && d.isGuestFreePwd && d.isSendNotify &&
                d.isSendSms && d.isSendCalendarNotify && d.isOpenWaitingRoom && d.allowGuestStartConf &&
                d.supportMultiShare && d.supportWatermark && d.autoPublishSummary && d.supportDataGuardAudio &&
                d.supportDataGuardVideo);
    EXPECT_FALSE(d.forbiddenScreenShots);
    EXPECT_EQ(d.callInRestrictionType, 2);
    EXPECT_EQ(d.vmrConfIdType, 1);
    EXPECT_EQ(d.allowGuestStartConfTime, 10);
    EXPECT_EQ(d.concurrentParticipants, 100);
    EXPECT_EQ(d.hardTerminalAutoMuteMode, 2);
    EXPECT_STREQ(d.appAttribute, "app");
    // Two occurrences although the array has one: the second keeps its defaults.
    EXPECT_EQ(i.subConfSize, 2);
    ASSERT_EQ(s.subs.size(), 2u);
    EXPECT_STREQ(s.subs[0].subConfID, "s1");
    EXPECT_TRUE(s.subs[0].isAutoRecord);
    EXPECT_EQ(s.subs[0].allowGuestStartConfTime, 7);
    EXPECT_STREQ(s.subs[1].subConfID, "");
    EXPECT_EQ(s.subs[1].startTime, 0);
    ASSERT_EQ(d.attendeeCount, 3);
    ASSERT_EQ(s.attendees.size(), 3u);
    const KivAttendeeInfo& a = s.attendees[0];
    EXPECT_STREQ(a.number, "100");
    EXPECT_STREQ(a.aliasCN, "ca");
    EXPECT_STREQ(a.accountId, "acc");
    EXPECT_TRUE(a.isMute && a.isAutoInvite && a.isSelf && a.isCollaborator);
    EXPECT_EQ(a.type, 2);
    EXPECT_EQ(a.callStatus, 0);  // not part of this reply's attendee
    EXPECT_EQ(a.userId, 0u);
    EXPECT_FALSE(s.attendees[1].isMute);  // the reply's key is "is_mute"
    EXPECT_STREQ(s.attendees[2].name, "C");
}

struct DetailVariant {
    unsigned cmd;
    const char* op;
    bool stampsWhole;
    bool series;
    bool aliases;
};
class DetailVariants : public ResultRecords, public ::testing::WithParamInterface<DetailVariant> {};

TEST_P(DetailVariants, ReadOnlyTheirOwnFields) {
    const DetailVariant& p = GetParam();
    Feed(p.cmd, DetailReply(kConf, kAttendees));
    const Seen& s = Only(p.op);
    const KivConfListItem& i = s.detail.confListInfo;
    EXPECT_EQ(i.startTimeStamp, p.stampsWhole ? 1099511627776 : 0);
    EXPECT_EQ(i.subConfSize, p.series ? 2 : 0);
    EXPECT_EQ(s.subs.size(), p.series ? 2u : 0u);
    EXPECT_STREQ(i.cycleParam.listPoints, p.series ? "1,3" : "");
    EXPECT_EQ(i.cycleParam.startTimeStamp, p.cmd == 1028 ? 3 : 0);
    EXPECT_EQ(i.selfConfRole, p.cmd == 1028 ? 2 : 0);
    EXPECT_EQ(s.detail.isLive, p.cmd == 1028);
    EXPECT_EQ(s.detail.vmrConfIdType, p.series ? 1 : 0);
    ASSERT_EQ(s.attendees.size(), 3u);
    EXPECT_STREQ(s.attendees[0].aliasCN, p.aliases ? "ca" : "");
}
INSTANTIATE_TEST_SUITE_P(Commands, DetailVariants,
                         ::testing::Values(DetailVariant{1024, "OnBookConfResult", true, false, false},
                                           DetailVariant{1028, "OnGetConfDetailResult", false, true, true},
                                           DetailVariant{1082, "OnBookCycleConfResult", true, true, false}),
                         [](const auto& i) { return "cmd" + std::to_string(i.param.cmd); });

TEST_F(ResultRecords, ConfDetailWithoutConferenceIsAllZero) {
    for (const char* r :
         {R"({"code":90001,"msg":""})", R"({"code":0,"msg":"","data":{"get_conf_info_result":null}})",
          R"({"code":0,"msg":"","data":{"get_conf_info_result":"x"}})", R"({"code":0,"msg":"","data":[1]})"}) {
        SCOPED_TRACE(r);
        Calls().clear();
        Feed(1028, std::string(r));
        const Seen& s = Only("OnGetConfDetailResult");
        EXPECT_STREQ(s.detail.confListInfo.confId, "");
        EXPECT_EQ(s.detail.attendeeCount, 0);
        EXPECT_TRUE(s.attendees.empty());
        EXPECT_TRUE(s.subs.empty());
    }
}

struct SubjectBound {
    size_t length;
    bool kept;
};
class ConfSubjectBound : public ResultRecords, public ::testing::WithParamInterface<SubjectBound> {};

TEST_P(ConfSubjectBound, TooLongLeavesOnlyThatFieldEmpty) {
    Json::Value v = Parse(DetailReply(kConf));
    v["data"]["get_conf_info_result"]["conf_list_info"]["conf_subject"] = Rep(GetParam().length);
    FeedValue(1024, v);
    const Seen& s = Only("OnBookConfResult");
    EXPECT_EQ(std::strlen(s.detail.confListInfo.confSubject), GetParam().kept ? GetParam().length : 0u);
    EXPECT_STREQ(s.detail.confListInfo.confId, "123456789");
}
INSTANTIATE_TEST_SUITE_P(Bounds, ConfSubjectBound, ::testing::Values(SubjectBound{384, true}, SubjectBound{385, false}),
                         [](const auto& i) { return "subject" + std::to_string(i.param.length); });

// Occurrence counts from the host are refused, not trusted, when they cannot be right.
class SubConfCount : public ResultRecords, public ::testing::WithParamInterface<std::pair<long long, size_t>> {};

TEST_P(SubConfCount, SizesOnlyASaneArray) {
    Json::Value v = Parse(DetailReply(kConf));
    v["data"]["get_conf_info_result"]["conf_list_info"]["subConfSize"] = static_cast<Json::Int64>(GetParam().first);
    FeedValue(1082, v);
    const Seen& s = Only("OnBookCycleConfResult");
    EXPECT_EQ(s.subs.size(), GetParam().second);
    EXPECT_EQ(static_cast<size_t>(s.detail.confListInfo.subConfSize), GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Counts, SubConfCount,
                         ::testing::Values(std::pair{0LL, size_t{0}}, std::pair{-1LL, size_t{0}},
                                           std::pair{3LL, size_t{3}}, std::pair{2000000000LL, size_t{0}},
                                           std::pair{4294967296LL, size_t{0}}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(ResultRecords, VmrListGivesTheRoomAndItsSpecialRooms) {
    Feed(1027, R"({"code":0,"msg":"m","data":{"vmr_info":{"conf_id":"1","vmr_id":"v0","chairman_pwd":"c",
        "guest_pwd":"g","meeting_id_type":1,"max_parties":9,"vmr_status":"on","name":"Room","remaining_hours":
        5000000000,"expire_date":-1,"vmr_type":2,"duration":60,"allow_guest_start_conf":1,"conf_allow_join_user":3,
        "is_open_waiting_room":true,"is_enable_share_vmr":true,"corp_type":2,
        "spec_vmr_info":[{"vmr_id":"v1","vmr_status":0},{"vmr_id":"v2"}]}}})");
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].op, "OnVmrList");
    EXPECT_EQ(Calls()[0].text, "3");
    EXPECT_EQ(Calls()[1].op, "OnGetVmrListResult");
    EXPECT_EQ(Calls()[1].text, "3/1/2");
    const auto& r = Calls()[0].vmrs;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_STREQ(r[0].vmrId, "v0");
    EXPECT_STREQ(r[0].chairmanPwd, "c");
    EXPECT_TRUE(r[0].vmrStatus);
    EXPECT_EQ(r[0].remainingHours, 5000000000u);
    EXPECT_EQ(r[0].expireDate, 0u);
    EXPECT_EQ(r[0].confAllowJoinUser, 3);
    EXPECT_TRUE(r[0].isOpenWaitingRoom);
    EXPECT_STREQ(r[1].vmrId, "v1");
    EXPECT_FALSE(r[1].vmrStatus);
    EXPECT_STREQ(r[1].chairmanPwd, "");  // every field is read again for each room
    EXPECT_FALSE(r[2].vmrStatus);
    EXPECT_EQ(r[2].maxParties, 0);
}

TEST_F(ResultRecords, VmrListWithoutRoomsStillMakesBothCalls) {
    for (const char* reply : {R"({"code":90001,"msg":""})", R"({"code":0,"msg":"","data":{"vmr_info":[1]}})"}) {
        SCOPED_TRACE(reply);
        Calls().clear();
        Feed(1027, std::string(reply));
        ASSERT_EQ(Calls().size(), 2u);
        EXPECT_EQ(Calls()[0].text, "0:null");
        EXPECT_EQ(Calls()[1].text, "0:null/0/0");
    }
}

TEST_F(ResultRecords, JwtAndQueryRecordsFollowTheCode) {
    Feed(1183, R"({"code":1,"msg":"","data":{"loginToken":"tok"}})");
    Feed(1183, R"({"code":0,"msg":"","data":{"loginToken":"tok"}})");
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].text, "");
    EXPECT_EQ(Calls()[1].text, "tok");
}

// Lists are cut before they size their arrays; the host's 4 MiB reply could otherwise ask
// for gigabytes of records.
TEST_F(ResultRecords, LongListsAreCut) {
    Json::Value v = Parse(R"({"code":0,"msg":"","data":{"device_type":0,"array":[]}})");
    for (int i = 0; i < 10001; ++i) v["data"]["array"].append(Json::Value(Json::objectValue));
    FeedValue(1060, v);
    EXPECT_EQ(Only("OnGetMicDeviceInfoResult").text.substr(0, 6), "10000:");
}

bool Has(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }

TEST_F(ResultRecords, SecretsNeverReachTheLog) {
    const std::string log = AgentLogOf([&] {
        Feed(1161, R"({"code":0,"msg":"","data":{"server":"p","password":"S3cretProxyPw"}})");
        Feed(1133, R"({"code":0,"msg":"","data":{"nonce":"S3cretNonce"}})");
        Feed(1183, R"({"code":0,"msg":"","data":{"loginToken":"S3cretToken"}})");
        Feed(1110, R"({"code":0,"msg":"","data":{"vmrResource":{"guestPwd":"S3cretGuest"}}})");
        Feed(1027, R"({"code":0,"msg":"","data":{"vmr_info":{"chairman_pwd":"S3cretChair"}}})");
        Feed(1028, DetailReply(R"({"chairman_pwd":"S3cretDetail","conf_id":"1"})"));
    });
    EXPECT_TRUE(Has(log, "callback code = 0"));  // the log was written
    EXPECT_FALSE(Has(log, "S3cret"));
}

// Acknowledgements: which lines a reply writes, and whether it reaches the sink.
struct FrameCase {
    const char* name;
    unsigned cmd;
    bool reserved;
    const char* reply;
    int delivered;  // -1: no call; else the code delivered
    std::vector<const char*> lines;
    std::vector<const char*> absent;
};
class AckFrame : public ResultRecords, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(AckFrame, WritesItsLinesAndCallsItsSink) {
    const FrameCase& f = GetParam();
    if (!f.reserved) CallbackManager::SetCallbackReserved(nullptr);
    const std::string log = AgentLogOf([&] { Feed(f.cmd, std::string(f.reply)); });
    for (const char* line : f.lines) EXPECT_TRUE(Has(log, line)) << line << "\n" << log;
    for (const char* line : f.absent) EXPECT_FALSE(Has(log, line)) << line << "\n" << log;
    if (f.delivered < 0) {
        EXPECT_TRUE(Calls().empty());
    } else {
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].code, f.delivered);
    }
}

const FrameCase kFrames[] = {
    {"ContactInfoWithoutSink",
     1030,
     false,
     R"({"code":0,"msg":"","extra":"shown"})",
     -1,
     {"OnSetContactInfoResult callback result param = ", "shown", "cbkApiObjReserved is NULL",
      "OnSetContactInfoResult end"},
     {}},
    {"DepartmentWithoutSinkIsSilent", 1115, false, R"({"code":0,"msg":""})", -1, {}, {"OnSetCorpDepartmentInfoResult"}},
    {"DepartmentWithSink", 1115, true, R"({"code":0,"msg":""})", 0, {"callback result param = "}, {}},
    {"AvatarWithoutSinkWritesOnlyItsParamLine",
     1039,
     false,
     R"({"code":0,"msg":""})",
     -1,
     {"callback result param = "},
     {"cbkApiObjReserved"}},
    {"PairLinkWithoutSink",
     1139,
     false,
     R"({"code":0,"msg":""})",
     -1,
     {"callback code = 0 ", "cbkApiObjReserved is nullptr"},
     {}},
    {"RawDataCodeOutsideInt",
     1095,
     true,
     R"({"code":3000000000,"msg":""})",
     0,
     {"OnSetRawDataExternalConfigResult callback result code = 0", "OnSetRawDataExternalConfigResult end"},
     {}},
    {"SettingWindowHasNoClosingLine",
     1087,
     true,
     R"({"code":2,"msg":""})",
     2,
     {"OnConfigSettingWindowResult callback result code = 2"},
     {"OnConfigSettingWindowResult end"}},
    {"CtdCallNamesTwoOperations",
     1038,
     true,
     R"({"code":0,"msg":""})",
     0,
     {"OnStartCtdConfResult callback result param = ", "OnStartCtdCallResult end"},
     {}},
    {"PopupWindowManager",
     1037,
     true,
     R"({"code":0,"msg":""})",
     0,
     {"OnPopupWindowManagerResult callback result param = ", "OnPopupWindowManagerResult end"},
     {}},
    {"AnswerTypeShowsTheMessage", 1049, true, R"({"code":1,"msg":"busy"})", 1, {"callback code = 1,msg = busy"}, {}},
    {"ExtendTimeOut", 1089, true, R"({"code":90001,"msg":""})", 90001, {"callback result param = "}, {}},
    {"NetworkModeNeedsNoReservedSink", 1090, false, R"({"code":0,"msg":""})", 0, {"callback result param = "}, {}},
    {"BackgroundImagesNeedNoReservedSink",
     1144,
     false,
     R"({"code":4,"msg":"m"})",
     4,
     {"callback code = 4 "},
     {"msg = m"}},
};
INSTANTIATE_TEST_SUITE_P(Replies, AckFrame, ::testing::ValuesIn(kFrames), [](const auto& i) { return i.param.name; });

// The host's version is cut to its field; the key texts never reach the log.
TEST_F(ResultRecords, InitVersionAtItsBound) {
    Json::Value v = Parse(R"({"code":5,"msg":"","data":{"randomKey":"S3cretKeyText","randomIV":7}})");
    v["data"]["version"] = Rep(127, '1');
    std::string log = AgentLogOf([&] { FeedValue(1001, v); });
    EXPECT_EQ(Only("OnInitResult").text, Rep(127, '1'));
    EXPECT_TRUE(Has(log, "randomKey or randomIV param error"));
    EXPECT_FALSE(Has(log, "S3cret"));
    Calls().clear();
    v["data"]["version"] = Rep(128, '1');
    log = AgentLogOf([&] { FeedValue(1001, v); });
    EXPECT_EQ(Only("OnInitResult").text, Rep(127, '1'));
    EXPECT_TRUE(Has(log, "secure func return err : 162"));
}

TEST_F(ResultRecords, InitOfTheWrongShapeStillAnswers) {
    for (const char* r : {R"({"code":5,"msg":"m","data":[1]})", R"({"code":5,"msg":"m","data":{"version":12}})",
                          R"({"code":90001,"msg":""})"}) {
        SCOPED_TRACE(r);
        Calls().clear();
        Feed(1001, std::string(r));
        EXPECT_EQ(Only("OnInitResult").text, "");
    }
}

// Every command id has its handler but those the host answers to no one: commands whose
// result the agent does not report, the time-out notices and the unused ids.
TEST_F(ResultRecords, EveryAnsweredCommandHasItsHandler) {
    const std::set<unsigned> none = {1023, 1048, 1061, 1063, 1065, 1066, 1074, 1075, 1081, 1091, 1096,
                                     1102, 1108, 1111, 1113, 1116, 1124, 1131, 1143, 1147, 1151, 1152,
                                     1153, 1155, 1164, 1168, 1171, 1174, 1187, 1201, 1202, 1204};
    for (unsigned id = 1001; id <= 1204; ++id) EXPECT_EQ(CallbackManager::HasHandler(id), none.count(id) == 0) << id;
}

// Replies of the wrong shape, sent to every command: each handler answers with its
// defaults, and none of them throws (the dispatch would log the throw).
TEST_F(ResultRecords, NoReplyShapeMakesAHandlerThrow) {
    const char* shapes[] = {
        R"({"code":5,"msg":"m","data":[1,{"a":1}]})",
        R"({"code":0,"msg":"m","data":"text"})",
        R"({"code":0,"msg":"m","data":-7.5})",
        R"({"code":0,"msg":"m","data":{"docFileList":"x","array":{"a":{"b":1}},"device_type":[1],"volume":{},
            "type":"t","is_open":[],"fileGuid":{"a":1},"vmr_info":{"spec_vmr_info":{"a":1},"vmr_status":[1]},
            "get_conf_info_result":{"conf_list_info":[1],"attendee":{"a":1}},"hwndInfoList":{"a":1},
            "hwndListLength":"9","targetLanguageTypes":[[1],"x"],"orgNameList":["x",[2]],"url":[1],
            "concurrentResource":[1],"vmrResource":"v","accessAccountResource":{"status":[1]},
            "resourceStatus":{},"isResourceExpireNotify":"y","result":[1],"playHandle":{},"state":[],
            "version":[1],"randomKey":1,"uuid":{},"confRole":"1","startTimeStamp":"2"}})",
        R"({"code":0,"msg":"m","data":{"get_conf_info_result":{"conf_list_info":{"subConfSize":3,
            "subConfParam":"x","cycleParam":[1]},"attendee":[1,"x",null]}}})",
        R"({"code":0,"msg":"m","data":{"docFileList":[1,"x",null],"array":[1,null,"x"],
            "vmr_info":{"spec_vmr_info":[1,"x",null]}}})",
    };
    const std::string log = AgentLogOf([&] {
        for (const char* shape : shapes)
            for (unsigned id = 1001; id <= 1204; ++id) Feed(id, std::string(shape));
    });
    AgentState::GetInstance().SetInited(false);  // the initialisation reply with code 0 set it
    EXPECT_FALSE(Has(log, "handler of cmd")) << log.substr(0, 2000);
    EXPECT_FALSE(Calls().empty());
}

// The meeting conversions that the meeting events use.
TEST(MeetingConvert, MeetingInfoWithOccurrences) {
    Json::Value v = Parse(R"({"baseInfo":{"confId":"42","confSubject":"S","hostPwd":"h","breakoutConfLimit":-1,
        "isWebinar":1,"confStateType":true,"subConfParam":[{"subConfID":"a"},{"subConfID":"b","startTime":9}],
        "cycleParam":{"startTimeStamp":5,"interval":3},"confExtendConfig":{"maxBitrateValue":2000,
        "enableDetectMaxBWE":true},"recordLiveType":"0123456789"},"imGroupId":"im","cimGroupId":"cim","isCtd":1})");
    KivMeetingInfo info{};
    StructConvertAgentUtil::ConvertJsonToKivMeetingInfo(v, &info);
    auto subs = kivsdkagent::ReleaseList(info.baseInfo);
    const KivConfBaseInfo& b = info.baseInfo;
    EXPECT_STREQ(b.confId, "42");
    EXPECT_STREQ(b.hostPwd, "h");
    EXPECT_EQ(b.breakoutConfLimit, 0u);
    EXPECT_TRUE(b.isWebinar);
    EXPECT_EQ(b.confStateType, 0);
    EXPECT_STREQ(b.recordLiveType, "");
    EXPECT_EQ(b.cycleParam.startTimeStamp, 0);  // not read for a meeting description
    EXPECT_EQ(b.cycleParam.interval, 3u);
    EXPECT_EQ(b.confExtendConfig.maxBitrateValue, 2000u);
    EXPECT_TRUE(b.confExtendConfig.enableDetectMaxBWE);
    ASSERT_EQ(b.subConfParamLen, 2u);
    EXPECT_STREQ(subs[1].subConfID, "b");
    EXPECT_EQ(subs[1].startTime, 9);
    EXPECT_STREQ(info.imGroupId, "im");
    EXPECT_STREQ(info.cimGroupId, "cim");
    EXPECT_TRUE(info.isCtd);
}

TEST(MeetingConvert, OccurrenceListEmptyOrMissing) {
    KivConfBaseInfo empty{};
    StructConvertAgentUtil::ConvertJsonToKivConfBaseInfo(Parse(R"({"subConfParam":[]})"), &empty);
    auto list = kivsdkagent::ReleaseList(empty);
    EXPECT_EQ(empty.subConfParamLen, 0u);
    EXPECT_NE(list, nullptr);
    KivConfBaseInfo missing{};
    StructConvertAgentUtil::ConvertJsonToKivConfBaseInfo(Parse(R"({"subConfParam":{"a":1}})"), &missing);
    EXPECT_EQ(missing.subConfParamLen, 0u);
    EXPECT_EQ(missing.subConfParam, nullptr);
    KivMeetingInfo none{};
    StructConvertAgentUtil::ConvertJsonToKivMeetingInfo(Parse("[1,2]"), &none);
    EXPECT_STREQ(none.baseInfo.confId, "");
}

TEST(MeetingConvert, CreatedMeetingTimesAreLocalSeconds) {
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    KivCreateConfResult r{};
    StructConvertAgentUtil::ConvertJsonToKivCreateConfResult(
        Parse(R"({"url":"u","confId":"7","confRole":1,"hostPwd":"h","guestPwd":"g","subject":"s",
                  "startTime":"2024-05-06 07:08","endTime":"2024-05-06","startTimeStamp":1,"schedulerName":"n"})"),
        &r);
    EXPECT_EQ(r.startTime, 1714979280);
    EXPECT_EQ(r.endTime, 1714953600);
    EXPECT_EQ(r.startTimeStamp, 1);
    EXPECT_STREQ(r.hostPwd, "h");
    EXPECT_STREQ(r.schedulerName, "n");
    EXPECT_STREQ(r.vmrConfId, "");
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(MeetingConvert, EndedMeeting) {
    KivConfEndInfo e{};
    StructConvertAgentUtil::ConvertJsonToKivConfEndInfo(
        Parse(R"({"reason":"3","originalReason":true,"isP2PConf":1,"confId":"55"})"), &e);
    EXPECT_EQ(e.reason, 0);
    EXPECT_EQ(e.originalReason, 1u);
    EXPECT_TRUE(e.isP2PConf);
    EXPECT_STREQ(e.confId, "55");
}

// The list events name some keys differently from the replies.
TEST(MeetingConvert, ListEventKeys) {
    const Json::Value c = Parse(R"({"conf_id":"1","audience_join_Uri":"ev","audienceJoinUri":"reply",
        "chair_join_uri":"cj","audience_pwd":"ap","audiencePwd":"rp","support_terminal":true,"selfConfRole":3,
        "customInfo":"ci","isWebinar":1,"startTimeStamp":1099511627776})");
    KivConfListItem ev{};
    EXPECT_EQ(agentmeeting::FillConfListItem(c, ev, agentmeeting::ConfListSource::ListEvent), 0);
    EXPECT_STREQ(ev.audienceJoinUri, "ev");
    EXPECT_STREQ(ev.chairJoinUri, "cj");
    EXPECT_STREQ(ev.audiencePwd, "ap");
    EXPECT_FALSE(ev.supportTerminal);
    EXPECT_EQ(ev.selfConfRole, 3);
    EXPECT_STREQ(ev.customInfo, "");
    EXPECT_EQ(ev.startTimeStamp, 1099511627776);
    KivConfListItem tandel{};
    agentmeeting::FillConfListItem(c, tandel, agentmeeting::ConfListSource::TandelEvent);
    EXPECT_STREQ(tandel.confId, "1");
    EXPECT_STREQ(tandel.audienceJoinUri, "");
    EXPECT_STREQ(tandel.audiencePwd, "");
    EXPECT_FALSE(tandel.isWebinar);
    EXPECT_EQ(tandel.selfConfRole, 0);
}

}  // namespace
