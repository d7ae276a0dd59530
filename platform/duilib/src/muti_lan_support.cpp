#include "duilib/muti_lan_support.h"

namespace ui {

MutiLanSupport* MutiLanSupport::GetInstance() {
    static MutiLanSupport instance;
    return &instance;
}

bool MutiLanSupport::LoadSelfDefinedStringTable(const TableConverter& converter, const void* table) {
    if (!converter) {
        return false;
    }
    StringTable fresh = converter(table);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_table.swap(fresh);
    return true;
}

std::wstring MutiLanSupport::GetStringViaID(const std::wstring& id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_table.find(id);
    return it == m_table.end() ? std::wstring() : it->second;
}

}  // namespace ui
