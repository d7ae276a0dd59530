#pragma once
// Screen device contexts and the font families installed on the system. Nothing is drawn; the
// families come from fontconfig (or, for tests, from a chosen set of font folders).

#include "windef.h"

#define LF_FACESIZE 32
#define LF_FULLFACESIZE 64

// Font types handed to the enumeration callback.
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

#define FW_NORMAL 400
#define FW_BOLD 700
#define DEFAULT_CHARSET 1

typedef struct tagLOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
} LOGFONTW, *PLOGFONTW, *LPLOGFONTW;

typedef struct tagENUMLOGFONTW {
    LOGFONTW elfLogFont;
    WCHAR elfFullName[LF_FULLFACESIZE];
    WCHAR elfStyle[LF_FACESIZE];
} ENUMLOGFONTW, *LPENUMLOGFONTW;

typedef struct tagTEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICW, *LPTEXTMETRICW;

// Called once per family (or, for a named family, once per style); a return of 0 stops.
typedef int(CALLBACK* FONTENUMPROCW)(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM);

// Only the screen's context (hWnd null or a window of this process) exists.
WIN32_EXPORT HDC GetDC(HWND hWnd);
WIN32_EXPORT int ReleaseDC(HWND hWnd, HDC hDC);
// lpszFamily null: one call per family, in fontconfig's order. Returns the callback's last
// result, or 1 when nothing was enumerated.
WIN32_EXPORT int EnumFontFamiliesW(HDC hdc, LPCWSTR lpszFamily, FONTENUMPROCW lpProc, LPARAM lParam);

#ifdef __cplusplus
#include <string>
#include <vector>

namespace win32 {

// Enumerates only the fonts of these folders instead of the system's configuration; an empty
// list goes back to the system's.
WIN32_EXPORT void SetFontDirectories(const std::vector<std::string>& folders);

}  // namespace win32
#endif
