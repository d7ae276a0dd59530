#include "infra/errors/error_msg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "infra/lang/lang_manager.h"
#include "support/recording_log_backend.h"
#include "support/temp_dir.h"
#include "win32_text.h"

namespace {

class ErrorMsgTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_log = std::make_unique<ScopedRecordingLog>(3);
        LangManager::ResetForTest();
        LangManager::SetResourceRoot(win32::Utf8ToWide(m_dir.path().string()));
        WriteLanguage("1033",
                      "{\"MEETING_NOT_EXIST_OR_ENDED\": \"Meeting gone\", \"LOGIN_USERPWD_ERROR\": \"Bad password\","
                      " \"KNOWN_KEY\": \"Known\"}");
        WriteLanguage("2052", "{\"MEETING_NOT_EXIST_OR_ENDED\": \"zh-gone\"}");
        ASSERT_EQ(LangManager::LoadResource(1, ""), LangManager::kLoaded);
        m_msg.hooks().showToast = [this](const ErrorTipParam& p) { m_toasts.push_back(p.literalText); };
        m_msg.hooks().showMsgBox = [this](const ErrorMsgBox& b) { m_boxes.push_back(b); };
        m_msg.hooks().notifyList = [this](const tagKivErrorMsgListInfo& l) { m_lists.push_back(l); };
    }
    void TearDown() override { LangManager::ResetForTest(); }

    void WriteLanguage(const std::string& code, const std::string& content) {
        WriteLanguageFile(m_dir.path(), code, content);
    }

    static Json::Value Parse(const std::string& text) {
        Json::Value value;
        Json::CharReaderBuilder builder;
        std::string errors;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        reader->parse(text.data(), text.data() + text.size(), &value, &errors);
        return value;
    }

    TempDir m_dir;
    std::unique_ptr<ScopedRecordingLog> m_log;
    ErrorMsg m_msg;
    std::vector<std::string> m_toasts;
    std::vector<ErrorMsgBox> m_boxes;
    std::vector<tagKivErrorMsgListInfo> m_lists;
};

TEST_F(ErrorMsgTest, BuiltInTipsByShowType) {
    ErrorTipParam param(nullptr, "KEY");
    EXPECT_FALSE(m_msg.TryShowTip(0, param));
    EXPECT_EQ(m_msg.GetErrorMsg(0), "");
    EXPECT_TRUE(m_msg.TryShowTip(111070005, param));
    EXPECT_EQ(m_toasts, std::vector<std::string>{"Meeting gone"});
    EXPECT_FALSE(m_msg.TryShowTip(10006, param));
    EXPECT_EQ(m_log->backend().Find("can not be handled, showType=0").size(), 1u);
    EXPECT_EQ(m_msg.GetErrorMsg(10006), "Bad password");
    EXPECT_TRUE(m_msg.TryShowTip(430200009, param));
    EXPECT_TRUE(m_msg.TryShowTip(411000117, param));
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0].confirmKey, "LANG_NATIVE_CONFIRM_YES");
    EXPECT_EQ(m_boxes[1].confirmKey, "BTN_CANCLE_I_SEE");
    EXPECT_EQ(m_boxes[1].titleKey, "SHORTCUT_PROMPT");
    EXPECT_EQ(m_boxes[1].cancelKey, "");
    EXPECT_FALSE(m_msg.TryShowTip(12345, param));
    EXPECT_EQ(m_log->backend().Find("not hit, tip is empty").size(), 1u);
    // An entry whose text is empty is still handed on.
    EXPECT_TRUE(m_msg.TryShowTip(112051026, param));
    EXPECT_EQ(m_toasts.back(), "");
}

TEST_F(ErrorMsgTest, RemoteTextsWinAndFollowTheLanguage) {
    m_msg.UpdateRemoteErrorInfo(
        Parse(R"([{"errorCode": "111070005", "showType": 3, "msgCn": "zh-remote", "msgEn": "en-remote"}])"));
    ErrorTipParam param;
    EXPECT_TRUE(m_msg.TryShowTip(111070005, param));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, L"en-remote");
    ASSERT_EQ(m_lists.size(), 1u);
    EXPECT_EQ(m_lists[0].errorMsgList.at(111070005), "en-remote");
    EXPECT_EQ(m_lists[0].errorTipStyleList.at(111070005), 3);
    EXPECT_EQ(m_lists[0].errorTipStyleList.count(10006), 0u) << "show type 0 has no style entry";
    EXPECT_EQ(m_lists[0].errorMsgList.at(10006), "Bad password");
    ASSERT_EQ(LangManager::LoadResource(0, ""), LangManager::kLoaded);
    EXPECT_EQ(m_msg.GetErrorMsg(111070005), "zh-remote");
}

