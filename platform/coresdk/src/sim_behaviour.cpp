#include "sim_behaviour.h"

#include <algorithm>
#include <cstdio>

namespace kivsim {
namespace {

using KIVSDK::KIVSDK_ERR_CONF_NOT_EXIST;
using KIVSDK::KIVSDK_ERR_GENERAL;
using KIVSDK::KIVSDK_ERR_NOT_FOUND;
using KIVSDK::KIVSDK_ERR_NOT_IN_CONF;
using KIVSDK::KIVSDK_ERR_NOT_INIT;
using KIVSDK::KIVSDK_ERR_NOT_LOGIN;
using KIVSDK::KIVSDK_ERR_PARAM;
using KIVSDK::KIVSDK_SUCCESS;

// The SDK's answer to a host-only request from someone who is not the host.
constexpr tagSDKERR kErrNoPermission = 414100010;
// A join or create while a meeting is in progress.
constexpr tagSDKERR kErrAlreadyInConf = 414100011;

Json::Value Cb(const char* name, std::initializer_list<Json::Value> args) {
    Json::Value cb(Json::objectValue);
    cb["callback"] = name;
    cb["args"] = Json::Value(Json::arrayValue);
    for (const Json::Value& a : args) cb["args"].append(a);
    return cb;
}

Json::Value AttendeeJson(const Attendee& a, bool isSelf) {
    Json::Value j = a.record.isObject() ? a.record : Json::Value(Json::objectValue);
    j["userId"] = a.userId;
    j["name"] = a.name;
    j["number"] = a.number;
    j["role"] = a.role;
    j["isMute"] = a.isMute ? 1 : 0;
    j["cameraState"] = a.cameraOn ? 1 : 0;
    j["videoState"] = a.cameraOn ? 1 : 0;
    j["handState"] = a.handsUp ? 1 : 0;
    j["isSelf"] = isSelf ? 1 : 0;
    return j;
}

Meeting* Current(State& st) {
    if (st.currentConfId.empty()) return nullptr;
    auto it = st.meetings.find(st.currentConfId);
    return it == st.meetings.end() ? nullptr : &it->second;
}

// Everyone in the current meeting, the local user first.
std::vector<std::pair<Attendee, bool>> Everyone(State& st) {
    std::vector<std::pair<Attendee, bool>> out;
    Meeting* m = Current(st);
    if (!m) return out;
    out.emplace_back(st.self, true);
    for (const Attendee& a : m->attendees) out.emplace_back(a, false);
    return out;
}

Json::Value AttendeeListJson(State& st) {
    Json::Value items(Json::arrayValue);
    for (const auto& [a, isSelf] : Everyone(st)) items.append(AttendeeJson(a, isSelf));
    Json::Value list(Json::objectValue);
    list["items"] = items;
    return list;
}

KIVSDK::tagAttendeeInfo AttendeeRecord(const Attendee& a, bool isSelf) {
    KIVSDK::tagAttendeeInfo r{};
    Arena unused;
    RecordIo<KIVSDK::tagAttendeeInfo>::Read(AttendeeJson(a, isSelf), r, unused);
    return r;
}

Json::Value MeetingInfoJson(State& st, const Meeting& m) {
    Json::Value j = m.info.isObject() ? m.info : Json::Value(Json::objectValue);
    j["confId"] = m.confId;
    j["subject"] = m.subject;
    j["mediaType"] = m.mediaType;
    std::uint32_t host = 0;
    if (st.self.role == KIVSDK::CONF_ROLE_HOST) host = st.self.userId;
    for (const Attendee& a : m.attendees) {
        if (a.role == KIVSDK::CONF_ROLE_HOST) host = a.userId;
    }
    j["hostUserId"] = host;
    j["selfUserId"] = st.self.userId;
    return j;
}

Json::Value SizeJson(State& st) {
    Json::Value j(Json::objectValue);
    auto n = static_cast<Json::UInt>(Everyone(st).size());
    j["attendeeSize"] = n;
    j["onlineSize"] = n;
    return j;
}

// What the service reports once the local user is in a meeting.
std::vector<Json::Value> Joined(State& st, const Meeting& m) {
    Json::Value result(Json::objectValue);
    result["confId"] = m.confId;
    result["subject"] = m.subject;
    result["mediaType"] = m.mediaType;
    result["selfUserId"] = st.self.userId;
    result["role"] = st.self.role;
    result["meetingInfo"] = MeetingInfoJson(st, m);
    Json::Value connected(Json::objectValue);
    connected["confId"] = m.confId;
    connected["subject"] = m.subject;
    connected["mediaType"] = m.mediaType;
    return {
        Cb("IKivConfMgrResultCallback.OnJoinConfSuccess", {result}),
        Cb("IKivConfMgrNotifyCallback.OnConfConnectedNotify", {connected}),
        Cb("IKivConfStateNotifyCallback.OnSelfRoleChanged", {st.self.role}),
        Cb("IKivConfStateNotifyCallback.OnMeetingInfoChanged", {MeetingInfoJson(st, m)}),
        Cb("IKivConfStateNotifyCallback.OnAttendeeListChanged", {AttendeeListJson(st)}),
        Cb("IKivConfStateNotifyCallback.OnConfAttendeeSizeChanged", {SizeJson(st)}),
    };
}

Json::Value EndInfo(const std::string& confId, unsigned reason) {
    Json::Value j(Json::objectValue);
    j["confId"] = confId;
    j["endReason"] = reason;
    return j;
}

template <class Record>
void PushDevices(KIVSDK::KivList<Record>* list, const std::vector<Device>& devices, std::uint32_t current) {
    for (std::size_t i = 0; i < devices.size(); ++i) {
        Record r{};
        r.deviceId = devices[i].deviceId;
        r.index = static_cast<std::uint32_t>(i);
        CopyText(r.deviceName, sizeof(r.deviceName), Json::Value(devices[i].name));
        r.isUsing = i == current ? 1 : 0;
        list->PushBack(r);
    }
}

}  // namespace

Outcome<tagSDKERR> On(Simulator& s, ops::KivPrivateNativeSDK_InitPrivate, KIVSDK::tagAppInfoParamPrivate* appInfo) {
    if (appInfo == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    s.state().initialized = true;
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateLogin_LoginByAccount, const KIVSDK::tagLoginByAccountParam* param) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    State& st = s.state();
    if (!st.initialized) return {KIVSDK_ERR_NOT_INIT, {}};
    std::string account = ReadText(param->account, sizeof(param->account));
    if (account.empty()) return {KIVSDK_ERR_PARAM, {}};
    bool known = st.accounts.empty() || std::find(st.accounts.begin(), st.accounts.end(), account) != st.accounts.end();
    Json::Value info(Json::objectValue);
    info["account"] = account;
    if (!known) {
        return {KIVSDK_SUCCESS,
                {Cb("IKivPrivateLoginResultCallback.OnLoginPrivateResult",
                    {KIVSDK_ERR_NOT_LOGIN, "Account or password is incorrect.", info})}};
    }
    st.loggedIn = true;
    st.account = account;
    info["userId"] = st.self.userId;
    info["displayName"] = st.self.name;
    info["userUuid"] = "uuid-" + std::to_string(st.self.userId);
    return {KIVSDK_SUCCESS, {Cb("IKivPrivateLoginResultCallback.OnLoginPrivateResult", {KIVSDK_SUCCESS, "", info})}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivLogin_Logout) {
    auto lock = s.StateLock();
    State& st = s.state();
    if (!st.loggedIn) return {KIVSDK_ERR_NOT_LOGIN, {}};
    st.loggedIn = false;
    st.account.clear();
    return {KIVSDK_SUCCESS, {Cb("IKivLoginResultCallback.OnLogoutResult", {KIVSDK_SUCCESS, ""})}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivLogin_GetLoginStateInfo, KIVSDK::tagLoginStateInfo* info) {
    if (info == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    State& st = s.state();
    *info = KIVSDK::tagLoginStateInfo{};
    info->loginState = st.loggedIn ? 1 : 0;
    if (st.loggedIn) {
        CopyText(info->account, sizeof(info->account), Json::Value(st.account));
        CopyText(info->userUuid, sizeof(info->userUuid), Json::Value("uuid-" + std::to_string(st.self.userId)));
    }
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_CreateConf, const KIVSDK::tagCreateConfInfo* info) {
    if (info == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    State& st = s.state();
    if (!st.initialized) return {KIVSDK_ERR_NOT_INIT, {}};
    if (!st.currentConfId.empty()) return {kErrAlreadyInConf, {}};
    Meeting m;
    char id[16];
    std::snprintf(id, sizeof(id), "%09u", 900000000u + (++st.nextConfNumber % 100000000u));
    m.confId = id;
    m.subject = ReadText(info->subject, sizeof(info->subject));
    m.mediaType = info->mediaType;
    st.meetings[m.confId] = m;
    st.currentConfId = m.confId;
    st.self.role = KIVSDK::CONF_ROLE_HOST;
    st.self.isMute = info->isMicOpen == 0;
    st.self.cameraOn = info->isCamOpen != 0;
    Json::Value result(Json::objectValue);
    result["confId"] = m.confId;
    result["subject"] = m.subject;
    result["mediaType"] = m.mediaType;
    std::vector<Json::Value> cbs{Cb("IKivConfMgrResultCallback.OnCreateConfResult", {KIVSDK_SUCCESS, "", result})};
    for (Json::Value& cb : Joined(st, st.meetings[m.confId])) cbs.push_back(std::move(cb));
    return {KIVSDK_SUCCESS, std::move(cbs)};
}

namespace {
// What every way into a meeting has in common once the meeting is named.
struct JoinRequest {
    std::string confId;  // empty: resolve by randomCode
    std::string randomCode;
    std::string nickName;
    bool micOn = false;
    bool camOn = false;
};

Outcome<tagSDKERR> Join(Simulator& s, const JoinRequest& req) {
    auto lock = s.StateLock();
    State& st = s.state();
    if (!st.initialized) return {KIVSDK_ERR_NOT_INIT, {}};
    if (!st.currentConfId.empty()) return {kErrAlreadyInConf, {}};
    if (req.confId.empty() && req.randomCode.empty()) return {KIVSDK_ERR_PARAM, {}};
    auto it = st.meetings.end();
    if (!req.confId.empty()) {
        it = st.meetings.find(req.confId);
    } else {
        it = std::find_if(st.meetings.begin(), st.meetings.end(), [&](const auto& m) {
            return !m.second.randomCode.empty() && m.second.randomCode == req.randomCode;
        });
    }
    if (it == st.meetings.end()) {
        Json::Value failed(Json::objectValue);
        failed["confId"] = req.confId;
        return {KIVSDK_SUCCESS,
                {Cb("IKivConfMgrResultCallback.OnJoinConfFailed",
                    {KIVSDK_ERR_CONF_NOT_EXIST, "The conference does not exist.", failed})}};
    }
    if (!req.nickName.empty()) st.self.name = req.nickName;
    st.self.role = it->second.selfRole;
    st.self.isMute = !req.micOn;
    st.self.cameraOn = req.camOn;
    st.speakerMuted = false;
    st.currentConfId = it->first;
    return {KIVSDK_SUCCESS, Joined(st, it->second)};
}
}  // namespace

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_JoinConfById, const KIVSDK::tagJoinConfByIdParam* param) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    return Join(s, {ReadText(param->confId, sizeof(param->confId)), "",
                    ReadText(param->nickName, sizeof(param->nickName)), param->isOpenMic != 0, param->isOpenCam != 0});
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfByLink,
                      const KIVSDK::tagJoinConfByLinkParam* param) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    return Join(s, {ReadText(param->confId, sizeof(param->confId)), ReadText(param->random, sizeof(param->random)),
                    ReadText(param->nickName, sizeof(param->nickName)), param->isMicOn != 0, param->isCamOn != 0});
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfByRandom,
                      const KIVSDK::tagJoinConfByRandomParam* param) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    return Join(s, {"", ReadText(param->confPwdMapVal, sizeof(param->confPwdMapVal)),
                    ReadText(param->nickName, sizeof(param->nickName)), param->isMicOn != 0, param->isCamOn != 0});
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfByNonce,
                      const KIVSDK::tagJoinConfByNonceParam* param) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    if (param->nonce[0] == '\0') return {KIVSDK_ERR_PARAM, {}};
    return Join(s, {ReadText(param->confId, sizeof(param->confId)), "",
                    ReadText(param->nickName, sizeof(param->nickName)), param->isMicOn != 0, param->isCamOn != 0});
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfDirect, const KIVSDK::tagEnterConfParam* param) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    return Join(s,
                {ReadText(param->confId, sizeof(param->confId)), "", "", param->isOpenMic != 0, param->isOpenCam != 0});
}

