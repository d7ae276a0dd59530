// The screen's device context and the installed font families, read with fontconfig.

#ifdef KIV_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "win32_errors.h"
#include "win32_text.h"
#include "wingdi.h"
#include "winuser.h"

namespace {

const HDC kScreenDc = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x5C));

struct FontFace {
    std::string family;
    std::string style;
    DWORD type = 0;
    int weight = FW_NORMAL;
    bool italic = false;
};

#ifndef KIV_HAVE_FONTCONFIG
using FcConfig = void;
#endif

struct FontState {
    std::mutex mutex;
    std::vector<std::string> folders;
    FcConfig* config = nullptr;  // owned; built on first use
};

FontState& State() {
    static FontState state;
    return state;
}

#ifdef KIV_HAVE_FONTCONFIG
// Outline fonts that Windows would list as TrueType (TrueType and OpenType outlines);
// bitmap formats are raster fonts.
DWORD TypeOf(FcPattern* face) {
    FcBool scalable = FcFalse;
    FcPatternGetBool(face, FC_SCALABLE, 0, &scalable);
    if (!scalable) {
        return RASTER_FONTTYPE;
    }
    FcChar8* format = nullptr;
    if (FcPatternGetString(face, FC_FONTFORMAT, 0, &format) == FcResultMatch) {
        const char* text = reinterpret_cast<const char*>(format);
        if (std::strcmp(text, "TrueType") == 0 || std::strcmp(text, "CFF") == 0) {
            return TRUETYPE_FONTTYPE;
        }
    }
    return 0;
}

std::string StringOf(FcPattern* face, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(face, object, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value)
                                                                        : std::string();
}

FcConfig* ConfigLocked(FontState& s) {
    if (s.config != nullptr) {
        return s.config;
    }
    if (s.folders.empty()) {
        // fontconfig's own current configuration, shared with the rest of the process.
        s.config = FcConfigReference(nullptr);
        return s.config;
    }
    s.config = FcConfigCreate();
    if (s.config == nullptr) {
        return nullptr;
    }
    for (const std::string& folder : s.folders) {
        FcConfigAppFontAddDir(s.config, reinterpret_cast<const FcChar8*>(folder.c_str()));
    }
    return s.config;
}

// The faces of one family (family given) or one face per family (none given), in
// fontconfig's order.
std::vector<FontFace> ListFaces(const std::string* family) {
    std::vector<FontFace> faces;
    FontState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    FcConfig* config = ConfigLocked(s);
    if (config == nullptr) {
        return faces;
    }
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        return faces;
    }
    if (family != nullptr) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family->c_str()));
    }
    FcObjectSet* objects =
        FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FONTFORMAT, FC_SCALABLE, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* set = objects != nullptr ? FcFontList(config, pattern, objects) : nullptr;
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        FcPattern* face = set->fonts[i];
        FontFace entry;
        entry.family = StringOf(face, FC_FAMILY);
        if (entry.family.empty()) {
            continue;
        }
        entry.style = StringOf(face, FC_STYLE);
        entry.type = TypeOf(face);
        int weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetInteger(face, FC_WEIGHT, 0, &weight) == FcResultMatch) {
            entry.weight = FcWeightToOpenType(weight);
        }
        int slant = FC_SLANT_ROMAN;
        entry.italic = FcPatternGetInteger(face, FC_SLANT, 0, &slant) == FcResultMatch && slant != FC_SLANT_ROMAN;
        if (family == nullptr) {
            // One entry per family; a family with any outline face counts as TrueType.
            auto same =
                std::find_if(faces.begin(), faces.end(), [&](const FontFace& f) { return f.family == entry.family; });
            if (same != faces.end()) {
                same->type = same->type == TRUETYPE_FONTTYPE ? same->type : entry.type;
                continue;
            }
        }
        faces.push_back(std::move(entry));
    }
    if (set != nullptr) {
        FcFontSetDestroy(set);
    }
    if (objects != nullptr) {
        FcObjectSetDestroy(objects);
    }
    FcPatternDestroy(pattern);
    return faces;
}
#else
std::vector<FontFace> ListFaces(const std::string*) { return {}; }
#endif

// UTF-8 into a fixed wide field, cut to fit with its terminator.
template <size_t N>
void CopyName(const std::string& text, WCHAR (&field)[N]) {
    std::wstring wide(text.size(), L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size()));
    wide.resize(n > 0 ? static_cast<size_t>(n) : 0);
    const size_t count = std::min(wide.size(), N - 1);
    std::copy_n(wide.begin(), count, field);
    field[count] = L'\0';
}

std::string Utf8Of(LPCWSTR text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) {
        return std::string();
    }
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

}  // namespace

HDC GetDC(HWND hwnd) {
    if (hwnd != nullptr && !IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return kScreenDc;
}

int ReleaseDC(HWND, HDC hdc) { return hdc == kScreenDc ? 1 : 0; }

int EnumFontFamiliesW(HDC hdc, LPCWSTR lpszFamily, FONTENUMPROCW lpProc, LPARAM lParam) {
    if (hdc != kScreenDc || lpProc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::vector<FontFace> faces;
    try {
        if (lpszFamily != nullptr) {
            const std::string family = Utf8Of(lpszFamily);
            faces = ListFaces(&family);
        } else {
            faces = ListFaces(nullptr);
        }
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    int last = 1;
    for (const FontFace& face : faces) {
        ENUMLOGFONTW font{};
        font.elfLogFont.lfWeight = face.weight;
        font.elfLogFont.lfItalic = face.italic ? 1 : 0;
        font.elfLogFont.lfCharSet = DEFAULT_CHARSET;
        CopyName(face.family, font.elfLogFont.lfFaceName);
        CopyName(face.family + (face.style.empty() ? "" : " " + face.style), font.elfFullName);
        CopyName(face.style, font.elfStyle);
        TEXTMETRICW metric{};
        metric.tmWeight = face.weight;
        metric.tmItalic = font.elfLogFont.lfItalic;
        metric.tmCharSet = DEFAULT_CHARSET;
        last = lpProc(&font.elfLogFont, &metric, face.type, lParam);
        if (last == 0) {
            break;
        }
    }
    return last;
}

namespace win32 {

void SetFontDirectories(const std::vector<std::string>& folders) {
    FontState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folders = folders;
#ifdef KIV_HAVE_FONTCONFIG
    if (s.config != nullptr) {
        FcConfigDestroy(s.config);
        s.config = nullptr;
    }
#endif
}

}  // namespace win32
