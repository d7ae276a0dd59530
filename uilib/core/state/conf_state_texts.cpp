// Texts the windows show about the meeting: the invitation, ids and passwords of the current
// room, the dial-in numbers and attendee states.

#include <openssl/crypto.h>

#include <string>

#include "infra/constants/lookup_tables.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "state/conf_state_mask.h"

namespace {

// A text that held a password or a label is zeroed before its memory is given back.
struct WipedText {
    std::string text;
    WipedText() = default;
    explicit WipedText(std::string value) : text(std::move(value)) {}
    WipedText(const WipedText&) = delete;
    WipedText& operator=(const WipedText&) = delete;
    ~WipedText() {
        if (!text.empty()) {
            OPENSSL_cleanse(text.data(), text.size());
        }
    }
};

bool IsChineseUi() { return LangManager::s_langCode == "2052"; }

std::string Lang(const char* key) { return LangManager::GetLangString(key); }

// Replaces the first "%s" at or after `from` with `value`; returns where the search goes on, or
// npos when no "%s" was left.
size_t FillNext(std::string& text, size_t from, const std::string& value) {
    const size_t at = from == std::string::npos ? std::string::npos : text.find("%s", from);
    if (at == std::string::npos) {
        return std::string::npos;
    }
    text.replace(at, 2, value);
    return at + value.size();
}

std::string Configured(const std::function<std::string()>& source) { return source ? source() : std::string(); }

}  // namespace

ConfState::BreakoutConfInfo ConfState::GetBreakoutConfInfo() const {
    const auto services = GetServices();
    return services->getBreakoutConfInfo ? services->getBreakoutConfInfo() : BreakoutConfInfo();
}

std::string ConfState::FormatConfId(const std::string& text) const {
    const auto services = GetServices();
    if (services->getConfIdDisplayMode && services->getConfIdDisplayMode() == 2) {
        return text;
    }
    std::string grouped;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i != 0 && i % 3 == 0) {
            grouped += ' ';
        }
        grouped += text[i];
    }
    return grouped;
}

std::string ConfState::GetCurConfId() const {
    return m_isBreakoutSubConf ? GetBreakoutConfInfo().confId : m_confInfo.GetconfId();
}

std::string ConfState::GetChairmanPwd() const {
    return m_isBreakoutSubConf ? GetBreakoutConfInfo().chairmanPwd : m_confInfo.GetchairmanPwd();
}

std::string ConfState::GetGuestPwd() const {
    return m_isBreakoutSubConf ? GetBreakoutConfInfo().guestPwd : m_confInfo.GetguestPwd();
}

void ConfState::AppendURL2Link(std::string& text, bool forAudience) {
    const ConfInfo info = m_confInfo;
    std::string subject = m_isBreakoutSubConf ? GetBreakoutConfInfo().subject : info.confSubject;
    if (subject.empty()) {
        subject = m_confInfo.confSubject;
    }
    text += subject + "\r\n";
    const WipedText label(Lang(m_isWebinar && IsChineseUi() ? "LANG_NATIVE_JOIN_WEBINER_CONF_BY_CLICK_LINK"
                                                            : "LANG_NATIVE_JOIN_CONF_BY_CLICK_LINK"));
    const std::string& link = forAudience ? info.audienceJoinUri : info.guestJoinUri;
    if (!link.empty()) {
        text += label.text + link + "\r\n";
    }
    LOG_INFO << "confLink: " << conf_state_mask::Long(info.guestJoinUri)
             << "; audienceLink: " << conf_state_mask::Long(info.audienceJoinUri) << "; isAudience: " << forAudience;
    text += "\r\n";
}

void ConfState::AppendConfIdInfo(std::string& text, bool forAudience) {
    text += Lang(m_isWebinar && !IsChineseUi() ? "LANG_NATIVE_USE_WEBINER_ID_JION_CONF"
                                               : "LANG_NATIVE_USE_CONF_ID_JION_CONF");
    text += "\r\n";
    std::string confId = GetCurConfId();
    if (confId.empty()) {
        confId = m_confInfo.GetconfId();
    }
    text += Lang("NATIVE_CONF_ID") + FormatConfId(confId) + "\r\n";

    const WipedText password(forAudience ? m_confInfo.GetaudiencePwd() : GetGuestPwd());
    if (password.text.empty()) {
        return;
    }
    WipedText shown(m_isWebinar ? password.text : FormatConfId(password.text));
    std::string label = Lang("LANG_NATIVE_CONF_PASSWORD");
    if (forAudience) {
        label += " (" + Lang("NATIVE_AUDIENCE_WEBINAR") + ") ";
    } else if (m_isWebinar) {
        label += " (" + Lang("NATIVE_GUEST_WEBINAR") + ") ";
    }
    text += label + ": " + shown.text + "\r\n";
}

