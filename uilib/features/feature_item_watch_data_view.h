#pragma once
// Whose shared content the meeting frame and the second-screen frame watch in a meeting where
// several participants may share at once. A stored choice is checked against the current
// sharers each time a window asks for it. UI thread only.

#include <cstdint>

namespace KIVSDK {
struct tagBroadcastAuxPicInfo;
}

class FeatureItemWatchDataView {
public:
    // The one item of the process (the feature-item container's).
    static FeatureItemWatchDataView& GetInstance();

    // Whether the second-screen frame exists: the meeting frame with a layout manager for it.
    bool IsShowDualScreen() const;
    // The sharer the main frame shows: -1 the own share, 0 nobody.
    int32_t GetMainFrameSelectedUserId();
    // The sharer the second frame shows, 0 nobody.
    int32_t GetDummyFrameSelectedUserId();
    // Each publishes the selected-user state (249) when the choice changes.
    void SetMainFrameSelectedUserId(int32_t userId);
    void SetDummyFrameSelectedUserId(int32_t userId);
    // The own share may be chosen for the main frame: `wanted` when allowed, else false.
    bool IsSupportSelectSelfShare(bool wanted) const;
    // The local user was given control of this participant's screen: show that share.
    void HandleReceiveRemoteControl(int32_t userId);

    // The stored choices as they are, without checking them against the sharers.
    int32_t StoredMainFrameUserId() const { return m_mainFrameSelectedUserId; }
    int32_t StoredDummyFrameUserId() const { return m_dummyFrameSelectedUserId; }

private:
    FeatureItemWatchDataView() = default;
    static bool IsUserSharing(int32_t userId);
    // The share to show when no valid explicit choice exists: a broadcast one, else the default.
    static int32_t GetPreferredShareUserId();
    static void GetBroadcastAuxShareInfo(KIVSDK::tagBroadcastAuxPicInfo& info);

    int32_t m_mainFrameSelectedUserId = 0;
    int32_t m_dummyFrameSelectedUserId = 0;
};
