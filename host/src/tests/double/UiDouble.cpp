#include "UiDouble.h"

#include "Describe.h"

namespace kivtest {

void UiJournal::Record(const char* iface, const char* op, Json::Value args) {
    std::lock_guard<std::mutex> lock(lock_);
    calls_.push_back(UiCall{iface, op, std::move(args)});
}

std::vector<UiCall> UiJournal::Calls() const {
    std::lock_guard<std::mutex> lock(lock_);
    return calls_;
}

std::vector<UiCall> UiJournal::CallsOf(const std::string& op) const {
    std::lock_guard<std::mutex> lock(lock_);
    std::vector<UiCall> out;
    for (const auto& c : calls_) {
        if (c.op == op) out.push_back(c);
    }
    return out;
}

size_t UiJournal::Count(const std::string& op) const { return CallsOf(op).size(); }

void UiJournal::Clear() {
    std::lock_guard<std::mutex> lock(lock_);
    calls_.clear();
}

void UiJournal::SetResult(const std::string& op, int result) {
    std::lock_guard<std::mutex> lock(lock_);
    results_[op] = result;
}

int UiJournal::ResultOf(const std::string& op) const {
    std::lock_guard<std::mutex> lock(lock_);
    auto it = results_.find(op);
    return it == results_.end() ? 0 : it->second;
}

int DoubleNativeConfService::SetNativeConfServiceCallback(INativeConfServiceCallback* callback) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(callback));
    callback_ = callback;
    journal_.Record("INativeConfService", "SetNativeConfServiceCallback", std::move(args));
    return journal_.ResultOf("SetNativeConfServiceCallback");
}

void DoubleNativeConfService::InitWinUI(const KIV_SDK_NAMESPACE::InitWinUIParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "InitWinUI", std::move(args));
}

int DoubleNativeConfService::InitConfLogic(const KIV_SDK_NAMESPACE::InitConfLogicParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "InitConfLogic", std::move(args));
    return journal_.ResultOf("InitConfLogic");
}

int DoubleNativeConfService::ReleaseConfLogic() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "ReleaseConfLogic", std::move(args));
    return journal_.ResultOf("ReleaseConfLogic");
}

int DoubleNativeConfService::CreateInstantConf(const KIV_SDK_NAMESPACE::CreateConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "CreateInstantConf", std::move(args));
    return journal_.ResultOf("CreateInstantConf");
}

int DoubleNativeConfService::JoinConf(const KIV_SDK_NAMESPACE::JoinConfParam* param, int isOpenSpk) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    args.append(Describe(isOpenSpk));
    journal_.Record("INativeConfService", "JoinConf", std::move(args));
    return journal_.ResultOf("JoinConf");
}

int DoubleNativeConfService::AnonymousJoinConf(const KIV_SDK_NAMESPACE::AnonymousJoinConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "AnonymousJoinConf", std::move(args));
    return journal_.ResultOf("AnonymousJoinConf");
}

int DoubleNativeConfService::JoinConfByLink(const KIV_SDK_NAMESPACE::JoinConfByLinkParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "JoinConfByLink", std::move(args));
    return journal_.ResultOf("JoinConfByLink");
}

int DoubleNativeConfService::AddParticipants(const KIV_SDK_NAMESPACE::AttendeeBaseInfo* attendees, unsigned int count) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(attendees));
    args.append(Describe(count));
    journal_.Record("INativeConfService", "AddParticipants", std::move(args));
    return journal_.ResultOf("AddParticipants");
}

int DoubleNativeConfService::LeaveConference(int isEndConf, int isExit) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isEndConf));
    args.append(Describe(isExit));
    journal_.Record("INativeConfService", "LeaveConference", std::move(args));
    return journal_.ResultOf("LeaveConference");
}

int DoubleNativeConfService::StartShare(const KIV_SDK_NAMESPACE::ShareParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "StartShare", std::move(args));
    return journal_.ResultOf("StartShare");
}

int DoubleNativeConfService::StopShare() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "StopShare", std::move(args));
    return journal_.ResultOf("StopShare");
}

int DoubleNativeConfService::ChangeShareHWND(KivWndHandle shareHwnd) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(shareHwnd));
    journal_.Record("INativeConfService", "ChangeShareHWND", std::move(args));
    return journal_.ResultOf("ChangeShareHWND");
}

int DoubleNativeConfService::GetAppVersion(char* buffer, int length) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(buffer));
    args.append(Describe(length));
    journal_.Record("INativeConfService", "GetAppVersion", std::move(args));
    return journal_.ResultOf("GetAppVersion");
}

int DoubleNativeConfService::FeedBack() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "FeedBack", std::move(args));
    return journal_.ResultOf("FeedBack");
}

int DoubleNativeConfService::StarteShareScreenCast() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "StarteShareScreenCast", std::move(args));
    return journal_.ResultOf("StarteShareScreenCast");
}

int DoubleNativeConfService::StopShareScreenCast() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "StopShareScreenCast", std::move(args));
    return journal_.ResultOf("StopShareScreenCast");
}

int DoubleNativeConfService::NotifyAnnoInfoSave(int value) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(value));
    journal_.Record("INativeConfService", "NotifyAnnoInfoSave", std::move(args));
    return journal_.ResultOf("NotifyAnnoInfoSave");
}

int DoubleNativeConfService::SetLanguage(int languageType, const char* languageCode) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(languageType));
    args.append(Describe(languageCode));
    journal_.Record("INativeConfService", "SetLanguage", std::move(args));
    return journal_.ResultOf("SetLanguage");
}

int DoubleNativeConfService::SetDisplayNameInConf(const char* name) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(name));
    journal_.Record("INativeConfService", "SetDisplayNameInConf", std::move(args));
    return journal_.ResultOf("SetDisplayNameInConf");
}

int DoubleNativeConfService::SetShareScreenPermission(int isAllowed) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isAllowed));
    journal_.Record("INativeConfService", "SetShareScreenPermission", std::move(args));
    return journal_.ResultOf("SetShareScreenPermission");
}

int DoubleNativeConfService::ShowOrHideFrameWnd(bool show) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(show));
    journal_.Record("INativeConfService", "ShowOrHideFrameWnd", std::move(args));
    return journal_.ResultOf("ShowOrHideFrameWnd");
}

int DoubleNativeConfService::CleanUISdkConfigInfo() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "CleanUISdkConfigInfo", std::move(args));
    return journal_.ResultOf("CleanUISdkConfigInfo");
}

int DoubleNativeConfService::SetTransparentWnd(const KivWndHandle* handles, int count) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(handles));
    args.append(Describe(count));
    journal_.Record("INativeConfService", "SetTransparentWnd", std::move(args));
    return journal_.ResultOf("SetTransparentWnd");
}

int DoubleNativeConfService::EnableFeature(int featureType, bool isEnable) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(featureType));
    args.append(Describe(isEnable));
    journal_.Record("INativeConfService", "EnableFeature", std::move(args));
    return journal_.ResultOf("EnableFeature");
}

int DoubleNativeConfService::EnableCapability(int capabilityType, bool isEnable) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(capabilityType));
    args.append(Describe(isEnable));
    journal_.Record("INativeConfService", "EnableCapability", std::move(args));
    return journal_.ResultOf("EnableCapability");
}

int DoubleNativeConfService::BookConf(const KIV_SDK_NAMESPACE::BookConfParam* param, int excludeSelf) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    args.append(Describe(excludeSelf));
    journal_.Record("INativeConfService", "BookConf", std::move(args));
    return journal_.ResultOf("BookConf");
}

void DoubleNativeConfService::CancelConf(const char* confId, int isForce) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(confId));
    args.append(Describe(isForce));
    journal_.Record("INativeConfService", "CancelConf", std::move(args));
}

int DoubleNativeConfService::EditConf(const KIV_SDK_NAMESPACE::EditConfParam* param, int excludeSelf) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    args.append(Describe(excludeSelf));
    journal_.Record("INativeConfService", "EditConf", std::move(args));
    return journal_.ResultOf("EditConf");
}

void DoubleNativeConfService::GetConfList() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetConfList", std::move(args));
}

void DoubleNativeConfService::GetVmrList() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetVmrList", std::move(args));
}

void DoubleNativeConfService::GetConfDetail(const char* confId) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(confId));
    journal_.Record("INativeConfService", "GetConfDetail", std::move(args));
}

int DoubleNativeConfService::ChangeVmrInfo(const KIV_SDK_NAMESPACE::ChangeVmrInfoParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "ChangeVmrInfo", std::move(args));
    return journal_.ResultOf("ChangeVmrInfo");
}

