#include "infra/lang/pinyin.h"

#include <cstddef>
#include <cstdint>

#include "infra/lang/lang_manager.h"
#include "windows.h"

namespace {

#include "infra/lang/pinyin_table.inc"

constexpr char32_t kHanFirst = 0x4E00;
constexpr char32_t kHanLast = 0x9FA5;
constexpr char32_t kInvalid = 0xFFFD;

// The next code point of a UTF-8 text; a malformed sequence reads as one U+FFFD byte.
char32_t NextCodePoint(const std::string& text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    size_t length = 1;
    char32_t cp = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++pos;
        return kInvalid;
    }
    if (length > 1) {
        if (pos + length > text.size()) {
            ++pos;
            return kInvalid;
        }
        for (size_t i = 1; i < length; ++i) {
            if ((byte(pos + i) & 0xC0) != 0x80) {
                ++pos;
                return kInvalid;
            }
            cp = (cp << 6) | (byte(pos + i) & 0x3F);
        }
    }
    pos += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

const char* SyllableOf(char32_t cp) {
    if (cp < kHanFirst || cp > kHanLast) {
        return nullptr;
    }
    const unsigned short index = kHanSyllable[cp - kHanFirst];
    return index == 0 ? nullptr : kSyllables[index];
}

char32_t LowerAscii(char32_t cp) { return (cp >= 'A' && cp <= 'Z') ? cp - 'A' + 'a' : cp; }

template <typename SpellHan>
std::string Spell(const std::string& text, SpellHan spellHan) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = NextCodePoint(text, pos);
        if (const char* syllable = SyllableOf(cp)) {
            spellHan(out, syllable);
        } else {
            AppendUtf8(out, LowerAscii(cp));
        }
    }
    return out;
}

const char* GreekName(char32_t cp) {
    static const char* const kNames[] = {"alpha", "beta",    "gamma", "delta", "epsilon", "zeta",  "eta",
                                         "theta", "iota",    "kappa", "lambda", "mu",     "nu",    "xi",
                                         "omicron", "pi",    "rho",   "sigma", "sigma",   "tau",   "upsilon",
                                         "phi",   "chi",     "psi",   "omega"};
    // U+0391..U+03A9 and U+03B1..U+03C9 (U+03A2 is unassigned, U+03C2 is the final sigma).
    if (cp >= 0x0391 && cp <= 0x03A9 && cp != 0x03A2) {
        return kNames[cp - 0x0391];
    }
    if (cp >= 0x03B1 && cp <= 0x03C9) {
        return kNames[cp - 0x03B1];
    }
    return nullptr;
}

const char* RomanNumeral(char32_t cp) {
    static const char* const kNumerals[] = {"i",   "ii", "iii", "iv", "v",  "vi",
                                            "vii", "viii", "ix", "x", "xi", "xii"};
    if (cp >= 0x2160 && cp <= 0x216B) {
        return kNumerals[cp - 0x2160];
    }
    if (cp >= 0x2170 && cp <= 0x217B) {
        return kNumerals[cp - 0x2170];
    }
    return nullptr;
}

}  // namespace

std::string UTF8ToGBK(const std::string& text) {
    // Every locale converts to the ANSI page here: it holds every character, Chinese included.
    return LangManager::WideCharTo(UTF8ToWString(text), CP_ACP);
}

std::string ToFullPinyin(const std::string& text) {
    return Spell(text, [](std::string& out, const char* syllable) { out += syllable; });
}

std::string ToPinyinInitials(const std::string& text) {
    return Spell(text, [](std::string& out, const char* syllable) { out += syllable[0]; });
}

std::string ToHalfWidth(const std::string& text, const std::string& separator) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = NextCodePoint(text, pos);
        if (cp == ' ' || cp == '\t' || cp == '\r' || cp == '\n') {
            continue;
        }
        const char* spelled = SyllableOf(cp);
        if (spelled == nullptr) {
            spelled = GreekName(cp);
        }
        if (spelled == nullptr) {
            spelled = RomanNumeral(cp);
        }
        if (spelled != nullptr) {
            out += spelled;
            out += separator;
            continue;
        }
        if (cp >= 0xFF01 && cp <= 0xFF5E) {
            const char32_t ascii = cp - 0xFF01 + 0x21;
            const bool kept = (ascii >= '0' && ascii <= '9') || (ascii >= 'A' && ascii <= 'Z') ||
                              (ascii >= 'a' && ascii <= 'z') || ascii == '(' || ascii == ')' || ascii == '[' ||
                              ascii == ']' || ascii == '{' || ascii == '}';
            if (!kept) {
                continue;
            }
            AppendUtf8(out, LowerAscii(ascii));
        } else {
            AppendUtf8(out, LowerAscii(cp));
        }
        out += separator;
    }
    return out;
}
