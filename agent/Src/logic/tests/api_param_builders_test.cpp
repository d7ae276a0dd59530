// The builders that turn argument records into the objects under "param": the list rule
// and the value kinds that the host reads.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ParamBuilders.h"

namespace {

using B = kivsdkagent::CommandParamBuilders;

template <size_t N>
void Put(char (&dst)[N], const std::string& s) {
    std::memset(dst, 0, N);
    std::memcpy(dst, s.data(), std::min(s.size(), N - 1));
}

Json::Value Parse(const std::string& text) {
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

// The value as the host reads it: through its text, where signed and unsigned look alike.
Json::Value AsSent(const Json::Value& v) { return Parse(v.toStyledString()); }

TEST(ParamBuilders, ListsFollowTheListRule) {
    Json::Value watch;
    KivWatchListInfo noList{};
    noList.watchListSize = 3;
    B::ConvertKivWatchListInfoToJson(noList, watch);
    EXPECT_EQ(AsSent(watch), Parse(R"({"watchListSize":3})")) << "a count without a list: the count alone";

    KivGuaranteedIpAddress one{};
    Json::Value addresses;
    B::ConvertKivGuaranteedIpAddressesParamToJson(KivGuaranteedIpAddressesParam{0, &one}, addresses);
    EXPECT_TRUE(addresses.isMember("addressList"));
    EXPECT_TRUE(addresses["addressList"].isNull()) << "a list of none: null, not []";
    EXPECT_EQ(addresses["addressListSize"].asUInt(), 0u);

    KivVoiceprintRecordReadingText texts[2]{};
    Put(texts[0].title, "t0");
    Put(texts[1].content, "c1");
    texts[1].language = 2;
    Json::Value voice;
    B::ConvertKivVoiceprintRecordWindowConfigToJson(KivVoiceprintRecordWindowConfig{texts, 2}, voice);
    EXPECT_EQ(AsSent(voice), Parse(R"({"readingTextListLength":2,"readingTextList":[
        {"title":"t0","content":"","language":0},{"title":"","content":"c1","language":2}]})"));
}

TEST(ParamBuilders, NumbersKeepTheirKinds) {
    KivDeployInfo deploy{};
    deploy.serverPort = 65535;
    Json::Value d;
    B::ConvertKivDeployInfoToJson(deploy, d);
    EXPECT_TRUE(d["serverPort"].isInt());
    EXPECT_EQ(d["serverPort"].asInt(), 65535);

    KivAnnoWndInfo wnd{};
    wnd.renderHandle = 0x8000000000000001ull;
    Json::Value w;
    B::ConvertKivAnnoWndInfoToJson(wnd, w);
    EXPECT_EQ(w["renderHandle"].asUInt64(), 0x8000000000000001ull);

    KivPairLinkInfo link{};
    link.pairMode = -1;
    Json::Value l;
    B::ConvertKivPairLinkInfoToJson(link, l);
    EXPECT_EQ(AsSent(l), Parse(R"({"userId":"","userAgent":"","deviceId":"","userName":"","deviceName":"","pairMode":-1,
        "isOffline":false})")) << "empty texts are sent as empty strings, never left out";
}

// A text that fills its whole field is read up to the field's end, not beyond.
TEST(ParamBuilders, FullTextFieldsAreReadWithinTheirArrays) {
    KivStartProjectionParam p;
    std::memset(&p, 'x', sizeof p);
    p.pairCode[sizeof p.pairCode - 1] = '\0';
    p.randomNumber[sizeof p.randomNumber - 1] = '\0';
    p.verifyCode[sizeof p.verifyCode - 1] = '\0';
    Json::Value out;
    B::ConvertKivStartProjectionParamToJson(p, out);
    EXPECT_EQ(out["verifyCode"].asString(), std::string(31, 'x'));
    EXPECT_EQ(out["pairCode"].asString(), std::string(127, 'x'));
}

}  // namespace