int DoubleNativeConfService::SetContactInfo(const KIV_SDK_NAMESPACE::ContactInfoParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "SetContactInfo", std::move(args));
    return journal_.ResultOf("SetContactInfo");
}

int DoubleNativeConfService::JoinConfByVerifyLink(const KIV_SDK_NAMESPACE::JoinConfByLinkParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "JoinConfByVerifyLink", std::move(args));
    return journal_.ResultOf("JoinConfByVerifyLink");
}

int DoubleNativeConfService::PopupWindow(int windowType, bool isShow) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(windowType));
    args.append(Describe(isShow));
    journal_.Record("INativeConfService", "PopupWindow", std::move(args));
    return journal_.ResultOf("PopupWindow");
}

int DoubleNativeConfService::ShowSettingWindow(const KIV_SDK_NAMESPACE::SettingWindowRequest* request) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(request));
    journal_.Record("INativeConfService", "ShowSettingWindow", std::move(args));
    return journal_.ResultOf("ShowSettingWindow");
}

int DoubleNativeConfService::StartCtdCall(const KIV_SDK_NAMESPACE::BookConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "StartCtdCall", std::move(args));
    return journal_.ResultOf("StartCtdCall");
}

int DoubleNativeConfService::AnonymousJoinConfById(const KIV_SDK_NAMESPACE::AnonymousJoinConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "AnonymousJoinConfById", std::move(args));
    return journal_.ResultOf("AnonymousJoinConfById");
}

int DoubleNativeConfService::CheckSliderAndGetVerifyCode(int pointX, int slideTime) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(pointX));
    args.append(Describe(slideTime));
    journal_.Record("INativeConfService", "CheckSliderAndGetVerifyCode", std::move(args));
    return journal_.ResultOf("CheckSliderAndGetVerifyCode");
}

int DoubleNativeConfService::RequestVerifyCodeOrGetSlider(const char* phoneNumber, const char* country) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(phoneNumber));
    args.append(Describe(country));
    journal_.Record("INativeConfService", "RequestVerifyCodeOrGetSlider", std::move(args));
    return journal_.ResultOf("RequestVerifyCodeOrGetSlider");
}

int DoubleNativeConfService::AnonymousJoinConfByVerifyCode(const char* verifyCode, int autoRegMode) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(verifyCode));
    args.append(Describe(autoRegMode));
    journal_.Record("INativeConfService", "AnonymousJoinConfByVerifyCode", std::move(args));
    return journal_.ResultOf("AnonymousJoinConfByVerifyCode");
}

int DoubleNativeConfService::RefreshSliderNew() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "RefreshSliderNew", std::move(args));
    return journal_.ResultOf("RefreshSliderNew");
}

int DoubleNativeConfService::SetAvatar(const KIV_SDK_NAMESPACE::AvatarParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "SetAvatar", std::move(args));
    return journal_.ResultOf("SetAvatar");
}

int DoubleNativeConfService::StartCall(const KIV_SDK_NAMESPACE::P2PConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "StartCall", std::move(args));
    return journal_.ResultOf("StartCall");
}

int DoubleNativeConfService::StartP2pConf(const KIV_SDK_NAMESPACE::P2PConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "StartP2pConf", std::move(args));
    return journal_.ResultOf("StartP2pConf");
}

int DoubleNativeConfService::JoinConfByConfDetail(const KIV_SDK_NAMESPACE::JoinConfByConfDetailParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "JoinConfByConfDetail", std::move(args));
    return journal_.ResultOf("JoinConfByConfDetail");
}

int DoubleNativeConfService::CreateInstantConfForTandel(const KIV_SDK_NAMESPACE::CreateConfRequest* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "CreateInstantConfForTandel", std::move(args));
    return journal_.ResultOf("CreateInstantConfForTandel");
}

int DoubleNativeConfService::SetWaterMarkInjectInfo(const KIV_SDK_NAMESPACE::WaterMarkInjectInfo* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "SetWaterMarkInjectInfo", std::move(args));
    return journal_.ResultOf("SetWaterMarkInjectInfo");
}

void DoubleNativeConfService::SetProxyInfo(const KIV_SDK_NAMESPACE::ProxyInfoParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "SetProxyInfo", std::move(args));
}

void DoubleNativeConfService::SetLoginServerAddress(const KIV_SDK_NAMESPACE::LoginServerParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "SetLoginServerAddress", std::move(args));
}

int DoubleNativeConfService::JoinConfByRandom(const KIV_SDK_NAMESPACE::JoinConfByRandomParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "JoinConfByRandom", std::move(args));
    return journal_.ResultOf("JoinConfByRandom");
}

void DoubleNativeConfService::SetIsInternational(int isInternational) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isInternational));
    journal_.Record("INativeConfService", "SetIsInternational", std::move(args));
}

int DoubleNativeConfService::SetOtherNumber(const KIV_SDK_NAMESPACE::OtherNumberParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "SetOtherNumber", std::move(args));
    return journal_.ResultOf("SetOtherNumber");
}

int DoubleNativeConfService::UploadAvatar(const char* path) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(path));
    journal_.Record("INativeConfService", "UploadAvatar", std::move(args));
    return journal_.ResultOf("UploadAvatar");
}

int DoubleNativeConfService::SetIncomingAnswerResult(int answerType, int answer) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(answerType));
    args.append(Describe(answer));
    journal_.Record("INativeConfService", "SetIncomingAnswerResult", std::move(args));
    return journal_.ResultOf("SetIncomingAnswerResult");
}

int DoubleNativeConfService::SetSavePath(int pathType, const char* path) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(pathType));
    args.append(Describe(path));
    journal_.Record("INativeConfService", "SetSavePath", std::move(args));
    return journal_.ResultOf("SetSavePath");
}

int DoubleNativeConfService::GetConfPstnAccessNumber() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetConfPstnAccessNumber", std::move(args));
    return journal_.ResultOf("GetConfPstnAccessNumber");
}

int DoubleNativeConfService::EnablePair(bool isEnable) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isEnable));
    journal_.Record("INativeConfService", "EnablePair", std::move(args));
    return journal_.ResultOf("EnablePair");
}

int DoubleNativeConfService::IsInConf(bool* isInConf) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isInConf));
    journal_.Record("INativeConfService", "IsInConf", std::move(args));
    return journal_.ResultOf("IsInConf");
}

int DoubleNativeConfService::IsInCall(bool* isInCall) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isInCall));
    journal_.Record("INativeConfService", "IsInCall", std::move(args));
    return journal_.ResultOf("IsInCall");
}

int DoubleNativeConfService::CilckAVDeviceCtrl(int deviceType, bool isOpen) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(deviceType));
    args.append(Describe(isOpen));
    journal_.Record("INativeConfService", "CilckAVDeviceCtrl", std::move(args));
    return journal_.ResultOf("CilckAVDeviceCtrl");
}

int DoubleNativeConfService::CilckAnnotionBtn() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "CilckAnnotionBtn", std::move(args));
    return journal_.ResultOf("CilckAnnotionBtn");
}

int DoubleNativeConfService::ClickConfCtrlBtn(const tagKivConfCtrlInfo* info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("INativeConfService", "ClickConfCtrlBtn", std::move(args));
    return journal_.ResultOf("ClickConfCtrlBtn");
}

int DoubleNativeConfService::ShowMeetingWindow() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "ShowMeetingWindow", std::move(args));
    return journal_.ResultOf("ShowMeetingWindow");
}

int DoubleNativeConfService::SdkSetShareStrategy(int strategyType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(strategyType));
    journal_.Record("INativeConfService", "SdkSetShareStrategy", std::move(args));
    return journal_.ResultOf("SdkSetShareStrategy");
}

int DoubleNativeConfService::SdkConfigDefaultShareFrameRate(bool enabled, int frameRateType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(enabled));
    args.append(Describe(frameRateType));
    journal_.Record("INativeConfService", "SdkConfigDefaultShareFrameRate", std::move(args));
    return journal_.ResultOf("SdkConfigDefaultShareFrameRate");
}

int DoubleNativeConfService::SdkSetShareAudio(int enable) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(enable));
    journal_.Record("INativeConfService", "SdkSetShareAudio", std::move(args));
    return journal_.ResultOf("SdkSetShareAudio");
}

int DoubleNativeConfService::GetMediaDevice(int deviceType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(deviceType));
    journal_.Record("INativeConfService", "GetMediaDevice", std::move(args));
    return journal_.ResultOf("GetMediaDevice");
}

