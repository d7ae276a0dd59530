// The UI configuration document: which setters a document reaches, with which values,
// and the answers of the config and clean-config commands.
#include "HandlersTestSupport.h"

namespace handlerstest {
namespace {

class ConfigDoc : public HandlersTest {
protected:
    void SendFrame(const std::string& frame) {
        Clear();
        Send(1003, Parse(R"({"frame":)" + frame + "}"));
    }
    std::vector<Json::Value> Args(const std::string& op) {
        std::vector<Json::Value> out;
        for (const auto& call : ui_.journal.CallsOf(op)) out.push_back(call.args);
        return out;
    }
};

TEST_F(ConfigDoc, DocumentWithoutAFrameObjectIsAParameterError) {
    for (const char* p : {"{}", R"({"frame":[]})", R"({"frame":"x"})"}) {
        Clear();
        Send(1003, Parse(p));
        EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 2) << p;
    }
    Clear();
    Send(R"({"cmd":1003})");
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    SendFrame("{}");
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
    EXPECT_TRUE(Ops().empty());
}

TEST_F(ConfigDoc, FrameKeysAreTestedForTheirFormAndClamped) {
    SendFrame(R"({"border":true,"defaultWindowMode":7,"defaultWindowMonitor":2,"AnnotationMonitor":2,
                  "thirdPartAppHandle":4294967301,"flowControlInitShowPos":5,"enlargeTimes":2.0,
                  "primaryRect":{"left":-10,"top":"5","width":800}})");
    EXPECT_EQ(Args("SetHideBorder")[0][0].asInt(), 0);
    EXPECT_EQ(Args("SetDefaultWindowMode")[0][0].asInt(), 0);
    EXPECT_EQ(Args("SetDefaultWindowMonitor")[0][0].asInt(), 0);
    EXPECT_EQ(Args("SetAnnotationMonitor")[0][0].asInt(), 2);
    EXPECT_EQ(Args("SetThirdPartAppHandle")[0][0].asInt(), 5);
    EXPECT_EQ(Args("SetFlowControlInitShowPos")[0][0].asInt(), 0);
    EXPECT_EQ(Args("SetComponentsEnlargeTimes")[0][0].asInt(), 2);
    const Json::Value rect = Args("SetInitRect")[0];
    EXPECT_EQ(rect[0].asInt(), -10);
    EXPECT_EQ(rect[1].asInt(), 0);
    EXPECT_EQ(rect[2].asInt(), 800);
    EXPECT_EQ(rect[3].asInt(), 0);
    EXPECT_EQ(rect[4].asInt(), 1);
    SendFrame(R"({"border":1,"defaultWindowMode":"1","thirdPartAppHandle":-1,"primaryRect":[]})");
    EXPECT_TRUE(Ops().empty());
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
}

TEST_F(ConfigDoc, ButtonsReachTheSetterOfTheirBar) {
    Json::Value frame = Parse(R"({"confMenu":{
        "hoverBar":{"showAsAction":"Never","button":[{"id":"record"}]},
        "toolBar":{"isHideShareToolbar":true,"dataToolPosition":"left",
                   "button":[{"id":"record"},{"id":5},{"showAsAction":"never"},
                             {"id":"chat","showAsAction":"never","isCustomizedClick":true}]},
        "statusBar":{"button":[{"id":"record"}]},
        "titleBar":{"button":[{"id":"copy_conf_info"}]}}})");
    frame["confMenu"]["toolBar"]["button"][3]["dialogPos"] = std::string(128, 'd');
    Clear();
    Json::Value p;
    p["frame"] = frame;
    Send(1003, p);
    EXPECT_EQ(ui_.journal.Count("SetHoverBarIsHide"), 0u);
    EXPECT_EQ(ui_.journal.Count("SetToolBarRecordBtn"), 1u);
    EXPECT_EQ(ui_.journal.Count("SetStatusBarRecordBtn"), 1u);
    EXPECT_EQ(ui_.journal.Count("SetIsHideShareToolbar"), 0u);
    EXPECT_EQ(ui_.journal.Count("SetConfDetailCopyConfInfoBtn"), 0u);
    EXPECT_EQ(Args("SetFlowControlInitShowPos")[0][0].asInt(), 0);
    ASSERT_EQ(ui_.journal.Count("SetToolBarChatBtn"), 1u);
    EXPECT_EQ(ui_.configs.chat.isHide, 1u);
    EXPECT_EQ(ui_.configs.chat.isCustomizedClick, 1u);
    EXPECT_EQ(Text(ui_.configs.chat.dialogPos), "");
}

TEST_F(ConfigDoc, CustomButtonsKeepEntriesWithAnIdAndThreeMenuLevels) {
    SendFrame(R"({"confMenu":{"toolBar":{"customButton":[{"title":"x"},
        {"id":"a","title":"A","buttonPos":1,"subMenu":[{"id":"s1","title":"S1","subMenu":[
            {"id":"s2","title":"S2","subMenu":[{"id":"s3","title":"S3"}]}]},{"id":"s4","title":""}]}]}}})");
    ASSERT_EQ(ui_.configs.menus.size(), 1u);
    const CustomMenuItemInfo& entry = ui_.configs.menus[0];
    EXPECT_EQ(Text(entry.id), "a");
    EXPECT_EQ(entry.buttonPos, 1);
    ASSERT_EQ(entry.subMenu.size(), 1u);
    ASSERT_EQ(entry.subMenu[0].subMenu.size(), 1u);
    EXPECT_TRUE(entry.subMenu[0].subMenu[0].subMenu.empty());
    SendFrame(R"({"confMenu":{"toolBar":{"customButton":[]}}})");
    EXPECT_EQ(ui_.journal.Count("SetUserCustomMenu"), 1u);
    EXPECT_TRUE(ui_.configs.menus.empty());
}

TEST_F(ConfigDoc, CleanConfigAlwaysAnswersWithTheOperationsResult) {
    Send(1017, Json::Value());
    const Json::Value reply = OnlyReply();
    EXPECT_EQ(reply["result"]["code"].asInt(), 0);
    EXPECT_EQ(reply["result"]["msg"].asString(), "Clean Configs");
    EXPECT_EQ(ui_.journal.Count("CleanUISdkConfigInfo"), 1u);
}

}  // namespace
}  // namespace handlerstest
