// The caller's side of the core SDK's list: byte-exact copies in insertion order, bounded reads,
// and release of every element however the list ends.
#include <gtest/gtest.h>

#include <cstring>

#include "controller/kiv_list_impl.h"

namespace {

KIVSDK::tagBreakoutSubConfInfo Room(const char* id, char fill) {
    KIVSDK::tagBreakoutSubConfInfo room;
    std::memset(&room, fill, sizeof(room));
    std::strncpy(room.breakoutId, id, sizeof(room.breakoutId) - 1);
    room.breakoutId[sizeof(room.breakoutId) - 1] = '\0';
    return room;
}

TEST(ControllerKivList, CopiesComeBackByteForByteInInsertionOrder) {
    KIVSDK::KivListOwner<KIVSDK::tagBreakoutSubConfInfo> list = KIVSDK::MakeKivList<KIVSDK::tagBreakoutSubConfInfo>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetSize(), 0u);
    const auto first = Room("1", 'a');
    const auto last = Room("2", 'b');
    list->PushBack(first);
    list->PushBack(last);
    ASSERT_EQ(list->GetSize(), 2u);
    KIVSDK::tagBreakoutSubConfInfo out{};
    ASSERT_TRUE(list->GetItem(0, &out));
    EXPECT_EQ(std::memcmp(&out, &first, sizeof(out)), 0);
    ASSERT_TRUE(list->GetItem(1, &out));
    EXPECT_EQ(std::memcmp(&out, &last, sizeof(out)), 0);
}

TEST(ControllerKivList, ReadingPastTheEndLeavesTheBufferAlone) {
    auto list = KIVSDK::MakeKivList<KIVSDK::tagUtilsConfigCache>();
    KIVSDK::tagUtilsConfigCache entry{};
    entry.type = 7;
    list->PushBack(entry);
    KIVSDK::tagUtilsConfigCache out;
    std::memset(&out, 0x5A, sizeof(out));
    EXPECT_FALSE(list->GetItem(1, &out));
    EXPECT_FALSE(list->GetItem(0xFFFFFFFFu, &out));
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&out)[0], 0x5A);
    EXPECT_FALSE(list->GetItem(0, nullptr));
}

TEST(ControllerKivList, ClearedAndFilledListsReleaseEverything) {
    auto cleared = KIVSDK::MakeKivList<KIVSDK::tagAttendeeInfo>();
    auto filled = KIVSDK::MakeKivList<KIVSDK::tagAttendeeInfo>();
    for (int i = 0; i < 100; ++i) {
        KIVSDK::tagAttendeeInfo a{};
        a.userId = static_cast<uint32_t>(i);
        cleared->PushBack(a);
        filled->PushBack(a);
    }
    cleared->Clear();
    EXPECT_EQ(cleared->GetSize(), 0u);
    KIVSDK::tagAttendeeInfo out{};
    EXPECT_FALSE(cleared->GetItem(0, &out));
    ASSERT_TRUE(filled->GetItem(99, &out));
    EXPECT_EQ(out.userId, 99u);
    // Both are destroyed through the base class here; AddressSanitizer reports any leak.
}

}  // namespace
