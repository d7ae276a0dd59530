// The configuration cache: written with SingleAddConfigCache, read with QueryConfigCacheByKey
// into the caller's list, kept across a restart when a cache file is named.
#include <cstdio>
#include <string>

#include "test_support.h"

namespace coresdk_test {
namespace {

using KIVSDK::KivPrivateNativeSDK;
using KIVSDK::tagUtilsConfigCache;

int Put(const std::string& key, const std::string& value) {
    tagUtilsConfigCache record{};
    std::snprintf(record.key, sizeof(record.key), "%s", key.c_str());
    std::snprintf(record.value, sizeof(record.value), "%s", value.c_str());
    return KivPrivateNativeSDK::GetPrivateUtilsApi()->SingleAddConfigCache(&record);
}

// The code of the read, and the value of the first record when there is one.
std::pair<int, std::string> Get(const char* key, int maxCount = 1, std::size_t* records = nullptr) {
    KIVSDK::KivListImpl<tagUtilsConfigCache> list;
    int code = KivPrivateNativeSDK::GetPrivateUtilsApi()->QueryConfigCacheByKey(key, maxCount, &list);
    if (records) *records = list.GetSize();
    tagUtilsConfigCache first{};
    if (list.GetItem(0, &first)) return {code, first.value};
    return {code, "<none>"};
}

class ConfigCacheTest : public SimTest {};

TEST_F(ConfigCacheTest, StoresOverwritesAndReadsBack) {
    ASSERT_EQ(Put("isOpenMic", "1"), 0);
    ASSERT_EQ(Put("0", "11"), 0);
    EXPECT_EQ(Get("isOpenMic"), std::make_pair(0, std::string("1")));
    EXPECT_EQ(Get("0"), std::make_pair(0, std::string("11")));
    ASSERT_EQ(Put("isOpenMic", "0"), 0);
    std::size_t records = 0;
    EXPECT_EQ(Get("isOpenMic", 1, &records), std::make_pair(0, std::string("0")));
    EXPECT_EQ(records, 1u);
}

TEST_F(ConfigCacheTest, UnknownKeyIsSuccessWithAnEmptyList) {
    std::size_t records = 99;
    EXPECT_EQ(Get("never-written", 1, &records), std::make_pair(0, std::string("<none>")));
    EXPECT_EQ(records, 0u);
}

TEST_F(ConfigCacheTest, RejectsMissingArguments) {
    KIVSDK::KivListImpl<tagUtilsConfigCache> list;
    auto* utils = KivPrivateNativeSDK::GetPrivateUtilsApi();
    EXPECT_EQ(utils->SingleAddConfigCache(nullptr), KIVSDK::KIVSDK_ERR_PARAM);
    EXPECT_EQ(Put("", "value"), KIVSDK::KIVSDK_ERR_PARAM);
    EXPECT_EQ(utils->QueryConfigCacheByKey(nullptr, 1, &list), KIVSDK::KIVSDK_ERR_PARAM);
    EXPECT_EQ(utils->QueryConfigCacheByKey("k", 1, nullptr), KIVSDK::KIVSDK_ERR_PARAM);
    EXPECT_EQ(utils->QueryConfigCacheByKey("k", 0, &list), KIVSDK::KIVSDK_ERR_PARAM);
    EXPECT_EQ(list.GetSize(), 0u);
}

TEST_F(ConfigCacheTest, UnterminatedFieldsAreReadOnlyToTheirWidth) {
    tagUtilsConfigCache record{};
    std::memset(record.key, 'k', sizeof(record.key));
    std::memset(record.value, 'v', sizeof(record.value));
    ASSERT_EQ(KivPrivateNativeSDK::GetPrivateUtilsApi()->SingleAddConfigCache(&record), 0);
    std::string key(sizeof(record.key), 'k');
    std::string longerKey = key + "k";
    // Both spellings name the one key of full width; the value comes back terminated.
    auto got = Get(longerKey.c_str());
    EXPECT_EQ(got.first, 0);
    EXPECT_EQ(got.second, std::string(sizeof(record.value) - 1, 'v'));
}

TEST_F(ConfigCacheTest, ScenarioSeedsTheCache) {
    ASSERT_TRUE(kivsim::LoadScenario(R"({"configCache": {"AutoMic": "0"}})", nullptr));
    EXPECT_EQ(Get("AutoMic"), std::make_pair(0, std::string("0")));
}

TEST_F(ConfigCacheTest, CacheFileKeepsValuesAcrossARestart) {
    std::string path = ::testing::TempDir() + "coresdk_cache_" + std::to_string(::getpid()) + ".json";
    std::remove(path.c_str());
    ::setenv("KIV_CORESDK_CACHE", path.c_str(), 1);
    kivsim::Reset();
    ASSERT_EQ(Put("HowLingInhibition", "1"), 0);
    kivsim::Reset();  // a new process would read the same file
    EXPECT_EQ(Get("HowLingInhibition"), std::make_pair(0, std::string("1")));
    ::unsetenv("KIV_CORESDK_CACHE");
    kivsim::Reset();
    EXPECT_EQ(Get("HowLingInhibition").second, "<none>");
    std::remove(path.c_str());
}

}  // namespace
}  // namespace coresdk_test
