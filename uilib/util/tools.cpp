#include "util/tools.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "infra/log/ui_logger.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

std::mutex g_mutex;
std::vector<ErrorTipParam> g_toasts;
std::function<std::string(const std::string&)> g_facts;
std::atomic<int> g_frameDpiPercent{100};

std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

std::string SystemFact(const std::string& name) {
    if (name == "Model") {
        return ReadFirstLine("/sys/class/dmi/id/product_name");
    }
    if (name == "ComputerModel") {
        return ReadFirstLine("/sys/class/dmi/id/product_version");
    }
    if (name == "ComputerBrand") {
        return ReadFirstLine("/sys/class/dmi/id/sys_vendor");
    }
    if (name == "SystemFamily") {
        return ReadFirstLine("/sys/class/dmi/id/product_family");
    }
    if (name == "SystemSku") {
        return ReadFirstLine("/sys/class/dmi/id/product_sku");
    }
    if (name == "BiosDate") {
        return ReadFirstLine("/sys/class/dmi/id/bios_date");
    }
    if (name == "BiosVersion") {
        return ReadFirstLine("/sys/class/dmi/id/bios_version");
    }
    if (name == "DeviceId") {
        return ReadFirstLine("/etc/machine-id");
    }
    if (name == "ProxyServer") {
        for (const char* var : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY"}) {
            if (const char* value = std::getenv(var); value != nullptr && *value != '\0') {
                return value;
            }
        }
    }
    return std::string();
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

int KindOfInterface(const std::string& name) {
    if (StartsWith(name, "tun") || StartsWith(name, "tap") || StartsWith(name, "wg") || StartsWith(name, "ppp") ||
        StartsWith(name, "vpn")) {
        return CTools::kNetVpn;
    }
    if (StartsWith(name, "wl")) {
        return CTools::kNetWifi;
    }
    if (StartsWith(name, "eth") || StartsWith(name, "en")) {
        return CTools::kNetWired;
    }
    return CTools::kNetUnknown;
}

}  // namespace

std::string CTools::Fact(const std::string& name) {
    std::function<std::string(const std::string&)> source;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        source = g_facts;
    }
    return source ? source(name) : SystemFact(name);
}

void CTools::SetFactsSource(std::function<std::string(const std::string& name)> read) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_facts = std::move(read);
}

int CTools::GetMonitorCount() {
    int count = 0;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR, HDC, LPRECT, LPARAM data) -> BOOL {
            ++*reinterpret_cast<int*>(data);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

std::string CTools::GetDeviceModel() { return Fact("Model"); }
std::string CTools::GetComputerModel() { return Fact("ComputerModel"); }
std::string CTools::GetComputerBrand() { return Fact("ComputerBrand"); }
std::string CTools::GetAppVersion() { return Fact("AppVersion"); }

std::string CTools::GetDeviceIDWithPrefix(const std::string& prefix) {
    std::string id = prefix + "-" + Fact("DeviceId");
    if (id.size() > 127) {
        id.resize(127);
    }
    return id;
}

std::string CTools::GetProxyServer() { return Fact("ProxyServer"); }

int CTools::getNetworkStatus(const std::string& address) {
    in_addr v4{};
    in6_addr v6{};
    const bool isV4 = inet_pton(AF_INET, address.c_str(), &v4) == 1;
    const bool isV6 = !isV4 && inet_pton(AF_INET6, address.c_str(), &v6) == 1;
    if (!isV4 && !isV6) {
        return kNetUnknown;
    }
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return kNetUnknown;
    }
    std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(list, freeifaddrs);
    for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        if (it->ifa_addr == nullptr || it->ifa_name == nullptr) {
            continue;
        }
        if (isV4 && it->ifa_addr->sa_family == AF_INET &&
            reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr.s_addr == v4.s_addr) {
            return KindOfInterface(it->ifa_name);
        }
        if (isV6 && it->ifa_addr->sa_family == AF_INET6 &&
            std::memcmp(&reinterpret_cast<const sockaddr_in6*>(it->ifa_addr)->sin6_addr, &v6, sizeof v6) == 0) {
            return KindOfInterface(it->ifa_name);
        }
    }
    return kNetUnknown;
}

std::string CTools::SafePrint(const std::string& text) {
    if (text.empty()) {
        return text;
    }
    if (text.size() == 1) {
        return "***";
    }
    if (text.size() <= 5) {
        return text.substr(0, 1) + "***";
    }
    return text.substr(0, 1) + "***" + text.substr(text.size() - 1);
}

void CTools::ShowToastWnd(const ErrorTipParam& param) {
    LOG_INFO << "toast textKey = " << param.textKey << ", literalText size = " << param.literalText.size()
             << ", isToast = " << param.isToast;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_toasts.push_back(param);
}

std::vector<ErrorTipParam> CTools::ShownToasts() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_toasts;
}

void CTools::ClearShownToasts() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_toasts.clear();
}

void CTools::SetFrameDpiScale(int percent) { g_frameDpiPercent.store(percent > 0 ? percent : 100); }

int CTools::ScaleByFrameDpi(int value) {
    return static_cast<int>((static_cast<int64_t>(value) * g_frameDpiPercent.load() + 50) / 100);
}

