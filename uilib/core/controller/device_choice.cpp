#include <mutex>

#include "controller/kiv_list_impl.h"
#include "controller/native_controller.h"
#include "controller/sdk_call.h"

using KIVSDK::KivNativeSDK;

namespace native_controller_detail {

const char* FavoriteKey(int kind) {
    switch (kind) {
        case kDeviceKindMic:
            return "UserFavoriteMic";
        case kDeviceKindSpeaker:
            return "UserFavoriteSpeaker";
        case kDeviceKindCamera:
            return "UserFavoriteCamera";
        default:
            return nullptr;
    }
}

void LogFavorite(int kind, const std::string& value) {
    static const char* const kLabels[] = {
        "QueryOtherInDataBase UserFavoriteMic= ", "QueryOtherInDataBase UserFavoriteSpeaker= ",
        "QueryOtherInDataBase UserFavoriteCamera = "};
    if (kind >= 0 && kind <= 2) {
        LOG_INFO << kLabels[kind] << value;
    }
}

std::vector<std::string> SplitFavorite(const std::string& value) {
    static const std::string kSeparator = "||";
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find(kSeparator, start);
        if (end == std::string::npos) {
            end = value.size();
        }
        if (end > start) {
            pieces.push_back(value.substr(start, end - start));
        }
        start = end + kSeparator.size();
    }
    return pieces;
}

namespace {
// Bytes of the UTF-8 character that starts the text (1 for a stray byte).
size_t FirstCharBytes(const std::string& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(bytes, text.size());
}
}  // namespace

std::string MaskFirst(const std::string& text) {
    if (text.empty()) {
        return text;
    }
    return text.substr(0, FirstCharBytes(text)) + "***";
}

std::string MaskLong(const std::string& text) {
    if (text.size() <= 1) {
        return text.empty() ? text : "***";
    }
    if (text.size() <= 5) {
        return text.substr(0, 1) + "***";
    }
    return text.substr(0, 3) + "***" + text.substr(text.size() - 2);
}

std::string MaskDefault(const std::string& text) {
    if (text.size() <= 1) {
        return text.empty() ? text : "***";
    }
    if (text.size() <= 5) {
        return text.substr(0, 1) + "***";
    }
    return text.substr(0, 1) + "***" + text.substr(text.size() - 1);
}

std::string MaskMiddle(const std::string& text) {
    if (text.empty()) {
        return text;
    }
    const size_t third = text.size() / 3;
    return text.substr(0, third) + "***" + text.substr(text.size() - third);
}

}  // namespace native_controller_detail

using native_controller_detail::NameOf;

bool NativeController::ContainsKeyword(const std::string& name, const std::string& keyword) {
    auto fold = [](std::string text) {
        for (char& c : text) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return text;
    };
    return fold(name).find(fold(keyword)) != std::string::npos;
}

bool NativeController::IsFindKeyword(const std::vector<std::string>& keywords, const std::string& name) {
    return std::any_of(keywords.begin(), keywords.end(),
                       [&](const std::string& keyword) { return ContainsKeyword(name, keyword); });
}

int32_t NativeController::GetDeviceChooseType(int kind, const std::string& name) {
    if (IsFindKeyword(GetRecommendDevice(kind, 1), name)) {
        LOG_INFO << "find in recommend device, deviceType = " << kind << ", deviceName = " << name;
        return kChooseRecommended;
    }
    if (IsFindKeyword(GetRecommendDevice(kind, 0), name)) {
        LOG_INFO << "find in not recommend device, deviceType = " << kind << ", deviceName = " << name;
        return kChooseNotRecommended;
    }
    return kChooseNormal;
}

namespace {
// Copies the SDK's list into an ordinary one in the SDK's order.
template <class T, class Query>
int ReadDevices(std::vector<T>& out, Query&& query) {
    KIVSDK::KivListImpl<T> list;
    const int result = query(&list);
    out.clear();
    T item{};
    for (unsigned int i = 0; list.GetItem(i, &item); ++i) {
        out.push_back(item);
    }
    return result;
}

template <class Sorted, class T>
Sorted ToSorted(const T& device, int kind) {
    Sorted sorted;
    sorted.deviceId = device.deviceId;
    sorted.index = device.index;
    const std::string name = NameOf(device.deviceName);
    std::memcpy(sorted.deviceName, name.c_str(), name.size() + 1);  // NameOf keeps it below 256
    sorted.isUsing = device.isUsing;
    sorted.chooseType = NativeController::GetDeviceChooseType(kind, name);
    return sorted;
}

template <class Sorted, class T>
Sorted ToSortedAudio(const T& device, int kind) {
    Sorted sorted = ToSorted<Sorted>(device, kind);
    sorted.pyxDeviceType = device.pyxDeviceType;
    sorted.szContainedID = NameOf(device.szContainedID);
    sorted.locationInfo = device.locationInfo;
    return sorted;
}

template <class Sorted>
void SortDevices(std::vector<Sorted>& list) {
    std::stable_sort(list.begin(), list.end(), NativeController::SortedDeviceLess<Sorted>);
}
}  // namespace

