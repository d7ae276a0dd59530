// The invitation text for a table of meetings, the dial-in numbers, grouped ids and the meeting
// time so far.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "confstate_windows.h"
#include "infra/lang/lang_manager.h"

namespace confstate_test {
namespace {

using S = ConfState;

// Labels stand for themselves so that the text shows which key was taken.
const std::map<std::string, std::string> kLabels = {
    {"LANG_NATIVE_CONF_SHANRE_TITLE", "[title]"},
    {"LANG_NATIVE_CONF_SHANRE_WEBINARS_TITLE", "[webinar title]"},
    {"NATIVE_CONF_THEME", "[subject] "},
    {"LANG_NATIVE_JOIN_CONF_BY_CLICK_LINK", "[join] "},
    {"LANG_NATIVE_JOIN_WEBINER_CONF_BY_CLICK_LINK", "[join webinar] "},
    {"LANG_NATIVE_USE_CONF_ID_JION_CONF", "[by id]"},
    {"LANG_NATIVE_USE_WEBINER_ID_JION_CONF", "[by webinar id]"},
    {"NATIVE_CONF_ID", "[id] "},
    {"LANG_NATIVE_CONF_PASSWORD", "[pwd]"},
    {"NATIVE_AUDIENCE_WEBINAR", "audience"},
    {"NATIVE_GUEST_WEBINAR", "guest"},
    {"MEETING_INVITATION_DETAIL_MOBILE_LINK", "[tap %s / %s,,%s#]"},
    {"MEETING_INVITATION_DETAIL_P_MOBILE_LINK", "[tap %s / %s,,%s#%s#]"},
    {"MEETING_INVITATION_DETAIL_MOBILE_LINK_CN", "[tap cn %s,,%s#]"},
    {"MEETING_INVITATION_DETAIL_P_MOBILE_LINK_CN", "[tap cn %s,,%s#%s#]"},
    {"MEETING_INVITATION_DETAIL_MOBILE_LINK_EN", "[tap en %s,,%s#]"},
    {"MEETING_INVITATION_DETAIL_P_MOBILE_LINK_EN", "[tap en %s,,%s#%s#]"},
};

struct MeetingCase {
    const char* name;
    const char* lang;
    bool webinar;
    const char* guestPwd;
    const char* audiencePwd;
    bool forAudience;
    bool breakout;
    const char* expected;
};

class TextsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        m_savedLang = LangManager::s_langCode;
        m_savedTable = LangManager::s_langTable;
        LangManager::s_langTable = kLabels;
        store->SetDefaultDialNumbers("400-00000001", "400-00000002");
    }
    void TearDown() override {
        LangManager::s_langCode = m_savedLang;
        LangManager::s_langTable = m_savedTable;
        StoreTest::TearDown();
    }
    void SetMeeting(const MeetingCase& c) {
        LangManager::s_langCode = c.lang;
        S::ConfInfo info;
        info.SetconfSubject("Budget review");
        info.SetconfId("123456789");
        info.SetguestJoinUri("https://meet.example.test/g");
        info.SetaudienceJoinUri("https://meet.example.test/a");
        info.SetguestPwd(c.guestPwd);
        info.SetaudiencePwd(c.audiencePwd);
        store->SetConfInfo(info);
        store->SetIsWebinar(c.webinar);
        if (c.breakout) {
            ConfStateServices services;
            services.getBreakoutConfInfo = [] {
                S::BreakoutConfInfo room;
                room.confId = "555666";
                room.guestPwd = "9876";
                room.subject = "Room 2";
                return room;
            };
            store->SetServices(services);
            store->SetIsBreakoutSubConf(true);
        }
    }
    std::string m_savedLang;
    std::map<std::string, std::string> m_savedTable;
};

class InvitationTest : public TextsTest, public ::testing::WithParamInterface<MeetingCase> {};

TEST_P(InvitationTest, ShareTextOfTheMeeting) {
    SetMeeting(GetParam());
    std::string text = "left over";
    store->GetConfLinkText(text, GetParam().forAudience);
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Meetings, InvitationTest,
    ::testing::Values(
        MeetingCase{"NoPassword", "1033", false, "", "", false, false,
                    "[title]\r\n[subject] Budget review\r\n[join] https://meet.example.test/g\r\n\r\n"
                    "[by id]\r\n[id] 123 456 789\r\n"
                    "\r\n[tap 400-00000001 / 400-00000002,,123456789#]"},
        MeetingCase{"GuestPasswordGrouped", "1033", false, "123456", "", false, false,
                    "[title]\r\n[subject] Budget review\r\n[join] https://meet.example.test/g\r\n\r\n"
                    "[by id]\r\n[id] 123 456 789\r\n[pwd]: 123 456\r\n"
                    "\r\n[tap 400-00000001 / 400-00000002,,123456789#123456#]"},
        MeetingCase{"WebinarChinese", "2052", true, "123456", "", false, false,
                    "[webinar title]\r\n[subject] Budget review\r\n[join webinar] https://meet.example.test/g\r\n\r\n"
                    "[by id]\r\n[id] 123 456 789\r\n[pwd] (guest) : 123456\r\n"},
        MeetingCase{"WebinarEnglishAudience", "1033", true, "123456", "777888", true, false,
                    "[webinar title]\r\n[subject] Budget review\r\n[join] https://meet.example.test/a\r\n\r\n"
                    "[by webinar id]\r\n[id] 123 456 789\r\n[pwd] (audience) : 777888\r\n"},
        MeetingCase{"BreakoutRoom", "1033", false, "123456", "", false, true,
                    "[title]\r\n[subject] Room 2\r\n[join] https://meet.example.test/g\r\n\r\n"
                    "[by id]\r\n[id] 555 666\r\n[pwd]: 987 6\r\n"
                    "\r\n[tap 400-00000001 / 400-00000002,,555666#9876#]"}),
    [](const ::testing::TestParamInfo<MeetingCase>& info) { return std::string(info.param.name); });

