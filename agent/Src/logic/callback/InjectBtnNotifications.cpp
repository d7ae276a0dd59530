// Clicks on the application's injected buttons, menus and controls, each with the payload
// that its button id calls for.

#include <memory>
#include <string>

#include "../src/Util.h"
#include "NotifyManager.h"
#include "RecordFill.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;
using agentrec::CopyText;
using agentrec::IntRule;
using agentrec::Member;
using agentrec::Text;
using agentrec::UIntRule;

namespace {

// The host's handles are signed 32-bit numbers; sign extension keeps them intact.
int64_t WindowHandle(const Json::Value& obj) { return static_cast<int64_t>(IntRule(obj, "windowHandle")); }

template <class Record>
void FillPosition(const Json::Value& pos, Record& rec) {
    rec.left = IntRule(pos, "left");
    rec.top = IntRule(pos, "top");
    rec.width = UIntRule(pos, "width");
    rec.height = UIntRule(pos, "height");
}

// Reads "btn"; false (with the error line) when it is missing or not an unsigned number.
bool ReadButton(const char* fn, const Json::Value& param, unsigned int& btn) {
    const Json::Value& v = Member(param, "btn");
    if (!v.isUInt()) {
        AGENT_LOG_FN(fn, kLogError, "notify btn is not exist");
        return false;
    }
    btn = v.asUInt();
    AGENT_LOG_FN(fn, kLogInfo, "notify btn = %d", static_cast<int>(btn));
    return true;
}

void AttendeeButton(unsigned int btn, const Json::Value& param, KivAgentNotify& sink) {
    const char* fn = "NotifyManager::OnClickInjectAttendeeDetail";
    const Json::Value& a = Member(param, "attendee");
    if (!a.isObject()) return;
    for (const char* key : {"name", "number", "thirdUserId", "accountId", "extendedField"})
        if (!Member(a, key).isString()) return;
    if (!Member(a, "posInfo").isObject()) return;
    KivConfAttendee attendee{};
    for (int code :
         {CopyText(attendee.name, Text(a, "name")), CopyText(attendee.number, Text(a, "number")),
          CopyText(attendee.thirdUserId, Text(a, "thirdUserId")), CopyText(attendee.accountId, Text(a, "accountId")),
          CopyText(attendee.extendedField, Text(a, "extendedField")),
          CopyText(attendee.orgId, agentrec::LooseText(a, "orgId"))})
        if (code != 0) AGENT_LOG_FN(fn, kLogError, "secure func return err : %d", code);
    FillPosition(Member(a, "posInfo"), attendee);
    attendee.windowHandle = WindowHandle(a);
    AGENT_LOG_FN(fn, kLogInfo, "notify name = %s, number = %s, thirdUserId = %s, userUuid = %s",
                 Util::MaskString(Text(a, "name"), false, true).c_str(),
                 Util::MaskString(Text(a, "number"), true, false).c_str(),
                 Util::MaskString(Text(a, "thirdUserId")).c_str(), Util::MaskString(Text(a, "userUuid")).c_str());
    sink.OnClickInjectBtn(btn, &attendee, nullptr);
}

void CustomMenu(const Json::Value& param, KivAgentNotify& sink) {
    const Json::Value& menu = Member(param, "customMenu");
    if (!menu.isObject()) return;
    const std::string id = Text(menu, "id");
    KivInjectBtnPosInfo pos{};
    const Json::Value& inject = Member(param, "customInjectInfo");
    if (inject.isObject()) {
        FillPosition(Member(inject, "posInfo"), pos);
        pos.windowHandle = WindowHandle(inject);
    }
    sink.OnClickInjectBtn(6, &pos, id.c_str());
}

void InviteButton(const Json::Value& param, KivAgentNotify& sink) {
    const Json::Value& invite = Member(param, "inviteInfo");
    if (!invite.isObject() || !invite.isMember("isInviteWndOnTop")) return;
    KivInjectInviteInfo info{};
    info.isInviteWndOnTop = agentrec::BoolRule(invite, "isInviteWndOnTop");
    info.windowHandle = WindowHandle(invite);
    sink.OnClickInjectBtn(0, &info, nullptr);
}

void CallAllButton(const char* fn, const Json::Value& param, KivAgentNotify& sink) {
    KivCallAllBtnInfo info{};
    std::unique_ptr<KivConfAttendee[]> owner;
    const Json::Value& call = Member(param, "callInfo");
    if (call.isObject()) {
        const Json::Value& list = Member(call, "attendeeList");
        if (list.isArray()) {
            const Json::ArrayIndex n = agentrec::CappedSize(fn, list);
            owner = agentrec::NewArray<KivConfAttendee>(n);
            if (!owner) AGENT_LOG_FN(fn, kLogError, "new error");
            for (Json::ArrayIndex i = 0; owner && i < n; ++i) {
                KivConfAttendee& a = owner[i];
                CopyText(a.name, Text(list[i], "name"));
                CopyText(a.number, Text(list[i], "number"));
                CopyText(a.thirdUserId, Text(list[i], "thirdAccount"));
                CopyText(a.orgId, Text(list[i], "orgId"));
            }
            if (owner) info.count = n;
            info.attendees = owner.get();
        }
        info.windowHandle = WindowHandle(call);
    }
    sink.OnClickInjectBtn(12, &info, nullptr);
}

void RecallButton(const Json::Value& param, KivAgentNotify& sink) {
    const Json::Value& r = Member(param, "recallInfo");
    if (!r.isObject()) return;
    KivConfAttendee attendee{};
    const int sum =
        CopyText(attendee.name, Text(r, "name")) + CopyText(attendee.number, Text(r, "number")) +
        CopyText(attendee.thirdUserId, Text(r, "thirdAccount")) + CopyText(attendee.accountId, Text(r, "accountId")) +
        CopyText(attendee.extendedField, Text(r, "extendedField")) + CopyText(attendee.orgId, Text(r, "orgId"));
    if (sum != 0) AGENT_LOG_FN("NotifyManager::OnClickInjectRecallBtn", kLogInfo, "strcpy_s error!");
    attendee.windowHandle = WindowHandle(r);
    sink.OnClickInjectBtn(13, &attendee, nullptr);
}

void OtherButton(unsigned int btn, const Json::Value& param, KivAgentNotify& sink) {
    KivInjectBtnPosInfo pos{};
    const Json::Value& info = Member(param, "btnInfo");
    if (info.isObject()) {
        const Json::Value& p = Member(info, "posInfo");
        if (p.isObject()) FillPosition(p, pos);
        pos.windowHandle = WindowHandle(info);
    }
    sink.OnClickInjectBtn(btn, &pos, nullptr);
}

}  // namespace

