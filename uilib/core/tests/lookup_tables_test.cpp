#include "infra/constants/lookup_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(LookupTablesTest, DiallingCodesInLookupOrder) {
    EXPECT_EQ(ui_tables::DiallingCodes().size(), 170u);
    EXPECT_EQ(ui_tables::FirstDiallingCodeIn("+8613800000000"), "+86");
    EXPECT_EQ(ui_tables::FirstDiallingCodeIn("+12125550100"), "+1");
    EXPECT_EQ(ui_tables::FirstDiallingCodeIn("+12845551234"), "+1284") << "listed before canada";
    EXPECT_EQ(ui_tables::FirstDiallingCodeIn("0123"), "");
}

TEST(LookupTablesTest, TimeZonesAndStates) {
    EXPECT_EQ(ui_tables::TimeZoneNumberOfBias(-345), 49);
    EXPECT_EQ(ui_tables::TimeZoneNumberOfBias(-765), 0);
    EXPECT_EQ(ui_tables::TimeZoneNumberOfBias(0), 25);
    EXPECT_EQ(ui_tables::AttendeeCallStateKey(99), L"ATTENDEE_STATE_NOT_JOINED");
    EXPECT_EQ(ui_tables::AttendeeCallStateKey(0), L"");
    EXPECT_EQ(ui_tables::AttendeeCallStateKey(20), L"ATTENDEE_STATE_FIRBIT_CALLING_FROM_EXTERN");
}

TEST(LookupTablesTest, SchemesReasonsAndTranslations) {
    EXPECT_FALSE(ui_tables::IsWebUrl("ftp://host/file"));
    EXPECT_TRUE(ui_tables::IsWebUrl("www.example.com/live"));
    EXPECT_TRUE(ui_tables::IsWebUrl("https://example.com"));
    EXPECT_FALSE(ui_tables::IsWebUrl("HTTPS://example.com")) << "the comparison is case-sensitive";
    EXPECT_EQ(ui_tables::ProjectionEndReason(414100083), 414100074);
    EXPECT_EQ(ui_tables::ProjectionEndReason(414100086), 414100086);
    for (const auto& [host, meeting] : ui_tables::SubtitleLanguageHostToMeeting()) {
        EXPECT_EQ(ui_tables::SubtitleLanguageMeetingToHost().at(meeting), host);
    }
    EXPECT_EQ(ui_tables::MonthNumber("Sep"), 9);
    EXPECT_EQ(ui_tables::MonthDisplayNames()[8], L"Sept");
    EXPECT_EQ(ui_tables::TrackingFilterIntervalMs("anything"), 60000);
}

}  // namespace

#include "infra/constants/ui_names.h"

namespace {

TEST(UiNamesTest, SharedSpellings) {
    EXPECT_STREQ(ui_names::kUtEventCommonUserClick, "ut_event_common_user_click");
    EXPECT_STREQ(ui_names::kUtModuleParticipant, "MainWindow: Participant");
    EXPECT_STREQ(ui_names::kFeatureStatusSetWindowDisplayAffinityError, "SetWindowDisplayAffinityError");
    const auto& medium = ui_names::kSubtitleFonts[1];
    EXPECT_STREQ(medium.textFont, "system_16");
    EXPECT_STREQ(medium.nameFont, "system_20");
    EXPECT_EQ(medium.lineHeight, 30);
    EXPECT_EQ(medium.windowHeight, 218);
    EXPECT_EQ(medium.windowWidth, 1000);
    EXPECT_STREQ(ui_names::kSubtitleRecordFonts[2], "system_16");
}

}  // namespace
