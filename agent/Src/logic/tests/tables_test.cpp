#include <gtest/gtest.h>

#include "ConvertTables.h"

using namespace kivsdkagent;

namespace {

struct Case {
    int32_t key, value;
};

TEST(ConvertTables, ResultCodeToSdkErr) {
    const Case cases[] = {{0, 0},          {1, 430100001},     {2, 430100002},     {20003, 430400008},
                          {20010, 430400008}, {20005, 430400015}, {20006, 430400016}, {20011, 430400009},
                          {90001, 430100004}, {90002, 430100005}, {90003, 430200001}, {90004, 430100006},
                          {90005, 430100007}, {90012, 430100008}, {430100010, 430100010},
                          {3, 430100001},     {90006, 430100001}, {-1, 430100001}};
    for (const auto& c : cases) EXPECT_EQ(ResultCodeToSdkErr(c.key), c.value) << c.key;
}

TEST(ConvertTables, CapabilityToFeatureType) {
    const Case cases[] = {{0, 1}, {1, 6}, {2, 3}, {3, 24}, {4, 0},  {5, 2},   {6, 7},
                          {7, 24}, {8, 24}, {9, 8}, {10, 9}, {11, 10}, {24, 24}, {-1, 24}};
    for (const auto& c : cases) EXPECT_EQ(CapabilityToFeatureType(c.key), c.value) << c.key;
    for (int32_t t = 12; t <= 23; ++t) EXPECT_EQ(CapabilityToFeatureType(t), t);
}

TEST(ConvertTables, ButtonTables) {
    const Case item[] = {{1, 0}, {10, 1}, {13, 2}, {0, 3}, {12, 3}, {14, 3}};
    for (const auto& c : item) EXPECT_EQ(BtnToParticipantItemBtnType(c.key), c.value) << c.key;
    const Case inject[] = {{0, 0}, {2, 1},  {3, 2},  {4, 3},  {5, 4},  {6, 5},  {7, 6},  {8, 7},
                           {9, 8}, {11, 9}, {14, 11}, {1, 12}, {10, 12}, {12, 12}, {13, 12}, {15, 12}};
    for (const auto& c : inject) EXPECT_EQ(BtnToInjectBtnType(c.key), c.value) << c.key;
}

}  // namespace
