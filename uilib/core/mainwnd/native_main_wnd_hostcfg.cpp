// The host's UI configuration set (2042) and custom menu (2148): options applied to the meeting
// state in a fixed order, each only when the host set it.
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "include/KivUISdkRecords.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"

using native_main_wnd_detail::TakeRequest;

LRESULT NativeMainWnd::OnSetParams(WPARAM record) {
    auto heap = TakeRequest<NATIVE_S_PARAMS>(record);
    if (!heap) {
        LOG_ERR << "setparam error: cfgSet is null.";
        return 1;
    }
    const NATIVE_S_PARAMS cfgSet = *heap;
    heap.reset();
    LOG_INFO << "cfgSet.stShowAudioSetting.isShow: " << cfgSet.stShowAudioSetting.isShow;
    SetConfState(&cfgSet);
    return 0;
}

void NativeMainWnd::SetConfState(const NATIVE_S_PARAMS* cfg) {
    if (cfg == nullptr) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    if (cfg->stSignal.isSet != 0) {
        state->SetSignalLevel(cfg->stSignal.level);
    }
    if (cfg->stFreeUser.isSet != 0) {
        state->SetFreeUser(cfg->stFreeUser.isFree);
    }
    if (cfg->stCloseMeetAddPeopleState.isSet != 0) {
        const int32_t addEnabled = cfg->stCloseMeetAddPeopleState.bClose == 0 ? 1 : 0;
        LOG_INFO << "!cfg->stCloseMeetAddPeopleState.bClose"
                 << " = " << addEnabled;
        state->SetMemberAddEnabled(addEnabled);
    }
    if (cfg->stResetInviteState.isSet != 0) {
        state->SetInviteState(0);
    }
    if (cfg->stUseMeeting.isSet != 0) {
        state->SetIsSupportMeeting(cfg->stUseMeeting.useMeeting ? 1 : 0);
    }
    if (cfg->stRecordPriviledge.isSet != 0) {
        state->SetHasRecordPermission(cfg->stRecordPriviledge.isHave ? 1 : 0);
    }
    if (cfg->stSharePriviledge.isSet != 0) {
        state->SetHasSharePermission(cfg->stSharePriviledge.isHave != 0 ? 1 : 0);
    }
    if (cfg->stCloudRecord.isSet != 0) {
        state->SetCloudRecordState(cfg->stCloudRecord.state);
    }
    SetConfStateExtend(cfg);
}

void NativeMainWnd::SetConfStateExtend(const NATIVE_S_PARAMS* cfg) {
    if (cfg == nullptr) {
        return;
    }
    ConfState* state = ConfState::GetInstance();
    if (cfg->stSvcConf.isSet != 0) {
        LOG_INFO << "IsSvcConf state: " << cfg->stSvcConf.isSvcConf;
        state->SetIsSvcConf(cfg->stSvcConf.isSvcConf ? 1 : 0);
    }
    if (cfg->stDeleteMember.isSet != 0) {
        LOG_INFO << "bHasDeleteMember: " << cfg->stDeleteMember.bHas;
        state->SetHasDeleteMember(cfg->stDeleteMember.bHas);
    }
    if (cfg->stShareQuality.isSet != 0) {
        state->SetShareQuality(cfg->stShareQuality.quality);
    }
    if (cfg->stSwitchEnable.isSet != 0) {
        state->SetEnableSwitchFlag(cfg->stSwitchEnable.flag);
    }
    if (cfg->stSupportAS.isSet != 0) {
        state->SetIsSupportAS(cfg->stSupportAS.isSupport);
    }
    if (cfg->stViewOption.isSet != 0) {
        state->SetViewOption(cfg->stViewOption.option);
    }
    if (cfg->stSupportExtendOption.isSet != 0) {
        state->SetIsSupportExtendOption(cfg->stSupportExtendOption.isSupport);
    }
    if (cfg->stAudioConfTip.isSet != 0) {
        state->SetAudioConfTip(cfg->audioConfTip);
    }
    if (cfg->stDualScreen.isSet != 0) {
        NativeController::SetOtherinDataBase("IsDualScreenShare", cfg->stDualScreen.isEnable != 0 ? "1" : "0");
    }
}

LRESULT NativeMainWnd::OnSetCustomMenuParam(WPARAM list) {
    auto params = TakeRequest<std::vector<CustomMenuButton>>(list);
    if (params) {
        ConfState::GetInstance()->SetCustomMenuParam(*params);
    }
    return 1;
}
