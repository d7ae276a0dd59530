// The integrator's pictures of participants through the hidden main window (2235): stored in the
// meeting store by number or external user id, published to subscribed windows and the host, and
// shown in place of a downloaded picture.

#include <string>
#include <vector>

#include "features/feature_item_audio_voiceprint.h"
#include "features/feature_item_avatar.h"
#include "mainwnd_request_fixture.h"
#include "uithread/native_request_records.h"
#include "support/recorded.h"

namespace {

class AvatarHost : public NullConfServiceCallback {
public:
    void OnContactAvatarChanged(const tagKivContactAvatarInfo& info) override { m_reports.Add(info); }
    std::vector<tagKivContactAvatarInfo> Reports() { return m_reports.Items(); }

private:
    Recorded<tagKivContactAvatarInfo> m_reports;
};

class PairAvatarAvatarTest : public MainWndRequestTest {
protected:
    static constexpr int32_t kStateAvatarUpdate = 44;

    void SetUp() override {
        MainWndRequestTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_avatarHost);
        ConfStateServices services;
        services.reportContactAvatarChanged = NativeController::ReportContactAvatarChanged;
        ConfState::GetInstance()->SetServices(std::move(services));
        WatchStates({kStateAvatarUpdate});
    }

    LRESULT SetAvatar(const std::string& number, const std::string& thirdUserId, const std::string& path) {
        NativeAvatarInfo avatar{number, thirdUserId, path};
        return Send(WM_NATIVE_SET_AVATAR, reinterpret_cast<WPARAM>(&avatar));
    }
    ConfState::AvatarInfo Stored(const std::string& number, const std::string& thirdUserId) {
        ConfState::AvatarInfo record;
        OnUi([&] { record = ConfState::GetInstance()->GetAvatarInfo(number, thirdUserId); });
        return record;
    }

    AvatarHost m_avatarHost;
};

struct ExternalCase {
    const char* name;
    const char* number;
    const char* thirdUserId;
    const char* path;
    const char* storedUnder;  // the key the record is found under alone
};

class PairAvatarExternalTest : public PairAvatarAvatarTest, public ::testing::WithParamInterface<ExternalCase> {};

TEST_P(PairAvatarExternalTest, IsStoredPublishedAndReported) {
    const ExternalCase& c = GetParam();
    EXPECT_EQ(SetAvatar(c.number, c.thirdUserId, c.path), 0);

    const ConfState::AvatarInfo byKey = Stored(c.storedUnder, "");
    EXPECT_EQ(byKey.externalPath, c.path) << "kept exactly as the host gave it";
    EXPECT_EQ(avatar_record::Number(byKey), c.number);
    EXPECT_EQ(avatar_record::ThirdUserId(byKey), c.thirdUserId);
    EXPECT_GT(byKey.timeMs, 0);
    EXPECT_EQ(Stored(c.number, c.thirdUserId).externalPath, c.path);

    EXPECT_EQ(States(1), (std::vector<std::pair<int32_t, intptr_t>>{{kStateAvatarUpdate, 0}}));
    const auto reports = m_avatarHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].number, c.number);
    EXPECT_EQ(reports[0].thirdUserId, c.thirdUserId);
    EXPECT_EQ(reports[0].avatarPath, c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Identities, PairAvatarExternalTest,
    ::testing::Values(ExternalCase{"Number", "pa-8001", "", "/pictures/8001.png", "pa-8001"},
                      ExternalCase{"ThirdUserId", "", "pa-third-7", "/pictures/third-7.png", "pa-third-7"},
                      ExternalCase{"NumberWins", "pa-8002", "pa-third-8", "/pictures/8002.png", "pa-8002"},
                      // The library neither opens nor rewrites the host's path; the avatar control
                      // falls back to its default picture when the file cannot be read.
                      ExternalCase{"MissingFile", "pa-8003", "", "/no/such/folder/8003.png", "pa-8003"}),
    [](const ::testing::TestParamInfo<ExternalCase>& info) { return std::string(info.param.name); });

