#include "controller/dialog_continuations.h"

#include "controller/native_controller.h"
#include "infra/lang/lang_manager.h"
#include "controller/sdk_call.h"

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;

HWND NativeController::m_muteInterpreterDialogHwnd = nullptr;
uint32_t NativeController::m_muteInterpreterUserId = 0;
HWND NativeController::m_removeAttendeeDialogHwnd = nullptr;

namespace controller_dialogs {

namespace {
std::string ReplaceFirst(std::string text, const std::string& marker, const std::string& value) {
    const size_t at = text.find(marker);
    if (at != std::string::npos) {
        text.replace(at, marker.size(), value);
    }
    return text;
}
}  // namespace

ResultContinuation MuteInterpreterResult(uint32_t userId, bool mute) {
    return [userId, mute](int button) {
        NativeController::m_muteInterpreterDialogHwnd = nullptr;
        NativeController::m_muteInterpreterUserId = 0;
        if (button != kButtonConfirm) {
            return;
        }
        const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, MuteAttendee, userId, mute ? 1u : 0u);
        LOG_INFO << " ui2sdk "
                 << "GetConfCtrlApi()->MuteAttendee "
                 << ", userid = " << native_controller_detail::MaskDefault(std::to_string(userId))
                 << ", isMute = " << mute << ", ret = " << result;
    };
}

TextProvider MuteInterpreterText(const std::string& displayName) {
    return [displayName](int kind) {
        if (kind != kTextContent) {
            return std::wstring();
        }
        const std::string text =
            ReplaceFirst(LangManager::GetLangString("LANG_NATIVE_MUTE_INTERPRETER_TIPS"), "%s", displayName);
        return LangManager::SecUTF8ToWideChar(text);
    };
}

ResultContinuation RemoveAttendeeResult(uint32_t userId, const std::string& displayName) {
    return [userId, displayName](int button) {
        NativeController::m_removeAttendeeDialogHwnd = nullptr;
        if (button != kButtonConfirm) {
            return;
        }
        const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, RemoveAttendee, userId);
        LOG_INFO << " ui2sdk start "
                 << "GetConfCtrlApi()->RemoveAttendee"
                 << ", m_memInfo.userId = " << userId
                 << ", displayName = " << native_controller_detail::MaskDefault(displayName) << ", ret = " << result;
    };
}

TextProvider RemoveAttendeeText(const std::string& displayName, int32_t participantKind) {
    return [displayName, participantKind](int kind) {
        if (kind != kTextContent) {
            return std::wstring();
        }
        std::string text;
        if (participantKind == 1) {
            text = ReplaceFirst(LangManager::GetLangString("AI_ASSISTANT_REMOVE_CONFIRM_CONTENT"), "{0}", displayName);
        } else {
            text = LangManager::GetLangString("LANG_NATIVE_REMOVE_TIP");
            if (LangManager::s_langCode != "2052") {
                text += " ";
            }
            text += displayName + "?";
        }
        return LangManager::SecUTF8ToWideChar(text);
    };
}

std::function<void()> TransparentWindowTask(HWND window, int transparent) {
    return [window, transparent]() {
        LOG_INFO << " ui2sdk "
                 << "tansHwnd = " << static_cast<const void*>(window) << ", " << transparent;
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, SetTransparentWindow, window,
                      transparent != 0 ? 1u : 0u);
    };
}

}  // namespace controller_dialogs
