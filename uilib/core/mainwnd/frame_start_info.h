#pragma once
// How the meeting frame starts, and the kinds of join that the create and join handlers record.

#include <cstdint>
#include <string>

struct FrameStartInfo {
    uint8_t isConf = 0;
    uint8_t isVideo = 0;
    uint8_t isP2PConf = 0;
    int32_t immediatelyConfStartMode = 0;
    int32_t cellKind = 0;  // passed to the frame when the local video cell is made
    int32_t reserved = 0;
};

// Also published as meeting state 175 when a join or create begins.
enum JoinConfType : int32_t {
    JOIN_CONF_BY_ID = 0,
    JOIN_CONF_ONE_KEY = 1,
    JOIN_CONF_ANONYMOUS = 2,
    JOIN_CONF_BY_LINK_LOGGED_IN = 3,
    JOIN_CONF_ACCEPT_INCOMING = 4,
    JOIN_CONF_BY_RANDOM = 5,
    JOIN_CONF_BY_LINK_NOT_LOGGED_IN = 6,
    JOIN_CONF_CREATE = 7,
    JOIN_CONF_BY_NONCE = 8,
};

// The pending join: what the current join or create aims at. Read back when a join is refused
// or fails, to tell the host which meeting it was.
struct PendingJoinConf {
    int32_t type = -1;
    std::string confId;
};

// The join records of the meeting being started. They belong with the meeting state; until
// ConfState keeps them they live here, guarded for readers off the UI thread.
namespace join_conf_state {
void SetPendingJoin(int32_t type, const std::string& confId);
PendingJoinConf GetPendingJoin();
void SetFrameStartInfo(const FrameStartInfo& info);
FrameStartInfo GetFrameStartInfo();
void SetFrameStartIsVideo(bool isVideo);
// Back to the state before any join.
void Reset();
}  // namespace join_conf_state