void NotifyManager::OnClickInjectBtn(Json::Value& param) {
    const char* fn = "NotifyManager::OnClickInjectBtn";
    unsigned int btn = 0;
    if (!ReadButton(fn, param, btn)) return;
    KivAgentNotify* sink = GetNotifyObj();
    if (!sink) return;
    switch (btn) {
        case 1:
        case 10:
            AttendeeButton(btn, param, *sink);
            break;
        case 6:
            CustomMenu(param, *sink);
            break;
        case 0:
            InviteButton(param, *sink);
            break;
        case 12:
            CallAllButton(fn, param, *sink);
            break;
        case 13:
            RecallButton(param, *sink);
            break;
        default:
            OtherButton(btn, param, *sink);
            break;
    }
}

void NotifyManager::OnClickReservedInjectBtn(Json::Value& param) {
    const char* fn = "NotifyManager::OnClickReservedInjectBtn";
    unsigned int btn = 0;
    if (!ReadButton(fn, param, btn)) return;
    const std::string id = agentrec::LooseText(param, "id");
    KivAgentNotifyReserved* sink = GetNotifyReserved();
    if (!sink) return;
    if (btn > 3) {
        sink->OnClickReservedInjectBtn(btn, nullptr, nullptr);
        return;
    }
    const Json::Value& data = Member(param, "data");
    if (!data.isObject()) return;
    switch (btn) {
        case 0: {
            bool isChecked = agentrec::BoolRule(data, "isChecked");
            sink->OnClickReservedInjectBtn(0, &isChecked, id.c_str());
            break;
        }
        case 1: {
            KivCTDBtnInjectInfo info{};
            info.isOpen = agentrec::BoolRule(data, "isOpen");
            const int sum = CopyText(info.defaultNumber, Text(data, "defaultNumber")) +
                            CopyText(info.callbackNumber, Text(data, "callbackNumber")) +
                            CopyText(info.customNumber, Text(data, "customNumber"));
            if (sum != 0) AGENT_LOG_FN(fn, kLogError, "secure func return err : %d", sum);
            sink->OnClickReservedInjectBtn(1, &info, id.c_str());
            break;
        }
        case 2: {
            int32_t language = IntRule(data, "language");
            sink->OnClickReservedInjectBtn(2, &language, id.c_str());
            break;
        }
        default: {
            KivCustomInputInjectInfo input{};
            const int code = CopyText(input.value, Text(data, "value"));
            if (code != 0) AGENT_LOG_FN(fn, kLogError, "secure func return err : %d", code);
            sink->OnClickReservedInjectBtn(3, &input, id.c_str());
            break;
        }
    }
}