struct RemoteCase {
    const char* element;
    bool stored;
    const char* logLine;
};
class RemoteElementTest : public ErrorMsgTest, public ::testing::WithParamInterface<RemoteCase> {};
TEST_P(RemoteElementTest, ElementsAreValidatedOneByOne) {
    const RemoteCase c = GetParam();
    m_msg.UpdateRemoteErrorInfo(
        Parse(std::string("[") + c.element + R"(, {"errorCode": "7", "showType": 1, "msgCn": "a", "msgEn": "b"}])"));
    EXPECT_EQ(m_msg.RemoteCount(), c.stored ? 2u : 1u) << c.element;
    if (c.logLine[0] != '\0') {
        EXPECT_EQ(m_log->backend().Find(c.logLine).size(), 1u) << c.logLine;
    }
}
INSTANTIATE_TEST_SUITE_P(
    Elements, RemoteElementTest,
    ::testing::Values(
        RemoteCase{R"({"errorCode": 111070005, "showType": 1, "msgCn": "a", "msgEn": "b"})", false,
                   "errorCode is empty"},
        RemoteCase{R"({"errorCode": "abc", "showType": 1, "msgCn": "a", "msgEn": "b"})", false, "errorCode=abc, le 0"},
        RemoteCase{R"({"errorCode": "5", "showType": 4, "msgCn": "a", "msgEn": "b"})", false, ", showType is invalid"},
        RemoteCase{R"({"errorCode": "5", "showType": "2", "msgCn": "a", "msgEn": "b"})", false,
                   ", showType is invalid"},
        RemoteCase{R"({"errorCode": "5", "showType": true, "msgCn": "a", "msgEn": "b"})", true, ""},
        RemoteCase{R"({"errorCode": "5", "showType": 1, "msgCn": "a"})", false,
                   ", msgCn/msgEn/localizedKey is invalid"},
        RemoteCase{R"({"errorCode": "5", "showType": 1, "msgCn": "a", "localizedKey": "KNOWN_KEY"})", true, ""},
        RemoteCase{R"(42)", false, ""}));

TEST_F(ErrorMsgTest, TextLengthLimitAndLaterDuplicatesWin) {
    const std::string ok(511, 'x');
    const std::string tooLong(512, 'y');
    m_msg.UpdateRemoteErrorInfo(Parse("[{\"errorCode\": \"5\", \"showType\": 1, \"msgCn\": \"" + ok +
                                      "\", \"msgEn\": \"" + ok +
                                      "\"}, {\"errorCode\": \"6\", \"showType\": 1, \"msgCn\": \"" + tooLong +
                                      "\", \"msgEn\": \"e\"}, {\"errorCode\": \"5\", \"showType\": 2, \"msgCn\": "
                                      "\"c2\", \"msgEn\": \"e2\"}]"));
    EXPECT_EQ(m_msg.RemoteCount(), 1u);
    EXPECT_EQ(m_msg.GetErrorMsg(5), "e2");
    EXPECT_EQ(m_log->backend().Find("errorCode=6, msgCn/msgEn is too long").size(), 1u);
}

TEST_F(ErrorMsgTest, NonArrayKeepsTheLayerAndLogoutClearsIt) {
    m_msg.UpdateRemoteErrorInfo(Parse(R"([{"errorCode": "5", "showType": 1, "msgCn": "a", "msgEn": "b"}])"));
    m_msg.UpdateRemoteErrorInfo(Json::Value());
    EXPECT_EQ(m_msg.RemoteCount(), 1u);
    EXPECT_EQ(m_lists.size(), 1u) << "nothing sent for a missing array";
    EXPECT_EQ(m_log->backend().Find("errorMsgs is not array").size(), 1u);
    ErrorTipParam param;
    EXPECT_TRUE(m_msg.TryShowTip(5, param));
    m_msg.ClearRemoteErrorInfo();
    EXPECT_FALSE(m_msg.TryShowTip(5, param));
    EXPECT_EQ(m_lists.size(), 2u);
    m_msg.UpdateRemoteErrorInfo(Parse("[]"));
    EXPECT_EQ(m_lists.size(), 3u);
    EXPECT_EQ(m_lists.back().errorMsgList.size(), 218u);
}

}  // namespace