TEST_F(TextsTest, NoMobileLineForAnEncryptedMeetingOfTheInternationalSite) {
    SetMeeting({"", "1033", false, "", "", false, false, ""});
    ConfStateServices services;
    services.getIsInternational = [] { return true; };
    store->SetServices(services);
    store->SetEnableE2EEncrypt(true);
    std::string text;
    store->AppendMobileLink(text);
    EXPECT_EQ(text, "");
    store->SetEnableE2EEncrypt(false);
    store->AppendMobileLink(text);
    EXPECT_NE(text, "");
}

// Which dial-in numbers are shown for which configuration.
struct DialCase {
    const char* corp;
    const char* outgoing;
    const char* both;
    const char* first;
    const char* second;
    const char* line;
};

class DialNumbersTest : public TextsTest, public ::testing::WithParamInterface<DialCase> {};

TEST_P(DialNumbersTest, ConfiguredNumbersWin) {
    const DialCase& c = GetParam();
    ConfStateServices services;
    services.getCorpShowNumber = [c] { return std::string(c.corp); };
    services.getOutgoingShowNumber = [c] { return std::string(c.outgoing); };
    services.getOutgoingShowNumberCnAndEn = [c] { return std::string(c.both); };
    services.getConfIdDisplayMode = [] { return 2; };
    store->SetServices(services);
    std::string first = "x";
    std::string second = "y";
    store->GetDialNumbers(first, second);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    SetMeeting({"", "1033", false, "", "", false, false, ""});
    std::string text;
    store->AppendMobileLink(text);
    EXPECT_EQ(text, std::string("\r\n") + c.line);
}

INSTANTIATE_TEST_SUITE_P(Configurations, DialNumbersTest,
                         ::testing::Values(DialCase{"", "", "", "400-00000001", "400-00000002",
                                                    "[tap 400-00000001 / 400-00000002,,123456789#]"},
                                           DialCase{"", "", "010-1", "", "010-1", "[tap en 010-1,,123456789#]"},
                                           DialCase{"", "020-2", "", "020-2", "", "[tap cn 020-2,,123456789#]"},
                                           DialCase{"030-3", "020-2", "010-1", "030-3", "010-1",
                                                    "[tap 030-3 / 010-1,,123456789#]"}));

TEST_F(TextsTest, IdsAreGroupedUnlessTheModeShowsThemUnchanged) {
    EXPECT_EQ(store->FormatConfId("123456789"), "123 456 789");
    EXPECT_EQ(store->FormatConfId("1234"), "123 4");
    EXPECT_EQ(store->FormatConfId(""), "");
    ConfStateServices services;
    services.getConfIdDisplayMode = [] { return 2; };
    store->SetServices(services);
    EXPECT_EQ(store->FormatConfId("123456789"), "123456789");
}

TEST_F(TextsTest, AttendeeStateTextFallsBackToNotJoined) {
    EXPECT_EQ(S::GetAttendeeStateText(17), L"ATTENDEE_STATE_UNABLE_CALL_DIRECT");
    EXPECT_EQ(S::GetAttendeeStateText(123456), L"ATTENDEE_STATE_NOT_JOINED");
}

TEST_F(TextsTest, MeetingTimeSoFarIsServerTimeLessTheStart) {
    // A start in seconds and the server's time in milliseconds, both far beyond 32 bits.
    S::MeetingTimeInfo times;
    times.startTimeStamp = 1'766'000'000;
    times.endTimeStamp = 1'766'003'600;
    times.serverCurrentTime = 1'766'000'000'000LL + 90'061'000LL;  // one day and a bit later
    times.scheduleDuration = 60;
    store->SetMeetingTimeInfo(times);
    EXPECT_EQ(store->GetMeetingTimeDiff(), 90'061'000);
}