int DoubleNativeConfService::SetMediaDevice(int deviceType, const char* deviceName, int deviceIndex) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(deviceType));
    args.append(Describe(deviceName));
    args.append(Describe(deviceIndex));
    journal_.Record("INativeConfService", "SetMediaDevice", std::move(args));
    return journal_.ResultOf("SetMediaDevice");
}

int DoubleNativeConfService::GetDeviceVolume(int deviceType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(deviceType));
    journal_.Record("INativeConfService", "GetDeviceVolume", std::move(args));
    return journal_.ResultOf("GetDeviceVolume");
}

int DoubleNativeConfService::SetDeviceVolume(const KIV_SDK_NAMESPACE::DeviceVolumeParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "SetDeviceVolume", std::move(args));
    return journal_.ResultOf("SetDeviceVolume");
}

int DoubleNativeConfService::StartPlayFile(int loopTime, const char* filePath) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(loopTime));
    args.append(Describe(filePath));
    journal_.Record("INativeConfService", "StartPlayFile", std::move(args));
    return journal_.ResultOf("StartPlayFile");
}

int DoubleNativeConfService::StopPlayFile(int playHandle) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(playHandle));
    journal_.Record("INativeConfService", "StopPlayFile", std::move(args));
    return journal_.ResultOf("StopPlayFile");
}

int DoubleNativeConfService::OperateAudioPreview(bool isStop) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isStop));
    journal_.Record("INativeConfService", "OperateAudioPreview", std::move(args));
    return journal_.ResultOf("OperateAudioPreview");
}

int DoubleNativeConfService::SetAutoAccept(bool isOpen) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isOpen));
    journal_.Record("INativeConfService", "SetAutoAccept", std::move(args));
    return journal_.ResultOf("SetAutoAccept");
}

int DoubleNativeConfService::GetConfSettings(int settingType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(settingType));
    journal_.Record("INativeConfService", "GetConfSettings", std::move(args));
    return journal_.ResultOf("GetConfSettings");
}

int DoubleNativeConfService::SetConfSettings(int settingType, bool value) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(settingType));
    args.append(Describe(value));
    journal_.Record("INativeConfService", "SetConfSettings", std::move(args));
    return journal_.ResultOf("SetConfSettings");
}

int DoubleNativeConfService::GetAttendeeList(Json::Value* attendees) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(attendees));
    journal_.Record("INativeConfService", "GetAttendeeList", std::move(args));
    return journal_.ResultOf("GetAttendeeList");
}

int DoubleNativeConfService::GetAudienceList(Json::Value* audience) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(audience));
    journal_.Record("INativeConfService", "GetAudienceList", std::move(args));
    return journal_.ResultOf("GetAudienceList");
}

int DoubleNativeConfService::GetRenderWindowInfoList() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetRenderWindowInfoList", std::move(args));
    return journal_.ResultOf("GetRenderWindowInfoList");
}

int DoubleNativeConfService::SetAudioRawDataOutputConfig(bool isOpen) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isOpen));
    journal_.Record("INativeConfService", "SetAudioRawDataOutputConfig", std::move(args));
    return journal_.ResultOf("SetAudioRawDataOutputConfig");
}

int DoubleNativeConfService::JoinConfByNonce(const KIV_SDK_NAMESPACE::JoinConfByNonceParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "JoinConfByNonce", std::move(args));
    return journal_.ResultOf("JoinConfByNonce");
}

int DoubleNativeConfService::SetWinBoardAudioOptimize(bool isEnable) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isEnable));
    journal_.Record("INativeConfService", "SetWinBoardAudioOptimize", std::move(args));
    return journal_.ResultOf("SetWinBoardAudioOptimize");
}

int DoubleNativeConfService::SetClientType(int clientType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(clientType));
    journal_.Record("INativeConfService", "SetClientType", std::move(args));
    return journal_.ResultOf("SetClientType");
}

int DoubleNativeConfService::SetCfgClientType(const char* cfgClientType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(cfgClientType));
    journal_.Record("INativeConfService", "SetCfgClientType", std::move(args));
    return journal_.ResultOf("SetCfgClientType");
}

int DoubleNativeConfService::BookCycleConf(const KIV_SDK_NAMESPACE::BookCycleConfParam* param, int excludeSelf) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    args.append(Describe(excludeSelf));
    journal_.Record("INativeConfService", "BookCycleConf", std::move(args));
    return journal_.ResultOf("BookCycleConf");
}

int DoubleNativeConfService::ModifyCycleConf(const KIV_SDK_NAMESPACE::ModifyCycleConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "ModifyCycleConf", std::move(args));
    return journal_.ResultOf("ModifyCycleConf");
}

int DoubleNativeConfService::ModifySubCycleConf(const KIV_SDK_NAMESPACE::ModifySubCycleConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "ModifySubCycleConf", std::move(args));
    return journal_.ResultOf("ModifySubCycleConf");
}

int DoubleNativeConfService::CancelCycleConf(const KIV_SDK_NAMESPACE::CancelCycleConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "CancelCycleConf", std::move(args));
    return journal_.ResultOf("CancelCycleConf");
}

int DoubleNativeConfService::CancelSubCycleConf(const KIV_SDK_NAMESPACE::CancelSubCycleConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "CancelSubCycleConf", std::move(args));
    return journal_.ResultOf("CancelSubCycleConf");
}

void DoubleNativeConfService::ReportInitTimeSpent() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "ReportInitTimeSpent", std::move(args));
}

int DoubleNativeConfService::ExtendConfDuration(int duration) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(duration));
    journal_.Record("INativeConfService", "ExtendConfDuration", std::move(args));
    return journal_.ResultOf("ExtendConfDuration");
}

int DoubleNativeConfService::DestroyWnd() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "DestroyWnd", std::move(args));
    return journal_.ResultOf("DestroyWnd");
}

int DoubleNativeConfService::SetCpuThreshold(const KIV_SDK_NAMESPACE::CpuThresholdParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "SetCpuThreshold", std::move(args));
    return journal_.ResultOf("SetCpuThreshold");
}

int DoubleNativeConfService::SetRawDataExternalConfig(const KIV_SDK_NAMESPACE::RawDataExternalConfig* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "SetRawDataExternalConfig", std::move(args));
    return journal_.ResultOf("SetRawDataExternalConfig");
}

int DoubleNativeConfService::SetIsReasonIncludeCode(bool isInclude) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isInclude));
    journal_.Record("INativeConfService", "SetIsReasonIncludeCode", std::move(args));
    return journal_.ResultOf("SetIsReasonIncludeCode");
}

int DoubleNativeConfService::SetCtdCallNumberInfo(const tagCtdCallNumberInfo* info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("INativeConfService", "SetCtdCallNumberInfo", std::move(args));
    return journal_.ResultOf("SetCtdCallNumberInfo");
}

int DoubleNativeConfService::GetCtdCallNumberInfo() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetCtdCallNumberInfo", std::move(args));
    return journal_.ResultOf("GetCtdCallNumberInfo");
}

int DoubleNativeConfService::SetAnswerType(const int* answerType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(answerType));
    journal_.Record("INativeConfService", "SetAnswerType", std::move(args));
    return journal_.ResultOf("SetAnswerType");
}

int DoubleNativeConfService::SetDeviceConfigForConfIncoming(const KIV_SDK_NAMESPACE::ConfIncomingDeviceConfig* config) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(config));
    journal_.Record("INativeConfService", "SetDeviceConfigForConfIncoming", std::move(args));
    return journal_.ResultOf("SetDeviceConfigForConfIncoming");
}

int DoubleNativeConfService::QueryDocFileLists(const KIV_SDK_NAMESPACE::DocFileListQuery* query) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(query));
    journal_.Record("INativeConfService", "QueryDocFileLists", std::move(args));
    return journal_.ResultOf("QueryDocFileLists");
}

int DoubleNativeConfService::DeleteDocument(const KIV_SDK_NAMESPACE::DocDeleteParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "DeleteDocument", std::move(args));
    return journal_.ResultOf("DeleteDocument");
}

int DoubleNativeConfService::ApplyDocOperateRight(const KIV_SDK_NAMESPACE::DocOperateRightParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "ApplyDocOperateRight", std::move(args));
    return journal_.ResultOf("ApplyDocOperateRight");
}

int DoubleNativeConfService::CreateFolder(const KIV_SDK_NAMESPACE::CreateFolderParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "CreateFolder", std::move(args));
    return journal_.ResultOf("CreateFolder");
}

