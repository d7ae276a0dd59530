#pragma once
// Profile pictures of the participants. The meeting store keeps one record per participant; a
// picture that the integrating application supplies itself (an external avatar) is kept beside
// the downloaded one and always wins over it.

#include <string>

#include "duilib/weak_callback.h"
#include "infra/async/task_queue.h"
#include "state/conf_state.h"

// Where the fields of a participant's picture record sit in the meeting store's avatar record.
namespace avatar_record {
using Record = ConfState::AvatarInfo;
inline std::string& Number(Record& r) { return r.texts[0]; }
inline std::string& ThirdUserId(Record& r) { return r.texts[1]; }
inline std::string& UserUuid(Record& r) { return r.texts[3]; }
inline const std::string& Number(const Record& r) { return r.texts[0]; }
inline const std::string& ThirdUserId(const Record& r) { return r.texts[1]; }
inline const std::string& UserUuid(const Record& r) { return r.texts[3]; }
inline bool DownloadFailed(const Record& r) { return r.number != 0; }
// The picture to show: the external one when set, else the downloaded one.
inline const std::string& ShownPath(const Record& r) { return r.externalPath.empty() ? r.path : r.externalPath; }
}  // namespace avatar_record

class FeatureItemAvatar : public nbase::SupportWeakCallback {
public:
    FeatureItemAvatar();

    // Stores the integrator's picture of a participant known by number or by external user id
    // (the number wins when both are given); an empty path takes the external picture away.
    // Nothing is stored when both identities are empty. UI thread.
    void SetExternalAvatarPath(const std::string& number, const std::string& thirdUserId, const std::string& path);

    // Drops the downloads still waiting (at logout and kick-out); the notifications stay.
    void ClearDownAvatarTask();

    size_t WaitingDownloads() const { return m_downloadQueue.WaitingCount(); }

private:
    static constexpr int32_t kMaxWaitingNotifications = 2000;

    TaskQueue m_downloadQueue;      // key: the participant's user uuid
    TaskQueue m_notificationQueue;  // to the integrating application, paced
};
