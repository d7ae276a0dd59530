// Framing on the wire and reassembly, against a stand-in peer window in this process.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "MessageTask.h"
#include "channel_support.h"

namespace {

const std::string kPrefix = "%pre_kivsdk%";
const std::string kEnd = "%end_flag%";

std::string Text(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('A' + (i * 13) % 26);
    return s;
}

// A text whose first 1011-byte cut would end exactly in the end marker.
std::string MarkerAtCut(size_t n) {
    std::string s = Text(n);
    s.replace(1011 - kEnd.size(), kEnd.size(), kEnd);
    return s;
}

// Running channel in the host role with the stand-in agent window.
class ChannelWithPeer : public ::testing::Test {
protected:
    void SetUp() override {
        Events().Clear();
        suffix_ = HostSuffix();
        uisdk_protocol_set_peer_pid(static_cast<unsigned>(::getpid()));
        peer_ = std::make_unique<FakePeer>(PeerName(suffix_));
        ASSERT_EQ(uisdk_protocol_start(RecvCallback, LogCallback, suffix_.c_str()), 0);
        ASSERT_TRUE(WaitForOwnWindow());
        own_ = FindWindowA(OwnName(suffix_).c_str(), OwnName(suffix_).c_str());
    }
    void TearDown() override {
        EXPECT_EQ(uisdk_protocol_stop(), 0);
        peer_.reset();
    }

    // Sends `text` to the channel the way the agent's end would.
    void SendAsPeer(const std::string& text, int32_t sno) {
        if (text.size() < CMessageTask::kWholeLimit) {
            ASSERT_TRUE(peer_->SendTo(own_, 0, text + '\0'));
            return;
        }
        for (const auto& p : CMessageTask::SplitPayloads(text))
            ASSERT_TRUE(peer_->SendTo(own_, static_cast<ULONG_PTR>(static_cast<intptr_t>(sno)), kPrefix + p + '\0'));
    }

    std::string suffix_;
    std::unique_ptr<FakePeer> peer_;
    HWND own_ = nullptr;
};

struct WireCase {
    const char* name;
    std::string text;
    std::vector<size_t> pieceTextBytes;  // empty: one whole transfer
};

class WireSizes : public ChannelWithPeer, public ::testing::WithParamInterface<WireCase> {};

TEST_P(WireSizes, TransfersCarryTheDocumentedSizes) {
    const WireCase& c = GetParam();
    ASSERT_EQ(uisdk_protocol_send_direct(c.text.c_str()), 0);
    auto got = peer_->Take();
    if (c.pieceTextBytes.empty()) {
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].dwData, 0u);
        EXPECT_EQ(got[0].cbData, c.text.size() + 1);
        EXPECT_EQ(got[0].bytes, c.text + '\0');
        return;
    }
    ASSERT_EQ(got.size(), c.pieceTextBytes.size());
    std::string joined;
    for (size_t i = 0; i < got.size(); ++i) {
        const bool last = i + 1 == got.size();
        const size_t payload = c.pieceTextBytes[i] + (last ? kEnd.size() : 0);
        EXPECT_EQ(got[i].cbData, kPrefix.size() + payload + 1) << i;
        EXPECT_NE(got[i].dwData, 0u);
        EXPECT_EQ(got[i].dwData, got[0].dwData);
        ASSERT_EQ(got[i].bytes.compare(0, kPrefix.size(), kPrefix), 0);
        std::string body = got[i].bytes.substr(kPrefix.size(), payload);
        if (last) {
            EXPECT_EQ(body.substr(body.size() - kEnd.size()), kEnd);
            body.resize(body.size() - kEnd.size());
        } else {
            EXPECT_NE(body.substr(body.size() - kEnd.size()), kEnd) << "a middle piece looks final";
        }
        joined += body;
    }
    EXPECT_EQ(joined, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WireSizes,
    ::testing::Values(WireCase{"one_byte", Text(1), {}}, WireCase{"longest_whole", Text(1023), {}},
                      WireCase{"whole_ending_in_marker", Text(500) + kEnd, {}},
                      WireCase{"shortest_split", Text(1024), {1011, 13}},
                      WireCase{"exact_multiple", Text(1011 * 3), {1011, 1011, 1011}},
                      WireCase{"multiple_plus_marker_bytes", Text(1011 * 3 + 10), {1011, 1011, 1011, 10}},
                      WireCase{"marker_at_the_cut", MarkerAtCut(2100), {1010, 1011, 79}},
                      WireCase{"ends_in_marker", Text(1011 * 2) + kEnd, {1011, 1011, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannelWithPeer, SplitMessagesDrawNumbersFromTwoOn) {
    ASSERT_EQ(uisdk_protocol_send_direct(Text(2000).c_str()), 0);
    ASSERT_EQ(uisdk_protocol_send_direct(Text(1500).c_str()), 0);
    auto got = peer_->Take();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].dwData, 2u);
    EXPECT_EQ(got[2].dwData, 3u);
}

TEST(SequenceNumbers, WrapInTwosComplementAndSkipZero) {
    EXPECT_EQ(static_cast<int32_t>(CMessageTask::FollowingSequence(0x7FFFFFFFu)), INT32_MIN);
    EXPECT_EQ(CMessageTask::FollowingSequence(0xFFFFFFFFu), 1u);
    EXPECT_EQ(CMessageTask::FollowingSequence(1u), 2u);
    // A negative number travels sign-extended and comes back from the low 32 bits.
    const auto dwData = static_cast<ULONG_PTR>(static_cast<intptr_t>(INT32_MIN));
    EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(dwData)), INT32_MIN);
}