int DoubleNativeConfService::EnableSaveTempRecordFile(bool isEnable) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isEnable));
    journal_.Record("INativeConfService", "EnableSaveTempRecordFile", std::move(args));
    return journal_.ResultOf("EnableSaveTempRecordFile");
}

void DoubleNativeConfService::DisableVoicePrompts(const int* disableMutePrompt) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(disableMutePrompt));
    journal_.Record("INativeConfService", "DisableVoicePrompts", std::move(args));
}

void DoubleNativeConfService::SetDomains(const std::list<std::string>& domains) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(domains));
    journal_.Record("INativeConfService", "SetDomains", std::move(args));
}

void DoubleNativeConfService::SetDefaultDomain(const char* domain) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(domain));
    journal_.Record("INativeConfService", "SetDefaultDomain", std::move(args));
}

void DoubleNativeConfService::SetSupportServers(const char* servers) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(servers));
    journal_.Record("INativeConfService", "SetSupportServers", std::move(args));
}

void DoubleNativeConfService::SetNewGuideServers(const char* servers) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(servers));
    journal_.Record("INativeConfService", "SetNewGuideServers", std::move(args));
}

int DoubleNativeConfService::QueryDocAccessUrl(const KIV_SDK_NAMESPACE::DocAccessUrlParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "QueryDocAccessUrl", std::move(args));
    return journal_.ResultOf("QueryDocAccessUrl");
}

int DoubleNativeConfService::GetDataConfState(int* state) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(state));
    journal_.Record("INativeConfService", "GetDataConfState", std::move(args));
    return journal_.ResultOf("GetDataConfState");
}

int DoubleNativeConfService::EnableCrashCollection() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "EnableCrashCollection", std::move(args));
    return journal_.ResultOf("EnableCrashCollection");
}

int DoubleNativeConfService::SetCorpDepartmentInfo(const KIV_SDK_NAMESPACE::CorpDepartmentInfo* infos,
                                                   unsigned int count) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(infos));
    args.append(Describe(count));
    journal_.Record("INativeConfService", "SetCorpDepartmentInfo", std::move(args));
    return journal_.ResultOf("SetCorpDepartmentInfo");
}

int DoubleNativeConfService::QueryContactAvatar(const KIV_SDK_NAMESPACE::ContactAvatarParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "QueryContactAvatar", std::move(args));
    return journal_.ResultOf("QueryContactAvatar");
}

int DoubleNativeConfService::UploadSelfAvatar(const char* path) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(path));
    journal_.Record("INativeConfService", "UploadSelfAvatar", std::move(args));
    return journal_.ResultOf("UploadSelfAvatar");
}

void DoubleNativeConfService::CustomizeConfig(const KIV_SDK_NAMESPACE::CustomizeConfigInfo* config) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(config));
    journal_.Record("INativeConfService", "CustomizeConfig", std::move(args));
}

int DoubleNativeConfService::AgreeVoiceprintStatement(int isAgreed) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isAgreed));
    journal_.Record("INativeConfService", "AgreeVoiceprintStatement", std::move(args));
    return journal_.ResultOf("AgreeVoiceprintStatement");
}

int DoubleNativeConfService::OptimizeShareSmooth(const KIV_SDK_NAMESPACE::ShareSmoothParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "OptimizeShareSmooth", std::move(args));
    return journal_.ResultOf("OptimizeShareSmooth");
}

void DoubleNativeConfService::ClearCallbackAndNotify() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "ClearCallbackAndNotify", std::move(args));
}

int DoubleNativeConfService::ConfigVoiceprintRecordWindow(const KIV_SDK_NAMESPACE::VoiceprintStatementList* config) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(config));
    journal_.Record("INativeConfService", "ConfigVoiceprintRecordWindow", std::move(args));
    return journal_.ResultOf("ConfigVoiceprintRecordWindow");
}

int DoubleNativeConfService::ShowVoiceprintRecordWindow(int isShow) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isShow));
    journal_.Record("INativeConfService", "ShowVoiceprintRecordWindow", std::move(args));
    return journal_.ResultOf("ShowVoiceprintRecordWindow");
}

int DoubleNativeConfService::GetUserSavePath(int pathType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(pathType));
    journal_.Record("INativeConfService", "GetUserSavePath", std::move(args));
    return journal_.ResultOf("GetUserSavePath");
}

void DoubleNativeConfService::ApplyVastorJsonConfigFromDB() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "ApplyVastorJsonConfigFromDB", std::move(args));
}

int DoubleNativeConfService::DeleteSelfAvatar() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "DeleteSelfAvatar", std::move(args));
    return journal_.ResultOf("DeleteSelfAvatar");
}

int DoubleNativeConfService::SetLogPath(const char* logPath) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(logPath));
    journal_.Record("INativeConfService", "SetLogPath", std::move(args));
    return journal_.ResultOf("SetLogPath");
}

int DoubleNativeConfService::GeneralWatch(const KIV_SDK_NAMESPACE::WatchList* watchList) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(watchList));
    journal_.Record("INativeConfService", "GeneralWatch", std::move(args));
    return journal_.ResultOf("GeneralWatch");
}

int DoubleNativeConfService::SetAnnotationWindow(const KivWndHandle* handle) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(handle));
    journal_.Record("INativeConfService", "SetAnnotationWindow", std::move(args));
    return journal_.ResultOf("SetAnnotationWindow");
}

int DoubleNativeConfService::StartAnnotation(const KivWndHandle* handle) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(handle));
    journal_.Record("INativeConfService", "StartAnnotation", std::move(args));
    return journal_.ResultOf("StartAnnotation");
}

int DoubleNativeConfService::SaveAnnotation(const char* path) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(path));
    journal_.Record("INativeConfService", "SaveAnnotation", std::move(args));
    return journal_.ResultOf("SaveAnnotation");
}

int DoubleNativeConfService::BreakPairLink(const tagKivPairLinkInfo* pairLink) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(pairLink));
    journal_.Record("INativeConfService", "BreakPairLink", std::move(args));
    return journal_.ResultOf("BreakPairLink");
}

int DoubleNativeConfService::ModifyPairLinkMode(const tagKivPairLinkInfo* pairLink) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(pairLink));
    journal_.Record("INativeConfService", "ModifyPairLinkMode", std::move(args));
    return journal_.ResultOf("ModifyPairLinkMode");
}

int DoubleNativeConfService::SendCustomMsgToPairLink(const char* msg) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(msg));
    journal_.Record("INativeConfService", "SendCustomMsgToPairLink", std::move(args));
    return journal_.ResultOf("SendCustomMsgToPairLink");
}

int DoubleNativeConfService::StopRefreshPairVerifyCode() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "StopRefreshPairVerifyCode", std::move(args));
    return journal_.ResultOf("StopRefreshPairVerifyCode");
}

int DoubleNativeConfService::GetPowerBroadcastType() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetPowerBroadcastType", std::move(args));
    return journal_.ResultOf("GetPowerBroadcastType");
}

int DoubleNativeConfService::SetVirtualBackgroundDefaultImages(
    const KIV_SDK_NAMESPACE::VirtualBackgroundImageList* images) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(images));
    journal_.Record("INativeConfService", "SetVirtualBackgroundDefaultImages", std::move(args));
    return journal_.ResultOf("SetVirtualBackgroundDefaultImages");
}

int DoubleNativeConfService::GetConfLockedState() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetConfLockedState", std::move(args));
    return journal_.ResultOf("GetConfLockedState");
}

int DoubleNativeConfService::GetCpuPerformanceLevel() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetCpuPerformanceLevel", std::move(args));
    return journal_.ResultOf("GetCpuPerformanceLevel");
}

int DoubleNativeConfService::ShowToast(const KIV_SDK_NAMESPACE::ToastInfo* toast) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(toast));
    journal_.Record("INativeConfService", "ShowToast", std::move(args));
    return journal_.ResultOf("ShowToast");
}

int DoubleNativeConfService::GetMainWindowInfo() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetMainWindowInfo", std::move(args));
    return journal_.ResultOf("GetMainWindowInfo");
}

int DoubleNativeConfService::RequestMediaSeparateLog() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "RequestMediaSeparateLog", std::move(args));
    return journal_.ResultOf("RequestMediaSeparateLog");
}

void DoubleNativeConfService::SetCustomPath(const KIV_SDK_NAMESPACE::CustomPathInfo* path) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(path));
    journal_.Record("INativeConfService", "SetCustomPath", std::move(args));
}

