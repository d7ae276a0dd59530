// The shared library exports every flat function that its public header declares.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> DeclaredFunctions() {
    std::ifstream in(KIV_AGENT_HEADER);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::vector<std::string> names;
    // "KIV_AGENT_API <type> <name>(" at the start of a line; the macro's own definition is skipped.
    std::istringstream lines(s);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string api, type, rest;
        if (!(words >> api >> type >> rest) || api != "KIV_AGENT_API") continue;
        const size_t paren = rest.find('(');
        if (paren != std::string::npos && paren > 0) names.push_back(rest.substr(0, paren));
    }
    return names;
}

TEST(AgentLibrary, ExportsEveryDeclaredFunction) {
    const auto names = DeclaredFunctions();
    ASSERT_FALSE(names.empty());
    void* lib = dlopen(KIV_AGENT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    for (const auto& n : names) EXPECT_NE(dlsym(lib, n.c_str()), nullptr) << n;
    // Internals stay inside.
    EXPECT_EQ(dlsym(lib, "_ZN8CMessage11dealSendMsgERKN4Json5ValueE"), nullptr);
    dlclose(lib);
}

}  // namespace
