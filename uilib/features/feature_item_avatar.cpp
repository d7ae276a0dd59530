#include "features/feature_item_avatar.h"

#include "infra/log/ui_logger.h"
#include "util/tools.h"

FeatureItemAvatar::FeatureItemAvatar() { m_notificationQueue.SetMaxSize(kMaxWaitingNotifications); }

void FeatureItemAvatar::SetExternalAvatarPath(const std::string& number, const std::string& thirdUserId,
                                              const std::string& path) {
    if (number.empty() && thirdUserId.empty()) {
        LOG_ERR << "number && thirdUserId is empty";
        return;
    }
    LOG_INFO << "number = " << CTools::SafePrint(number) << ", thirdUserId = " << CTools::SafePrint(thirdUserId);
    ConfState* state = ConfState::GetInstance();
    avatar_record::Record record = state->GetAvatarInfo(number, thirdUserId);
    avatar_record::Number(record) = number;
    avatar_record::ThirdUserId(record) = thirdUserId;
    // Kept as the host gave it: the host owns the file, and an empty path removes the picture.
    record.externalPath = path;
    state->UpdateExternalAvatarInfo(number.empty() ? thirdUserId : number, record);
}

void FeatureItemAvatar::ClearDownAvatarTask() {
    LOG_INFO << "clear tasks";
    m_downloadQueue.Clear();
}