int NativeController::GetMicDevice(std::vector<KIVSDK::tagMicDetailInfo>& list) {
    return ReadDevices(list, [](auto* l) { return CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, GetMicDevices, l); });
}

int NativeController::GetSpkDevice(std::vector<KIVSDK::tagSpkDetailInfo>& list) {
    return ReadDevices(list,
                       [](auto* l) { return CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, GetSpeakerDevices, l); });
}

int NativeController::GetCameraDevice(std::vector<KIVSDK::tagCameraDetailInfo>& list) {
    return ReadDevices(list, [](auto* l) { return CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, GetCameraDevices, l); });
}

int NativeController::GetSortMicDevice(std::vector<SortedMicDevice>& list) {
    std::vector<KIVSDK::tagMicDetailInfo> devices;
    const int result = GetMicDevice(devices);
    for (const auto& device : devices) {
        SortedMicDevice sorted = ToSortedAudio<SortedMicDevice>(device, kDeviceKindMic);
        sorted.reserved1 = device.reserved1;
        list.push_back(std::move(sorted));
    }
    SortDevices(list);
    return result;
}

int NativeController::GetSortSpkDevice(std::vector<SortedSpkDevice>& list) {
    std::vector<KIVSDK::tagSpkDetailInfo> devices;
    const int result = GetSpkDevice(devices);
    for (const auto& device : devices) {
        list.push_back(ToSortedAudio<SortedSpkDevice>(device, kDeviceKindSpeaker));
    }
    SortDevices(list);
    return result;
}

int NativeController::GetSortCameraDevice(std::vector<SortedCameraDevice>& list) {
    std::vector<KIVSDK::tagCameraDetailInfo> devices;
    const int result = GetCameraDevice(devices);
    for (const auto& device : devices) {
        list.push_back(ToSorted<SortedCameraDevice>(device, kDeviceKindCamera));
    }
    SortDevices(list);
    return result;
}

// ---- Switching ----

int NativeController::ModifyDeviceIndex(int kind, uint32_t index) {
    int result = KIVSDK::KIVSDK_ERR_PARAM;
    switch (kind) {
        case kDeviceKindMic:
            result = CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, ModifyMicrophoneIndex, index);
            break;
        case kDeviceKindCamera:
            result = CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, ModifyCameraIndex, index);
            break;
        case kDeviceKindSpeaker:
            result = CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, ModifySpeakerIndex, index);
            break;
        default:
            break;
    }
    LOG_INFO << " ui2sdk "
             << "ModifyDeviceIndex "
             << ", deviceType = " << kind << ", index = " << index << ", ret = " << result;
    return result;
}

namespace {
template <class T>
bool FindForSwitch(const std::vector<T>& list, const std::string& name, int32_t value, uint32_t& index,
                   std::string& found) {
    for (const T& entry : list) {
        const std::string entryName = NameOf(entry.deviceName);
        if (!entryName.empty() && name.find(entryName) != std::string::npos &&
            static_cast<int32_t>(entry.deviceId) == value) {
            index = entry.index;
            found = entryName;
            return true;
        }
    }
    return false;
}
}  // namespace

