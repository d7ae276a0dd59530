#pragma once
// Lookup tables that several units of the UI library consult with the same values.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ui_tables {

// Network connection types reported with the network information.
const std::map<int, std::string>& NetworkTypeNames();

// Language key of the core SDK's attendee call state; "ATTENDEE_STATE_NOT_JOINED" when unlisted.
std::wstring AttendeeCallStateKey(int state);

struct DiallingCode {
    const char* code;
    const char* regionKey;
};
const std::vector<DiallingCode>& DiallingCodes();
// The code of the first listed pair that occurs anywhere in `number`; empty when none does.
std::string FirstDiallingCodeIn(const std::string& number);

// The service's time-zone number for a Windows bias in minutes; 0 when unlisted.
int TimeZoneNumberOfBias(int biasMinutes);

// 1 to 12 for "Jan" to "Dec"; 0 otherwise.
int MonthNumber(const std::string& abbreviation);
const std::vector<std::wstring>& MonthDisplayNames();

const std::set<int>& AddAttendeeFailCodes();
// Projection end reasons reach the user as "the host ended the meeting".
int ProjectionEndReason(int reason);

const std::map<int, std::string>& IntegratorJsonKeys();
const std::map<int, std::map<std::string, int>>& IntegratorDefaultFeatures();

// Milliseconds the user-tracking filter collects an event before sending it.
int TrackingFilterIntervalMs(const std::string& eventKey);

const std::map<int, int>& ResolutionLevelDown();
const std::map<int, int>& ResolutionLevelUp();
const std::map<int, int>& PairLinkLayoutModes();
const std::map<int, int>& SubtitleLanguageHostToMeeting();
const std::map<int, int>& SubtitleLanguageMeetingToHost();

// Whether the text before the URL's first colon (empty without one) is a web scheme.
bool IsWebUrl(const std::string& url);

inline constexpr const char* kCameraModels =
    "logitech webcam c93|hd pro webcam c920|ptz pro 2|srg-120du|logitech meetup|logitech brio";
inline constexpr const wchar_t* kDesktopApplication = L"ZorvatMeeting.exe";
const std::vector<std::string>& AiModelResourceNames();

}  // namespace ui_tables