void CTools::PremultiplyAlpha(uint8_t* pixels, int width, int height) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = pixels + i * 4;
        for (int c = 0; c < 3; ++c) {
            p[c] = static_cast<uint8_t>(p[c] * p[3] / 255);
        }
    }
}

namespace {

struct MonitorState {
    std::mutex mutex;
    MonitorSelection controlUI{0, 0, 0};
    bool shareMonitorIsPrimary = true;
    int shareMonitorIndex = 0;
    DataConfViewInfo currentConfInfo;
};

MonitorState& Monitors() {
    static MonitorState state;
    return state;
}

void LogSelection(const char* prefix, const MonitorSelection& selection) {
    LOG_INFO << prefix << "monitorMode = " << selection.monitorMode << ", " << prefix
             << "monitorType = " << selection.monitorType << ", " << prefix
             << "monitorIndex = " << selection.monitorIndex;
}

}  // namespace

std::vector<MonitorInfoItem> CTools::GetAllMonitorInfo() {
    struct Enumeration {
        std::vector<MonitorInfoItem> list;
        bool primaryNotSeen = true;
    } enumeration;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT rect, LPARAM data) -> BOOL {
            auto* e = reinterpret_cast<Enumeration*>(data);
            if (monitor == nullptr || rect == nullptr || e == nullptr) {
                return FALSE;
            }
            MONITORINFO info{};
            info.cbSize = sizeof info;
            GetMonitorInfoW(monitor, &info);
            MonitorInfoItem item;
            if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0) {
                // A second primary monitor ends the enumeration.
                if (!e->primaryNotSeen) {
                    return FALSE;
                }
                e->primaryNotSeen = false;
                item.isPrimary = 1;
            }
            item.hMonitor = monitor;
            item.monitorRect = info.rcMonitor;
            item.workRect = info.rcWork;
            item.index = static_cast<int>(e->list.size());
            e->list.push_back(item);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&enumeration));
    return enumeration.list;
}

MonitorInfoItem CTools::GetPrimaryMonitorInfo() {
    for (const MonitorInfoItem& item : GetAllMonitorInfo()) {
        if (item.isPrimary != 0) {
            return item;
        }
    }
    return MonitorInfoItem();
}

MonitorInfoItem CTools::GetSecondaryMonitorInfo() {
    for (const MonitorInfoItem& item : GetAllMonitorInfo()) {
        if (item.isPrimary == 0) {
            return item;
        }
    }
    return MonitorInfoItem();
}

MonitorInfoItem CTools::GetMonitorInfoByHwnd(HWND hwnd) {
    const HMONITOR monitor = MonitorFromWindow(hwnd, MONITOR_DEFAULTTONULL);
    for (const MonitorInfoItem& item : GetAllMonitorInfo()) {
        if (monitor != nullptr && item.hMonitor == monitor) {
            return item;
        }
    }
    return MonitorInfoItem();
}

MonitorInfoItem CTools::GetMonitorInfoV(const MonitorSelection& selection, const MonitorInfoItem& defaultRecord) {
    LogSelection("info.", selection);
    if (selection.monitorMode == 1) {
        const std::vector<MonitorInfoItem> list = GetAllMonitorInfo();
        if (selection.monitorIndex >= 0 && static_cast<size_t>(selection.monitorIndex) < list.size()) {
            return list[static_cast<size_t>(selection.monitorIndex)];
        }
        return GetPrimaryMonitorInfo();
    }
    if (selection.monitorType == 1) {
        return GetPrimaryMonitorInfo();
    }
    if (selection.monitorType == 2) {
        return GetSecondaryMonitorInfo();
    }
    return defaultRecord;
}

void CTools::SetControlUIMonitor(const MonitorSelection& selection) {
    LogSelection("monitorInfo.", selection);
    std::lock_guard<std::mutex> lock(Monitors().mutex);
    Monitors().controlUI = selection;
}

MonitorSelection CTools::GetControlUIMonitor() {
    std::lock_guard<std::mutex> lock(Monitors().mutex);
    return Monitors().controlUI;
}

void CTools::SetCurrentShareMonitor(bool isPrimary, int shareMonitorIndex) {
    LOG_INFO << "isPrimary = " << isPrimary << ", shareMonitorIndex = " << shareMonitorIndex;
    std::lock_guard<std::mutex> lock(Monitors().mutex);
    Monitors().shareMonitorIsPrimary = isPrimary;
    Monitors().shareMonitorIndex = shareMonitorIndex;
}

int CTools::GetCurrentShareMonitorIndex() {
    std::lock_guard<std::mutex> lock(Monitors().mutex);
    return Monitors().shareMonitorIndex;
}

void CTools::SetCurrentConfInfo(const DataConfViewInfo& info) {
    std::lock_guard<std::mutex> lock(Monitors().mutex);
    DataConfViewInfo& current = Monitors().currentConfInfo;
    if (current.componentId != info.componentId) {
        LOG_INFO << "m_currentConfInfo.componentId = " << current.componentId
                 << ", confInfo.componentId = " << info.componentId;
    }
    current = info;
}

DataConfViewInfo CTools::GetCurrentConfInfo() {
    std::lock_guard<std::mutex> lock(Monitors().mutex);
    return Monitors().currentConfInfo;
}