void DoubleNativeConfService::SetGuaranteedIpAddresses(const char* addresses) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(addresses));
    journal_.Record("INativeConfService", "SetGuaranteedIpAddresses", std::move(args));
}

int DoubleNativeConfService::GetNoiseReduceSettings() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetNoiseReduceSettings", std::move(args));
    return journal_.ResultOf("GetNoiseReduceSettings");
}

void DoubleNativeConfService::SetNoiseReduceSettings(const tagKivNoiseReduceSettings* settings) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(settings));
    journal_.Record("INativeConfService", "SetNoiseReduceSettings", std::move(args));
}

int DoubleNativeConfService::StartProjection(const KIV_SDK_NAMESPACE::StartProjectionParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "StartProjection", std::move(args));
    return journal_.ResultOf("StartProjection");
}

int DoubleNativeConfService::EndProjection(const int* mode) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(mode));
    journal_.Record("INativeConfService", "EndProjection", std::move(args));
    return journal_.ResultOf("EndProjection");
}

int DoubleNativeConfService::SwitchProjectionToConf() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "SwitchProjectionToConf", std::move(args));
    return journal_.ResultOf("SwitchProjectionToConf");
}

int DoubleNativeConfService::GetKelvoInfo() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetKelvoInfo", std::move(args));
    return journal_.ResultOf("GetKelvoInfo");
}

int DoubleNativeConfService::StopAnnotation() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "StopAnnotation", std::move(args));
    return journal_.ResultOf("StopAnnotation");
}

int DoubleNativeConfService::GetProxy() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetProxy", std::move(args));
    return journal_.ResultOf("GetProxy");
}

int DoubleNativeConfService::UpdateExternalInviteesList(const KIV_SDK_NAMESPACE::ExternalInviteeList* list) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(list));
    journal_.Record("INativeConfService", "UpdateExternalInviteesList", std::move(args));
    return journal_.ResultOf("UpdateExternalInviteesList");
}

void DoubleNativeConfService::AutoOptimizeExperience(const int* integratorType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(integratorType));
    journal_.Record("INativeConfService", "AutoOptimizeExperience", std::move(args));
}

void DoubleNativeConfService::LoginByThirdUserInfo(const char* thirdUserInfoKey) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(thirdUserInfoKey));
    journal_.Record("INativeConfService", "LoginByThirdUserInfo", std::move(args));
}

int DoubleNativeConfService::SetCAVerifyInfo(const KIV_SDK_NAMESPACE::CAVerifyInfo* info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("INativeConfService", "SetCAVerifyInfo", std::move(args));
    return journal_.ResultOf("SetCAVerifyInfo");
}

int DoubleNativeConfService::SetCustomUIText(const KIV_SDK_NAMESPACE::CustomUITextInfo* info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("INativeConfService", "SetCustomUIText", std::move(args));
    return journal_.ResultOf("SetCustomUIText");
}

int DoubleNativeConfService::SetCustomUIImage(const KIV_SDK_NAMESPACE::CustomUIImageInfo* info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("INativeConfService", "SetCustomUIImage", std::move(args));
    return journal_.ResultOf("SetCustomUIImage");
}

void DoubleNativeConfService::SetAutoHideToolBar(const bool* isAutoHide) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isAutoHide));
    journal_.Record("INativeConfService", "SetAutoHideToolBar", std::move(args));
}

int DoubleNativeConfService::StartPlayAudioFile(const KIV_SDK_NAMESPACE::PlayAudioFileParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "StartPlayAudioFile", std::move(args));
    return journal_.ResultOf("StartPlayAudioFile");
}

void DoubleNativeConfService::StopPlayAudioFile() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "StopPlayAudioFile", std::move(args));
}

int DoubleNativeConfService::AcceptConf(const KIV_SDK_NAMESPACE::AcceptConfParam* param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("INativeConfService", "AcceptConf", std::move(args));
    return journal_.ResultOf("AcceptConf");
}

int DoubleNativeConfService::RejectConf() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "RejectConf", std::move(args));
    return journal_.ResultOf("RejectConf");
}

int DoubleNativeConfService::ClearStartShareState() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "ClearStartShareState", std::move(args));
    return journal_.ResultOf("ClearStartShareState");
}

int DoubleNativeConfService::SetGlobalGuaranteedIpAddresses(const KIV_SDK_NAMESPACE::GuaranteedIpAddressList* list) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(list));
    journal_.Record("INativeConfService", "SetGlobalGuaranteedIpAddresses", std::move(args));
    return journal_.ResultOf("SetGlobalGuaranteedIpAddresses");
}

int DoubleNativeConfService::GetSelfShareState() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetSelfShareState", std::move(args));
    return journal_.ResultOf("GetSelfShareState");
}

int DoubleNativeConfService::SetDeployInfo(const KIV_SDK_NAMESPACE::DeployInfo* info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("INativeConfService", "SetDeployInfo", std::move(args));
    return journal_.ResultOf("SetDeployInfo");
}

int DoubleNativeConfService::SetAvatarStyle(const KIV_SDK_NAMESPACE::AvatarStyle* style) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(style));
    journal_.Record("INativeConfService", "SetAvatarStyle", std::move(args));
    return journal_.ResultOf("SetAvatarStyle");
}

int DoubleNativeConfService::SwapScreenContent() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "SwapScreenContent", std::move(args));
    return journal_.ResultOf("SwapScreenContent");
}

int DoubleNativeConfService::GetScreenContentSwapInfo() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetScreenContentSwapInfo", std::move(args));
    return journal_.ResultOf("GetScreenContentSwapInfo");
}

int DoubleNativeConfService::SetInnerHttpProxyInfo(const KIV_SDK_NAMESPACE::InnerHttpProxyInfo* info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("INativeConfService", "SetInnerHttpProxyInfo", std::move(args));
    return journal_.ResultOf("SetInnerHttpProxyInfo");
}

int DoubleNativeConfService::OpenSubtitle(int isOpen) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isOpen));
    journal_.Record("INativeConfService", "OpenSubtitle", std::move(args));
    return journal_.ResultOf("OpenSubtitle");
}

int DoubleNativeConfService::OpenWaitingRoom(int isOpen) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isOpen));
    journal_.Record("INativeConfService", "OpenWaitingRoom", std::move(args));
    return journal_.ResultOf("OpenWaitingRoom");
}

int DoubleNativeConfService::OperateLocalRecord(int operateType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(operateType));
    journal_.Record("INativeConfService", "OperateLocalRecord", std::move(args));
    return journal_.ResultOf("OperateLocalRecord");
}

int DoubleNativeConfService::ClearLocalRecordOperateState() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "ClearLocalRecordOperateState", std::move(args));
    return journal_.ResultOf("ClearLocalRecordOperateState");
}

int DoubleNativeConfService::SetMeetingCustomInfo(const char* customInfo) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(customInfo));
    journal_.Record("INativeConfService", "SetMeetingCustomInfo", std::move(args));
    return journal_.ResultOf("SetMeetingCustomInfo");
}

int DoubleNativeConfService::OpenVirtualBackgroundSettingPage() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "OpenVirtualBackgroundSettingPage", std::move(args));
    return journal_.ResultOf("OpenVirtualBackgroundSettingPage");
}

int DoubleNativeConfService::GetConfLocalRecordStatus() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetConfLocalRecordStatus", std::move(args));
    return journal_.ResultOf("GetConfLocalRecordStatus");
}

int DoubleNativeConfService::GetSelfHasLocalRecordPermission() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetSelfHasLocalRecordPermission", std::move(args));
    return journal_.ResultOf("GetSelfHasLocalRecordPermission");
}

int DoubleNativeConfService::RequestLocalRecordPermission() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "RequestLocalRecordPermission", std::move(args));
    return journal_.ResultOf("RequestLocalRecordPermission");
}

int DoubleNativeConfService::ApplyHostRole(const char* password) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(password));
    journal_.Record("INativeConfService", "ApplyHostRole", std::move(args));
    return journal_.ResultOf("ApplyHostRole");
}

int DoubleNativeConfService::GetSubtitlePageOpened() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetSubtitlePageOpened", std::move(args));
    return journal_.ResultOf("GetSubtitlePageOpened");
}

int DoubleNativeConfService::GetWaitingRoomOpened() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetWaitingRoomOpened", std::move(args));
    return journal_.ResultOf("GetWaitingRoomOpened");
}

