#include "kiv_safebnd_audio.h"

namespace {

// Built by the library's static initialisation, before any export can be called.
KivSafebndAudioImpl g_audioMgr;

}  // namespace

KIVSDK::tagSDKERR KivSafebndAudioImpl::SetAudioRawDataOutputConfig(unsigned int config) {
    kiv_media_set_audio_rawdata_output_config(config);
    return KIVSDK::KIVSDK_SUCCESS;
}

extern "C" KIVSDK::IKivPrivateSafebndAudioMgr* GetGlobalPrivateSafebndAudioMgr(void) { return &g_audioMgr; }

namespace KIVSDK {

IKivPrivateSafebndAudioMgr* KivPrivateNativeSDK::GetPrivateSafebndAudioMgr() { return &g_audioMgr; }

}  // namespace KIVSDK
