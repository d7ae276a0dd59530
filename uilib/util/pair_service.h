#pragma once
// The client's end of the pair link: the devices paired with it over texts that the core SDK
// relays, one temporary and one fixed place, the fixed pair kept in the configuration cache and
// the list reported to the service and the host. It exists while the host has pairing enabled;
// every operation runs on the UI thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "duilib/weak_callback.h"
#include "include/KivUISdkRecords.h"

// One paired device. Two records are the same device when userAgent, deviceId and userId match.
struct PairLinkInfo {
    std::string userId;
    std::string userAgent;
    std::string deviceId;
    std::string deviceName;
    std::string userName;
    int32_t pairMode = 1;  // 1 temporary, 2 fixed
    bool isOffline = false;
};

struct PairClientInfo {
    PairLinkInfo linkInfo;
    uint32_t heartbeatMissCount = 0;
};

class PairService : public nbase::SupportWeakCallback {
public:
    static constexpr int32_t kPairModeTemporary = 1;
    static constexpr int32_t kPairModeFixed = 2;
    static constexpr const char* kFixedPairKey = "FixedPairInfo";

    // 0 when the service exists or was made (it loads the fixed pair and reports the list), -1
    // when it could not be made.
    static int NewInst();
    static void DestroyInst();
    static PairService* GetInst();

    int InitPair();
    // Stops the verify-code refresh.
    void UnInitPair();

    const std::vector<PairClientInfo>& Clients() const { return m_clientList; }

    ~PairService() override = default;

private:
    PairService() = default;

    void LoadFixedPairInfoFromDB();
    void SaveFixedPairInfoToDB();
    // To the service, to the host, then into the configuration cache.
    void ReportClientList();
    void NotifyClientListToServer();
    void NotifyClientListToUISDK();
    void ReportBindInfoUT();

    std::vector<PairClientInfo> m_clientList;
    nbase::WeakCallbackFlag m_verifyCodeFlag;  // owns the verify-code refresh
};

// The pair-mode value reported to the service: 1 and 2 as they are, anything else 0.
int32_t ReportedPairMode(int32_t pairMode);
