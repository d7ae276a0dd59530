// Customisation and scheduling-management commands: value mappings, limits of their own
// and the wiping of room passwords.
#include "HandlersTestSupport.h"

namespace handlerstest {
namespace {

class Customise : public HandlersTest {};

TEST_F(Customise, FeatureAndCapabilityTypesMapOntoTheLibraryValues) {
    const std::pair<int, int> features[] = {{0, 0}, {19, 19}, {20, 21}, {23, 24}, {24, 25}, {99, 25}};
    for (const auto& [type, value] : features) {
        Clear();
        Json::Value p;
        p["type"] = type;
        p["isEnable"] = true;
        Send(1022, p);
        ASSERT_EQ(ui_.journal.CallsOf("EnableFeature").size(), 1u) << type;
        EXPECT_EQ(ui_.journal.CallsOf("EnableFeature")[0].args[0].asInt(), value) << type;
        EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
    }
    const std::pair<int, int> capabilities[] = {{0, 0}, {14, 14}, {15, 15}, {40, 15}};
    for (const auto& [type, value] : capabilities) {
        Clear();
        Json::Value p;
        p["type"] = type;
        p["isEnable"] = false;
        Send(1093, p);
        ASSERT_EQ(ui_.journal.CallsOf("EnableCapability").size(), 1u) << type;
        EXPECT_EQ(ui_.journal.CallsOf("EnableCapability")[0].args[0].asInt(), value) << type;
    }
    Clear();
    Send(1022, Parse(R"({"type":-1,"isEnable":true})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count("EnableFeature"), 0u);
}

TEST_F(Customise, CustomButtonTextTooLongIsRefusedWithoutCall) {
    Json::Value p = Parse(R"({"buttonPos":1,"buttonKey":"k","buttonTitle":"t","buttonImg":"i"})");
    p["buttonTitle"] = std::string(256, 't');
    Send(1077, p);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count("UpdateCustomButtonInfo"), 0u);
    Clear();
    p["buttonTitle"] = std::string(255, 't');
    Send(1077, p);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
    EXPECT_EQ(ui_.journal.Count("UpdateCustomButtonInfo"), 1u);
}

TEST_F(Customise, WatermarkRefusesMistypedKeysAndAnswersNothingOnSuccess) {
    Send(1044, Parse(R"({"content":"wm","color":-1})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    Clear();
    Json::Value p;
    p["content"] = std::string(64, 'w');
    p["color"] = 255;
    Send(1044, p);
    EXPECT_TRUE(Replies().empty());
    EXPECT_EQ(ui_.journal.Count("SetWaterMarkInjectInfo"), 1u);
    EXPECT_EQ(ErrorLinesWith("strcpy_s fail"), 1u);
}

TEST_F(Customise, CancelAndDetailNeedATextMeetingId) {
    for (int cmd : {1025, 1075, 1028}) {
        Clear();
        Send(cmd, Parse(R"({"confId":123})"));
        EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1) << cmd;
    }
    Clear();
    Send(1075, Parse(R"({"confId":"9876"})"));
    ASSERT_EQ(ui_.journal.CallsOf("CancelConf").size(), 1u);
    EXPECT_EQ(ui_.journal.CallsOf("CancelConf")[0].args[0].asString(), "9876");
    EXPECT_EQ(ui_.journal.CallsOf("CancelConf")[0].args[1].asInt(), 1);
    EXPECT_TRUE(Replies().empty());
}

TEST_F(Customise, RoomChangeNeedsAllFourTextsAndKeepsNoPasswordInTheLog) {
    Send(1029, Parse(R"({"vmrId":"v","vmrName":"n","chairPwd":"ch41r"})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    Clear();
    Send(1029, Parse(R"({"vmrId":"v","vmrName":"n","chairPwd":"ch41r","guestPwd":"g00st","isOpenWaitingRoom":true})"));
    EXPECT_EQ(ui_.journal.Count("ChangeVmrInfo"), 1u);
    EXPECT_TRUE(Replies().empty());
    EXPECT_EQ(h_.log.AllText().find("ch41r"), std::string::npos);
}

TEST_F(Customise, ExtensionNeedsAnUnsignedDurationAndAnswersRefusals) {
    Send(1089, Parse(R"({"duration":-5})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    Clear();
    ui_.journal.SetResult("ExtendConfDuration", 430400008);
    Send(1089, Parse(R"({"duration":15})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 20010);
}

Json::Value Booking() {
    return HandlersTest::Parse(R"({"subject":"Weekly","confType":1,"startTime":1700000000,"duration":60,
        "timeZone":56,"vmrFlag":false,"vmrId":"","callInRestrictionType":0,"isNeedConfPwd":true,
        "isAutoRecordOn":false,"isRecordOn":true,"isSmsOn":false,"isMailOn":false,"isEmailCalendarOn":true,
        "guestPwd":"123456","attendeesExcludeSelf":true,
        "attendees":[{"name":"A","number":"1","email":"a@x","sms":""},{"name":"B","number":"2"},
                     {"name":"C","number":"3","email":"","sms":"","thirdUserId":"t3"}]})");
}

TEST_F(Customise, BookingFillsTheRecordAndKeepsOnlyCompleteAttendees) {
    HostValues::Instance().SetLoginKind(1);
    Send(1024, Booking());
    ASSERT_EQ(ui_.journal.Count("BookConf"), 1u);
    EXPECT_TRUE(Replies().empty());
    const auto& c = ui_.conf.book.confCommonParam;
    EXPECT_EQ(Text(c.subject), "Weekly");
    EXPECT_EQ(c.confMediaType, 1);
    EXPECT_EQ(c.recordMode, 2);
    EXPECT_EQ(c.timezone, 56);
    EXPECT_EQ(ui_.conf.book.confLen, 60);
    ASSERT_EQ(ui_.conf.booked.size(), 2u);
    EXPECT_EQ(Text(ui_.conf.booked[0].name), "A");
    EXPECT_EQ(Text(ui_.conf.booked[1].name), "C");
    EXPECT_EQ(Text(ui_.conf.booked[1].thirdUserId), "t3");
    EXPECT_EQ(ui_.journal.CallsOf("BookConf")[0].args[1].asInt(), 1);
}

// Start, stamp, notification switches and guest-start rights reach the library in each
// of the four scheduling records.
TEST_F(Customise, SchedulingRecordsCarryStartNotificationAndGuestRights) {
    struct Case {
        int cmd;
        const char* op;
    };
    const Case cases[] = {{1024, "BookConf"}, {1026, "EditConf"}, {1082, "BookCycleConf"}, {1083, "ModifyCycleConf"}};
    for (const Case& c : cases) {
        Clear();
        Json::Value p = Booking();
        p["confId"] = "998877";
        p["isLiveOn"] = false;
        p["forbiddenScreenShots"] = false;
        p["startTime"] = Json::Int64(4102444800123);
        p["startTimeStamp"] = Json::Int64(4102444800);
        p["isSmsOn"] = true;
        p["isMailOn"] = true;
        p["isEmailCalendarOn"] = true;
        p["allowGuestStartConf"] = true;
        p["allowGuestStartConfTime"] = 15;
        p["cycleParam"] = Parse(R"({"startTimeStamp":1700000000000,"endTimeStamp":1800000000000,"cycleType":2})");
        Send(c.cmd, p);
        ASSERT_EQ(ui_.journal.Count(c.op), 1u) << c.op;
        EXPECT_TRUE(Replies().empty()) << c.op;
        const Json::Value r = ui_.journal.CallsOf(c.op)[0].args[0];
        EXPECT_EQ(r["startTime"].asInt64(), 4102444800123) << c.op;
        EXPECT_EQ(r["startTimeStamp"].asInt64(), 4102444800) << c.op;
        EXPECT_EQ(r["confLen"].asInt(), 60) << c.op;
        EXPECT_EQ(r["isSendSms"].asInt(), 1) << c.op;
        EXPECT_EQ(r["isSendEmail"].asInt(), 1) << c.op;
        EXPECT_EQ(r["isSendCalendarNotify"].asInt(), 1) << c.op;
        EXPECT_EQ(r["allowGuestStartConf"].asInt(), 1) << c.op;
        EXPECT_EQ(r["allowGuestStartConfTime"].asInt(), 15) << c.op;
        if (c.cmd == 1026 || c.cmd == 1083) {
            EXPECT_EQ(r["confId"].asString(), "998877") << c.op;
        }
        if (c.cmd >= 1082) {
            EXPECT_EQ(r["cycleParam"]["startTimeStamp"].asInt64(), 1700000000000) << c.op;
            EXPECT_EQ(r["cycleParam"]["endTimeStamp"].asInt64(), 1800000000000) << c.op;
            EXPECT_EQ(r["cycleParam"]["cycleType"].asInt(), 2) << c.op;
        }
    }
}

// Switches that are off, and guest rights the recurring commands read leniently, stay 0.
TEST_F(Customise, SchedulingSwitchesOffAndMistypedGuestRightsStayZero) {
    Json::Value p = Booking();
    p["isEmailCalendarOn"] = false;
    p["allowGuestStartConf"] = "yes";
    p["allowGuestStartConfTime"] = "15";
    Send(1082, p);
    ASSERT_EQ(ui_.journal.Count("BookCycleConf"), 1u);
    const Json::Value r = ui_.journal.CallsOf("BookCycleConf")[0].args[0];
    EXPECT_EQ(r["startTime"].asInt64(), 1700000000);
    EXPECT_EQ(r["startTimeStamp"].asInt64(), 0);
    EXPECT_EQ(r["isSendSms"].asInt(), 0);
    EXPECT_EQ(r["isSendCalendarNotify"].asInt(), 0);
    EXPECT_EQ(r["allowGuestStartConf"].asInt(), 0);
    EXPECT_EQ(r["allowGuestStartConfTime"].asInt(), 0);
}

// Optional scheduling values of a kind the plain reads cannot convert go out as 0; the
// booking itself still goes out.
TEST_F(Customise, UnconvertibleOptionalSchedulingValuesReadAsZero) {
    struct Case {
        const char* key;
        Json::Value value;
        const char* field;
        Json::Int64 expected;
    };
    const Case cases[] = {{"startTimeStamp", "soon", "startTimeStamp", 0},
                          {"startTimeStamp", 1.5e3, "startTimeStamp", 1500},
                          {"startTimeStamp", true, "startTimeStamp", 1},
                          {"allowGuestStartConfTime", -4, "allowGuestStartConfTime", 0},
                          {"allowGuestStartConfTime", "15", "allowGuestStartConfTime", 0},
                          {"allowGuestStartConfTime", 30, "allowGuestStartConfTime", 30}};
    for (const Case& c : cases) {
        Clear();
        Json::Value p = Booking();
        p[c.key] = c.value;
        Send(1024, p);
        ASSERT_EQ(ui_.journal.Count("BookConf"), 1u) << c.key << " " << c.value.toStyledString();
        EXPECT_TRUE(Replies().empty()) << c.key;
        EXPECT_EQ(ui_.journal.CallsOf("BookConf")[0].args[0][c.field].asInt64(), c.expected)
            << c.key << " " << c.value.toStyledString();
    }
}

TEST_F(Customise, BookingWithAMistypedRequiredKeyIsRefused) {
    for (const char* key : {"startTime", "isEmailCalendarOn", "subject"}) {
        Clear();
        Json::Value p = Booking();
        p[key] = "x";
        if (std::string(key) == "subject") p[key] = 5;
        Send(1024, p);
        EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1) << key;
        EXPECT_EQ(ui_.journal.Count("BookConf"), 0u) << key;
    }
    Clear();
    ui_.journal.SetResult("BookConf", 412100043);
    Send(1024, Booking());
    EXPECT_EQ(OnlyReply()["result"]["msg"].asString(), "Not logged in, not available.:此业务未登录不可用");
}

TEST_F(Customise, RecurringBookingNeedsOnlyANonEmptyDocument) {
    Send(1082, Parse(R"({"subject":"s","cycleParam":{"cycleType":1,"interval":2,"listPoints":"1,3"}})"));
    EXPECT_EQ(ui_.journal.Count("BookCycleConf"), 1u);
    EXPECT_TRUE(Replies().empty());
    Clear();
    Send(1083, Json::Value(Json::objectValue));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
}

}  // namespace
}  // namespace handlerstest
