// The owning copies of the core SDK's records with lists: each copy has a list of its own, a
// record without a list stays without one, and a moved-from wrapper keeps nothing to free.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infra/config/record_wraps.h"
#include "support/recording_log_backend.h"

namespace {

template <class T>
std::unique_ptr<KIVSDK::KivList<T>> MakeList(const std::vector<T>& items) {
    auto list = std::make_unique<KIVSDK::KivListImpl<T>>();
    for (const T& item : items) {
        list->PushBack(item);
    }
    return list;
}

KIVSDK::tagCommonConfig Config(const char* key, const char* value) {
    KIVSDK::tagCommonConfig item{};
    std::strncpy(item.key, key, sizeof item.key - 1);
    std::strncpy(item.value, value, sizeof item.value - 1);
    return item;
}

std::vector<std::string> Keys(KIVSDK::KivList<KIVSDK::tagCommonConfig>* list) {
    std::vector<std::string> keys;
    for (unsigned int i = 0; i < list->GetSize(); ++i) {
        KIVSDK::tagCommonConfig item{};
        EXPECT_TRUE(list->GetItem(i, &item));
        keys.emplace_back(item.key);
    }
    return keys;
}

class RecordWrapsTest : public ::testing::Test {
protected:
    std::vector<std::string> LogLines(const std::string& text) { return m_log.backend().Find(text); }
    ScopedRecordingLog m_log{3};
};

TEST_F(RecordWrapsTest, GetItemAtTheSizeIsRefusedAndLeavesTheBufferAlone) {
    KIVSDK::KivListImpl<KIVSDK::tagOrgNameInfo> list;
    KIVSDK::tagOrgNameInfo name{};
    std::strcpy(name.name, "Org A");
    list.PushBack(name);
    KIVSDK::tagOrgNameInfo out{};
    std::strcpy(out.name, "untouched");
    EXPECT_FALSE(list.GetItem(1, &out));
    EXPECT_STREQ(out.name, "untouched");
    EXPECT_TRUE(list.GetItem(0, &out));
    EXPECT_STREQ(out.name, "Org A");
}

TEST_F(RecordWrapsTest, CloneCopiesTheRecordAndEveryItemIntoItsOwnList) {
    auto source = MakeList<KIVSDK::tagCommonConfig>({Config("k1", "v1"), Config("k2", "v2")});
    KIVSDK::tagCorpConfigParam record{};
    record.userType = 7;
    std::strcpy(record.pstnNumber, "+1 555");
    record.configs = source.get();

    CorpConfigParamWrap wrap(record);
    EXPECT_EQ(wrap.userType, 7);
    EXPECT_STREQ(wrap.pstnNumber, "+1 555");
    ASSERT_NE(wrap.configs, nullptr);
    EXPECT_NE(wrap.configs, source.get());
    source->Clear();  // the source may go once the wrapper is made
    EXPECT_EQ(Keys(wrap.configs), (std::vector<std::string>{"k1", "k2"}));

    const CorpConfigParamWrap copy(wrap);
    ASSERT_NE(copy.configs, nullptr);
    EXPECT_NE(copy.configs, wrap.configs);
    EXPECT_EQ(Keys(copy.configs), (std::vector<std::string>{"k1", "k2"}));
}

TEST_F(RecordWrapsTest, EmptyListIsClonedIntoAnOwnEmptyList) {
    auto source = MakeList<KIVSDK::tagCustomMultiPicItemInfo>({});
    KIVSDK::tagCustomMultiPictureInfo record{};
    record.list = source.get();
    const CustomMultiPicInfoWrap wrap(record);
    ASSERT_NE(wrap.list, nullptr);
    EXPECT_NE(wrap.list, source.get());
    EXPECT_EQ(wrap.list->GetSize(), 0u);
    EXPECT_TRUE(wrap.IsEmpty());
}

TEST_F(RecordWrapsTest, SourceWithoutListGivesNoListAndItsLine) {
    KIVSDK::tagCorpConfigParam corp{};
    KIVSDK::tagCustomMultiPictureInfo pictures{};
    KIVSDK::tagQueryVersionInfoResult version{};
    std::strcpy(version.upgradingVersion, "9.1");

    const CorpConfigParamWrap corpWrap(corp);
    const CustomMultiPicInfoWrap picturesWrap(pictures);
    const QueryVersionInfoResultWrap versionWrap(version);
    EXPECT_EQ(corpWrap.configs, nullptr);
    EXPECT_EQ(picturesWrap.list, nullptr);
    EXPECT_TRUE(picturesWrap.IsEmpty());
    EXPECT_EQ(versionWrap.orgNameList, nullptr);
    EXPECT_STREQ(versionWrap.upgradingVersion, "9.1");

    const struct {
        const char* function;
        const char* text;
    } lines[] = {
        {"{CorpConfigParamWrap::Clone[", "configs is nullptr."},
        {"{CustomMultiPicInfoWrap::Clone[", "list is nullptr"},
        {"{QueryVersionInfoResultWrap::Clone[", "orgNameList is nullptr."},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text);
        const auto found = LogLines(line.text);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NE(found[0].find(line.function), std::string::npos);
    }
}

