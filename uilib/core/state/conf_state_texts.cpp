// Texts the windows show about the meeting: the invitation, ids and passwords of the current
// room, the dial-in numbers and attendee states.

#include <openssl/crypto.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "controller/native_controller.h"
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

// ---- Dates, watermark, servers and interpretation channels ----

std::wstring ConfState::GetWeekDayName(int weekday) {
    static const wchar_t* const kChinese[] = {L"星期日", L"星期一", L"星期二", L"星期三",
                                              L"星期四", L"星期五", L"星期六"};
    static const wchar_t* const kEnglish[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                              L"Thursday", L"Friday", L"Saturday"};
    if (weekday < 0 || weekday > 6) {
        weekday = 0;
    }
    return IsChineseUi() ? kChinese[weekday] : kEnglish[weekday];
}

namespace {

std::tm LocalTime(int64_t seconds) {
    tzset();
    const auto t = static_cast<time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::wstring ConfState::GetConfDate() const {
    const std::tm start = LocalTime(GetStartTime());
    const std::string date = std::to_string(start.tm_year + 1900) + "-" + TwoDigits(start.tm_mon + 1) + "-" +
                             TwoDigits(start.tm_mday) + " ";
    return UTF8ToWString(date) + GetWeekDayName(start.tm_wday);
}

std::string ConfState::GetConfTime() {
    const int64_t startTime = GetStartTime();
    const int64_t endTime = GetEndTime();
    const std::tm start = LocalTime(startTime);
    const std::tm end = LocalTime(endTime);
    m_isConfCrossDay = GetWeekDayName(start.tm_wday) != GetWeekDayName(end.tm_wday);
    return TwoDigits(start.tm_hour) + ":" + TwoDigits(start.tm_min) + "-" + TwoDigits(end.tm_hour) + ":" +
           TwoDigits(end.tm_min);
}

std::string ConfState::GetConfWaterMarkText() const {
    const SelfInfoForWaterMark info = m_selfInfoForWaterMark;
    const std::string& number = info.texts[0];
    if (!number.empty()) {
        const std::string code = ui_tables::FirstDiallingCodeIn(number);
        const std::string rest = code.empty() ? number : number.substr(std::min(code.size(), number.size()));
        return code + " " + conf_state_mask::Long(rest);
    }
    if (!info.texts[1].empty()) {
        return info.texts[1];
    }
    return m_confInfo.GetconfId() + " " + GetSelfName();
}

void ConfState::GetProxyInfo(ProxyInfo& info) const {
    info = m_proxyInfo;
    const auto services = GetServices();
    if (services->editDomainInUrl) {
        info.serverAddress = services->editDomainInUrl(info.serverAddress);
    }
}

void ConfState::GetConfServerAddr(std::string& address, std::string& port) const {
    const auto services = GetServices();
    std::string domain = Configured(services->getLoginServerDomainAddress);
    if (domain == "0.0.0.0") {
        domain.clear();
    } else if (!domain.empty() && services->editDomainInUrl) {
        domain = services->editDomainInUrl(domain);
    }
    const int loginPort = services->getLoginServerPort ? services->getLoginServerPort() : 0;
    if (!domain.empty() && loginPort != 0) {
        address = domain;
        port = std::to_string(loginPort);
        return;
    }
    ProxyInfo proxy;
    GetProxyInfo(proxy);
    address = proxy.serverAddress;
    port = proxy.serverPort;
}

std::string ConfState::GetLoginServerAddr() const {
    const std::string address = Configured(GetServices()->getLoginServerAddress);
    if (!address.empty()) {
        return address;
    }
    ProxyInfo proxy;
    GetProxyInfo(proxy);
    return proxy.serverAddress;
}

bool ConfState::GetBreakoutConfUsed() const {
    std::string used;
    NativeController::QueryOtherInDataBase("BreakoutConfUsed", used);
    return used == "1";
}

void ConfState::GetLanguageList(LanguageDescriptor& descriptor, int32_t channel) {
    if (m_interpretChannels.empty()) {
        m_interpretChannels = interpret_lang::DescriptorTable();
    }
    auto found = m_interpretChannels.find(channel);
    if (found == m_interpretChannels.end()) {
        descriptor = interpret_lang::kCustom;
        for (const SimuInterpretChannel& entry : m_simuInterpretChannels) {
            if (entry.channel == channel) {
                descriptor.key = entry.name;
                descriptor.secondName = entry.secondName;
            }
        }
        return;
    }
    descriptor = found->second;
    descriptor.savedKey = descriptor.key;
    descriptor.key = LangManager::GetLangString(descriptor.savedKey);
}

std::vector<LanguageDescriptor> ConfState::GetSortedLanguageList() {
    std::vector<LanguageDescriptor> list;
    for (const SimuInterpretChannel& entry : m_simuInterpretChannels) {
        LanguageDescriptor descriptor;
        GetLanguageList(descriptor, entry.channel);
        list.push_back(std::move(descriptor));
    }
    const bool chinese = IsChineseUi();
    std::stable_sort(list.begin(), list.end(), [chinese](const LanguageDescriptor& a, const LanguageDescriptor& b) {
        return chinese ? a.chineseOrder < b.chineseOrder : a.englishOrder < b.englishOrder;
    });
    return list;
}
