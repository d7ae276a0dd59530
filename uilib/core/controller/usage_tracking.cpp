// Usage-tracking events: every event leaves the UI as one fixed-size record handed to the core
// SDK, with its arguments as one line of JSON.
#include <memory>
#include <stdexcept>

#include "controller/controller_hooks.h"
#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "infra/util/system_info.h"
#include "state/conf_state.h"
#include "util/smbios_info.h"
#include "win32_sysinfo.h"

using KIVSDK::KivPrivateNativeSDK;

namespace {
// A text that does not fit its field refuses the whole event.
constexpr int kErrInvalidParam = 411000002;
constexpr int kLeaveConfFailCode = 411000035;
constexpr int64_t kThresholdMinCount = 50;

// Written on the UI thread only.
struct PowerRecord {
    SYSTEM_POWER_STATUS status{};
    bool recorded = false;
    int powerMode = 0;
};
PowerRecord& Power() {
    static PowerRecord record;
    return record;
}

template <size_t N>
int CopyField(char (&field)[N], const std::string& text) {
    if (text.size() >= N) {
        return 1;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
    return 0;
}

std::string OneLine(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

int WriteRecord(const char* eventId, const std::string& arg1, const std::string& arg2, const std::string& arg3,
                const Json::Value& args, const char* refusal) {
    // 8980 bytes: kept off the small stacks of the toolkit's and the logger's threads.
    auto record = std::make_unique<KIVSDK::tagUserTrackParam>();
    const int failures = CopyField(record->eventId, eventId) + CopyField(record->arg1, arg1) +
                         CopyField(record->arg2, arg2) + CopyField(record->arg3, arg3) +
                         CopyField(record->args, OneLine(args));
    if (failures != 0) {
        LOG_ERR << refusal;
        return kErrInvalidParam;
    }
    return CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateUtilsApi, AddUserTrack, record.get());
}

// The common arguments of a caller's object that is not an object refuse the event.
int WriteWithCommonArgs(const char* eventId, const std::string& key, const std::string& text1, const std::string& text2,
                        const Json::Value& args, const char* refusal) {
    Json::Value all;
    try {
        all = NativeController::AddCommonUtArgs(args);
    } catch (const std::exception& e) {
        LOG_ERR << refusal << ": " << e.what();
        return kErrInvalidParam;
    }
    return WriteRecord(eventId, key, text1, text2, all, refusal);
}
}  // namespace

int32_t NativeController::GetUtRole() {
    const NativeControllerHooks hooks = controller_hooks::Get();
    return hooks.utRole ? hooks.utRole() : 0;
}

Json::Value NativeController::AddCommonUtArgs(const Json::Value& args) {
    if (!args.isNull() && !args.isObject()) {
        throw std::invalid_argument("args's type must be Object");
    }
    Json::Value all = args.isNull() ? Json::Value(Json::objectValue) : args;
    ConfState* state = ConfState::GetInstance();
    all["is_webinar"] = state->GetIsWebinar();
    all["role"] = GetUtRole();
    const std::string incomingConfId = native_controller_detail::NameOf(GetConfIncomingCall().info.confId);
    all["confId"] = incomingConfId.empty() ? state->GetCurConfId() : incomingConfId;
    if (state->GetIsBreakoutSubConf()) {
        all["subConfID"] = state->GetconfId();
    }
    return all;
}

int NativeController::AddActionCounterUtEvent(const std::string& action, const std::string& text,
                                              const Json::Value& args) {
    const char* refusal = "AddActionCounterUtEvent invalid param";
    if (!args.isNull() && !args.isObject()) {
        LOG_ERR << refusal;
        return kErrInvalidParam;
    }
    Json::Value all = args.isNull() ? Json::Value(Json::objectValue) : args;
    ConfState* state = ConfState::GetInstance();
    all["confId"] = state->GetCurConfId();
    all["subConfID"] = state->GetconfId();
    return WriteRecord("9", "ut_event_action_counter", action, text, all, refusal);
}

int NativeController::AddCustomUtEvent(const std::string& key, const std::string& text1, const std::string& text2,
                                       const Json::Value& args) {
    return WriteWithCommonArgs("2", key, text1, text2, args, "AddCustomUtEvent invalid param");
}

int NativeController::AddCustomUtEventSameWithSdk(const std::string& key, const std::string& text1,
                                                  const std::string& text2, const Json::Value& args) {
    return WriteWithCommonArgs("1", key, text1, text2, args, "AddCustomUtEvent invalid param");
}

int NativeController::AddUserClickUtEvent(const std::string& category, const std::string& name,
                                          const Json::Value& args) {
    return WriteRecord("2", "ut_event_common_user_click", category, name, args, "AddUserClickUtEvent invalid param");
}

int NativeController::AddUserClickUtEvent(const std::string& category, const std::string& name) {
    return AddUserClickUtEventWithArgs(category, name, Json::Value());
}

int NativeController::AddUserClickUtEventWithArgs(const std::string& category, const std::string& name,
                                                  Json::Value args) {
    Json::Value all;
    try {
        all = AddCommonUtArgs(args);
    } catch (const std::exception& e) {
        LOG_ERR << "AddUserClickUtEvent invalid param: " << e.what();
        return kErrInvalidParam;
    }
    return AddUserClickUtEvent(category, name, all);
}

int NativeController::AddActionCounterEvent(const std::string& action, const std::string& text) {
    ConfState* state = ConfState::GetInstance();
    Json::Value args(Json::objectValue);
    args["type"] = state->GetIsWebinar();
    args["customArg1"] = GetUtRole();
    args["customArg2"] = state->GetCurConfId();
    if (state->GetIsBreakoutSubConf()) {
        args["customArg3"] = state->GetconfId();
    }
    return AddActionCounterUtEvent(action, text, args);
}

int NativeController::AddDisplayUtEvent(const std::string& text1, const std::string& text2, const Json::Value& args) {
    return AddCustomUtEvent("ut_event_feature_current_status", text1, text2, args);
}

int NativeController::AddAudioSystemErrUtEvent(uint32_t errorCode, uint32_t deviceKind) {
    if (errorCode == 0) {
        return 0;
    }
    Json::Value args(Json::objectValue);
    args["AudioDevice"] = deviceKind;
    args["ErrCode"] = errorCode;
    return AddCustomUtEvent("ut_event_audio_system_err", "", "", args);
}

int NativeController::AddLeaveConfFailUtEvent(int32_t code, int32_t value) {
    if (code != kLeaveConfFailCode) {
        return 0;
    }
    Json::Value args(Json::objectValue);
    args["customArg1"] = kLeaveConfFailCode;
    args["customArg2"] = value;
    return AddActionCounterUtEvent("ut_event_leave_conf_fail", "", args);
}

int NativeController::AddThresholdUtEvent(int64_t count, const std::string& type, const std::string& text) {
    if (count < kThresholdMinCount) {
        return 0;
    }
    Json::Value args(Json::objectValue);
    args["type"] = type;
    args["count"] = static_cast<Json::Int64>(count);
    return AddCustomUtEvent("ut_event_error_analyze", text, "", args);
}

int NativeController::AddSystemPowerStatusUTEvent(bool force) {
    SYSTEM_POWER_STATUS status{};
    GetSystemPowerStatus(&status);
    PowerRecord& power = Power();
    if (!force && power.recorded && status.ACLineStatus == power.status.ACLineStatus &&
        status.BatteryFlag == power.status.BatteryFlag) {
        return 0;
    }
    power.status = status;
    power.recorded = true;
    LOG_INFO << "ACLineState: " << static_cast<int>(status.ACLineStatus)
             << "; BatteryFlag: " << static_cast<int>(status.BatteryFlag);
    return SystemPowerStatusUtEvent();
}

void NativeController::OnPowerModeChange(int mode) {
    PowerRecord& power = Power();
    if (mode == power.powerMode) {
        return;
    }
    power.powerMode = mode;
    LOG_INFO << "mode"
             << " = " << mode;
    SystemPowerStatusUtEvent();
}

int NativeController::SystemPowerStatusUtEvent() {
    const PowerRecord& power = Power();
    System* system = System::GetInstance();
    SMBiosInfo* bios = SMBiosInfo::GetInstance();
    Json::Value args(Json::objectValue);
    args["ACLineStatus"] = static_cast<int>(power.status.ACLineStatus);
    args["BatteryFlag"] = static_cast<int>(power.status.BatteryFlag);
    args["PowerMode"] = power.powerMode;
    args["BIOSReleaseDate"] = bios->GetBiosDate();
    args["BIOSVersion"] = bios->GetBiosVersion();
    args["CPUBaseSpeed"] = system->GetCpuBaseSpeed();
    args["CPUMaxSpeed"] = system->GetCpuMaxSpeed();
    args["ProcesserName"] = system->GetProcessorName() + " " + std::to_string(system->GetCpuCoreCount()) + "core";
    return AddCustomUtEvent("ut_event_system_power_status", bios->GetSystemFamily(), bios->GetSystemSku(), args);
}

void NativeController::AutoUserWndClickUTCallback(const std::string& category, const std::string& name,
                                                  const std::string& argsText) {
    // Called by the UI toolkit on its own thread: nothing may escape into it.
    try {
        Json::Value args;
        if (!argsText.empty()) {
            Json::CharReaderBuilder builder;
            std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
            std::string errors;
            if (!reader->parse(argsText.data(), argsText.data() + argsText.size(), &args, &errors)) {
                LOG_ERR << "Auto click ut error when parse args: " << errors;
            }
        }
        AddUserClickUtEventWithArgs(category, name, args);
    } catch (const std::exception& e) {
        LOG_ERR << "Auto click ut dropped: " << e.what();
    } catch (...) {
        LOG_ERR << "Auto click ut dropped";
    }
}
