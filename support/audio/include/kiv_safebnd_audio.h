#pragma once

// Process-wide audio raw-data manager over the core SDK's media setting.

#include "kiv_sdk.h"

#if defined(_WIN32)
#define KIV_SAFEBND_AUDIO_API __declspec(dllexport)
#else
#define KIV_SAFEBND_AUDIO_API __attribute__((visibility("default")))
#endif

class KIV_SAFEBND_AUDIO_API KivSafebndAudioImpl : public KIVSDK::IKivPrivateSafebndAudioMgr {
public:
    // Forwards the setting to the media layer; reports success whatever the media layer does with it.
    KIVSDK::tagSDKERR SetAudioRawDataOutputConfig(unsigned int config) override;
};

extern "C" KIV_SAFEBND_AUDIO_API KIVSDK::IKivPrivateSafebndAudioMgr* GetGlobalPrivateSafebndAudioMgr(void);