TEST_F(ChannelWithPeer, IncomingPiecesAreJoinedAndInterleavedNumbersKeptApart) {
    const std::string a = MarkerAtCut(3000);
    const std::string b = Text(5000) + kEnd;
    auto pa = CMessageTask::SplitPayloads(a);
    auto pb = CMessageTask::SplitPayloads(b);
    const ULONG_PTR na = static_cast<ULONG_PTR>(static_cast<intptr_t>(-5));
    const ULONG_PTR nb = 9;
    // Alternate the two messages' pieces.
    while (!pa.empty() || !pb.empty()) {
        if (!pa.empty()) {
            ASSERT_TRUE(peer_->SendTo(own_, na, kPrefix + pa.front() + '\0'));
            pa.pop_front();
        }
        if (!pb.empty()) {
            ASSERT_TRUE(peer_->SendTo(own_, nb, kPrefix + pb.front() + '\0'));
            pb.pop_front();
        }
    }
    SendAsPeer(Text(1023), 0);
    ASSERT_TRUE(Events().WaitForTexts(3));
    std::lock_guard lk(Events().mu);
    EXPECT_EQ(Events().texts, (std::vector<std::string>{a, b, Text(1023)}));
}

TEST_F(ChannelWithPeer, MalformedPiecesAreDropped) {
    struct Bad {
        ULONG_PTR dwData;
        std::string bytes;
    } cases[] = {
        {3, "%pre_kivsdk%\0"},                     // prefix only
        {3, "no prefix here at all%end_flag%\0"},  // numbered but not a piece
        {4, "%pre_kivsdk%lost beginning%end_flag%\0"},  // last piece with nothing collected
        {0, std::string("\0", 1)},                      // empty whole message
    };
    for (auto& c : cases) ASSERT_TRUE(peer_->SendTo(own_, c.dwData, c.bytes));
    SendAsPeer("after", 0);
    ASSERT_TRUE(Events().WaitForTexts(1));
    EXPECT_TRUE(Events().HasLog("CMessageTask::PushRevSegMessage no entry, drop sno: 4"));
    std::lock_guard lk(Events().mu);
    EXPECT_EQ(Events().texts, std::vector<std::string>{"after"});
}

TEST_F(ChannelWithPeer, ReassemblyTableIsBounded) {
    // Start more messages than the table keeps; the oldest is let go.
    for (size_t i = 0; i <= CMessageTask::kMaxEntries; ++i)
        ASSERT_TRUE(peer_->SendTo(own_, 100 + i, kPrefix + Text(1011) + '\0'));
    EXPECT_EQ(CMessageTask::Instance()->PendingEntries(), CMessageTask::kMaxEntries);
    EXPECT_TRUE(Events().HasLog("CMessageTask::PushRevSegMessage too many, drop sno: 100"));
    ASSERT_TRUE(peer_->SendTo(own_, 100, kPrefix + "tail" + kEnd + '\0'));
    EXPECT_TRUE(Events().HasLog("no entry, drop sno: 100"));
    ASSERT_TRUE(peer_->SendTo(own_, 101, kPrefix + "tail" + kEnd + '\0'));
    ASSERT_TRUE(Events().WaitForTexts(1));
    std::lock_guard lk(Events().mu);
    EXPECT_EQ(Events().texts[0], Text(1011) + "tail");
}

TEST_F(ChannelWithPeer, TransfersFromAnotherProcessIdAreDropped) {
    uisdk_protocol_set_peer_pid(1);  // not this process
    ASSERT_TRUE(peer_->SendTo(own_, 0, std::string("refused") + '\0'));
    EXPECT_TRUE(Events().HasLog("CMessageTask::WndProc drop data from pid " + std::to_string(::getpid())));
    uisdk_protocol_set_peer_pid(static_cast<unsigned>(::getpid()));
    SendAsPeer("accepted", 0);
    ASSERT_TRUE(Events().WaitForTexts(1));
    std::lock_guard lk(Events().mu);
    EXPECT_EQ(Events().texts, std::vector<std::string>{"accepted"});
}

TEST_F(ChannelWithPeer, OutlineOfSentTextsIsLogged) {
    const std::string text = "{\"cmd\":1001,\"description\":\"login\",\"param\":{}}";
    ASSERT_EQ(uisdk_protocol_send_direct(text.c_str()), 0);
    EXPECT_TRUE(Events().HasLog("CMessageTask::PrintMsg data cmd = \"cmd\":1001"));
    EXPECT_TRUE(Events().HasLog("CMessageTask::PrintMsg data description = \"description\":\"login\""));
    EXPECT_TRUE(Events().HasLog("uisdk_protocol_send_direct ret = 0"));
}

}  // namespace
