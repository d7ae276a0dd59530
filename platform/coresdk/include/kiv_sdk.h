// The core meeting SDK: its interfaces, the static getters that return them and its set-up
// functions. Callers include this header only.
#pragma once

#include "kiv_sdk_api_table.h"
#include "kiv_sdk_callbacks.h"
#include "kiv_sdk_records.h"
#include "kiv_sdk_types.h"

#if defined(KIVSDK_BUILDING)
#define KIVSDK_API __attribute__((visibility("default")))
#else
#define KIVSDK_API
#endif

// Window handles, as the platform layer declares them.
struct HWND__;

namespace KIVSDK {

#define KIVSDK_OP_DECL(iface, op, result, params, args) virtual result op params = 0;
#define KIVSDK_DEFINE_API_INTERFACE(iface, getter) \
    class iface {                                  \
    public:                                        \
        KIVSDK_OPS_##iface(KIVSDK_OP_DECL)         \
                                                   \
            protected : ~iface() = default;        \
    };
KIVSDK_PUBLIC_INTERFACES(KIVSDK_DEFINE_API_INTERFACE)
KIVSDK_PRIVATE_INTERFACES(KIVSDK_DEFINE_API_INTERFACE)
#undef KIVSDK_DEFINE_API_INTERFACE

// The audio raw-data manager; kiv_safebnd_audio supplies the process-wide object.
class IKivPrivateSafebndAudioMgr {
public:
    IKivPrivateSafebndAudioMgr() = default;
    IKivPrivateSafebndAudioMgr(const IKivPrivateSafebndAudioMgr&) = default;
    IKivPrivateSafebndAudioMgr(IKivPrivateSafebndAudioMgr&&) = default;
    IKivPrivateSafebndAudioMgr& operator=(const IKivPrivateSafebndAudioMgr&) = default;
    IKivPrivateSafebndAudioMgr& operator=(IKivPrivateSafebndAudioMgr&&) = default;
    virtual tagSDKERR SetAudioRawDataOutputConfig(unsigned int config) {
        KivIgnoreArgs(config);
        return KIVSDK_SUCCESS;
    }

protected:
    ~IKivPrivateSafebndAudioMgr() = default;
};

#define KIVSDK_GETTER_DECL(iface, getter) static iface* getter();

class KIVSDK_API KivNativeSDK {
public:
    KIVSDK_PUBLIC_INTERFACES(KIVSDK_GETTER_DECL)
};

class KIVSDK_API KivPrivateNativeSDK {
public:
    KIVSDK_PRIVATE_INTERFACES(KIVSDK_GETTER_DECL)

    // Starts the SDK with the application's parameters; the record may be completed in place.
    static tagSDKERR InitPrivate(tagAppInfoParamPrivate* appInfo);
    static tagSDKERR SetLog(const tagLogParam* logParam);
    static void SetCfgClientType(const char* clientType);

    // Defined by kiv_safebnd_audio.
    static IKivPrivateSafebndAudioMgr* GetPrivateSafebndAudioMgr();
};
#undef KIVSDK_GETTER_DECL

}  // namespace KIVSDK

// Audio raw-data output setting of the media layer (one unsigned 32-bit value).
extern "C" KIVSDK_API int kiv_media_set_audio_rawdata_output_config(unsigned int config);
