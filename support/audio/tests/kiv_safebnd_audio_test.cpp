#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kiv_safebnd_audio.h"
#include "kiv_sdk_sim.h"

#if defined(KIV_SAFEBND_AUDIO_HAS_JNI)
#include <jni.h>
extern "C" jlong JNICALL Java_com_zorvat_kivsdk_common_CallbackFactory_createCallback(JNIEnv*, jclass, jstring,
                                                                                      jobject);
extern "C" void JNICALL Java_com_zorvat_kivsdk_common_CallbackFactory_releaseCallback(JNIEnv*, jclass, jlong, jobject);
#endif

namespace {

class SafebndAudio : public ::testing::Test {
protected:
    void SetUp() override { kivsim::Reset(); }
    void TearDown() override { kivsim::Shutdown(); }

    static std::vector<kivsim::JournalEntry> RawDataCalls() {
        std::vector<kivsim::JournalEntry> out;
        for (const auto& e : kivsim::Journal()) {
            if (e.op == "kiv_media_set_audio_rawdata_output_config") out.push_back(e);
        }
        return out;
    }
};

TEST_F(SafebndAudio, BothGettersReturnTheOneManager) {
    KIVSDK::IKivPrivateSafebndAudioMgr* a = GetGlobalPrivateSafebndAudioMgr();
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, GetGlobalPrivateSafebndAudioMgr());
    EXPECT_EQ(a, KIVSDK::KivPrivateNativeSDK::GetPrivateSafebndAudioMgr());
    EXPECT_NE(nullptr, dynamic_cast<KivSafebndAudioImpl*>(a));
}

TEST_F(SafebndAudio, SettingReachesTheMediaLayerUnchanged) {
    KIVSDK::IKivPrivateSafebndAudioMgr* mgr = GetGlobalPrivateSafebndAudioMgr();
    for (unsigned int config : {0u, 3u, 0xFFFFFFFFu}) {
        EXPECT_EQ(KIVSDK::KIVSDK_SUCCESS, mgr->SetAudioRawDataOutputConfig(config));
    }
    const auto calls = RawDataCalls();
    ASSERT_EQ(3u, calls.size());
    EXPECT_NE(std::string::npos, calls[0].args.find("0"));
    EXPECT_NE(std::string::npos, calls[1].args.find("3"));
    EXPECT_NE(std::string::npos, calls[2].args.find("4294967295"));
}

TEST_F(SafebndAudio, FailingMediaLayerStillReportsSuccess) {
    std::string error;
    ASSERT_TRUE(kivsim::LoadScenario(
        R"({"operations": {"kiv_media.kiv_media_set_audio_rawdata_output_config": {"result": 414100001}}})", &error))
        << error;
    EXPECT_EQ(KIVSDK::KIVSDK_SUCCESS, GetGlobalPrivateSafebndAudioMgr()->SetAudioRawDataOutputConfig(1));
    const auto calls = RawDataCalls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("414100001", calls[0].result);
}

TEST_F(SafebndAudio, InterfaceDefaultDoesNothing) {
    class NoOverride : public KIVSDK::IKivPrivateSafebndAudioMgr {};
    NoOverride plain;
    KIVSDK::IKivPrivateSafebndAudioMgr* base = &plain;
    EXPECT_EQ(0, base->SetAudioRawDataOutputConfig(9));
    EXPECT_TRUE(RawDataCalls().empty());
}

// A component that derives its receivers from the interfaces finds their members in this library.
TEST(SafebndAudioExports, InterfaceTablesAndMembersAreInTheLibrary) {
    std::vector<std::string> names;
#define KIV_NAME(iface) names.push_back(#iface);
    KIVSDK_CALLBACK_INTERFACES(KIV_NAME)
#undef KIV_NAME
    names.push_back("IKivConfUsg");
    names.push_back("IKivPrivateSafebndAudioMgr");
    ASSERT_EQ(31u, names.size());

    Dl_info self{};
    ASSERT_NE(0, dladdr(reinterpret_cast<void*>(&GetGlobalPrivateSafebndAudioMgr), &self));
    void* lib = dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(nullptr, lib);
    auto mangled = [](const std::string& prefix, const std::string& name, const std::string& suffix) {
        return prefix + "N6KIVSDK" + std::to_string(name.size()) + name + suffix;
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        EXPECT_NE(nullptr, dlsym(lib, mangled("_ZTV", n, "E").c_str()));       // virtual table
        EXPECT_NE(nullptr, dlsym(lib, mangled("_Z", n, "C2Ev").c_str()));      // default constructor
        EXPECT_NE(nullptr, dlsym(lib, mangled("_Z", n, "C2ERKS0_").c_str()));  // copy constructor
        EXPECT_NE(nullptr, dlsym(lib, mangled("_Z", n, "aSERKS0_").c_str()));  // copy assignment
        if (n == "IKivConfUsg") continue;  // its header declares no move members: moves copy
        EXPECT_NE(nullptr, dlsym(lib, mangled("_Z", n, "C2EOS0_").c_str()));  // move constructor
        EXPECT_NE(nullptr, dlsym(lib, mangled("_Z", n, "aSEOS0_").c_str()));  // move assignment
    }
    // One default callback body, by name.
    EXPECT_NE(nullptr, dlsym(lib, "_ZN6KIVSDK27IKivConfShareResultCallback24OnStartShareScreenResultEiPKc"));
    dlclose(lib);
}

#if defined(KIV_SAFEBND_AUDIO_HAS_JNI)
int g_getChars = 0;
int g_releaseChars = 0;
const char* g_handedOut = nullptr;

const char* JNICALL FakeGetStringUTFChars(JNIEnv*, jstring, jboolean* isCopy) {
    ++g_getChars;
    if (isCopy != nullptr) *isCopy = JNI_FALSE;
    g_handedOut = "some.Interface";
    return g_handedOut;
}

void JNICALL FakeReleaseStringUTFChars(JNIEnv*, jstring, const char* chars) {
    ++g_releaseChars;
    EXPECT_EQ(g_handedOut, chars);
}

TEST(SafebndAudioJni, CreateCallbackReadsTheNamePrintsAndReturnsZero) {
    JNINativeInterface_ table;
    std::memset(&table, 0, sizeof table);
    table.GetStringUTFChars = FakeGetStringUTFChars;
    table.ReleaseStringUTFChars = FakeReleaseStringUTFChars;
    JNIEnv env;
    env.functions = &table;
    int nameObject = 0;
    auto name = reinterpret_cast<jstring>(&nameObject);

    testing::internal::CaptureStdout();
    EXPECT_EQ(0, Java_com_zorvat_kivsdk_common_CallbackFactory_createCallback(&env, nullptr, name, nullptr));
    EXPECT_EQ(0, Java_com_zorvat_kivsdk_common_CallbackFactory_createCallback(&env, nullptr, name, nullptr));
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ("interfaceinterface", out);
    EXPECT_EQ(2, g_getChars);
    EXPECT_EQ(2, g_releaseChars);
    Java_com_zorvat_kivsdk_common_CallbackFactory_releaseCallback(&env, nullptr, 0, nullptr);
}
#endif

}  // namespace
