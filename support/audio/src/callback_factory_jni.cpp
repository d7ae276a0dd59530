#include <jni.h>

#include <cstdio>

#if defined(_WIN32)
#define KIV_JNI_EXPORT __declspec(dllexport)
#else
#define KIV_JNI_EXPORT __attribute__((visibility("default")))
#endif

extern "C" KIV_JNI_EXPORT jlong JNICALL Java_com_zorvat_kivsdk_common_CallbackFactory_createCallback(JNIEnv* env,
                                                                                                     jclass,
                                                                                                     jstring name,
                                                                                                     jobject) {
    if (env != nullptr && name != nullptr) {
        const char* chars = env->GetStringUTFChars(name, nullptr);
        if (chars != nullptr) {
            env->ReleaseStringUTFChars(name, chars);
        }
    }
    std::fputs("interface", stdout);
    return 0;
}

extern "C" KIV_JNI_EXPORT void JNICALL Java_com_zorvat_kivsdk_common_CallbackFactory_releaseCallback(JNIEnv*, jclass,
                                                                                                     jlong, jobject) {}
