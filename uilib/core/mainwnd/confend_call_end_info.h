#pragma once
// The record of an ended two-party call that reaches the hidden main window as message 2380
// (posted; the handler owns the copy).

#include <cstdint>
#include <string>

struct tagCallEndParty {
    std::string number;
    std::string displayName;
    std::string account;
};

struct tagCallEndInfo {
    uint32_t callId = 0;
    tagCallEndParty caller;
    tagCallEndParty callee;
    int64_t startTime = 0;  // seconds since 1970
    int32_t callType = 0;
    uint32_t isCallOut = 0;
    uint32_t isCallSuccess = 0;
    int32_t reasonCode = 0;
    uint32_t isAutoReject = 0;  // the call was rejected without the user (an incoming one)
};

// The party at the other end: the callee of an outgoing call, the caller of an incoming one.
inline const tagCallEndParty& OtherParty(const tagCallEndInfo& info) {
    return info.isCallOut != 0 ? info.callee : info.caller;
}