Outcome<unsigned int> On(Simulator& s, ops::IKivConfMgr_IsInConf) {
    auto lock = s.StateLock();
    return {s.state().currentConfId.empty() ? 0u : 1u, {}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_LeaveConf) {
    auto lock = s.StateLock();
    State& st = s.state();
    if (st.currentConfId.empty()) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    std::string confId = st.currentConfId;
    st.currentConfId.clear();
    return {KIVSDK_SUCCESS,
            {Cb("IKivConfCtrlResultCallback.OnLeaveConfResult", {KIVSDK_SUCCESS, ""}),
             Cb("IKivConfMgrNotifyCallback.OnConfEndedNotify", {KIVSDK_SUCCESS, "", EndInfo(confId, 0)})}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_EndConf) {
    auto lock = s.StateLock();
    State& st = s.state();
    if (st.currentConfId.empty()) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    if (st.self.role != KIVSDK::CONF_ROLE_HOST) return {kErrNoPermission, {}};
    std::string confId = st.currentConfId;
    st.currentConfId.clear();
    st.meetings.erase(confId);
    return {KIVSDK_SUCCESS,
            {Cb("IKivConfCtrlResultCallback.OnEndConfResult", {KIVSDK_SUCCESS, ""}),
             Cb("IKivConfMgrNotifyCallback.OnConfEndedNotify", {KIVSDK_SUCCESS, "", EndInfo(confId, 1)})}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfCtrl_ResetConfData) {
    auto lock = s.StateLock();
    s.state().currentConfId.clear();
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetMeetingInfo, KIVSDK::tagMeetingInfo* info) {
    if (info == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    State& st = s.state();
    Meeting* m = Current(st);
    if (!m) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    *info = KIVSDK::tagMeetingInfo{};
    Arena unused;
    RecordIo<KIVSDK::tagMeetingInfo>::Read(MeetingInfoJson(st, *m), *info, unused);
    return {};
}

Outcome<KIVSDK::tagConfRole> On(Simulator& s, ops::IKivConfState_GetSelfRole) {
    auto lock = s.StateLock();
    return {static_cast<KIVSDK::tagConfRole>(s.state().self.role), {}};
}

Outcome<unsigned int> On(Simulator& s, ops::IKivConfState_GetConfHasHost) {
    auto lock = s.StateLock();
    for (const auto& [a, isSelf] : Everyone(s.state())) {
        if (a.role == KIVSDK::CONF_ROLE_HOST) return {1u, {}};
    }
    return {0u, {}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetSelfName, KIVSDK::tagSelfName* name) {
    if (name == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    *name = KIVSDK::tagSelfName{};
    CopyText(name->name, sizeof(name->name), Json::Value(s.state().self.name));
    return {};
}

namespace {
Outcome<tagSDKERR> FillAttendees(Simulator& s, KIVSDK::KivList<KIVSDK::tagAttendeeInfo>* list) {
    if (list == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    State& st = s.state();
    if (!Current(st)) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    for (const auto& [a, isSelf] : Everyone(st)) list->PushBack(AttendeeRecord(a, isSelf));
    return {};
}
}  // namespace

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeeList,
                      KIVSDK::KivList<KIVSDK::tagAttendeeInfo>* list) {
    return FillAttendees(s, list);
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAllAttendeeList,
                      KIVSDK::KivList<KIVSDK::tagAttendeeInfo>* list) {
    return FillAttendees(s, list);
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeeByUserId, unsigned int userId,
                      KIVSDK::tagAttendeeInfo* info) {
    if (info == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    for (const auto& [a, isSelf] : Everyone(s.state())) {
        if (a.userId == userId) {
            *info = AttendeeRecord(a, isSelf);
            return {};
        }
    }
    return {KIVSDK_ERR_NOT_FOUND, {}};
}

namespace {
Attendee* FindAttendee(State& st, unsigned int userId) {
    if (st.self.userId == userId) return &st.self;
    Meeting* m = Current(st);
    if (!m) return nullptr;
    for (Attendee& a : m->attendees) {
        if (a.userId == userId) return &a;
    }
    return nullptr;
}
}  // namespace

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_MuteAttendee, unsigned int userId, unsigned int isMute) {
    auto lock = s.StateLock();
    State& st = s.state();
    if (!Current(st)) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    Attendee* a = FindAttendee(st, userId);
    if (!a) return {KIVSDK_ERR_NOT_FOUND, {}};
    if (a != &st.self && st.self.role == KIVSDK::CONF_ROLE_ATTENDEE) return {kErrNoPermission, {}};
    a->isMute = isMute != 0;
    return {KIVSDK_SUCCESS,
            {Cb("IKivConfCtrlResultCallback.OnMuteAttendeeResult", {KIVSDK_SUCCESS, "", isMute}),
             Cb("IKivConfStateNotifyCallback.OnAttendeeListChanged", {AttendeeListJson(st)})}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_MuteAllAttendee, unsigned int isMute, unsigned int allowUnmute) {
    auto lock = s.StateLock();
    State& st = s.state();
    Meeting* m = Current(st);
    if (!m) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    if (st.self.role == KIVSDK::CONF_ROLE_ATTENDEE) return {kErrNoPermission, {}};
    for (Attendee& a : m->attendees) a.isMute = isMute != 0;
    return {KIVSDK_SUCCESS,
            {Cb("IKivConfCtrlResultCallback.OnMuteAllAttendeeResult", {KIVSDK_SUCCESS, "", isMute}),
             Cb("IKivConfStateNotifyCallback.OnConfIsAllMutedChanged", {isMute != 0 ? 1 : 0}),
             Cb("IKivConfStateNotifyCallback.OnConfIsAllowUnmuteChanged", {allowUnmute != 0 ? 1 : 0}),
             Cb("IKivConfStateNotifyCallback.OnAttendeeListChanged", {AttendeeListJson(st)})}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AttendeeHandsup, unsigned int userId, unsigned int isHandsup) {
    auto lock = s.StateLock();
    State& st = s.state();
    if (!Current(st)) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    Attendee* a = FindAttendee(st, userId);
    if (!a) return {KIVSDK_ERR_NOT_FOUND, {}};
    // Anyone raises or lowers his own hand; only the host lowers another's.
    if (a != &st.self && (isHandsup != 0 || st.self.role == KIVSDK::CONF_ROLE_ATTENDEE)) return {kErrNoPermission, {}};
    a->handsUp = isHandsup != 0;
    std::vector<Json::Value> cbs{
        Cb("IKivConfCtrlResultCallback.OnAttendeeHandsupResult", {KIVSDK_SUCCESS, "", isHandsup})};
    if (a == &st.self) cbs.push_back(Cb("IKivConfStateNotifyCallback.OnSelfHandupChanged", {a->handsUp ? 1 : 0}));
    cbs.push_back(Cb("IKivConfStateNotifyCallback.OnAttendeeListChanged", {AttendeeListJson(st)}));
    return {KIVSDK_SUCCESS, std::move(cbs)};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_RemoveAttendee, unsigned int userId) {
    auto lock = s.StateLock();
    State& st = s.state();
    Meeting* m = Current(st);
    if (!m) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    if (st.self.role == KIVSDK::CONF_ROLE_ATTENDEE) return {kErrNoPermission, {}};
    auto it =
        std::find_if(m->attendees.begin(), m->attendees.end(), [&](const Attendee& a) { return a.userId == userId; });
    if (it == m->attendees.end()) return {KIVSDK_ERR_NOT_FOUND, {}};
    m->attendees.erase(it);
    return {KIVSDK_SUCCESS,
            {Cb("IKivConfCtrlResultCallback.OnRemoveAttendeeResult", {KIVSDK_SUCCESS, ""}),
             Cb("IKivConfStateNotifyCallback.OnAttendeeListChanged", {AttendeeListJson(st)}),
             Cb("IKivConfStateNotifyCallback.OnConfAttendeeSizeChanged", {SizeJson(st)})}};
}

namespace {
// A host's switch of a meeting-wide flag: refused to attendees, reported as the result and then
// as the meeting's new state.
Outcome<tagSDKERR> HostSwitch(Simulator& s, bool State::*flag, unsigned int on, Json::Value result,
                              const char* stateCallback) {
    auto lock = s.StateLock();
    State& st = s.state();
    if (!Current(st)) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    if (st.self.role == KIVSDK::CONF_ROLE_ATTENDEE) return {kErrNoPermission, {}};
    st.*flag = on != 0;
    return {KIVSDK_SUCCESS, {std::move(result), Cb(stateCallback, {st.*flag ? 1 : 0})}};
}
}  // namespace

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_LockConf, unsigned int isLock) {
    return HostSwitch(s, &State::confLocked, isLock,
                      Cb("IKivConfCtrlResultCallback.OnLockConfResult", {KIVSDK_SUCCESS, ""}),
                      "IKivConfStateNotifyCallback.OnConfIsLockedChanged");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_PauseConf, unsigned int isPause) {
    return HostSwitch(s, &State::confPaused, isPause,
                      Cb("IKivConfCtrlResultCallback.OnPauseConfResult", {KIVSDK_SUCCESS, "", isPause}),
                      "IKivConfStateNotifyCallback.OnConfIsPausedChanged");
}

Outcome<unsigned int> On(Simulator& s, ops::IKivConfState_GetConfIsPaused) {
    auto lock = s.StateLock();
    return {Current(s.state()) && s.state().confPaused ? 1u : 0u, {}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_Rename, const KIVSDK::tagRenameParam* param) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    std::string name = ReadText(param->name, sizeof(param->name));
    if (name.empty()) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    State& st = s.state();
    if (!Current(st)) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    Attendee* a = FindAttendee(st, param->userId);
    if (!a) return {KIVSDK_ERR_NOT_FOUND, {}};
    if (a != &st.self && st.self.role == KIVSDK::CONF_ROLE_ATTENDEE) return {kErrNoPermission, {}};
    a->name = name;
    std::vector<Json::Value> cbs{Cb("IKivConfCtrlResultCallback.OnRenameResult", {KIVSDK_SUCCESS, ""})};
    if (a == &st.self) {
        Json::Value self(Json::objectValue);
        self["name"] = name;
        cbs.push_back(Cb("IKivConfStateNotifyCallback.OnSelfNameChanged", {self}));
    }
    cbs.push_back(Cb("IKivConfStateNotifyCallback.OnAttendeeListChanged", {AttendeeListJson(st)}));
    return {KIVSDK_SUCCESS, std::move(cbs)};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetMicDevices, KIVSDK::KivList<KIVSDK::tagMicDetailInfo>* list) {
    if (list == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    PushDevices(list, s.state().mics, s.state().micIndex);
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetSpeakerDevices,
                      KIVSDK::KivList<KIVSDK::tagSpkDetailInfo>* list) {
    if (list == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    PushDevices(list, s.state().speakers, s.state().speakerIndex);
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetCameraDevices,
                      KIVSDK::KivList<KIVSDK::tagCameraDetailInfo>* list) {
    if (list == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    PushDevices(list, s.state().cameras, s.state().cameraIndex);
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_ModifyMicrophoneIndex, unsigned int index) {
    auto lock = s.StateLock();
    if (index >= s.state().mics.size()) return {KIVSDK_ERR_PARAM, {}};
    s.state().micIndex = index;
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_ModifySpeakerIndex, unsigned int index) {
    auto lock = s.StateLock();
    if (index >= s.state().speakers.size()) return {KIVSDK_ERR_PARAM, {}};
    s.state().speakerIndex = index;
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_ModifyCameraIndex, unsigned int index) {
    auto lock = s.StateLock();
    if (index >= s.state().cameras.size()) return {KIVSDK_ERR_PARAM, {}};
    s.state().cameraIndex = index;
    return {};
}

namespace {
// Device switches are reported to the device receiver and, inside a meeting, in the attendee list.
Outcome<tagSDKERR> SelfChanged(State& st, const char* deviceCallback, int deviceState) {
    std::vector<Json::Value> cbs{Cb(deviceCallback, {deviceState})};
    if (Current(st)) cbs.push_back(Cb("IKivConfStateNotifyCallback.OnAttendeeListChanged", {AttendeeListJson(st)}));
    return {KIVSDK_SUCCESS, std::move(cbs)};
}
}  // namespace

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_MuteMicrophone, unsigned int isMute) {
    auto lock = s.StateLock();
    State& st = s.state();
    st.self.isMute = isMute != 0;
    return SelfChanged(st, "IKivConfDeviceNotifyCallback.OnMicStateChanged", st.self.isMute ? 0 : 1);
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_MuteSpeaker, unsigned int isMute) {
    auto lock = s.StateLock();
    State& st = s.state();
    st.speakerMuted = isMute != 0;
    return {KIVSDK_SUCCESS, {Cb("IKivConfDeviceNotifyCallback.OnSpeakStateChanged", {st.speakerMuted ? 0 : 1})}};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_OpenCamera, unsigned int isOpen) {
    auto lock = s.StateLock();
    State& st = s.state();
    st.self.cameraOn = isOpen != 0;
    return SelfChanged(st, "IKivConfDeviceNotifyCallback.OnCameraStateChanged", st.self.cameraOn ? 1 : 0);
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetMicrophoneMute, unsigned int* isMute) {
    if (isMute == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    *isMute = s.state().self.isMute ? 1u : 0u;
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivDeviceMgr_GetSpeakerMute, unsigned int* isMute) {
    if (isMute == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    *isMute = s.state().speakerMuted ? 1u : 0u;
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateUtils_QueryConfigCacheByKey, const char* key, int maxCount,
                      KIVSDK::KivList<KIVSDK::tagUtilsConfigCache>* list) {
    if (key == nullptr || list == nullptr || maxCount <= 0) return {KIVSDK_ERR_PARAM, {}};
    KIVSDK::tagUtilsConfigCache probe{};
    std::string k = ReadText(key, sizeof(probe.key));
    auto lock = s.StateLock();
    auto it = s.state().configCache.find(k);
    if (it == s.state().configCache.end()) return {};
    KIVSDK::tagUtilsConfigCache record{};
    CopyText(record.key, sizeof(record.key), Json::Value(it->first));
    CopyText(record.value, sizeof(record.value), Json::Value(it->second));
    list->PushBack(record);
    return {};
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateUtils_SingleAddConfigCache,
                      const KIVSDK::tagUtilsConfigCache* cache) {
    if (cache == nullptr) return {KIVSDK_ERR_PARAM, {}};
    std::string key = ReadText(cache->key, sizeof(cache->key));
    if (key.empty()) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    s.state().configCache[key] = ReadText(cache->value, sizeof(cache->value));
    s.SaveConfigCache();
    return {};
}

// ---- Answering, anonymous joins, booking and cancelling ----

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_AcceptConf, const KIVSDK::tagAcceptConfParam* param) {
    if (param == nullptr || param->confHandle == 0) return {KIVSDK_ERR_PARAM, {}};
    std::string confId;
    {
        auto lock = s.StateLock();
        for (const auto& [id, m] : s.state().meetings) {
            if (m.confHandle == param->confHandle) confId = id;
        }
    }
    if (confId.empty()) return {KIVSDK_ERR_CONF_NOT_EXIST, {}};
    return Join(s, {confId, "", "", param->isOpenMic != 0, param->isOpenCam != 0});
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_JoinConfAnonymouslyById,
                      const KIVSDK::tagAnonymousJoinConfParam* param) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    return Join(s,
                {ReadText(param->confId, sizeof(param->confId)), ReadText(param->confRandom, sizeof(param->confRandom)),
                 ReadText(param->nickName, sizeof(param->nickName)), param->isOpenMic != 0, param->isCamOn != 0});
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_JoinConfByVerifyCode, const char* verifyCode,
                      int autoRegMode) {
    (void)autoRegMode;
    if (verifyCode == nullptr || verifyCode[0] == '\0') return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    const State& st = s.state();
    if (!st.initialized) return {KIVSDK_ERR_NOT_INIT, {}};
    if (!st.currentConfId.empty()) return {kErrAlreadyInConf, {}};
    // Which meeting the code opens is the service's: a scenario scripts the callbacks.
    return {};
}

namespace {
Json::Value CreatedJson(const Meeting& m) {
    Json::Value j(Json::objectValue);
    j["confId"] = m.confId;
    j["subject"] = m.subject;
    j["mediaType"] = m.mediaType;
    return j;
}

// A booked meeting can be joined by its id later.
template <class Record>
Outcome<tagSDKERR> Book(Simulator& s, const Record* param, const char* resultCallback) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    State& st = s.state();
    if (!st.initialized) return {KIVSDK_ERR_NOT_INIT, {}};
    if (!st.loggedIn) return {KIVSDK_ERR_NOT_LOGIN, {}};
    Meeting m;
    char id[16];
    std::snprintf(id, sizeof(id), "%09u", 800000000u + (++st.nextConfNumber % 100000000u));
    m.confId = id;
    m.subject = ReadText(param->subject, sizeof(param->subject));
    m.mediaType = static_cast<std::uint32_t>(param->mediaType);
    m.selfRole = KIVSDK::CONF_ROLE_HOST;
    st.meetings[m.confId] = m;
    return {KIVSDK_SUCCESS, {Cb(resultCallback, {KIVSDK_SUCCESS, "", CreatedJson(m)})}};
}

// An edit of a booked meeting: the meeting must exist; an edit that names a subject renames it.
template <class Record>
Outcome<tagSDKERR> Edit(Simulator& s, const Record* param, const char* resultCallback) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    State& st = s.state();
    if (!st.loggedIn) return {KIVSDK_ERR_NOT_LOGIN, {}};
    auto it = st.meetings.find(ReadText(param->confId, sizeof(param->confId)));
    if (it == st.meetings.end()) return {KIVSDK_ERR_CONF_NOT_EXIST, {}};
    if constexpr (requires { param->subject; }) {
        const std::string subject = ReadText(param->subject, sizeof(param->subject));
        if (!subject.empty()) it->second.subject = subject;
    }
    return {KIVSDK_SUCCESS, {Cb(resultCallback, {KIVSDK_SUCCESS, ""})}};
}

template <class Record>
Outcome<tagSDKERR> Cancel(Simulator& s, const Record* param, const char* resultCallback) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    State& st = s.state();
    if (!st.loggedIn) return {KIVSDK_ERR_NOT_LOGIN, {}};
    std::string confId = ReadText(param->confId, sizeof(param->confId));
    if (st.meetings.find(confId) == st.meetings.end()) return {KIVSDK_ERR_CONF_NOT_EXIST, {}};
    if (st.currentConfId != confId) st.meetings.erase(confId);
    return {KIVSDK_SUCCESS, {Cb(resultCallback, {KIVSDK_SUCCESS, ""})}};
}
}  // namespace

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_BookConf, const KIVSDK::tagBookConfParam* param) {
    return Book(s, param, "IKivConfMgrResultCallback.OnBookConfResult");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateConfMgr_BookCtdConf, const KIVSDK::tagBookConfParam* param) {
    return Book(s, param, "IKivPrivateConfMgrResultCallback.OnBookCtdConfResult");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_BookCycleConf, const KIVSDK::tagCycleConfParam* param) {
    if (param != nullptr && param->cycleParam.endTimeStamp < param->cycleParam.startTimeStamp)
        return {KIVSDK_ERR_PARAM, {}};
    return Book(s, param, "IKivConfMgrResultCallback.OnBookCycleConfResult");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_ModifyConf, const KIVSDK::tagModifyConfInfo* param) {
    return Edit(s, param, "IKivConfMgrResultCallback.OnModifyConfResult");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_ModifyCycleConf, const KIVSDK::tagModifyCycleConfParam* param) {
    if (param != nullptr && param->cycleParam.endTimeStamp < param->cycleParam.startTimeStamp)
        return {KIVSDK_ERR_PARAM, {}};
    return Edit(s, param, "IKivConfMgrResultCallback.OnModifyCycleConfResult");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_ModifySubCycleConf,
                      const KIVSDK::tagModifySubCycleConfParam* param) {
    return Edit(s, param, "IKivConfMgrResultCallback.OnModifySubCycleConfResult");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_CancelCycleConf, const KIVSDK::tagCancelCycleConfParam* param) {
    return Cancel(s, param, "IKivConfMgrResultCallback.OnCancelCycleConfResult");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfMgr_CancelSubCycleConf,
                      const KIVSDK::tagCancelSubCycleConfParam* param) {
    return Cancel(s, param, "IKivConfMgrResultCallback.OnCancelSubCycleConfResult");
}

// ---- Host controls and breakout help ----

namespace {
// A control that only the host (or a co-host) may use, answered by its result callback.
Outcome<tagSDKERR> HostOnly(Simulator& s, Json::Value result, std::uint32_t targetUserId = 0) {
    auto lock = s.StateLock();
    State& st = s.state();
    if (!Current(st)) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    if (st.self.role == KIVSDK::CONF_ROLE_ATTENDEE) return {kErrNoPermission, {}};
    if (targetUserId != 0 && FindAttendee(st, targetUserId) == nullptr) return {KIVSDK_ERR_NOT_FOUND, {}};
    return {KIVSDK_SUCCESS, {std::move(result)}};
}

// A request any participant of a meeting may make.
Outcome<tagSDKERR> InMeeting(Simulator& s, const void* param, Json::Value result) {
    if (param == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    if (!Current(s.state())) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    return {KIVSDK_SUCCESS, {std::move(result)}};
}
}  // namespace

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AllowAllWaitingAttendeeEnter) {
    return HostOnly(s, Cb("IKivConfCtrlResultCallback.OnAllowAllWaitingAttendeeEnterResult", {KIVSDK_SUCCESS, ""}));
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AllowAttendeeRename, unsigned int isAllow) {
    return HostOnly(s, Cb("IKivConfCtrlResultCallback.OnAllowAttendeeRenameResult", {KIVSDK_SUCCESS, "", isAllow}));
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AllowAudienceSpeak, unsigned int userId, unsigned int isAllow) {
    (void)userId;  // audience members are not in the attendee list
    return HostOnly(s, Cb("IKivConfCtrlResultCallback.OnAllowAudienceSpeakResult", {KIVSDK_SUCCESS, "", isAllow}));
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_BroadcastAttendee, unsigned int userId,
                      unsigned int isBroadcast) {
    return HostOnly(s, Cb("IKivConfCtrlResultCallback.OnBroadcastAttendeeResult", {KIVSDK_SUCCESS, "", isBroadcast}),
                    userId);
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_BroadcastAuxPic, unsigned int userId, unsigned int isBroadcast) {
    return HostOnly(s, Cb("IKivConfCtrlResultCallback.OnBroadcastAuxPicResult", {KIVSDK_SUCCESS, "", isBroadcast}),
                    userId);
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AddBreakoutSubConf, const char* subConfName) {
    if (subConfName == nullptr) return {KIVSDK_ERR_PARAM, {}};
    return HostOnly(s, Cb("IKivConfCtrlResultCallback.OnAddBreakoutSubConfResult", {KIVSDK_SUCCESS, ""}));
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AskHelp, const KIVSDK::tagAskHelpParam* param) {
    return InMeeting(s, param, Cb("IKivConfCtrlResultCallback.OnAskHelpResult", {KIVSDK_SUCCESS, "", Json::Value()}));
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfCtrl_AnswerHelp, const KIVSDK::tagAnswerHelpParam* param) {
    if (param != nullptr && param->answer != 3 && param->answer != 4) return {KIVSDK_ERR_PARAM, {}};
    return InMeeting(s, param,
                     Cb("IKivConfCtrlResultCallback.OnAnswerHelpResult", {KIVSDK_SUCCESS, "", Json::Value()}));
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateUtils_AddUserTrack, const KIVSDK::tagUserTrackParam* track) {
    (void)s;
    if (track == nullptr || track->eventId[0] == '\0') return {KIVSDK_ERR_PARAM, {}};
    return {};
}

// ---- Breakout lists ----

namespace {
template <class Record>
Outcome<tagSDKERR> BreakoutList(Simulator& s, KIVSDK::KivList<Record>* list, const char* name) {
    if (list == nullptr) return {KIVSDK_ERR_PARAM, {}};
    auto lock = s.StateLock();
    Meeting* m = Current(s.state());
    if (!m) return {KIVSDK_ERR_NOT_IN_CONF, {}};
    const Json::Value& items = m->breakout[name];
    for (Json::ArrayIndex i = 0; items.isArray() && i < items.size() && i < kMaxListItems; ++i) {
        Record r{};
        Arena unused;
        RecordIo<Record>::Read(items[i], r, unused);
        list->PushBack(r);
    }
    return {};
}
}  // namespace

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetSubConfListBeforeBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutSubConfInfo>* list) {
    return BreakoutList(s, list, "subConfsBefore");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetSubConfListInBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutSubConfInfo>* list) {
    return BreakoutList(s, list, "subConfsIn");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeeListSupportBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutConfAttendeeInfo>* list) {
    return BreakoutList(s, list, "attendeesSupport");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeesListBeforeBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutConfAttendeeInfo>* list) {
    return BreakoutList(s, list, "attendeesBefore");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivConfState_GetAttendeeListInBreakoutConf,
                      KIVSDK::KivList<KIVSDK::tagBreakoutConfAttendeeInfo>* list) {
    return BreakoutList(s, list, "attendeesIn");
}

Outcome<tagSDKERR> On(Simulator& s, ops::IKivPrivateNetwork_GetSvnUrl, char* url) {
    if (url == nullptr) return {KIVSDK_ERR_PARAM, {}};
    constexpr std::size_t kUrlSize = 256;
    auto lock = s.StateLock();
    CopyText(url, kUrlSize, Json::Value(s.state().svnUrl));
    return {};
}

}  // namespace kivsim
