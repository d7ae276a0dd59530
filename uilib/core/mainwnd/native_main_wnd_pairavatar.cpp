// Pairing on and off, and the integrator's pictures of participants.
#include "features/feature_item_audio_voiceprint.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "uithread/native_request_records.h"
#include "util/pair_code.h"
#include "util/pair_service.h"

LRESULT NativeMainWnd::OnEnablePair(WPARAM isEnable) {
    if (isEnable == 0) {
        PairCode::DestroyInstAndUninit();
        PairService::DestroyInst();
        return 0;
    }
    const int codeResult = PairCode::NewInstAndInit();
    const int serviceResult = PairService::NewInst();
    // Either start failing is a failure: added up, two failure codes could cancel out.
    return codeResult != 0 || serviceResult != 0 ? 1 : 0;
}

LRESULT NativeMainWnd::OnSetExternalAvatarPath(WPARAM record) {
    const auto* avatar = reinterpret_cast<const NativeAvatarInfo*>(record);
    if (avatar == nullptr) {
        LOG_ERR << "avatar is nullptr";
        return 0;
    }
    FeatureItemContainer::GetInstance()->GetAvatar().SetExternalAvatarPath(avatar->number, avatar->thirdUserId,
                                                                           avatar->avatarPath);
    return 0;
}
