#include "Message.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>

#include "../callback/CallbackManager.h"
#include "../callback/NotifyManager.h"
#include "AgentState.h"
#include "Util.h"
#include "uisdk_protocol.h"
#include "win32_process.h"
#include "win32_time.h"

using namespace kivsdkagent;

namespace {

struct Pending {
    int32_t start;
    int32_t timeout;
    Json::Value request;
};

std::mutex g_pendingLock;
std::list<Pending>& PendingList() {
    static std::list<Pending> list;
    return list;
}

std::atomic<bool> g_hostAnswered{false};
thread_local bool t_onPump = false;

// A stop asked for on the pump thread runs on its own thread: the pump cannot wait for itself.
std::mutex g_deferredLock;
std::unique_ptr<std::thread> g_deferredStop;

struct DeferredStopJoiner {
    ~DeferredStopJoiner() { CMessage::JoinDeferredStop(); }
} g_deferredJoiner;

int32_t NowMs32() { return static_cast<int32_t>(static_cast<uint32_t>(win32::NowMs())); }

int CmdOf(const Json::Value& request) {
    const Json::Value& c = request["cmd"];
    return c.isInt() ? c.asInt() : 0;
}

std::string Styled(const Json::Value& v) { return v.toStyledString(); }

constexpr char kDisconnected[] = "KIV_NOTIFY_ID_SDK_DISCONNECTED";

}  // namespace

bool CMessage::IsJoinCmd(int cmd) {
    switch (cmd) {
        case 1008: case 1009: case 1020: case 1031: case 1034: case 1035: case 1038:
        case 1040: case 1041: case 1042: case 1045: case 1076: case 1123: case 1130:
            return true;
        default:
            return false;
    }
}

int32_t CMessage::TimeoutOf(int cmd) {
    switch (cmd) {
        case 1001: case 1004: case 1019: case 1079: case 1009: case 1020: case 1031:
        case 1034: case 1035: case 1041: case 1045: case 1076: case 1123:
            return 120000;
        default:
            return 30000;
    }
}

bool CMessage::HostAnswered() { return g_hostAnswered.load(); }
bool CMessage::OnPumpThread() { return t_onPump; }

size_t CMessage::PendingCount() {
    std::lock_guard lk(g_pendingLock);
    return PendingList().size();
}

void CMessage::JoinDeferredStop() {
    if (t_onPump) return;
    std::unique_ptr<std::thread> t;
    {
        std::lock_guard lk(g_deferredLock);
        t = std::move(g_deferredStop);
    }
    if (t && t->joinable()) t->join();
}

int CMessage::startProxy(KivAgentNotify* notify, KivAgentCallback* callback) {
    if (!notify || !callback) {
        AGENT_LOG(kLogError, "startProxy failed, notify or callback is NULL");
        return -1;
    }
    JoinDeferredStop();
    g_hostAnswered = false;
    NotifyManager::Setup(notify);
    CallbackManager::Setup(callback);
    const std::string pid = std::to_string(GetCurrentProcessId());
    const int ret = uisdk_protocol_start(&CMessage::dealRecvMsg, &CMessage::logOutput, pid.c_str());
    AGENT_LOG(kLogInfo, "startProxy ret = %d, ssPid = %s", ret, pid.c_str());
    return ret;
}

int CMessage::stopProxy() {
    g_hostAnswered = false;
    int ret = 0;
    if (t_onPump) {
        // Called from an application callback on the pump: hand the stop to a helper thread.
        std::lock_guard lk(g_deferredLock);
        if (!g_deferredStop) g_deferredStop = std::make_unique<std::thread>([] { uisdk_protocol_stop(); });
    } else {
        JoinDeferredStop();
        ret = uisdk_protocol_stop();
    }
    AGENT_LOG(kLogInfo, "stopProxy ret = %d", ret);
    std::lock_guard lk(g_pendingLock);
    PendingList().clear();
    return ret;
}

int CMessage::dealSendMsg(const Json::Value& request) {
    if (!checkMessageData(request)) {
        AGENT_LOG(kLogError, "dealSendMsg check data failed, cmd = %d", CmdOf(request));
        return -1;
    }
    if (uisdk_protocol_send(Styled(request).c_str()) != 0) {
        AGENT_LOG(kLogError, "dealSendMsg failed, cmd = %d", CmdOf(request));
        return -1;
    }
    pushRspMessage(request);
    return 0;
}

int CMessage::dealSendMsgDirect(const Json::Value& request) {
    if (!checkMessageData(request)) {
        AGENT_LOG(kLogError, "dealSendMsgDirect check data failed, cmd = %d", CmdOf(request));
        return -1;
    }
    return uisdk_protocol_send_direct(Styled(request).c_str());
}

void CMessage::logOutput(const char* text) {
    if (text) AGENT_LOG(kLogInfo, "%s", text);
}

Json::Value CMessage::getPendingRequest(int cmd) {
    std::lock_guard lk(g_pendingLock);
    auto& list = PendingList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (CmdOf(it->request) == cmd) return it->request;
    return Json::Value(Json::nullValue);
}

bool CMessage::hasPendingJoinRequest(int cmd) {
    std::lock_guard lk(g_pendingLock);
    for (const auto& p : PendingList()) {
        const int c = CmdOf(p.request);
        if (c != cmd && IsJoinCmd(c)) return true;
    }
    return false;
}

void CMessage::pushRspMessage(const Json::Value& request) {
    const int cmd = CmdOf(request);
    const int32_t timeout = TimeoutOf(cmd);
    try {
        std::lock_guard lk(g_pendingLock);
        PendingList().push_back(Pending{NowMs32(), timeout, request});
    } catch (const std::bad_alloc&) {
        AGENT_LOG(kLogError, "PushRspMessage create object failed.");
        return;
    }
    AGENT_LOG(kLogInfo, "cmd = %d, timeout = %d", cmd, timeout);
}