TEST_F(PairAvatarAvatarTest, AnExternalPictureWinsOverTheDownloadedOneUntilTakenAway) {
    OnUi([] {
        ConfState::AvatarInfo downloaded;
        avatar_record::Number(downloaded) = "pa-9002";
        avatar_record::UserUuid(downloaded) = "uuid-9002";
        downloaded.path = "/cache/uuid-9002.png";
        ConfState::GetInstance()->UpdateAvatarInfo("pa-9002", downloaded);
    });
    ASSERT_EQ(m_avatarHost.Reports().size(), 1u);
    EXPECT_EQ(m_avatarHost.Reports()[0].avatarPath, "/cache/uuid-9002.png");

    ASSERT_EQ(SetAvatar("pa-9002", "", "/pictures/mine.png"), 0);
    ConfState::AvatarInfo record = Stored("pa-9002", "");
    EXPECT_EQ(record.path, "/cache/uuid-9002.png") << "the downloaded picture stays beside it";
    EXPECT_EQ(record.externalPath, "/pictures/mine.png");
    EXPECT_EQ(avatar_record::UserUuid(record), "uuid-9002");
    EXPECT_EQ(avatar_record::ShownPath(record), "/pictures/mine.png");
    ASSERT_EQ(m_avatarHost.Reports().size(), 2u);
    EXPECT_EQ(m_avatarHost.Reports()[1].avatarPath, "/pictures/mine.png");
    EXPECT_EQ(m_avatarHost.Reports()[1].userUuid, "uuid-9002");

    // An empty path takes the external picture away; the downloaded one shows again.
    ASSERT_EQ(SetAvatar("pa-9002", "", ""), 0);
    record = Stored("pa-9002", "");
    EXPECT_TRUE(record.externalPath.empty());
    EXPECT_EQ(avatar_record::ShownPath(record), "/cache/uuid-9002.png");
    ASSERT_EQ(m_avatarHost.Reports().size(), 3u);
    EXPECT_EQ(m_avatarHost.Reports()[2].avatarPath, "/cache/uuid-9002.png");
    EXPECT_EQ(States(3).size(), 3u);
}

TEST_F(PairAvatarAvatarTest, WithoutNumberAndExternalIdNothingIsStored) {
    EXPECT_EQ(SetAvatar("", "", "/pictures/nobody.png"), 0);
    EXPECT_EQ(LogLines("number && thirdUserId is empty").size(), 1u);
    EXPECT_EQ(Send(WM_NATIVE_SET_AVATAR, 0), 0);
    EXPECT_EQ(LogLines("avatar is nullptr").size(), 1u);
    EXPECT_TRUE(Stored("", "").externalPath.empty());
    EXPECT_TRUE(States().empty());
    EXPECT_TRUE(m_avatarHost.Reports().empty());
}

TEST_F(PairAvatarAvatarTest, IdentitiesAreMaskedInTheLog) {
    ASSERT_EQ(SetAvatar("pa-13800138000", "pa-third-secret", "/pictures/p.png"), 0);
    EXPECT_TRUE(LogLines("13800138000").empty());
    EXPECT_TRUE(LogLines("third-secret").empty());
    EXPECT_EQ(LogLines("number = ").size(), 1u);
}

TEST_F(PairAvatarAvatarTest, ClearingDownloadsLeavesExternalPicturesAlone) {
    ASSERT_EQ(SetAvatar("pa-9100", "", "/pictures/9100.png"), 0);
    OnUi([] { FeatureItemContainer::GetInstance()->GetAvatar().ClearDownAvatarTask(); });
    EXPECT_EQ(LogLines("clear tasks").size(), 1u);
    EXPECT_EQ(Stored("pa-9100", "").externalPath, "/pictures/9100.png");
}

}  // namespace
