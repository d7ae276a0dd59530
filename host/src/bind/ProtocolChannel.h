#pragma once
// The host's channel port over the channel kit.
#include "HostPorts.h"

namespace kivlite {

class ProtocolChannel : public host::ChannelPort {
public:
    int Start(host::ChannelReceiveCallback onReceive, host::ChannelLogCallback onLog, const char* suffix) override;
    int Send(const char* text) override;
    int Stop() override;
    // Anything but a plain positive decimal process id refuses every sender.
    int SetPeerPid(const std::string& pid) override;
    bool PeerAlive() override;
};

}  // namespace kivlite