void CMessage::popRspMessage(int cmd) {
    std::lock_guard lk(g_pendingLock);
    auto& list = PendingList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (CmdOf(it->request) == cmd) {
            list.erase(it);
            return;
        }
    }
}

int CMessage::getTimeoutCmd() {
    const int32_t now = NowMs32();
    std::lock_guard lk(g_pendingLock);
    auto& list = PendingList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        const int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(it->start));
        if (elapsed <= it->timeout) continue;
        const int cmd = CmdOf(it->request);
        AGENT_LOG(kLogWarn, "checkTimeout message timeout, cmd = %d", cmd);
        if (cmd == 1002) {
            list.erase(it);
            return kNoTimeout;
        }
        return cmd;
    }
    return kNoTimeout;
}

void CMessage::checkTimeout() {
    const int cmd = getTimeoutCmd();
    if (cmd == kNoTimeout) return;
    if (IsJoinCmd(cmd)) {
        Json::Value r;
        r["description"] = "CallInterfaceTimeout";
        r["cmd"] = 1091;
        dealSendMsg(r);
    } else if (cmd == 1013) {
        Json::Value r;
        r["description"] = "StartShareInterfaceTimeout";
        r["cmd"] = 1174;
        dealSendMsg(r);
    } else if (cmd == 1186) {
        Json::Value r;
        r["description"] = "OperateLocalRecordInterfaceTimeout";
        r["cmd"] = 1187;
        dealSendMsg(r);
    }
    Json::Value reply;
    reply["rps"] = cmd;
    reply["result"]["code"] = 90001;
    reply["result"]["msg"] = "";
    receiveResponse(reply);
}

bool CMessage::checkMessageData(const Json::Value& request) {
    if (!request.isObject() || !request.isMember("cmd") || !request["cmd"].isInt()) return false;
    const int cmd = request["cmd"].asInt();
    if (cmd < 1001 || cmd > 1204) {
        AGENT_LOG(kLogError, "checkMessageData: undefined cmd, cmd = %d", cmd);
        return false;
    }
    return true;
}

bool CMessage::checkResponseData(const Json::Value& reply) {
    if (!reply.isObject() || !reply.isMember("rps") || !reply.isMember("result")) return false;
    if (!reply["rps"].isInt() || !reply["result"].isObject()) return false;
    const int rps = reply["rps"].asInt();
    if (rps < 1001 || rps > 1204) {
        AGENT_LOG(kLogError, "checkResponseData undefined response, nRsp = %d", rps);
        return false;
    }
    const Json::Value& result = reply["result"];
    return result["code"].isIntegral() && result["msg"].isString();
}

bool CMessage::checkNotifyData(const Json::Value& notify) {
    if (!notify.isObject() || !notify.isMember("nty") || !notify.isMember("param")) return false;
    if (!notify["nty"].isInt()) return false;
    const int nty = notify["nty"].asInt();
    if (nty < 1 || nty > 93) {
        AGENT_LOG(kLogError, "checkNotifyData undefined notify, nty= %d", nty);
        return false;
    }
    return true;
}

void CMessage::receiveResponse(const Json::Value& reply) {
    if (!checkResponseData(reply)) {
        AGENT_LOG(kLogInfo, "ReceiveResponse check response data failed");
        return;
    }
    const int id = reply["rps"].asInt();
    if (getPendingRequest(id).isNull()) {
        AGENT_LOG(kLogError, "ReceiveResponse invalid response, cmd= %d", id);
        return;
    }
    popRspMessage(id);
    Json::Value result = reply["result"];
    const Json::Value& code = result["code"];
    if (!(code.isInt() && code.asInt() == 90001)) g_hostAnswered = true;
    CallbackManager::Dispatch(static_cast<unsigned int>(id), result);
}

void CMessage::receiveNotify(const Json::Value& notify) {
    if (!checkNotifyData(notify)) {
        AGENT_LOG(kLogError, "ReceiveNotify data is invalid");
        return;
    }
    Json::Value param = notify["param"];
    NotifyManager::Dispatch(static_cast<unsigned int>(notify["nty"].asInt()), param);
}

void CMessage::dealRecvMsg(const char* text) {
    struct PumpMark {
        PumpMark() { t_onPump = true; }
        ~PumpMark() { t_onPump = false; }
    } mark;
    try {
        checkTimeout();
        if (!text || !*text) return;
        Json::Value msg;
        if (std::string_view(text) == kDisconnected) {
            if (!g_hostAnswered.load()) return;
            AGENT_LOG(kLogWarn, "sdk disconnected");
            msg["nty"] = 11;
            msg["param"]["disconnected"] = "disconnected";
            g_hostAnswered = false;
            AgentState::GetInstance().SetInited(false);
        } else {
            Json::CharReaderBuilder builder;
            std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
            std::string errs;
            const size_t len = std::strlen(text);
            if (!reader->parse(text, text + len, &msg, &errs)) {
                AGENT_LOG(kLogWarn, "dealRecvMsg parse json data failed");
                return;
            }
        }
        if (msg.isObject() && msg["nty"].isInt()) {
            receiveNotify(msg);
        } else if (msg.isObject() && msg["rps"].isInt()) {
            receiveResponse(msg);
        } else {
            // The text may carry tokens: only its size reaches the log.
            AGENT_LOG(kLogError, "dealRecvMsg unknow message, json_data length = %zu", std::strlen(text));
        }
    } catch (const std::exception& e) {
        AGENT_LOG(kLogError, "dealRecvMsg failed: %s", e.what());
    } catch (...) {
        AGENT_LOG(kLogError, "dealRecvMsg failed");
    }
}
