// The reading direction of a locale, for mirroring the UI of right-to-left languages.

#include <cstring>
#include <cwchar>

#include "win32_errors.h"
#include "win32_ui.h"

namespace {

struct NamedLocale {
    const wchar_t* name;
    LCID lcid;
};

constexpr NamedLocale kLocales[] = {
    {L"ar-SA", 0x0401}, {L"he-IL", 0x040D}, {L"fa-IR", 0x0429}, {L"ur-PK", 0x0420}, {L"en-US", 0x0409},
    {L"en-GB", 0x0809}, {L"zh-CN", 0x0804}, {L"zh-TW", 0x0404}, {L"fr-FR", 0x040C}, {L"de-DE", 0x0407},
    {L"ja-JP", 0x0411}, {L"ko-KR", 0x0412}, {L"ru-RU", 0x0419}, {L"es-ES", 0x0C0A}, {L"pt-BR", 0x0416},
};

// Primary languages written right to left: Arabic, Hebrew, Urdu, Persian, Yiddish, Syriac,
// Pashto, Divehi, Uyghur.
bool RightToLeft(LCID lcid) {
    switch (lcid & 0x3FF) {
        case 0x01:
        case 0x0D:
        case 0x20:
        case 0x29:
        case 0x3D:
        case 0x5A:
        case 0x63:
        case 0x65:
        case 0x80:
            return true;
        default:
            return false;
    }
}

}  // namespace

int GetLocaleInfoW(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData) {
    if ((LCType & ~LOCALE_RETURN_NUMBER) != LOCALE_IREADINGLAYOUT || (LCType & LOCALE_RETURN_NUMBER) == 0 ||
        (Locale & 0x3FF) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    constexpr int kChars = static_cast<int>((sizeof(DWORD) + sizeof(WCHAR) - 1) / sizeof(WCHAR));
    if (cchData == 0) {
        return kChars;
    }
    if (lpLCData == nullptr || cchData < kChars) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const DWORD layout = RightToLeft(Locale) ? 1 : 0;
    std::memcpy(lpLCData, &layout, sizeof layout);
    return kChars;
}

LCID LocaleNameToLCID(LPCWSTR lpName, DWORD) {
    if (lpName != nullptr) {
        for (const NamedLocale& locale : kLocales) {
            if (std::wcscmp(locale.name, lpName) == 0) {
                return locale.lcid;
            }
        }
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}
