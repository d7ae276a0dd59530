#pragma once
// Search and sort forms of names: the Chinese multibyte form of a text and its pinyin spellings.
// The multibyte code page of this build is the system's ANSI page, which is UTF-8 here, so the
// spellings read UTF-8.

#include <string>

// The text converted, through wide characters, to the code page the pinyin functions read.
std::string UTF8ToGBK(const std::string& text);
// Each Chinese character spelled by its pinyin syllable, ASCII letters lower-cased; every other
// character kept.
std::string ToFullPinyin(const std::string& text);
// The same with the initial letter of each syllable only.
std::string ToPinyinInitials(const std::string& text);
// The search form: ASCII letters lower-cased; blanks, tabs, CR and LF dropped; Chinese characters
// by their syllables; full-width letters, digits and "()[]{}" as ASCII, other full-width symbols
// dropped; Greek letters and Roman numerals spelled out. `separator` follows each kept character.
std::string ToHalfWidth(const std::string& text, const std::string& separator);