void ConfState::AppendMobileLink(std::string& text) {
    const auto services = GetServices();
    const bool international = services->getIsInternational && services->getIsInternational();
    if (m_isWebinar || (international && m_enableE2EEncrypt)) {
        return;
    }
    std::string first;
    std::string second;
    GetDialNumbers(first, second);
    const std::string confId = GetCurConfId();
    const WipedText password(GetGuestPwd());
    const bool withPassword = !password.text.empty();
    const char* key = nullptr;
    if (!first.empty() && second.empty()) {
        key = withPassword ? "MEETING_INVITATION_DETAIL_P_MOBILE_LINK_CN" : "MEETING_INVITATION_DETAIL_MOBILE_LINK_CN";
    } else if (first.empty() && !second.empty()) {
        key = withPassword ? "MEETING_INVITATION_DETAIL_P_MOBILE_LINK_EN" : "MEETING_INVITATION_DETAIL_MOBILE_LINK_EN";
    } else if (!first.empty() && !second.empty()) {
        key = withPassword ? "MEETING_INVITATION_DETAIL_P_MOBILE_LINK" : "MEETING_INVITATION_DETAIL_MOBILE_LINK";
    } else {
        key = "MEETING_INVITATION_DETAIL_P_MOBILE_LINK";
    }
    WipedText line(Lang(key));
    size_t next = 0;
    if (!first.empty()) {
        next = FillNext(line.text, next, first);
    }
    if (!second.empty()) {
        next = FillNext(line.text, next, second);
    }
    next = FillNext(line.text, next, confId);
    FillNext(line.text, next, password.text);
    text += "\r\n" + line.text;
}

void ConfState::GetConfLinkText(std::string& text, bool forAudience) {
    text = Lang(m_isWebinar ? "LANG_NATIVE_CONF_SHANRE_WEBINARS_TITLE" : "LANG_NATIVE_CONF_SHANRE_TITLE");
    text += "\r\n" + Lang("NATIVE_CONF_THEME");
    AppendURL2Link(text, forAudience);
    AppendConfIdInfo(text, forAudience);
    AppendMobileLink(text);
}

void ConfState::SetDefaultDialNumbers(const std::string& first, const std::string& second) {
    m_defaultDialNumbers[0] = first;
    m_defaultDialNumbers[1] = second;
}

std::string ConfState::GetDialCnNumber() const {
    const auto services = GetServices();
    const std::string corp = Configured(services->getCorpShowNumber);
    if (!corp.empty()) {
        return corp;
    }
    const std::string outgoing = Configured(services->getOutgoingShowNumber);
    if (!outgoing.empty()) {
        return outgoing;
    }
    if (!Configured(services->getOutgoingShowNumberCnAndEn).empty()) {
        return std::string();
    }
    return m_defaultDialNumbers[0];
}

std::string ConfState::GetDialCnAndEnNumber() const {
    const auto services = GetServices();
    const std::string both = Configured(services->getOutgoingShowNumberCnAndEn);
    if (!both.empty()) {
        return both;
    }
    if (!Configured(services->getCorpShowNumber).empty() || !Configured(services->getOutgoingShowNumber).empty()) {
        return std::string();
    }
    return m_defaultDialNumbers[1];
}

void ConfState::GetDialNumbers(std::string& first, std::string& second) const {
    first = GetDialCnNumber();
    second = GetDialCnAndEnNumber();
}

std::wstring ConfState::GetAttendeeStateText(int32_t state) { return ui_tables::AttendeeCallStateKey(state); }

int64_t ConfState::GetMeetingTimeDiff() const {
    return m_meetingTimeInfo.serverCurrentTime - 1000 * m_meetingTimeInfo.startTimeStamp;
}