int DoubleNativeConfService::GetVirtualBackgroundSettingPageOpened() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetVirtualBackgroundSettingPageOpened", std::move(args));
    return journal_.ResultOf("GetVirtualBackgroundSettingPageOpened");
}

int DoubleNativeConfService::SubscribeSubtitleLanguage(int targetLanguageType) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(targetLanguageType));
    journal_.Record("INativeConfService", "SubscribeSubtitleLanguage", std::move(args));
    return journal_.ResultOf("SubscribeSubtitleLanguage");
}

int DoubleNativeConfService::SubscribeSubtitle(int isSubscribe) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isSubscribe));
    journal_.Record("INativeConfService", "SubscribeSubtitle", std::move(args));
    return journal_.ResultOf("SubscribeSubtitle");
}

int DoubleNativeConfService::GetSubtitleSupportLanguage() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetSubtitleSupportLanguage", std::move(args));
    return journal_.ResultOf("GetSubtitleSupportLanguage");
}

void DoubleNativeConfService::SetPrivacyUrl(const char* url) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(url));
    journal_.Record("INativeConfService", "SetPrivacyUrl", std::move(args));
}

void DoubleNativeConfService::ShowConfToolbar(const bool* show) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(show));
    journal_.Record("INativeConfService", "ShowConfToolbar", std::move(args));
}

int DoubleNativeConfService::GetConfIsSupportSubtitle() {
    Json::Value args(Json::arrayValue);
    journal_.Record("INativeConfService", "GetConfIsSupportSubtitle", std::move(args));
    return journal_.ResultOf("GetConfIsSupportSubtitle");
}

void DoubleNativeConfService::SetMainVideoViewInfo(const KIV_SDK_NAMESPACE::MainVideoViewInfo* info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("INativeConfService", "SetMainVideoViewInfo", std::move(args));
}

void DoubleUISdkLogin::SetUISdkLoginCallback(IUISdkLoginCallback* callback) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(callback));
    callback_ = callback;
    journal_.Record("IUISdkLogin", "SetUISdkLoginCallback", std::move(args));
}

int DoubleUISdkLogin::LoginByAccount(const KivHostSdk::tagLoginByAccountParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "LoginByAccount", std::move(args));
    return journal_.ResultOf("LoginByAccount");
}

int DoubleUISdkLogin::LoginByMiddleToken(const KivHostSdk::tagLoginByMiddleTokenParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "LoginByMiddleToken", std::move(args));
    return journal_.ResultOf("LoginByMiddleToken");
}

int DoubleUISdkLogin::LoginByAuthCode(const KivHostSdk::tagLoginByAuthCodeParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "LoginByAuthCode", std::move(args));
    return journal_.ResultOf("LoginByAuthCode");
}

int DoubleUISdkLogin::LoginByRegister(const KivHostSdk::tagLoginByRegisterParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "LoginByRegister", std::move(args));
    return journal_.ResultOf("LoginByRegister");
}

int DoubleUISdkLogin::LoginByUsgToken(const KivHostSdk::tagLoginByUsgTokenParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "LoginByUsgToken", std::move(args));
    return journal_.ResultOf("LoginByUsgToken");
}

int DoubleUISdkLogin::LoginByVerifyCode(const KivHostSdk::tagLoginByVerifyCodeParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "LoginByVerifyCode", std::move(args));
    return journal_.ResultOf("LoginByVerifyCode");
}

int DoubleUISdkLogin::LoginByWechat(const KivHostSdk::tagLoginByWechatParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "LoginByWechat", std::move(args));
    return journal_.ResultOf("LoginByWechat");
}

int DoubleUISdkLogin::LoginBySSO(const KivHostSdk::tagLoginBySSOParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "LoginBySSO", std::move(args));
    return journal_.ResultOf("LoginBySSO");
}

int DoubleUISdkLogin::LoginByAppIdPrivate(const KivHostSdk::tagLoginByAppIdParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "LoginByAppIdPrivate", std::move(args));
    return journal_.ResultOf("LoginByAppIdPrivate");
}

int DoubleUISdkLogin::SetProxy(int proxyConfigPolicy, const KivHostSdk::tagProxyInfo& proxy) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(proxyConfigPolicy));
    args.append(Describe(proxy));
    journal_.Record("IUISdkLogin", "SetProxy", std::move(args));
    return journal_.ResultOf("SetProxy");
}

int DoubleUISdkLogin::SetServerAddress(const KivHostSdk::tagServerInfo& server) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(server));
    journal_.Record("IUISdkLogin", "SetServerAddress", std::move(args));
    return journal_.ResultOf("SetServerAddress");
}

int DoubleUISdkLogin::SetLocalIp(const char* localIps) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(localIps));
    journal_.Record("IUISdkLogin", "SetLocalIp", std::move(args));
    return journal_.ResultOf("SetLocalIp");
}

int DoubleUISdkLogin::RegisterRequestVerifyCode(const KivHostSdk::tagRegisterVerifyInfo& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "RegisterRequestVerifyCode", std::move(args));
    return journal_.ResultOf("RegisterRequestVerifyCode");
}

int DoubleUISdkLogin::RequestSlider(const KivHostSdk::tagRequestSliderInfo& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "RequestSlider", std::move(args));
    return journal_.ResultOf("RequestSlider");
}

int DoubleUISdkLogin::CheckSlider(const KivHostSdk::tagCheckSliderInfo& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "CheckSlider", std::move(args));
    return journal_.ResultOf("CheckSlider");
}

int DoubleUISdkLogin::UserRegisterPreVerify(const KivHostSdk::tagPreVerifyParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "UserRegisterPreVerify", std::move(args));
    return journal_.ResultOf("UserRegisterPreVerify");
}

int DoubleUISdkLogin::UserRegister(const KivHostSdk::tagUserRegParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "UserRegister", std::move(args));
    return journal_.ResultOf("UserRegister");
}

int DoubleUISdkLogin::PwdSendReqVerifyCode(const KivHostSdk::tagReqVerifyCodeParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "PwdSendReqVerifyCode", std::move(args));
    return journal_.ResultOf("PwdSendReqVerifyCode");
}

int DoubleUISdkLogin::PwdCheckVerifyCode(const KivHostSdk::tagCheckVerifyCodeParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "PwdCheckVerifyCode", std::move(args));
    return journal_.ResultOf("PwdCheckVerifyCode");
}

int DoubleUISdkLogin::ResetPassword(const KivHostSdk::tagResetPasswordParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "ResetPassword", std::move(args));
    return journal_.ResultOf("ResetPassword");
}

int DoubleUISdkLogin::SwitchToForeground() {
    Json::Value args(Json::arrayValue);
    journal_.Record("IUISdkLogin", "SwitchToForeground", std::move(args));
    return journal_.ResultOf("SwitchToForeground");
}

int DoubleUISdkLogin::Logout() {
    Json::Value args(Json::arrayValue);
    journal_.Record("IUISdkLogin", "Logout", std::move(args));
    return journal_.ResultOf("Logout");
}

int DoubleUISdkLogin::QueryNonce() {
    Json::Value args(Json::arrayValue);
    journal_.Record("IUISdkLogin", "QueryNonce", std::move(args));
    return journal_.ResultOf("QueryNonce");
}

int DoubleUISdkLogin::ChangeRegisterPwd(const KivHostSdk::tagRegisterPwdParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "ChangeRegisterPwd", std::move(args));
    return journal_.ResultOf("ChangeRegisterPwd");
}

int DoubleUISdkLogin::RefreshAccessToken() {
    Json::Value args(Json::arrayValue);
    journal_.Record("IUISdkLogin", "RefreshAccessToken", std::move(args));
    return journal_.ResultOf("RefreshAccessToken");
}

int DoubleUISdkLogin::CancelDownloadUpgrade() {
    Json::Value args(Json::arrayValue);
    journal_.Record("IUISdkLogin", "CancelDownloadUpgrade", std::move(args));
    return journal_.ResultOf("CancelDownloadUpgrade");
}

int DoubleUISdkLogin::FirewallDetect(int type, const KivHostSdk::tagLoginDetectServer& servers) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(type));
    args.append(Describe(servers));
    journal_.Record("IUISdkLogin", "FirewallDetect", std::move(args));
    return journal_.ResultOf("FirewallDetect");
}

int DoubleUISdkLogin::QueryVersionInfo(const tagKivVersionInfo& info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("IUISdkLogin", "QueryVersionInfo", std::move(args));
    return journal_.ResultOf("QueryVersionInfo");
}

