// Release of the synchronous service-request record: each member freed once, the credential
// block wiped first; the sanitizer build shows any leak or double free.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "controller/service_request_record.h"

namespace {

TEST(ServiceRequestRecordTest, EmptyRecordStaysEmpty) {
    ServiceRequestRecord record;
    record.Release();
    EXPECT_EQ(record.answer, nullptr);
    EXPECT_EQ(record.firstBlock, nullptr);
    EXPECT_EQ(record.secondBlock, nullptr);
}

TEST(ServiceRequestRecordTest, ReleasesEveryMemberOnceEvenWhenCalledTwice) {
    ServiceRequestRecord record;
    record.answer = static_cast<char*>(std::malloc(64));
    ASSERT_NE(record.answer, nullptr);
    record.firstBlock = std::make_unique<char[]>(ServiceRequestRecord::kFirstBlockSize);
    record.secondBlock = std::make_unique<char[]>(ServiceRequestRecord::kSecondBlockSize);
    std::memset(record.secondBlock.get(), 'p', ServiceRequestRecord::kSecondBlockSize);
    record.Release();
    EXPECT_EQ(record.answer, nullptr);
    EXPECT_EQ(record.firstBlock, nullptr);
    EXPECT_EQ(record.secondBlock, nullptr);
    record.Release();
}

TEST(ServiceRequestRecordTest, PartlyFilledRecordReleasesWhatItHolds) {
    auto record = std::make_unique<ServiceRequestRecord>();
    record->secondBlock = std::make_unique<char[]>(ServiceRequestRecord::kSecondBlockSize);
    record->Release();
    EXPECT_EQ(record->secondBlock, nullptr);
    record->answer = static_cast<char*>(std::malloc(8));
    record.reset();  // the destructor releases what was left
}

}  // namespace
