#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "iphlpapi.h"
#include "win32_errors.h"
#include "win32_text.h"

namespace {

struct Adapter {
    std::string name;
    unsigned flags = 0;
    std::vector<sockaddr_storage> addresses;
    std::vector<socklen_t> lengths;
    std::vector<BYTE> prefixes;
    BYTE mac[MAX_ADAPTER_ADDRESS_LENGTH] = {};
    DWORD macLength = 0;
};

BYTE PrefixLength(const sockaddr* mask) {
    if (!mask) return 0;
    const unsigned char* bytes;
    size_t n;
    if (mask->sa_family == AF_INET) {
        bytes = reinterpret_cast<const unsigned char*>(&reinterpret_cast<const sockaddr_in*>(mask)->sin_addr);
        n = 4;
    } else if (mask->sa_family == AF_INET6) {
        bytes = reinterpret_cast<const unsigned char*>(&reinterpret_cast<const sockaddr_in6*>(mask)->sin6_addr);
        n = 16;
    } else {
        return 0;
    }
    BYTE bits = 0;
    for (size_t i = 0; i < n; ++i) bits = static_cast<BYTE>(bits + __builtin_popcount(bytes[i]));
    return bits;
}

DWORD InterfaceType(const Adapter& a) {
    if (a.flags & IFF_LOOPBACK) return IF_TYPE_SOFTWARE_LOOPBACK;
    struct stat st {};
    if (stat(("/sys/class/net/" + a.name + "/wireless").c_str(), &st) == 0) return IF_TYPE_IEEE80211;
    std::ifstream type("/sys/class/net/" + a.name + "/type");
    int arp = 0;
    if (type >> arp) {
        if (arp == 1) return IF_TYPE_ETHERNET_CSMACD;
        if (arp == 768 || arp == 769 || arp == 776 || arp == 65534) return IF_TYPE_TUNNEL;
    }
    return IF_TYPE_OTHER;
}

DWORD Mtu(const std::string& name) {
    std::ifstream in("/sys/class/net/" + name + "/mtu");
    DWORD mtu = 0;
    return in >> mtu ? mtu : 0;
}

size_t Align(size_t n) { return (n + 7) & ~size_t{7}; }

}  // namespace