int DoubleUISdkLogin::DownloadUpgradeFile(const KivHostSdk::tagDownloadUpgradeInfo& info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("IUISdkLogin", "DownloadUpgradeFile", std::move(args));
    return journal_.ResultOf("DownloadUpgradeFile");
}

int DoubleUISdkLogin::RequestUploadInfo(const KivHostSdk::tagUploadInfo& info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("IUISdkLogin", "RequestUploadInfo", std::move(args));
    return journal_.ResultOf("RequestUploadInfo");
}

int DoubleUISdkLogin::GetDeviceInfo() {
    Json::Value args(Json::arrayValue);
    journal_.Record("IUISdkLogin", "GetDeviceInfo", std::move(args));
    return journal_.ResultOf("GetDeviceInfo");
}

void DoubleUISdkLogin::GetGpuInfo(std::vector<std::string>& gpuNames, std::map<std::string, std::string>& drivers) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(gpuNames));
    args.append(Describe(drivers));
    journal_.Record("IUISdkLogin", "GetGpuInfo", std::move(args));
}

void DoubleUISdkLogin::ConfigPublicParam(const KivHostSdk::tagUtilsPublicParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "ConfigPublicParam", std::move(args));
}

int DoubleUISdkLogin::AddUserTrack(const KivHostSdk::tagUtilSpecialParam& info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("IUISdkLogin", "AddUserTrack", std::move(args));
    return journal_.ResultOf("AddUserTrack");
}

int DoubleUISdkLogin::StartEvent(const std::string& eventName) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(eventName));
    journal_.Record("IUISdkLogin", "StartEvent", std::move(args));
    return journal_.ResultOf("StartEvent");
}

int DoubleUISdkLogin::FinishEvent(const std::string& eventName, const KivHostSdk::tagUtilSpecialParam& info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(eventName));
    args.append(Describe(info));
    journal_.Record("IUISdkLogin", "FinishEvent", std::move(args));
    return journal_.ResultOf("FinishEvent");
}

void DoubleUISdkLogin::ConfigCustomParam(const KivHostSdk::tagUtilsCustomParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "ConfigCustomParam", std::move(args));
}

void DoubleUISdkLogin::GetWindowsCountryOrRegionData() {
    Json::Value args(Json::arrayValue);
    journal_.Record("IUISdkLogin", "GetWindowsCountryOrRegionData", std::move(args));
}

int DoubleUISdkLogin::RemoveDeviceBinding() {
    Json::Value args(Json::arrayValue);
    journal_.Record("IUISdkLogin", "RemoveDeviceBinding", std::move(args));
    return journal_.ResultOf("RemoveDeviceBinding");
}

int DoubleUISdkLogin::GetSSOAuthorizeUrl(const std::string& domain) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(domain));
    journal_.Record("IUISdkLogin", "GetSSOAuthorizeUrl", std::move(args));
    return journal_.ResultOf("GetSSOAuthorizeUrl");
}

int DoubleUISdkLogin::SetNetworkMode(const KivHostSdk::tagNetworkModeParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "SetNetworkMode", std::move(args));
    return journal_.ResultOf("SetNetworkMode");
}

int DoubleUISdkLogin::ConfigSmartRoomParam(const KivHostSdk::tagSmartRoomParam& param) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(param));
    journal_.Record("IUISdkLogin", "ConfigSmartRoomParam", std::move(args));
    return journal_.ResultOf("ConfigSmartRoomParam");
}

int DoubleUISdkLogin::SetSignalProxy(const std::string& domain) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(domain));
    journal_.Record("IUISdkLogin", "SetSignalProxy", std::move(args));
    return journal_.ResultOf("SetSignalProxy");
}

int DoubleUISdkLogin::GetDeviceResource() {
    Json::Value args(Json::arrayValue);
    journal_.Record("IUISdkLogin", "GetDeviceResource", std::move(args));
    return journal_.ResultOf("GetDeviceResource");
}

int DoubleUISdkLogin::SubmitNssSurvey(const tagKivNssSurveyInfo& survey) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(survey));
    journal_.Record("IUISdkLogin", "SubmitNssSurvey", std::move(args));
    return journal_.ResultOf("SubmitNssSurvey");
}

void DoubleUISdkConfigs::SetAppName(const char* name) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(name));
    journal_.Record("IUISdkConfigs", "SetAppName", std::move(args));
}

void DoubleUISdkConfigs::SetHideBorder(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetHideBorder", std::move(args));
}

void DoubleUISdkConfigs::SetInitRect(int left, int top, unsigned int width, unsigned int height,
                                     unsigned int isPrimary) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(left));
    args.append(Describe(top));
    args.append(Describe(width));
    args.append(Describe(height));
    args.append(Describe(isPrimary));
    journal_.Record("IUISdkConfigs", "SetInitRect", std::move(args));
}

void DoubleUISdkConfigs::SetDefaultViewMode(unsigned int mode) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(mode));
    journal_.Record("IUISdkConfigs", "SetDefaultViewMode", std::move(args));
}

void DoubleUISdkConfigs::SetDefaultBigViewMode(unsigned int mode) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(mode));
    journal_.Record("IUISdkConfigs", "SetDefaultBigViewMode", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarDataToolHideMode(unsigned int mode) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(mode));
    journal_.Record("IUISdkConfigs", "SetToolBarDataToolHideMode", std::move(args));
}

void DoubleUISdkConfigs::SetIsHideShareToolbar(bool isHide) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(isHide));
    journal_.Record("IUISdkConfigs", "SetIsHideShareToolbar", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarMicBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarMicBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarSpkBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarSpkBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarVideoBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarVideoBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarShareBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarShareBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarInviteBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarInviteBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarConfAssistantBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarConfAssistantBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarInviteShareBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarInviteShareBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarLeaveBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarLeaveBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarCallOtherNumBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarCallOtherNumBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarAttendeeBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarAttendeeBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarChatBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarChatBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarAnnotationBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarAnnotationBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarStopShareBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarStopShareBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarDualScreenBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarDualScreenBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarRemoteControlBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarRemoteControlBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarVoteBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarVoteBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarFeedbackBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarFeedbackBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarHandsUpBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarHandsUpBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarChangeChairmanAuthBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarChangeChairmanAuthBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarRenameBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarRenameBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarRecordBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarRecordBtn", std::move(args));
}

void DoubleUISdkConfigs::SetTitleBarIsHide(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetTitleBarIsHide", std::move(args));
}

void DoubleUISdkConfigs::SetHoverBarIsHide(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetHoverBarIsHide", std::move(args));
}

void DoubleUISdkConfigs::SetHoverBarFullScreenBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetHoverBarFullScreenBtn", std::move(args));
}

void DoubleUISdkConfigs::SetHoverBarViewModeBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetHoverBarViewModeBtn", std::move(args));
}

void DoubleUISdkConfigs::SetConfDetailCopyConfInfoBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetConfDetailCopyConfInfoBtn", std::move(args));
}

void DoubleUISdkConfigs::SetConfDetailCopyAudienceConfInfoBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetConfDetailCopyAudienceConfInfoBtn", std::move(args));
}

void DoubleUISdkConfigs::SetLinkPrefix(const char* prefix) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(prefix));
    journal_.Record("IUISdkConfigs", "SetLinkPrefix", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarLockBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarLockBtn", std::move(args));
}

void DoubleUISdkConfigs::SetUserCustomMenu(const CustomMenuInfo* menuInfo) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(menuInfo));
    journal_.Record("IUISdkConfigs", "SetUserCustomMenu", std::move(args));
}

void DoubleUISdkConfigs::SetParticipantMenuCustomButtons(const std::vector<CustomMenuButton>& buttons) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(buttons));
    journal_.Record("IUISdkConfigs", "SetParticipantMenuCustomButtons", std::move(args));
}

void DoubleUISdkConfigs::SetParticipantMoreMenuCustomButtons(const std::vector<CustomMenuButton>& buttons) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(buttons));
    journal_.Record("IUISdkConfigs", "SetParticipantMoreMenuCustomButtons", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarExportBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarExportBtn", std::move(args));
}

void DoubleUISdkConfigs::SetTitleBarConfDetail(const ConfDetailConfig& config) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(config));
    journal_.Record("IUISdkConfigs", "SetTitleBarConfDetail", std::move(args));
}

void DoubleUISdkConfigs::SetIsUseExternalConfInfoWnd(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsUseExternalConfInfoWnd", std::move(args));
}

void DoubleUISdkConfigs::SetIsUseExternalAddressBook(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsUseExternalAddressBook", std::move(args));
}

