#pragma once
// What the UI library asks of Windows beyond windows and messages: last input time, display
// affinity, and registrations for power and device notifications. The values Windows would
// report come from small detectors that tests set.

#include "windef.h"

#ifndef WM_QUERYENDSESSION
#define WM_QUERYENDSESSION 0x0011
#endif
#ifndef WM_DISPLAYCHANGE
#define WM_DISPLAYCHANGE 0x007E
#endif
#ifndef WM_SYSCOMMAND
#define WM_SYSCOMMAND 0x0112
#endif
#ifndef WM_DEVICECHANGE
#define WM_DEVICECHANGE 0x0219
#endif
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_DWMCOMPOSITIONCHANGED
#define WM_DWMCOMPOSITIONCHANGED 0x031E
#endif
#ifndef SC_MINIMIZE
#define SC_MINIMIZE 0xF020
#endif
#ifndef SW_MINIMIZE
#define SW_MINIMIZE 6
#endif
#ifndef PBT_APMPOWERSTATUSCHANGE
#define PBT_APMPOWERSTATUSCHANGE 0x000A
#endif
#ifndef PBT_POWERSETTINGCHANGE
#define PBT_POWERSETTINGCHANGE 0x8013
#endif
#define DBT_DEVNODES_CHANGED 0x0007
#define DBT_DEVICEARRIVAL 0x8000
#define DBT_DEVICEREMOVECOMPLETE 0x8004
#define DBT_DEVTYP_DEVICEINTERFACE 0x00000005
#define DEVICE_NOTIFY_WINDOW_HANDLE 0x00000000
#define WDA_NONE 0x00000000
#define WDA_MONITOR 0x00000001
#define WDA_EXCLUDEFROMCAPTURE 0x00000011

typedef struct tagLASTINPUTINFO {
    UINT cbSize;
    DWORD dwTime;
} LASTINPUTINFO, *PLASTINPUTINFO;

#ifndef WIN32_GUID_DEFINED
#define WIN32_GUID_DEFINED
typedef struct _GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
} GUID;
#endif
typedef const GUID* LPCGUID;

typedef struct {
    GUID PowerSetting;
    DWORD DataLength;
    BYTE Data[1];
} POWERBROADCAST_SETTING, *PPOWERBROADCAST_SETTING;

typedef struct _DEV_BROADCAST_HDR {
    DWORD dbch_size;
    DWORD dbch_devicetype;
    DWORD dbch_reserved;
} DEV_BROADCAST_HDR, *PDEV_BROADCAST_HDR;

typedef struct _DEV_BROADCAST_DEVICEINTERFACE_W {
    DWORD dbcc_size;
    DWORD dbcc_devicetype;
    DWORD dbcc_reserved;
    GUID dbcc_classguid;
    wchar_t dbcc_name[1];
} DEV_BROADCAST_DEVICEINTERFACE_W, *PDEV_BROADCAST_DEVICEINTERFACE_W;

typedef void* HPOWERNOTIFY;
typedef void* HDEVNOTIFY;

// {BA3E0F4D-B817-4094-A2D1-D56379E6A0F3}
inline constexpr GUID GUID_LIDSWITCH_STATE_CHANGE = {
    0xBA3E0F4D, 0xB817, 0x4094, {0xA2, 0xD1, 0xD5, 0x63, 0x79, 0xE6, 0xA0, 0xF3}};
// {E6F07B5F-EE97-4A90-B076-33F57BF4EAA7}
inline constexpr GUID GUID_DEVINTERFACE_MONITOR = {
    0xE6F07B5F, 0xEE97, 0x4A90, {0xB0, 0x76, 0x33, 0xF5, 0x7B, 0xF4, 0xEA, 0xA7}};

// The tick (GetTickCount) of the user's last input, from the input detector.
WIN32_EXPORT BOOL GetLastInputInfo(PLASTINPUTINFO plii);
// Recorded per window; nothing is drawn here, so there is nothing to hide from capture.
WIN32_EXPORT BOOL SetWindowDisplayAffinity(HWND hWnd, DWORD dwAffinity);
WIN32_EXPORT BOOL GetWindowDisplayAffinity(HWND hWnd, DWORD* pdwAffinity);
WIN32_EXPORT HPOWERNOTIFY RegisterPowerSettingNotification(HANDLE hRecipient, LPCGUID PowerSettingGuid, DWORD Flags);
WIN32_EXPORT BOOL UnregisterPowerSettingNotification(HPOWERNOTIFY Handle);
WIN32_EXPORT HDEVNOTIFY RegisterDeviceNotificationW(HANDLE hRecipient, LPVOID NotificationFilter, DWORD Flags);
WIN32_EXPORT BOOL UnregisterDeviceNotification(HDEVNOTIFY Handle);

// Locales: only what the UI needs, the reading direction of a language.
typedef DWORD LCID;
typedef DWORD LCTYPE;
#ifndef LOCALE_IREADINGLAYOUT
#define LOCALE_IREADINGLAYOUT 0x00000070
#endif
#ifndef LOCALE_RETURN_NUMBER
#define LOCALE_RETURN_NUMBER 0x20000000
#endif
// With LOCALE_RETURN_NUMBER the number is written as a DWORD at the start of lpLCData.
WIN32_EXPORT int GetLocaleInfoW(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData);
WIN32_EXPORT LCID LocaleNameToLCID(LPCWSTR lpName, DWORD dwFlags);

// Monitors and DPI: a table that tests (and the display detector) set; one 1920x1080 primary
// monitor at 96 DPI until then.
#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002
#define MONITORINFOF_PRIMARY 0x00000001
typedef struct tagMONITORINFO {
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
} MONITORINFO, *LPMONITORINFO;
typedef BOOL(CALLBACK* MONITORENUMPROC)(HMONITOR, HDC, LPRECT, LPARAM);
WIN32_EXPORT HMONITOR MonitorFromWindow(HWND hwnd, DWORD dwFlags);
WIN32_EXPORT BOOL GetMonitorInfoW(HMONITOR hMonitor, LPMONITORINFO lpmi);
WIN32_EXPORT BOOL EnumDisplayMonitors(HDC hdc, const RECT* lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData);
WIN32_EXPORT UINT GetDpiForSystem(void);
WIN32_EXPORT UINT GetDpiForWindow(HWND hwnd);

#ifdef __cplusplus
#include <vector>

namespace win32 {

// The input detector: the tick of the last input. Until set, input is "now" at every query.
WIN32_EXPORT void SetLastInputTick(DWORD tick);
WIN32_EXPORT void ClearLastInputTick();

// Windows registered for power-setting or device notifications.
WIN32_EXPORT std::vector<HWND> PowerSettingRecipients();
WIN32_EXPORT std::vector<HWND> DeviceNotificationRecipients();

struct MonitorEntry {
    RECT monitor;
    RECT work;
    bool primary;
    UINT dpi;
};
// Replaces the monitor table; an empty list restores the single default monitor.
WIN32_EXPORT void SetMonitors(const std::vector<MonitorEntry>& monitors);
WIN32_EXPORT void SetSystemDpi(UINT dpi);

// Delivers a system event the way Windows pushes it: posted to every window registered for it
// (power settings and devices) or to the given windows (power, display changes).
WIN32_EXPORT void InjectSystemEvent(const std::vector<HWND>& windows, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32
#endif
