#pragma once
// CTools: the system and window tools that the hidden main window's handlers use: monitors,
// the machine's model and brand, network kinds of local addresses, the system proxy, masking of
// personal values, and the toast window (toasts are kept in order; nothing is drawn).

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Src/dataconf/data_conf_view_info.h"
#include "include/KivUISdkRecords.h"
#include "infra/config/error_tip_param.h"
#include "windef.h"
#include "win32_ui.h"

// One monitor of the enumeration, counted from 0 in enumeration order.
struct MonitorInfoItem {
    HMONITOR hMonitor = nullptr;
    std::string deviceName;
    RECT monitorRect{};
    RECT workRect{};
    int isPrimary = 0;
    int index = 0;
};

// The monitor choice of a share request: mode 1 selects by index; otherwise type 1 is the primary
// monitor, type 2 the first other one, and any other type leaves the choice to the caller.
using MonitorSelection = KIV_SDK_NAMESPACE::MonitorParam;

class CTools {
public:
    // Network kinds of an address (getNetworkStatus).
    static constexpr int kNetNoConnection = 0;
    static constexpr int kNetUnknown = 1;
    static constexpr int kNetWifi = 2;
    static constexpr int kNetWired = 3;
    static constexpr int kNetVpn = 4;

    static int GetMonitorCount();

    // The monitors enumerated anew at every call; empty records when none matches.
    static std::vector<MonitorInfoItem> GetAllMonitorInfo();
    static MonitorInfoItem GetPrimaryMonitorInfo();
    static MonitorInfoItem GetSecondaryMonitorInfo();
    static MonitorInfoItem GetMonitorInfoByHwnd(HWND hwnd);
    // The monitor of a selection; `defaultRecord` when the selection leaves the choice open.
    static MonitorInfoItem GetMonitorInfoV(const MonitorSelection& selection, const MonitorInfoItem& defaultRecord);
    // The monitor that shows the control UI of the own share, kept for the process.
    static void SetControlUIMonitor(const MonitorSelection& selection);
    static MonitorSelection GetControlUIMonitor();
    // The monitor being shared.
    static void SetCurrentShareMonitor(bool isPrimary, int shareMonitorIndex);
    static int GetCurrentShareMonitorIndex();
    // The current share's view information (a copy is kept; UI thread).
    static void SetCurrentConfInfo(const DataConfViewInfo& info);
    static DataConfViewInfo GetCurrentConfInfo();

    // Facts read from the system firmware tables (/sys/class/dmi/id); empty when unreadable.
    static std::string GetDeviceModel();
    static std::string GetComputerModel();
    static std::string GetComputerBrand();
    static std::string GetAppVersion();
    // The prefix, "-" and the machine's id; at most 127 characters.
    static std::string GetDeviceIDWithPrefix(const std::string& prefix);

    // The kind of the local interface that holds `address`: VPN for tunnels, Wifi for wireless
    // and Wired for Ethernet interfaces, Unknown otherwise.
    static int getNetworkStatus(const std::string& address);
    // The system proxy server ("host:port"), empty when none is set.
    static std::string GetProxyServer();

    // "***" for one character, the first and "***" for two to five, else the first, "***" and
    // the last.
    static std::string SafePrint(const std::string& text);

    // The meeting frame's display scale in percent (100 until set) and a length scaled by it.
    static void SetFrameDpiScale(int percent);
    static int ScaleByFrameDpi(int value);
    // The DPI the UI is designed for.
    static UINT GetBaseDpi() { return 96; }
    // Blue, green and red of each 32-bit pixel (4 bytes, alpha last) become value * alpha / 255.
    static void PremultiplyAlpha(uint8_t* pixels, int width, int height);

    static void ShowToastWnd(const ErrorTipParam& param);
    static std::vector<ErrorTipParam> ShownToasts();
    static void ClearShownToasts();

    // Replaces where the machine facts come from ("Model", "ComputerModel", "ComputerBrand",
    // "AppVersion", "DeviceId", "ProxyServer", "SystemFamily", "SystemSku", "BiosDate",
    // "BiosVersion"); null restores the system's own.
    static void SetFactsSource(std::function<std::string(const std::string& name)> read);

private:
    friend class SMBiosInfo;
    static std::string Fact(const std::string& name);
};
