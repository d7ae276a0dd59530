#include "infra/constants/lookup_tables.h"

namespace ui_tables {

const std::map<int, std::string>& NetworkTypeNames() {
    static const std::map<int, std::string> names = {
        {0, "No Connection"}, {1, "Unknown Type"}, {2, "Wifi"}, {3, "Wired Ethernet"}, {4, "VPN"}};
    return names;
}

std::wstring AttendeeCallStateKey(int state) {
    static const std::map<int, std::wstring> keys = [] {
        std::map<int, std::wstring> m;
        m[0] = L"";
        for (int s : {1, 4, 5, 11, 15, 16, 18, 23}) {
            m[s] = L"ATTENDEE_STATE_NOT_JOINED";
        }
        for (int s : {2, 14}) {
            m[s] = L"ATTENDEE_STATE_HUNGUP";
        }
        m[3] = L"ATTENDEE_STATE_LEFT";
        for (int s : {6, 8, 13}) {
            m[s] = L"ATTENDEE_STATE_NO_ANSWER";
        }
        m[7] = L"ATTENDEE_STATE_USER_NOT_EXISTS";
        m[9] = L"ATTENDEE_STATE_BUSY";
        m[10] = L"ATTENDEE_STATE_REJECT";
        m[12] = L"ATTENDEE_STATE_PSTN_UNAVAILABLE";
        m[17] = L"ATTENDEE_STATE_UNABLE_CALL_DIRECT";
        for (int s : {19, 20}) {
            m[s] = L"ATTENDEE_STATE_FIRBIT_CALLING_FROM_EXTERN";
        }
        m[21] = L"ATTENDEE_STATE_ALREADY_IN_AUDIENCE";
        m[22] = L"ATTENDEE_STATE_ALREADY_IN_WAITING";
        return m;
    }();
    auto it = keys.find(state);
    return it == keys.end() ? std::wstring(L"ATTENDEE_STATE_NOT_JOINED") : it->second;
}

const std::vector<DiallingCode>& DiallingCodes() {
    // In lookup order: overlapping codes are decided by it.
    static const std::vector<DiallingCode> codes = {{"+86", "chinaPR"},
                                                    {"+852", "chinaHKG"},
                                                    {"+853", "chinaOMA"},
                                                    {"+886", "chinaTPE"},
                                                    {"+1284", "BVl"},
                                                    {"+591", "Bolivia"},
                                                    {"+420", "CZ"},
                                                    {"+245", "GB"},
                                                    {"+1784", "SVGrenadines"},
                                                    {"+1868", "TAT"},
                                                    {"+44", "UK"},
                                                    {"+93", "afghanistan"},
                                                    {"+355", "albania"},
                                                    {"+213", "algeria"},
                                                    {"+376", "andorra"},
                                                    {"+244", "angola"},
                                                    {"+54", "argentina"},
                                                    {"+374", "armenia"},
                                                    {"+61", "australia"},
                                                    {"+43", "austria"},
                                                    {"+994", "azerbaijan"},
                                                    {"+1242", "bahamas"},
                                                    {"+973", "bahrain"},
                                                    {"+880", "bangladesh"},
                                                    {"+375", "belarus"},
                                                    {"+32", "belgium"},
                                                    {"+501", "belize"},
                                                    {"+229", "benin"},
                                                    {"+387", "bosniaAndHerzegovina"},
                                                    {"+267", "botswana"},
                                                    {"+55", "brazil"},
                                                    {"+673", "brunei"},
                                                    {"+359", "bulgaria"},
                                                    {"+226", "burkinaFaso"},
                                                    {"+257", "burundi"},
                                                    {"+855", "cambodia"},
                                                    {"+237", "cameroon"},
                                                    {"+1", "canada"},
                                                    {"+238", "capeVerde"},
                                                    {"+1345", "caymanIslands"},
                                                    {"+236", "centralAfrican"},
                                                    {"+235", "chad"},
                                                    {"+56", "chile"},
                                                    {"+57", "columbia"},
                                                    {"+269", "comoros"},
                                                    {"+242", "congoB"},
                                                    {"+243", "congoJ"},
                                                    {"+506", "costarica"},
                                                    {"+385", "croatia"},
                                                    {"+599", "curacao"},
                                                    {"+357", "cyprus"},
                                                    {"+45", "denmark"},
                                                    {"+253", "djibouti"},
                                                    {"+1809", "dominica"},
                                                    {"+593", "ecuador"},
                                                    {"+20", "egypt"},
                                                    {"+240", "equatorialGuinea"},
                                                    {"+372", "estonia"},
                                                    {"+358", "finland"},
                                                    {"+33", "france"},
                                                    {"+241", "gabon"},
                                                    {"+220", "gambia"},
                                                    {"+995", "georgia"},
                                                    {"+49", "germany"},
                                                    {"+233", "ghana"},
                                                    {"+30", "greece"},
                                                    {"+1473", "grenada"},
                                                    {"+502", "guatemala"},
                                                    {"+224", "guinea"},
                                                    {"+592", "guyana"},
                                                    {"+504", "honduras"},
                                                    {"+36", "hungary"},
                                                    {"+91", "india"},
                                                    {"+62", "indonesia"},
                                                    {"+964", "iraq"},
                                                    {"+353", "ireland"},
                                                    {"+972", "israel"},
                                                    {"+39", "italy"},
                                                    {"+225", "ivoryCoast"},
                                                    {"+1876", "jamaica"},
                                                    {"+81", "japan"},
                                                    {"+962", "jordan"},
                                                    {"+7", "kazakhstan"},
                                                    {"+254", "kenya"},
                                                    {"+383", "kosovo"},
                                                    {"+965", "kuwait"},
                                                    {"+996", "kyrgyzstan"},
                                                    {"+856", "laos"},
                                                    {"+371", "latvia"},
                                                    {"+961", "lebanon"},
                                                    {"+266", "lesotho"},
                                                    {"+231", "liberia"},
                                                    {"+218", "libya"},
                                                    {"+370", "lithuania"},
                                                    {"+352", "luxembourg"},
                                                    {"+389", "macedonia"},
                                                    {"+261", "madagascar"},
                                                    {"+265", "malawi"},
                                                    {"+60", "malaysia"},
                                                    {"+960", "maldives"},
                                                    {"+223", "mali"},
                                                    {"+356", "malta"},
                                                    {"+222", "mauritania"},
                                                    {"+230", "mauritius"},
                                                    {"+52", "mexico"},
                                                    {"+373", "moldova"},
                                                    {"+976", "mongolia"},
                                                    {"+382", "montenegro"},
                                                    {"+212", "morocco"},
                                                    {"+258", "mozambique"},
                                                    {"+95", "myanmar"},
                                                    {"+264", "namibia"},
                                                    {"+977", "nepal"},
                                                    {"+31", "netherlands"},
                                                    {"+64", "newZealand"},
                                                    {"+505", "nicaragua"},
                                                    {"+227", "niger"},
                                                    {"+234", "nigeria"},
                                                    {"+47", "norway"},
                                                    {"+968", "oman"},
                                                    {"+92", "pakistan"},
                                                    {"+970", "palestine"},
                                                    {"+507", "panama"},
                                                    {"+675", "papuaNewGuinea"},
                                                    {"+51", "peru"},
                                                    {"+63", "philippines"},
                                                    {"+48", "poland"},
                                                    {"+351", "portugal"},
                                                    {"+1787", "puertoRico"},
                                                    {"+974", "qatar"},
                                                    {"+40", "romania"},
                                                    {"+7", "russia"},
                                                    {"+250", "rwanda"},
                                                    {"+590", "saintMartin"},
                                                    {"+503", "salvatore"},
                                                    {"+966", "saudiArabia"},
                                                    {"+221", "senegal"},
                                                    {"+381", "serbia"},
                                                    {"+248", "seychelles"},
                                                    {"+232", "sierraLeone"},
                                                    {"+65", "singapore"},
                                                    {"+421", "slovakia"},
                                                    {"+386", "slovenia"},
                                                    {"+252", "somalia"},
                                                    {"+27", "southAfrica"},
                                                    {"+82", "southKorea"},
                                                    {"+34", "spain"},
                                                    {"+94", "sriLanka"},
                                                    {"+597", "suriname"},
                                                    {"+268", "swaziland"},
                                                    {"+46", "sweden"},
                                                    {"+41", "switzerland"},
                                                    {"+992", "tajikistan"},
                                                    {"+255", "tanzania"},
                                                    {"+66", "thailand"},
                                                    {"+228", "togo"},
                                                    {"+216", "tunisia"},
                                                    {"+90", "turkey"},
                                                    {"+993", "turkmenistan"},
                                                    {"+971", "uae"},
                                                    {"+256", "uganda"},
                                                    {"+380", "ukraine"},
                                                    {"+598", "uruguay"},
                                                    {"+1", "usa"},
                                                    {"+998", "uzbekistan"},
                                                    {"+58", "venezuela"},
                                                    {"+84", "vietNam"},
                                                    {"+967", "yemen"},
                                                    {"+260", "zambia"},
                                                    {"+263", "zimbabwe"}};
    return codes;
}

std::string FirstDiallingCodeIn(const std::string& number) {
    for (const DiallingCode& entry : DiallingCodes()) {
        if (number.find(entry.code) != std::string::npos) {
            return entry.code;
        }
    }
    return std::string();
}

int TimeZoneNumberOfBias(int biasMinutes) {
    static const std::map<int, int> zones = {
        {720, 1},   {660, 2},   {600, 3},   {540, 4},   {480, 5},   {420, 6},   {360, 8},   {300, 13},  {240, 15},
        {210, 18},  {180, 19},  {120, 22},  {60, 23},   {0, 25},    {-60, 27},  {-120, 32}, {-180, 38}, {-210, 42},
        {-240, 43}, {-270, 45}, {-300, 46}, {-330, 48}, {-345, 49}, {-360, 50}, {-390, 53}, {-420, 54}, {-480, 56},
        {-540, 60}, {-570, 63}, {-600, 65}, {-660, 70}, {-720, 71}, {-780, 73}};
    auto it = zones.find(biasMinutes);
    return it == zones.end() ? 0 : it->second;
}

int MonthNumber(const std::string& abbreviation) {
    static const std::map<std::string, int> months = {{"Jan", 1}, {"Feb", 2},  {"Mar", 3},  {"Apr", 4},
                                                      {"May", 5}, {"Jun", 6},  {"Jul", 7},  {"Aug", 8},
                                                      {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
    auto it = months.find(abbreviation);
    return it == months.end() ? 0 : it->second;
}

const std::vector<std::wstring>& MonthDisplayNames() {
    static const std::vector<std::wstring> names = {L"Jan", L"Feb", L"Mar",  L"Apr", L"May", L"Jun",
                                                    L"Jul", L"Aug", L"Sept", L"Oct", L"Nov", L"Dec"};
    return names;
}

const std::set<int>& AddAttendeeFailCodes() {
    static const std::set<int> codes = {111072504, 115022004, 115022006, 115022008};
    return codes;
}

int ProjectionEndReason(int reason) { return reason >= 414100080 && reason <= 414100085 ? 414100074 : reason; }

const std::map<int, std::string>& IntegratorJsonKeys() {
    static const std::map<int, std::string> keys = {{1, "tandelBoard"}};
    return keys;
}

const std::map<int, std::map<std::string, int>>& IntegratorDefaultFeatures() {
    static const std::map<int, std::map<std::string, int>> features = {{1,
                                                                        {{"AspectRatio", 1},
                                                                         {"AutoScale", 1},
                                                                         {"ClearModeConfStateIcon", 1},
                                                                         {"CPUUsageTip", 1},
                                                                         {"HighResolutionSvcMode", 1},
                                                                         {"MultiShareSelector", 1},
                                                                         {"PoorNetQualityTipDisable", 1},
                                                                         {"RAMUsageTip", 1},
                                                                         {"SysSpkMute", 1}}}};
    return features;
}

int TrackingFilterIntervalMs(const std::string& eventKey) {
    static const std::map<std::string, int> intervals = {{"2_ut_event_common_mainwnd_postmesage_failed", 60000}};
    auto it = intervals.find(eventKey);
    return it == intervals.end() ? 60000 : it->second;
}

const std::map<int, int>& ResolutionLevelDown() {
    static const std::map<int, int> table = {{4, 3}, {3, 2}, {2, 1}};
    return table;
}

const std::map<int, int>& ResolutionLevelUp() {
    static const std::map<int, int> table = {{3, 4}, {2, 3}, {1, 2}};
    return table;
}

const std::map<int, int>& PairLinkLayoutModes() {
    static const std::map<int, int> table = {{0, 0}, {1, 1}, {2, 2}, {3, 9}, {4, 9}, {5, 3}, {6, 4}};
    return table;
}

const std::map<int, int>& SubtitleLanguageHostToMeeting() {
    static const std::map<int, int> table = {{0, 1},   {1, 2},   {2, 3},   {3, 5},  {4, 4},   {5, 6},
                                             {6, 9},   {7, 10},  {8, 7},   {9, 8},  {10, 11}, {11, 12},
                                             {12, 13}, {13, 14}, {14, 15}, {15, 16}};
    return table;
}

const std::map<int, int>& SubtitleLanguageMeetingToHost() {
    static const std::map<int, int> table = [] {
        std::map<int, int> reverse;
        for (const auto& [host, meeting] : SubtitleLanguageHostToMeeting()) {
            reverse[meeting] = host;
        }
        return reverse;
    }();
    return table;
}

bool IsWebUrl(const std::string& url) {
    static const std::set<std::string> schemes = {"", "http", "https"};
    const size_t colon = url.find(':');
    return schemes.count(colon == std::string::npos ? std::string() : url.substr(0, colon)) != 0;
}

const std::vector<std::string>& AiModelResourceNames() {
    static const std::vector<std::string> names = {"virtualBackgroundModel.mnn",
                                                   "virtualBackgroundModel.openvino",
                                                   "anomalySoundDetectModel",
                                                   "EchoDetectModel",
                                                   "PNRModel",
                                                   "VadModel",
                                                   "AIInteract"};
    return names;
}

}  // namespace ui_tables