void DoubleUISdkConfigs::SetIsUploadKeyLog(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsUploadKeyLog", std::move(args));
}

void DoubleUISdkConfigs::SetIsUsePrivareShowTempRecordFileEntrance(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsUsePrivareShowTempRecordFileEntrance", std::move(args));
}

void DoubleUISdkConfigs::SetCloseSideWindow(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetCloseSideWindow", std::move(args));
}

void DoubleUISdkConfigs::SetHideIncomingWindow(int type, unsigned int isHide) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(type));
    args.append(Describe(isHide));
    journal_.Record("IUISdkConfigs", "SetHideIncomingWindow", std::move(args));
}

void DoubleUISdkConfigs::SetUnmuteJoinConf(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetUnmuteJoinConf", std::move(args));
}

void DoubleUISdkConfigs::SetDefaultWindowMode(unsigned int mode) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(mode));
    journal_.Record("IUISdkConfigs", "SetDefaultWindowMode", std::move(args));
}

void DoubleUISdkConfigs::SetFlowControlInitShowPos(unsigned int pos) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(pos));
    journal_.Record("IUISdkConfigs", "SetFlowControlInitShowPos", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarAttendeeAccessControlBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarAttendeeAccessControlBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarLockShareBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarLockShareBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarSubtitleBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarSubtitleBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarSecurityBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarSecurityBtn", std::move(args));
}

void DoubleUISdkConfigs::SetComponentsEnlargeTimes(int enlargeTimes) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(enlargeTimes));
    journal_.Record("IUISdkConfigs", "SetComponentsEnlargeTimes", std::move(args));
}

void DoubleUISdkConfigs::SetSwitchModeButtonShowPos(int pos) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(pos));
    journal_.Record("IUISdkConfigs", "SetSwitchModeButtonShowPos", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarInviteOrCancelShareBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarInviteOrCancelShareBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarHideNoVideoViewBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarHideNoVideoViewBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarVideoSmartSortingBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarVideoSmartSortingBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarVirtualBackgroundBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarVirtualBackgroundBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarNetworkDetectionBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarNetworkDetectionBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarMuteAllBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarMuteAllBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarAllowUnmuteBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarAllowUnmuteBtn", std::move(args));
}

void DoubleUISdkConfigs::DisableInviteShare(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "DisableInviteShare", std::move(args));
}

void DoubleUISdkConfigs::DisableInviteUnmute(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "DisableInviteUnmute", std::move(args));
}

void DoubleUISdkConfigs::DisableInviteOpenCamera(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "DisableInviteOpenCamera", std::move(args));
}

void DoubleUISdkConfigs::SetThirdPartAppHandle(KivWndHandle appHandle) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(appHandle));
    journal_.Record("IUISdkConfigs", "SetThirdPartAppHandle", std::move(args));
}

void DoubleUISdkConfigs::SetDefaultWindowMonitor(unsigned int monitor) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(monitor));
    journal_.Record("IUISdkConfigs", "SetDefaultWindowMonitor", std::move(args));
}

void DoubleUISdkConfigs::UpdateCustomButtonInfo(const CustomButtonUpdateInfo* info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("IUISdkConfigs", "UpdateCustomButtonInfo", std::move(args));
}

void DoubleUISdkConfigs::SetIsExportMemberIncludeDept(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsExportMemberIncludeDept", std::move(args));
}

void DoubleUISdkConfigs::SetIsHideGrantChairmanAndLeaveConf(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsHideGrantChairmanAndLeaveConf", std::move(args));
}

void DoubleUISdkConfigs::SetIsAlwaysDualScreen(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsAlwaysDualScreen", std::move(args));
}

void DoubleUISdkConfigs::SetIsAlwaysCenterByDesktopWindow(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsAlwaysCenterByDesktopWindow", std::move(args));
}

void DoubleUISdkConfigs::ConfigSettingWindow(const SettingWindowConfig& config) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(config));
    journal_.Record("IUISdkConfigs", "ConfigSettingWindow", std::move(args));
}

void DoubleUISdkConfigs::SetLoginSettingsInfo(const std::list<SettingItemInfo>& items) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(items));
    journal_.Record("IUISdkConfigs", "SetLoginSettingsInfo", std::move(args));
}

void DoubleUISdkConfigs::SetPluginSettingsInfo(const std::list<SettingItemInfo>& items) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(items));
    journal_.Record("IUISdkConfigs", "SetPluginSettingsInfo", std::move(args));
}

void DoubleUISdkConfigs::SetOtherSettingsInfo(const std::list<SettingItemInfo>& items) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(items));
    journal_.Record("IUISdkConfigs", "SetOtherSettingsInfo", std::move(args));
}

void DoubleUISdkConfigs::SetCTDInfo(const CTDInfo& info) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(info));
    journal_.Record("IUISdkConfigs", "SetCTDInfo", std::move(args));
}

void DoubleUISdkConfigs::SetAutoAnswerInfo(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetAutoAnswerInfo", std::move(args));
}

void DoubleUISdkConfigs::SetSimultaneousRingingInfo(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetSimultaneousRingingInfo", std::move(args));
}

void DoubleUISdkConfigs::SetLanguageSettingBtn(const ButtonConfig* button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetLanguageSettingBtn", std::move(args));
}

void DoubleUISdkConfigs::SetCustomHotkeysInfo(const std::list<CustomHotkeyInfo>& hotkeys, bool isOpenHotkeyCheck) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(hotkeys));
    args.append(Describe(isOpenHotkeyCheck));
    journal_.Record("IUISdkConfigs", "SetCustomHotkeysInfo", std::move(args));
}

void DoubleUISdkConfigs::SetIsSupportWatchFuzzResolution(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsSupportWatchFuzzResolution", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarAutoAnswerBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarAutoAnswerBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarHighResolutionBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarHighResolutionBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarForceHDBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarForceHDBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarAutoMicVolumeBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarAutoMicVolumeBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarConfControlAssistant(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarConfControlAssistant", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarViewingAnnoBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarViewingAnnoBtn", std::move(args));
}

void DoubleUISdkConfigs::RefreshCustomHotkeysInfo(const std::list<CustomHotkeyInfo>& hotkeys) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(hotkeys));
    journal_.Record("IUISdkConfigs", "RefreshCustomHotkeysInfo", std::move(args));
}

void DoubleUISdkConfigs::SetHideInviteBubbleTips(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetHideInviteBubbleTips", std::move(args));
}

void DoubleUISdkConfigs::SetHideCloudRecordEndTips(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetHideCloudRecordEndTips", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarShareStrategyBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarShareStrategyBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarShareHideVideoBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarShareHideVideoBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarShareAudioBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarShareAudioBtn", std::move(args));
}

void DoubleUISdkConfigs::SetMoveAllToWaitingRoomBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetMoveAllToWaitingRoomBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarParticipantDetailBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarParticipantDetailBtn", std::move(args));
}

void DoubleUISdkConfigs::SetAlwaysShowFloatModeSizeTipBubble(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetAlwaysShowFloatModeSizeTipBubble", std::move(args));
}

void DoubleUISdkConfigs::SetIsShowProxySetting(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsShowProxySetting", std::move(args));
}

void DoubleUISdkConfigs::SetClientMode(int mode) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(mode));
    journal_.Record("IUISdkConfigs", "SetClientMode", std::move(args));
}

void DoubleUISdkConfigs::SetStatusBarRecordBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetStatusBarRecordBtn", std::move(args));
}

void DoubleUISdkConfigs::SetAnnotationMonitor(int monitor) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(monitor));
    journal_.Record("IUISdkConfigs", "SetAnnotationMonitor", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarInterpretSetting(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarInterpretSetting", std::move(args));
}

void DoubleUISdkConfigs::SetIsHideDialInfo(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsHideDialInfo", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarSaveAnnoBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarSaveAnnoBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarExitAnnoBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarExitAnnoBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarCallAllBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarCallAllBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarRecallBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarRecallBtn", std::move(args));
}

void DoubleUISdkConfigs::SetToolBarCloudRecordStateBtn(const ButtonConfig& button) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(button));
    journal_.Record("IUISdkConfigs", "SetToolBarCloudRecordStateBtn", std::move(args));
}

void DoubleUISdkConfigs::SetIsSupportMultiSpeakerMode(unsigned int flag) {
    Json::Value args(Json::arrayValue);
    args.append(Describe(flag));
    journal_.Record("IUISdkConfigs", "SetIsSupportMultiSpeakerMode", std::move(args));
}

}  // namespace kivtest
