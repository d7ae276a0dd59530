#pragma once
// The toolkit's language table: text ids to texts in the current language.

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace ui {

using StringTable = std::map<std::wstring, std::wstring>;

class MutiLanSupport {
public:
    using TableConverter = std::function<StringTable(const void*)>;

    static MutiLanSupport* GetInstance();

    // Replaces the table with what `converter` makes of `table`.
    bool LoadSelfDefinedStringTable(const TableConverter& converter, const void* table);
    // The text of `id`, empty when the table has none.
    std::wstring GetStringViaID(const std::wstring& id);

private:
    std::mutex m_mutex;
    StringTable m_table;
};

}  // namespace ui
