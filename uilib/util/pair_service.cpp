#include "util/pair_service.h"

#include <json/json.h>

#include <cstring>
#include <exception>
#include <new>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "infra/log/ui_logger.h"
#include "util/tools.h"

using KIVSDK::KivPrivateNativeSDK;

namespace {

std::unique_ptr<PairService> g_pairService;

std::string OneLine(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

std::string StringMember(const Json::Value& object, const char* name) {
    const Json::Value& member = object[name];
    return member.isString() ? member.asString() : std::string();
}

// Device ids in tracking events: the first three characters, "***" and the last two.
std::string MaskDeviceId(const std::string& id) {
    if (id.size() < 6) {
        return CTools::SafePrint(id);
    }
    return id.substr(0, 3) + "***" + id.substr(id.size() - 2);
}

// A text that does not fit its field leaves the field empty.
template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
    if (text.size() >= N) {
        field[0] = '\0';
        LOG_ERR << "strcpy_s error";
        return;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
}

}  // namespace

int32_t ReportedPairMode(int32_t pairMode) {
    return pairMode == PairService::kPairModeTemporary || pairMode == PairService::kPairModeFixed ? pairMode : 0;
}

int PairService::NewInst() {
    if (g_pairService) {
        return 0;
    }
    LOG_INFO << "start";
    try {
        g_pairService.reset(new PairService());
    } catch (const std::bad_alloc&) {
        LOG_ERR << "new object fail";
        return -1;
    }
    return g_pairService->InitPair();
}

void PairService::DestroyInst() {
    LOG_INFO << "start";
    // Ending the object ends its weak flags, and with them every timer bound to it.
    g_pairService.reset();
}

PairService* PairService::GetInst() { return g_pairService.get(); }

int PairService::InitPair() {
    LOG_INFO << "start";
    LoadFixedPairInfoFromDB();
    return 0;
}

void PairService::UnInitPair() {
    LOG_INFO << "start";
    m_verifyCodeFlag.Cancel();
}

void PairService::LoadFixedPairInfoFromDB() {
    std::string text;
    NativeController::QuerySingleConfigCacheByKey(kFixedPairKey, text);
    if (text.empty()) {
        LOG_INFO << "no fixed info in DB";
        ReportClientList();
        return;
    }
    Json::Value stored;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &stored, &errors) || !stored.isObject()) {
        LOG_ERR << "string to json fail";
        return;
    }
    LOG_INFO << "start";
    PairClientInfo client;
    client.linkInfo.userId = StringMember(stored, "userId");
    client.linkInfo.deviceId = StringMember(stored, "deviceId");
    client.linkInfo.userAgent = StringMember(stored, "userAgent");
    client.linkInfo.userName = StringMember(stored, "userName");
    client.linkInfo.deviceName = StringMember(stored, "deviceName");
    client.linkInfo.pairMode = kPairModeFixed;
    // Offline until the device answers again.
    client.linkInfo.isOffline = true;
    m_clientList.push_back(client);
    ReportClientList();
}

void PairService::SaveFixedPairInfoToDB() {
    Json::Value fixed;
    for (const PairClientInfo& client : m_clientList) {
        if (client.linkInfo.pairMode != kPairModeFixed) {
            continue;
        }
        fixed["userId"] = client.linkInfo.userId;
        fixed["deviceId"] = client.linkInfo.deviceId;
        fixed["userAgent"] = client.linkInfo.userAgent;
        fixed["userName"] = client.linkInfo.userName;
        fixed["deviceName"] = client.linkInfo.deviceName;
    }
    NativeController::SingleAddConfigCache(kFixedPairKey, fixed.isNull() ? std::string() : OneLine(fixed));
}

void PairService::ReportClientList() {
    NotifyClientListToServer();
    NotifyClientListToUISDK();
    SaveFixedPairInfoToDB();
}

void PairService::NotifyClientListToServer() {
    std::vector<KIVSDK::tagLinkBindInfo> records;
    try {
        records.resize(m_clientList.size());
    } catch (const std::bad_alloc&) {
        LOG_ERR << "new error";
        return;
    }
    for (size_t i = 0; i < m_clientList.size(); ++i) {
        const PairLinkInfo& link = m_clientList[i].linkInfo;
        CopyField(records[i].deviceId, link.deviceId);
        CopyField(records[i].userAgent, link.userAgent);
        CopyField(records[i].userId, link.userId);
        records[i].pairMode = ReportedPairMode(link.pairMode);
    }
    KIVSDK::tagLinkBindInfoList list{};
    list.count = static_cast<uint32_t>(records.size());
    list.bindInfos = records.empty() ? nullptr : records.data();
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateLoginApi, ReportPairLink, &list);
    LOG_INFO << "ui2sdk, GetPrivateLoginApi()->ReportPairLink ret = " << result;
}

void PairService::NotifyClientListToUISDK() {
    tagKivPairLinkListInfo info;
    for (const PairClientInfo& client : m_clientList) {
        const PairLinkInfo& link = client.linkInfo;
        info.pairLinks.push_back(tagKivPairLinkInfo{link.userId, link.userAgent, link.deviceId, link.deviceName,
                                                    link.userName, link.pairMode, link.isOffline});
    }
    NativeController::PairLinkListNotifyToHost(info);
    ReportBindInfoUT();
}

void PairService::ReportBindInfoUT() {
    Json::Value bind;
    bind["bindCount"] = static_cast<Json::UInt>(m_clientList.size());
    bind["bindList"] = Json::Value(Json::arrayValue);
    for (const PairClientInfo& client : m_clientList) {
        Json::Value entry;
        entry["deviceId"] = MaskDeviceId(client.linkInfo.deviceId);
        entry["userAgent"] = client.linkInfo.userAgent;
        entry["userId"] = client.linkInfo.userId;
        entry["pairMode"] = client.linkInfo.pairMode;
        entry["isOffline"] = client.linkInfo.isOffline;
        bind["bindList"].append(entry);
    }
    NativeController::AddCustomUtEvent("ut_event_pair_controller", "ut_event_common_controller_report_bind_info", "",
                                       bind);
}