// Times of a breakout room, in UTC, so that the local time is known.
class ConfTimeTest : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        const char* tz = std::getenv("TZ");
        m_savedTz = tz ? tz : "";
        m_hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
    }
    void TearDown() override {
        if (m_hadTz) {
            setenv("TZ", m_savedTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        TextsTest::TearDown();
    }
    void Room(int64_t start, int64_t minutes) {
        ConfStateServices services;
        services.getBreakoutConfInfo = [start, minutes] {
            S::BreakoutConfInfo room;
            room.startTime = start;
            room.duration = minutes;
            return room;
        };
        store->SetServices(services);
        store->SetIsBreakoutSubConf(true);
    }
    std::string m_savedTz;
    bool m_hadTz = false;
};

TEST_F(ConfTimeTest, TimesAcrossMidnightMarkTheMeetingCrossDay) {
    Room(1772580600, 60);  // 2026-03-03 23:30 UTC
    EXPECT_EQ(store->GetConfTime(), "23:30-00:30");
    EXPECT_TRUE(store->GetIsConfCrossDay());
    Room(1772528700, 55);  // 09:05 the same day
    EXPECT_EQ(store->GetConfTime(), "09:05-10:00");
    EXPECT_FALSE(store->GetIsConfCrossDay());
}

TEST_F(ConfTimeTest, DateHasLeadingZerosAndTheWeekdayOfTheUiLanguage) {
    Room(1772528700, 55);
    LangManager::s_langCode = "1033";
    EXPECT_EQ(store->GetConfDate(), L"2026-03-03 Tuesday");
    LangManager::s_langCode = "2052";
    EXPECT_EQ(store->GetConfDate(), L"2026-03-03 星期二");
    EXPECT_EQ(S::GetWeekDayName(9), L"星期日");
}

TEST_F(TextsTest, BuiltInChannelsAreTranslatedAndOthersComeFromTheConference) {
    LangManager::s_langTable["LANG_NATIVE_ENGLISH_LANGUAGE"] = "English";
    LanguageDescriptor d;
    store->GetLanguageList(d, 3);
    EXPECT_EQ(d.key, "English");
    EXPECT_EQ(d.savedKey, "LANG_NATIVE_ENGLISH_LANGUAGE");
    store->GetLanguageList(d, 99);
    EXPECT_EQ(d.code, "customize");
    EXPECT_EQ(d.key, "");
    store->SetSimuInterpretInfo({{"Esperanto", 0, 99, "eo"}});
    store->GetLanguageList(d, 99);
    EXPECT_EQ(d.key, "Esperanto");
    EXPECT_EQ(d.secondName, "eo");
}

TEST_F(TextsTest, ChannelsAreOrderedByTheSortKeyOfTheUiLanguage) {
    store->SetSimuInterpretInfo({{"", 0, 3}, {"", 0, 2}, {"", 0, 4}});
    const auto codes = [this] {
        std::vector<std::string> out;
        for (const LanguageDescriptor& d : store->GetSortedLanguageList()) out.push_back(d.code);
        return out;
    };
    LangManager::s_langCode = "2052";
    EXPECT_EQ(codes(), (std::vector<std::string>{"chinese", "EN", "FR"}));
    LangManager::s_langCode = "1033";
    EXPECT_EQ(codes(), (std::vector<std::string>{"EN", "chinese", "FR"}));
}

TEST_F(TextsTest, WatermarkShowsTheMaskedNumberElseTheTextElseIdAndName) {
    S::SelfInfoForWaterMark info;
    info.texts[0] = "+8613812345678";
    info.texts[1] = "Ready text";
    store->SetSelfInfoForWaterMark(info);
    EXPECT_EQ(store->GetConfWaterMarkText(), "+86 138***78");
    info.texts[0].clear();
    store->SetSelfInfoForWaterMark(info);
    EXPECT_EQ(store->GetConfWaterMarkText(), "Ready text");
}

// The meeting server: the login server's domain and port, else the proxy record's server.
struct ServerCase {
    const char* name;
    const char* domain;
    int port;
    const char* address;
    const char* portText;
};

class ServerAddressTest : public TextsTest, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(ServerAddressTest, LoginServerElseProxy) {
    S::ProxyInfo proxy;
    proxy.serverAddress = "proxy.example.com";
    proxy.serverPort = "8443";
    store->SetProxyInfo(proxy, false);
    ConfStateServices services;
    const ServerCase c = GetParam();
    services.getLoginServerDomainAddress = [c] { return std::string(c.domain); };
    services.getLoginServerPort = [c] { return c.port; };
    services.editDomainInUrl = [](const std::string& text) {
        const size_t at = text.rfind(".com");
        return at == std::string::npos ? text : text.substr(0, at) + ".cn";
    };
    store->SetServices(services);
    std::string address;
    std::string port;
    store->GetConfServerAddr(address, port);
    EXPECT_EQ(address, c.address);
    EXPECT_EQ(port, c.portText);
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerAddressTest,
                         ::testing::Values(ServerCase{"Login", "meet.example.com", 443, "meet.example.cn", "443"},
                                           ServerCase{"NoAddress", "0.0.0.0", 443, "proxy.example.cn", "8443"},
                                           ServerCase{"NoPort", "meet.example.com", 0, "proxy.example.cn", "8443"}),
                         [](const ::testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace confstate_test
