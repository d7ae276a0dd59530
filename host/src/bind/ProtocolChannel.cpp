#include "ProtocolChannel.h"

#include <cstdlib>

#include "uisdk_protocol.h"

namespace kivlite {

int ProtocolChannel::Start(host::ChannelReceiveCallback onReceive, host::ChannelLogCallback onLog, const char* suffix) {
    return uisdk_protocol_start(onReceive, onLog, suffix);
}

int ProtocolChannel::Send(const char* text) { return uisdk_protocol_send(text); }

int ProtocolChannel::Stop() { return uisdk_protocol_stop(); }

int ProtocolChannel::SetPeerPid(const std::string& pid) {
    const bool digits = !pid.empty() && pid.size() <= 10 && pid.find_first_not_of("0123456789") == std::string::npos;
    const unsigned long value = digits ? std::strtoul(pid.c_str(), nullptr, 10) : 0;
    const bool valid = value > 0 && value <= 0x7FFFFFFFul;
    return uisdk_protocol_set_peer_pid(valid ? static_cast<unsigned int>(value) : 0u);
}

bool ProtocolChannel::PeerAlive() { return uisdk_protocol_peer_alive() == 1; }

}  // namespace kivlite