ULONG GetAdaptersAddresses(ULONG Family, ULONG Flags, PVOID, PIP_ADAPTER_ADDRESSES out, PULONG SizePointer) {
    if (!SizePointer) return ERROR_INVALID_PARAMETER;
    if (Family == WIN32_AF_INET6_WINDOWS) Family = AF_INET6;
    if (Family != AF_UNSPEC && Family != AF_INET && Family != AF_INET6) return ERROR_INVALID_PARAMETER;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return ERROR_NOT_ENOUGH_MEMORY;
    std::vector<Adapter> adapters;
    auto find = [&](const char* name) -> Adapter& {
        for (auto& a : adapters)
            if (a.name == name) return a;
        adapters.push_back(Adapter{});
        adapters.back().name = name;
        return adapters.back();
    };
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_name) continue;
        Adapter& a = find(i->ifa_name);
        a.flags = i->ifa_flags;
        if (!i->ifa_addr) continue;
        const int fam = i->ifa_addr->sa_family;
        if (fam == AF_PACKET) {
            const auto* ll = reinterpret_cast<const sockaddr_ll*>(i->ifa_addr);
            a.macLength = std::min<DWORD>(ll->sll_halen, MAX_ADAPTER_ADDRESS_LENGTH);
            std::memcpy(a.mac, ll->sll_addr, a.macLength);
        } else if ((fam == AF_INET || fam == AF_INET6) && (Family == AF_UNSPEC || Family == static_cast<ULONG>(fam)) &&
                   !(Flags & GAA_FLAG_SKIP_UNICAST)) {
            sockaddr_storage ss{};
            const socklen_t len = fam == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
            std::memcpy(&ss, i->ifa_addr, len);
            a.addresses.push_back(ss);
            a.lengths.push_back(len);
            a.prefixes.push_back(PrefixLength(i->ifa_netmask));
        }
    }
    freeifaddrs(list);
    // An adapter without an address of the asked family is left out, as Windows does.
    if (Family != AF_UNSPEC) {
        std::erase_if(adapters, [](const Adapter& a) { return a.addresses.empty(); });
    }
    if (adapters.empty()) return ERROR_NO_DATA;

    // One block: records, address records, socket addresses, then the texts.
    size_t need = 0;
    for (const auto& a : adapters) {
        need += Align(sizeof(IP_ADAPTER_ADDRESSES));
        need += a.addresses.size() * (Align(sizeof(IP_ADAPTER_UNICAST_ADDRESS)) + Align(sizeof(sockaddr_in6)));
        need += Align(a.name.size() + 1) + 2 * Align((a.name.size() + 1) * sizeof(WCHAR)) + Align(sizeof(WCHAR));
    }
    if (need > 0xFFFFFFFFu) return ERROR_NOT_ENOUGH_MEMORY;
    if (!out || *SizePointer < need) {
        *SizePointer = static_cast<ULONG>(need);
        return ERROR_BUFFER_OVERFLOW;
    }
    std::memset(out, 0, need);
    auto* cursor = reinterpret_cast<unsigned char*>(out);
    auto take = [&](size_t n) {
        void* p = cursor;
        cursor += Align(n);
        return p;
    };
    IP_ADAPTER_ADDRESSES* previous = nullptr;
    for (const auto& a : adapters) {
        auto* rec = static_cast<IP_ADAPTER_ADDRESSES*>(take(sizeof(IP_ADAPTER_ADDRESSES)));
        if (previous) previous->Next = rec;
        previous = rec;
        rec->Length = sizeof(IP_ADAPTER_ADDRESSES);
        rec->IfIndex = if_nametoindex(a.name.c_str());
        rec->OperStatus = (a.flags & IFF_UP) && (a.flags & IFF_RUNNING) ? IfOperStatusUp : IfOperStatusDown;
        rec->IfType = InterfaceType(a);
        rec->Mtu = Mtu(a.name);
        rec->PhysicalAddressLength = a.macLength;
        std::memcpy(rec->PhysicalAddress, a.mac, a.macLength);
        IP_ADAPTER_UNICAST_ADDRESS* prevAddr = nullptr;
        for (size_t k = 0; k < a.addresses.size(); ++k) {
            auto* u = static_cast<IP_ADAPTER_UNICAST_ADDRESS*>(take(sizeof(IP_ADAPTER_UNICAST_ADDRESS)));
            auto* sa = static_cast<sockaddr*>(take(sizeof(sockaddr_in6)));
            std::memcpy(sa, &a.addresses[k], a.lengths[k]);
            u->Length = sizeof(IP_ADAPTER_UNICAST_ADDRESS);
            u->Address.lpSockaddr = sa;
            u->Address.iSockaddrLength = static_cast<INT>(a.lengths[k]);
            u->OnLinkPrefixLength = a.prefixes[k];
            if (prevAddr) prevAddr->Next = u;
            else rec->FirstUnicastAddress = u;
            prevAddr = u;
        }
        rec->AdapterName = static_cast<char*>(take(a.name.size() + 1));
        std::memcpy(rec->AdapterName, a.name.c_str(), a.name.size() + 1);
        const std::wstring wide = win32::Utf8ToWide(a.name);
        rec->FriendlyName = static_cast<WCHAR*>(take((a.name.size() + 1) * sizeof(WCHAR)));
        rec->Description = static_cast<WCHAR*>(take((a.name.size() + 1) * sizeof(WCHAR)));
        std::memcpy(rec->FriendlyName, wide.c_str(), (wide.size() + 1) * sizeof(WCHAR));
        std::memcpy(rec->Description, wide.c_str(), (wide.size() + 1) * sizeof(WCHAR));
        rec->DnsSuffix = static_cast<WCHAR*>(take(sizeof(WCHAR)));
    }
    return ERROR_SUCCESS;
}

namespace {

struct Route {
    std::string iface;
    uint32_t dest, gateway, mask, metric;
    unsigned flags;
};

// /proc/net/route prints each address as the hexadecimal value of its network-order bytes
// read as a host integer, which is how a DWORD address is kept in memory here.
std::vector<Route> Routes() {
    std::vector<Route> out;
    std::ifstream in("/proc/net/route");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        char iface[IF_NAMESIZE + 1] = {};
        unsigned dest = 0, gateway = 0, flags = 0, refcnt = 0, use = 0, metric = 0, mask = 0;
        if (std::sscanf(line.c_str(), "%16s %x %x %x %u %u %u %x", iface, &dest, &gateway, &flags, &refcnt, &use, &metric,
                        &mask) == 8 &&
            (flags & 0x1)) {  // RTF_UP
            out.push_back({iface, dest, gateway, mask, metric, flags});
        }
    }
    return out;
}

void CopyAddress(char (&out)[16], const in_addr& a) { inet_ntop(AF_INET, &a, out, sizeof out); }

void CopyAddress(char (&out)[16], uint32_t raw) {
    in_addr a{};
    a.s_addr = raw;
    CopyAddress(out, a);
}

}  // namespace

