// Records of the core SDK, laid out from the field tables of kiv_sdk_record_table.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kiv_sdk_record_table.h"
#include "kiv_sdk_types.h"

namespace KIVSDK {

#define KIVSDK_FIELD_DECL(kind, ...) KIVSDK_FIELD_DECL_##kind(__VA_ARGS__)
#define KIVSDK_FIELD_DECL_TEXT(name, bytes) char name[bytes];
#define KIVSDK_FIELD_DECL_SECRET(name, bytes) char name[bytes];
#define KIVSDK_FIELD_DECL_U32(name) std::uint32_t name;
#define KIVSDK_FIELD_DECL_I32(name) std::int32_t name;
#define KIVSDK_FIELD_DECL_U64(name) std::uint64_t name;
#define KIVSDK_FIELD_DECL_I64(name) std::int64_t name;
#define KIVSDK_FIELD_DECL_U32A(name, count) std::uint32_t name[count];
#define KIVSDK_FIELD_DECL_PAD(name, bytes) std::uint8_t name[bytes];
#define KIVSDK_FIELD_DECL_PTR(name, type) type name;
#define KIVSDK_FIELD_DECL_REC(name, type) type name;
#define KIVSDK_FIELD_DECL_ITEMS(name, type, countField) type* name;

struct tagAttendeeBaseInfo;

#define KIVSDK_DEFINE_OPAQUE(tag) \
    struct tag {                  \
        std::uint32_t values[16]; \
    };
KIVSDK_OPAQUE_RECORDS(KIVSDK_DEFINE_OPAQUE)
#undef KIVSDK_DEFINE_OPAQUE

#define KIVSDK_DEFINE_RECORD(tag, plain)       \
    struct tag {                               \
        KIVSDK_RECORD_##tag(KIVSDK_FIELD_DECL) \
    };                                         \
    typedef tag plain;
KIVSDK_FIELD_RECORDS(KIVSDK_DEFINE_RECORD)
KIVSDK_MORE_FIELD_RECORDS(KIVSDK_DEFINE_RECORD)
KIVSDK_CONF_FIELD_RECORDS(KIVSDK_DEFINE_RECORD)
KIVSDK_RESULT_FIELD_RECORDS(KIVSDK_DEFINE_RECORD)
#undef KIVSDK_DEFINE_RECORD

#define KIVSDK_DEFINE_LIST(tag, element) \
    struct tag {                         \
        std::uint32_t count;             \
        element* items;                  \
    };
KIVSDK_LIST_RECORDS(KIVSDK_DEFINE_LIST)
KIVSDK_MORE_LIST_RECORDS(KIVSDK_DEFINE_LIST)
#undef KIVSDK_DEFINE_LIST

// The audit-task query hands its tasks over in a list object of the caller's kind.
struct tagAuditTaskResultList {
    KivList<tagAuditTaskResult>* taskList;
};

// The document list of the data conference, in a list object of the caller's kind.
struct tagQueryFileListsResult {
    KivList<tagDocFileInfo>* fileList;
};

// Sizes the callers copy byte for byte.
static_assert(sizeof(tagConfDetail) == 6976);
static_assert(sizeof(tagDocFileInfo) == 528);
static_assert(sizeof(tagAttendeeBaseInfo) == 4160);
static_assert(offsetof(tagAttendeeBaseInfo, thirdUserId) == 876);
static_assert(offsetof(tagAttendeeBaseInfo, isAutoInvite) == 1008);
static_assert(offsetof(tagAttendeeBaseInfo, aliasCN) == 1272);
static_assert(offsetof(tagAttendeeBaseInfo, extendedField) == 2040);
static_assert(offsetof(tagAttendeeBaseInfo, thirdAccountStatus) == 4092);
static_assert(offsetof(tagAttendeeBaseInfo, orgId) == 4096);
static_assert(sizeof(tagAttendeeInfo) == 4640);
static_assert(offsetof(tagAttendeeInfo, name) == 128);
static_assert(offsetof(tagAttendeeInfo, isMute) == 864);
static_assert(offsetof(tagAttendeeInfo, aliasCN) == 1272);
static_assert(offsetof(tagAttendeeInfo, orgId) == 4096);
static_assert(offsetof(tagAttendeeInfo, userId) == 4160);
static_assert(offsetof(tagAttendeeInfo, isSharing) == 4464);
static_assert(offsetof(tagAttendeeInfo, extraFlag5) == 4636);
static_assert(sizeof(tagAudioStatsInfo) == 564);
static_assert(sizeof(tagBreakoutConfAttendeeInfo) == 3844);
static_assert(offsetof(tagBreakoutConfAttendeeInfo, subConfId) == 1216);
static_assert(offsetof(tagBreakoutConfAttendeeInfo, askHelpState) == 1488);
static_assert(offsetof(tagBreakoutConfAttendeeInfo, isJoinedSubConf) == 1528);
static_assert(offsetof(tagBreakoutConfAttendeeInfo, extraText2) == 1540);
static_assert(sizeof(tagBreakoutSubConfInfo) == 480);
static_assert(offsetof(tagBreakoutSubConfInfo, extraText) == 272);
static_assert(sizeof(tagCameraDetailInfo) == 1304);
static_assert(sizeof(tagConfListItem) == 6784);
static_assert(offsetof(tagConfListItem, subCycleConfs) == 432);
static_assert(offsetof(tagSubCycleConfParam, startTime) == 136);
static_assert(offsetof(tagSubCycleConfParam, allowGuestStartConf) == 180);
static_assert(sizeof(tagDataConfStatsInfo) == 824);
static_assert(sizeof(tagMicDetailInfo) == 2328);
static_assert(sizeof(tagSpkDetailInfo) == 2328);
static_assert(sizeof(tagUtilsConfigCache) == 3076);
static_assert(offsetof(tagUtilsConfigCache, value) == 1028);
static_assert(sizeof(tagVideoStatsInfo) == 1124);
static_assert(sizeof(tagDataMemberInfo) == 536);
static_assert(offsetof(tagDataMemberInfo, isUnderRemoteControl) == 528);
static_assert(sizeof(tagLogParam) == 524);
static_assert(sizeof(tagCpuAndMemoryParam) == 268);
static_assert(sizeof(tagUploadAuditFileResult) == 136);
static_assert(sizeof(tagReportAuditTaskInfo) == 72);
static_assert(sizeof(tagJoinConfByIdParam) == 3572);
static_assert(offsetof(tagJoinConfByIdParam, confPassword) == 3372);
static_assert(offsetof(tagAppInfoParamPrivate, appId) == 2052);
static_assert(offsetof(tagAppInfoParamPrivate, buildTime) == 7264);
static_assert(sizeof(tagAppInfoParamPrivate) == 7792);
static_assert(offsetof(tagCreateConfInfo, subject) == 2192);
static_assert(offsetof(tagCreateConfInfo, isCamOpen) == 2748);
static_assert(sizeof(tagJoinConfByLinkParam) == 4188);
static_assert(offsetof(tagJoinConfByLinkParam, random) == 3888);
static_assert(sizeof(tagJoinConfByRandomParam) == 4024);
static_assert(offsetof(tagJoinConfByRandomParam, confPwdMapVal) == 3636);
static_assert(sizeof(tagJoinConfByNonceParam) == 3704);
static_assert(offsetof(tagJoinConfByNonceParam, nonce) == 3572);
static_assert(sizeof(tagEnterConfParam) == 3516);
static_assert(offsetof(tagEnterConfParam, isVideoConf) == 3500);
static_assert(sizeof(tagRenameParam) == 264);
static_assert(offsetof(tagRenameParam, renameType) == 4);
static_assert(offsetof(tagRenameParam, name) == 8);
static_assert(sizeof(tagAcceptConfParam) == 3384);
static_assert(offsetof(tagAcceptConfParam, isOpenCam) == 784);
static_assert(offsetof(tagAcceptConfParam, confHandle) == 3372);
static_assert(offsetof(tagAcceptConfParam, isVideoConf) == 3376);
static_assert(sizeof(tagAnonymousJoinConfParam) == 4360);
static_assert(offsetof(tagAnonymousJoinConfParam, isCamOn) == 784);
static_assert(offsetof(tagAnonymousJoinConfParam, corpTrustAppId) == 796);
static_assert(offsetof(tagAnonymousJoinConfParam, extendedField) == 1308);
static_assert(offsetof(tagAnonymousJoinConfParam, confRandom) == 3440);
static_assert(offsetof(tagAnonymousJoinConfParam, authExpireTime) == 3952);
static_assert(sizeof(tagUserTrackParam) == 8980);
static_assert(offsetof(tagUserTrackParam, args) == 784);
static_assert(offsetof(tagUserTrackParam, maxIntervalMs) == 8976);
static_assert(sizeof(tagLinkBindInfo) == 1544);
static_assert(sizeof(tagAskHelpParam) == 1172);
static_assert(offsetof(tagAskHelpParam, breakoutId) == 4);
static_assert(sizeof(tagAnswerHelpParam) == 20);
static_assert(sizeof(tagJoinBreakoutConfParam) == 28);
static_assert(sizeof(tagCycleParam) == 176);
// The booking record keeps the 32-bit build's offsets up to its attendee pointer.
static_assert(offsetof(tagBookConfParam, startTimeStamp) == 2056);
static_assert(offsetof(tagBookConfParam, vmrId) == 2072);
static_assert(offsetof(tagBookConfParam, subject) == 2208);
static_assert(offsetof(tagBookConfParam, numOfAttendee) == 2596);
static_assert(offsetof(tagCycleConfParam, forbiddenScreenShots) == offsetof(tagBookConfParam, forbiddenScreenShots));
// An edit is the booking with the meeting's 16-byte id after the application data.
static_assert(offsetof(tagModifyConfInfo, startTime) == 2064);
static_assert(offsetof(tagModifyConfInfo, subject) == 2224);
static_assert(offsetof(tagModifyConfInfo, numOfAttendee) == 2612);
static_assert(sizeof(tagModifyConfInfo) == sizeof(tagBookConfParam) + 16);
static_assert(sizeof(tagModifyCycleConfParam) == sizeof(tagModifyConfInfo) + sizeof(tagCycleParam));
static_assert(sizeof(tagModifySubCycleConfParam) == 320);
static_assert(offsetof(tagModifySubCycleConfParam, startTimeStamp) == 288);

}  // namespace KIVSDK