TEST_F(RecordWrapsTest, DefaultWrappersStartWithAnEmptyListOfTheirOwn) {
    const CorpConfigParamWrap corp;
    const CustomMultiPicInfoWrap pictures;
    const QueryVersionInfoResultWrap version;
    ASSERT_NE(corp.configs, nullptr);
    EXPECT_EQ(corp.configs->GetSize(), 0u);
    EXPECT_TRUE(pictures.IsEmpty());
    ASSERT_NE(pictures.list, nullptr);
    EXPECT_EQ(pictures.rows, 0u);
    ASSERT_NE(version.orgNameList, nullptr);
    EXPECT_EQ(version.orgNameLen, 0u);
}

TEST_F(RecordWrapsTest, MoveLeavesTheSourceWithoutItsList) {
    KIVSDK::tagOrgNameInfo name{};
    std::strcpy(name.name, "Org A");
    auto source = MakeList<KIVSDK::tagOrgNameInfo>({name});
    KIVSDK::tagQueryVersionInfoResult record{};
    record.orgNameLen = 1;
    record.orgNameList = source.get();

    QueryVersionInfoResultWrap first(record);
    auto* const owned = first.orgNameList;
    QueryVersionInfoResultWrap second(std::move(first));
    EXPECT_EQ(first.orgNameList, nullptr);  // NOLINT(bugprone-use-after-move): the move's contract
    EXPECT_EQ(second.orgNameList, owned);
    EXPECT_EQ(second.orgNameLen, 1u);

    CustomMultiPicInfoWrap pictures;
    auto* const pictureList = pictures.list;
    CustomMultiPicInfoWrap target;
    target = std::move(pictures);       // the target's own empty list is released
    EXPECT_EQ(pictures.list, nullptr);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(target.list, pictureList);
}

TEST_F(RecordWrapsTest, AssignmentReplacesTheListAndSelfAssignmentChangesNothing) {
    KIVSDK::tagCustomMultiPicItemInfo picture{};
    picture.picIndex = 1;
    picture.userId = 42;
    auto source = MakeList<KIVSDK::tagCustomMultiPicItemInfo>({picture, picture});
    KIVSDK::tagCustomMultiPictureInfo record{};
    record.rows = 2;
    record.list = source.get();
    const CustomMultiPicInfoWrap filled(record);

    CustomMultiPicInfoWrap wrap;
    wrap = filled;
    EXPECT_EQ(wrap.rows, 2u);
    ASSERT_NE(wrap.list, nullptr);
    EXPECT_NE(wrap.list, filled.list);
    EXPECT_EQ(wrap.list->GetSize(), 2u);

    auto* const list = wrap.list;
    CustomMultiPicInfoWrap& alias = wrap;
    wrap = alias;
    wrap = std::move(alias);
    EXPECT_EQ(wrap.list, list);
    EXPECT_EQ(wrap.list->GetSize(), 2u);
    wrap.Clone(wrap);
    EXPECT_EQ(wrap.list, list);
}

}  // namespace