ULONG GetAdaptersInfo(PIP_ADAPTER_INFO out, PULONG SizePointer) {
    if (!SizePointer) return ERROR_INVALID_PARAMETER;
    struct Info {
        std::string name;
        unsigned flags = 0;
        std::vector<std::pair<in_addr, in_addr>> addresses;  // address, mask
        BYTE mac[MAX_ADAPTER_ADDRESS_LENGTH] = {};
        UINT macLength = 0;
    };
    std::vector<Info> adapters;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return ERROR_NOT_ENOUGH_MEMORY;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_name || (i->ifa_flags & IFF_LOOPBACK)) continue;
        auto it = std::find_if(adapters.begin(), adapters.end(), [&](const Info& a) { return a.name == i->ifa_name; });
        if (it == adapters.end()) {
            adapters.push_back(Info{});
            adapters.back().name = i->ifa_name;
            it = adapters.end() - 1;
        }
        it->flags = i->ifa_flags;
        if (!i->ifa_addr) continue;
        if (i->ifa_addr->sa_family == AF_PACKET) {
            const auto* ll = reinterpret_cast<const sockaddr_ll*>(i->ifa_addr);
            it->macLength = std::min<UINT>(ll->sll_halen, MAX_ADAPTER_ADDRESS_LENGTH);
            std::memcpy(it->mac, ll->sll_addr, it->macLength);
        } else if (i->ifa_addr->sa_family == AF_INET) {
            in_addr mask{};
            if (i->ifa_netmask) mask = reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr;
            it->addresses.push_back({reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr, mask});
        }
    }
    freeifaddrs(list);
    if (adapters.empty()) return ERROR_NO_DATA;
    size_t extra = 0;
    for (const auto& a : adapters) extra += a.addresses.size() > 1 ? a.addresses.size() - 1 : 0;
    const size_t need = adapters.size() * sizeof(IP_ADAPTER_INFO) + extra * sizeof(IP_ADDR_STRING);
    if (!out || *SizePointer < need) {
        *SizePointer = static_cast<ULONG>(need);
        return ERROR_BUFFER_OVERFLOW;
    }
    std::memset(out, 0, need);
    auto* extras = reinterpret_cast<IP_ADDR_STRING*>(out + adapters.size());
    const auto routes = Routes();
    for (size_t k = 0; k < adapters.size(); ++k) {
        const Info& a = adapters[k];
        IP_ADAPTER_INFO& rec = out[k];
        rec.Next = k + 1 < adapters.size() ? &out[k + 1] : nullptr;
        rec.Index = rec.ComboIndex = if_nametoindex(a.name.c_str());
        std::snprintf(rec.AdapterName, sizeof rec.AdapterName, "%s", a.name.c_str());
        std::snprintf(rec.Description, sizeof rec.Description, "%s", a.name.c_str());
        rec.AddressLength = a.macLength;
        std::memcpy(rec.Address, a.mac, a.macLength);
        Adapter probe;
        probe.name = a.name;
        probe.flags = a.flags;
        rec.Type = InterfaceType(probe);
        CopyAddress(rec.IpAddressList.IpAddress.String, 0u);
        CopyAddress(rec.IpAddressList.IpMask.String, 0u);
        IP_ADDR_STRING* last = nullptr;
        for (const auto& [address, mask] : a.addresses) {
            IP_ADDR_STRING* entry = last ? extras++ : &rec.IpAddressList;
            if (last) last->Next = entry;
            CopyAddress(entry->IpAddress.String, address);
            CopyAddress(entry->IpMask.String, mask);
            last = entry;
        }
        rec.CurrentIpAddress = &rec.IpAddressList;
        CopyAddress(rec.GatewayList.IpAddress.String, 0u);
        CopyAddress(rec.GatewayList.IpMask.String, 0u);
        for (const auto& r : routes) {
            if (r.iface == a.name && r.dest == 0 && r.mask == 0 && r.gateway != 0) {
                CopyAddress(rec.GatewayList.IpAddress.String, r.gateway);
                CopyAddress(rec.GatewayList.IpMask.String, 0xFFFFFFFFu);
                break;
            }
        }
        CopyAddress(rec.DhcpServer.IpAddress.String, 0u);
        CopyAddress(rec.DhcpServer.IpMask.String, 0u);
    }
    return ERROR_SUCCESS;
}

DWORD GetBestRoute(DWORD dwDestAddr, DWORD, PMIB_IPFORWARDROW pBestRoute) {
    if (!pBestRoute) return ERROR_INVALID_PARAMETER;
    const Route* best = nullptr;
    const auto routes = Routes();
    for (const auto& r : routes) {
        if ((dwDestAddr & r.mask) != (r.dest & r.mask)) continue;
        const int bits = __builtin_popcount(r.mask), bestBits = best ? __builtin_popcount(best->mask) : -1;
        if (!best || bits > bestBits || (bits == bestBits && r.metric < best->metric)) best = &r;
    }
    if (!best) return ERROR_NOT_FOUND;
    *pBestRoute = MIB_IPFORWARDROW{};
    pBestRoute->dwForwardDest = best->dest;
    pBestRoute->dwForwardMask = best->mask;
    pBestRoute->dwForwardNextHop = best->gateway != 0 ? best->gateway : dwDestAddr;
    pBestRoute->dwForwardIfIndex = if_nametoindex(best->iface.c_str());
    pBestRoute->dwForwardType = best->gateway != 0 ? 4 : 3;
    pBestRoute->dwForwardProto = 3;
    pBestRoute->dwForwardMetric1 = best->metric;
    return ERROR_SUCCESS;
}