int NativeController::ModifyDevice(int kind, const std::string& name, int32_t value, bool save) {
    uint32_t index = 0;
    std::string found;
    bool ok = false;
    if (kind == kDeviceKindMic) {
        std::vector<KIVSDK::tagMicDetailInfo> list;
        GetMicDevice(list);
        ok = FindForSwitch(list, name, value, index, found);
    } else if (kind == kDeviceKindSpeaker) {
        std::vector<KIVSDK::tagSpkDetailInfo> list;
        GetSpkDevice(list);
        ok = FindForSwitch(list, name, value, index, found);
    } else if (kind == kDeviceKindCamera) {
        std::vector<KIVSDK::tagCameraDetailInfo> list;
        GetCameraDevice(list);
        ok = FindForSwitch(list, name, value, index, found);
    }
    if (!ok) {
        LOG_ERR << "device not found, deviceType = " << kind << ", deviceName = " << name << ", value = " << value;
        return KIVSDK::KIVSDK_ERR_NOT_FOUND;
    }
    const int result = ModifyDeviceIndex(kind, index);
    if (save && result == KIVSDK::KIVSDK_SUCCESS) {
        const char* key = native_controller_detail::FavoriteKey(kind);
        SingleAddConfigCache(key, std::to_string(index) + "||" + found);
    }
    return result;
}

void NativeController::ChooseBetterCamera(const std::vector<KIVSDK::tagCameraDetailInfo>& list, int32_t& value,
                                          std::string& name) {
    for (const auto& camera : list) {
        LOG_INFO << "original "
                 << ", deviceName = " << NameOf(camera.deviceName) << ", isUsing = " << camera.isUsing
                 << ", index = " << camera.index << ", cameraOrient = " << camera.cameraOrient;
    }
    if (CheckUsingDevice(list, value, name, kDeviceKindCamera)) {
        return;
    }
    std::string preferred = GetPreferredCamera();
    for (char& c : preferred) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    LOG_INFO << "preferredCamera :" << preferred;
    std::vector<std::string> models;
    size_t start = 0;
    while (start <= preferred.size()) {
        size_t end = preferred.find('|', start);
        if (end == std::string::npos) {
            end = preferred.size();
        }
        if (end > start) {
            models.push_back(preferred.substr(start, end - start));
        }
        start = end + 1;
    }
    for (const auto& camera : list) {
        const std::string cameraName = NameOf(camera.deviceName);
        if (IsFindKeyword(models, cameraName)) {
            name = cameraName;
            value = static_cast<int32_t>(camera.deviceId);
            LOG_INFO << "find in preferredCamera, index =" << camera.index << ", deviceName = " << name;
            return;
        }
    }
}

int32_t NativeController::ChooseDeviceIndex(int32_t kind, uint32_t index) {
    LOG_INFO << "ChooseDeviceIndex type = " << kind << ", index = " << index;
    ModifyDeviceIndex(kind, index);
    auto store = [&](const auto& list, int32_t fallback) {
        int32_t result = fallback;
        for (const auto& entry : list) {
            if (entry.index == index) {
                result = SingleAddConfigCache(std::to_string(kind), NameOf(entry.deviceName));
            }
        }
        return result;
    };
    if (kind == kDeviceKindMic) {
        std::vector<KIVSDK::tagMicDetailInfo> list;
        GetMicDevice(list);
        return store(list, 0);
    }
    if (kind == kDeviceKindSpeaker) {
        std::vector<KIVSDK::tagSpkDetailInfo> list;
        const int result = GetSpkDevice(list);
        return store(list, result);
    }
    if (kind == kDeviceKindCamera) {
        std::vector<KIVSDK::tagCameraDetailInfo> list;
        const int result = GetCameraDevice(list);
        return store(list, result);
    }
    return 0;
}

void NativeController::ChooseMicAndSpeakerBelongToSameDevice(const std::string& micName, int32_t micValue,
                                                             const std::string& spkName, int32_t spkValue) {
    std::vector<KIVSDK::tagMicDetailInfo> mics;
    if (GetMicDevice(mics) != KIVSDK::KIVSDK_SUCCESS) {
        LOG_ERR << "GetMicDevice error";
    }
    std::vector<KIVSDK::tagSpkDetailInfo> speakers;
    if (GetSpkDevice(speakers) != KIVSDK::KIVSDK_SUCCESS) {
        LOG_ERR << "GetSpkDevice error";
    }
    int32_t index = -1;
    std::string name;
    if (!CheckUsingDevice(mics, index, name, kDeviceKindMic) || index == -1) {
        ModifyDevice(kDeviceKindMic, micName, micValue, false);
    }
    index = -1;
    name.clear();
    if (!CheckUsingDevice(speakers, index, name, kDeviceKindSpeaker) || index == -1) {
        ModifyDevice(kDeviceKindSpeaker, spkName, spkValue, false);
    }
}
