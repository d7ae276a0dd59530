#include "infra/crash/exception_handler.h"

#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <random>

#include "infra/log/ui_logger.h"
#include "win32_process.h"
#include "win32_text.h"

// The crash path runs inside a signal handler: everything it touches is prepared beforehand
// and it writes with plain system calls into static buffers, never allocating.

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kPathMax = 4096;
constexpr size_t kTextUnits = 1 << 16;
constexpr int kMaxFrames = 128;
constexpr size_t kStackBytes = 64 * 1024;

// Prepared when collection is switched on.
char g_systemInfo[2048];
char g_timeZone[128];
long g_gmtOffsetSeconds = 0;
char g_buildStamp[64];
uint8_t g_altStack[64 * 1024];

// Used while a crash is written.
char g_path[kPathMax];
char16_t g_text[kTextUnits];
char g_line[512];
void* g_frames[kMaxFrames];

struct Chars {
    char* buf;
    size_t cap;
    size_t len = 0;
    void Add(const char* s) {
        while (s != nullptr && *s != '\0' && len + 1 < cap) {
            buf[len++] = *s++;
        }
        buf[len] = '\0';
    }
    void Hex(uint64_t v, int width) {
        char tmp[17];
        int n = 0;
        do {
            tmp[n++] = "0123456789abcdef"[v & 0xF];
            v >>= 4;
        } while (v != 0 && n < 16);
        while (n < width && n < 16) {
            tmp[n++] = '0';
        }
        char out[17];
        for (int i = 0; i < n; ++i) {
            out[i] = tmp[n - 1 - i];
        }
        out[n] = '\0';
        Add(out);
    }
    void Dec(int64_t v) {
        char tmp[24];
        int n = 0;
        const bool negative = v < 0;
        uint64_t u = negative ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
        do {
            tmp[n++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (negative) {
            tmp[n++] = '-';
        }
        char out[24];
        for (int i = 0; i < n; ++i) {
            out[i] = tmp[n - 1 - i];
        }
        out[n] = '\0';
        Add(out);
    }
};

// Appends UTF-8 text as UTF-16 code units.
struct Text16 {
    size_t len = 0;
    void Add(const char* s) {
        const auto* p = reinterpret_cast<const unsigned char*>(s);
        while (p != nullptr && *p != 0 && len + 2 < kTextUnits) {
            char32_t cp = *p;
            int extra = 0;
            if (cp >= 0xF0) {
                cp &= 0x07, extra = 3;
            } else if (cp >= 0xE0) {
                cp &= 0x0F, extra = 2;
            } else if (cp >= 0xC0) {
                cp &= 0x1F, extra = 1;
            }
            ++p;
            for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) {
                cp = (cp << 6) | (*p & 0x3F);
            }
            if (cp >= 0x10000) {
                g_text[len++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                g_text[len++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                g_text[len++] = static_cast<char16_t>(cp);
            }
        }
    }
    void Unit(char16_t c) {
        if (len + 1 < kTextUnits) {
            g_text[len++] = c;
        }
    }
    void Line(const Chars& c) {
        Add(c.buf);
        Unit(u'\n');
    }
};

void MakeDirs(char* path) {
    for (char* p = path + 1; *p != '\0'; ++p) {
        if (*p == '/') {
            *p = '\0';
            mkdir(path, 0700);
            *p = '/';
        }
    }
    mkdir(path, 0700);
}

bool WriteAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The crash folder "<prefix><thread id in hex>" into g_path; returns its length.
size_t CrashFolder(const std::string& prefix, uint32_t threadId) {
    Chars path{g_path, sizeof g_path};
    path.Add(prefix.c_str());
    path.Hex(threadId, 0);
    MakeDirs(g_path);
    return path.len;
}

void CivilFromSeconds(int64_t seconds, int64_t& y, unsigned& m, unsigned& d, unsigned& hh, unsigned& mm, unsigned& ss) {
    int64_t days = seconds / 86400;
    int64_t rem = seconds % 86400;
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    hh = static_cast<unsigned>(rem / 3600);
    mm = static_cast<unsigned>(rem % 3600 / 60);
    ss = static_cast<unsigned>(rem % 60);
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

uintptr_t ContextPc(const ucontext_t* uc) {
#if defined(__x86_64__)
    return uc == nullptr ? 0 : static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return uc == nullptr ? 0 : static_cast<uintptr_t>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

uintptr_t ContextSp(const ucontext_t* uc) {
#if defined(__x86_64__)
    return uc == nullptr ? 0 : static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
    return uc == nullptr ? 0 : static_cast<uintptr_t>(uc->uc_mcontext.sp);
#else
    (void)uc;
    return 0;
#endif
}

// Module, segment name and offset of a code address; false when no loaded module holds it.
bool AddressInfo(uintptr_t pc, const char*& module, const char*& section, uintptr_t& offset) {
    Dl_info info;
    if (pc == 0 || dladdr(reinterpret_cast<void*>(pc), &info) == 0 || info.dli_fbase == nullptr) {
        return false;
    }
    const auto base = reinterpret_cast<uintptr_t>(info.dli_fbase);
    const auto* ehdr = reinterpret_cast<const ElfW(Ehdr)*>(base);
    if (std::memcmp(ehdr->e_ident, ELFMAG, SELFMAG) != 0) {
        return false;
    }
    const auto* phdr = reinterpret_cast<const ElfW(Phdr)*>(base + ehdr->e_phoff);
    const uintptr_t rel = pc - base;
    for (int i = 0; i < ehdr->e_phnum; ++i) {
        if (phdr[i].p_type != PT_LOAD || rel < phdr[i].p_vaddr || rel >= phdr[i].p_vaddr + phdr[i].p_memsz) {
            continue;
        }
        module = info.dli_fname != nullptr ? info.dli_fname : "";
        section = (phdr[i].p_flags & PF_X) != 0 ? ".text" : (phdr[i].p_flags & PF_W) != 0 ? ".data" : ".rdata";
        offset = rel - phdr[i].p_vaddr;
        return true;
    }
    return false;
}

void AppendFrame(Text16& text, uintptr_t pc) {
    Chars line{g_line, sizeof g_line};
    line.Add("0x");
    line.Hex(pc, static_cast<int>(sizeof(void*) * 2));
    const char* module = nullptr;
    const char* section = nullptr;
    uintptr_t offset = 0;
    if (AddressInfo(pc, module, section, offset)) {
        line.Add(" ");
        line.Add(section);
        line.Add(":0x");
        line.Hex(offset, 8);
        line.Add(" ");
        text.Add(line.buf);
        text.Add(module);
        text.Unit(u'\n');
    } else {
        line.Add(" [Unknow]");
        text.Line(line);
    }
}

const char* HyphenLine() { return "----------------------------------------------------------------"; }

std::string ReadFirstLineWith(const char* file, const char* key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            const size_t colon = line.find_first_of(":=");
            std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(" \t\""));
            while (!value.empty() && (value.back() == '"' || value.back() == ' ')) {
                value.pop_back();
            }
            return value;
        }
    }
    return std::string();
}

}  // namespace

ExceptionHandler* ExceptionHandler::GetInstance() {
    static ExceptionHandler instance;
    return &instance;
}

ExceptionHandler::~ExceptionHandler() = default;

uint32_t ExceptionHandler::CodeOfSignal(int signal) {
    switch (signal) {
        case SIGSEGV:
            return 0xC0000005;  // access violation
        case SIGBUS:
            return 0xC0000006;  // in-page error
        case SIGFPE:
            return 0xC0000094;  // integer divide by zero
        case SIGILL:
            return 0xC000001D;  // illegal instruction
        case SIGABRT:
            return 0x40000015;  // fatal application exit
        default:
            return 0xE0000000u | static_cast<uint32_t>(signal);
    }
}

std::string ExceptionHandler::ehid() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ehid;
}

std::string ExceptionHandler::filePrefix() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_filePrefix;
}

void ExceptionHandler::SetVersionSource(std::function<std::string()> source) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_versionSource = std::move(source);
}

void ExceptionHandler::PrepareSystemInfo() {
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    g_gmtOffsetSeconds = local.tm_gmtoff;
    std::snprintf(g_timeZone, sizeof g_timeZone, "%s %g", tzname[0], static_cast<double>(local.tm_gmtoff) / 3600.0);
    std::snprintf(g_buildStamp, sizeof g_buildStamp, "built in %s, %s", __DATE__, __TIME__);

    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    cpu_set_t set;
    CPU_ZERO(&set);
    unsigned long long mask = 0;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int i = 0; i < 64; ++i) {
            if (CPU_ISSET(i, &set)) {
                mask |= 1ull << i;
            }
        }
    }
    const std::string family = ReadFirstLineWith("/proc/cpuinfo", "cpu family");
    const std::string model = ReadFirstLineWith("/proc/cpuinfo", "model\t");
    const std::string stepping = ReadFirstLineWith("/proc/cpuinfo", "stepping");
    const long revision = (model.empty() ? 0 : std::strtol(model.c_str(), nullptr, 10)) * 256 +
                          (stepping.empty() ? 0 : std::strtol(stepping.c_str(), nullptr, 10));
#if defined(__x86_64__)
    const int arch = 9, type = 8664;
#elif defined(__aarch64__)
    const int arch = 12, type = 0;
#else
    const int arch = 0xFFFF, type = 0;
#endif
    int n = std::snprintf(g_systemInfo, sizeof g_systemInfo,
                          "%s\nProcessor\n\tArch: %d\n\tType: %d\n\tCores: %ld\n\tActive: %llu\n\tLevel: %s\n"
                          "\tReversion: %ld\n",
                          HyphenLine(), arch, type, cores, mask, family.empty() ? "0" : family.c_str(), revision);
    const std::string product = ReadFirstLineWith("/etc/os-release", "PRETTY_NAME");
    const std::string display = ReadFirstLineWith("/etc/os-release", "VERSION_ID");
    struct utsname uts {};
    const bool haveUts = uname(&uts) == 0;
    if (n > 0 && static_cast<size_t>(n) < sizeof g_systemInfo && (!product.empty() || haveUts)) {
        std::string more = std::string(HyphenLine()) + "\nSystem version infomation\n";
        // Values longer than 63 characters are left out, as the fixed buffer of the format allows.
        auto add = [&more](const char* name, const std::string& value) {
            if (!value.empty() && value.size() <= 63) {
                more += std::string("\t") + name + ": " + value + "\n";
            }
        };
        add("ProductName", product);
        add("DisplayVersion", display);
        add("CurrentBuild", haveUts ? std::string(uts.release) : std::string());
        more += "\n";
        std::snprintf(g_systemInfo + n, sizeof g_systemInfo - static_cast<size_t>(n), "%s", more.c_str());
    }
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder now rather than inside a crash
}

void ExceptionHandler::Init(const std::wstring& logDirectory) {
    m_isEnable = true;
    if (!m_installed.exchange(true)) {
        LOG_INFO << "Add exception handler";
        PrepareSystemInfo();
        stack_t alt{};
        alt.ss_sp = g_altStack;
        alt.ss_size = sizeof g_altStack;
        sigaltstack(&alt, nullptr);
        for (int sig : kSignals) {
            struct sigaction action {};
            action.sa_sigaction = &ExceptionHandler::SignalHandler;
            action.sa_flags = SA_SIGINFO | SA_ONSTACK;
            sigemptyset(&action.sa_mask);
            sigaction(sig, &action, nullptr);
        }
        std::set_terminate(&ExceptionHandler::TerminateProc);
        std::atexit(&ExceptionHandler::ExitProc);
    }
    InitEhid();
    SetFilePath(logDirectory);
}

void ExceptionHandler::Uninstall() {
    for (int sig : kSignals) {
        std::signal(sig, SIG_DFL);
    }
    m_installed = false;
    m_isEnable = false;
}

void ExceptionHandler::InitEhid() {
    uint8_t bytes[16];
    std::random_device device;
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(device());
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    char text[33];
    Chars out{text, sizeof text};
    for (uint8_t b : bytes) {
        out.Hex(b, 2);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ehid = text;
}

void ExceptionHandler::SetFilePath(const std::wstring& logDirectory) {
    if (!m_isEnable) {
        LOG_INFO << "m_isEnable is false";
        return;
    }
    std::string prefix = win32::WideToUtf8(logDirectory);
    mkdir(prefix.c_str(), 0700);
    if (!prefix.empty() && prefix.back() != '/') {
        prefix += '/';
    }
    prefix += "fr_exception";
    mkdir(prefix.c_str(), 0700);
    std::function<std::string()> versionSource;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        versionSource = m_versionSource;
    }
    const std::string version = versionSource ? versionSource() : std::string();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_version = version;
    m_filePrefix = prefix + "/" + m_ehid + ".";
}

void ExceptionHandler::SignalHandler(int signal, siginfo_t* info, void* context) {
    ExceptionHandler* self = GetInstance();
    if (!self->m_crashing.exchange(true)) {
        CrashContext crash;
        crash.hasRecord = true;
        crash.code = CodeOfSignal(signal);
        crash.signal = signal;
        crash.faultAddress = info != nullptr ? reinterpret_cast<uintptr_t>(info->si_addr) : 0;
        crash.context = static_cast<const ucontext_t*>(context);
        self->HandleCrash(crash, GetCurrentThreadId());
    }
    // End the process the way the signal would have without us.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void ExceptionHandler::TerminateProc() {
    ExceptionHandler* self = GetInstance();
    LOG_INFO << "terminate proc";
    ucontext_t context;
    if (getcontext(&context) != 0) {
        LOG_ERR << "Get thread context fail: " << errno;
    } else if (!self->m_crashing.exchange(true)) {
        CrashContext crash;
        crash.hasRecord = true;
        crash.code = kCppExceptionCode;
        crash.context = &context;
        self->HandleCrash(crash, GetCurrentThreadId());
    }
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void ExceptionHandler::ExitProc() { LOG_INFO << "exit called."; }

void ExceptionHandler::HandleCrash(const CrashContext& crash, uint32_t threadId) {
    const bool dumped = SaveCrashDump(crash, threadId);
    SaveCrashStack(crash, threadId);
    // Log only once both files are on disk: logging may need locks the crash left held.
    if (!m_quiet) {
        char code[9];
        Chars hex{code, sizeof code};
        hex.Hex(crash.code, 0);
        LOG_INFO << "UnhandledException Code: 0x" << code;
        LOG_INFO << "Save crash " << (dumped ? "success." : "timeout.");
    }
}

bool ExceptionHandler::SaveCrashDump(const CrashContext& crash, uint32_t threadId) {
    const size_t folderLen = CrashFolder(m_filePrefix, threadId);
    Chars path{g_path, sizeof g_path, folderLen};
    path.Add("/dump1-");
    path.Add(m_version.c_str());
    path.Add(".dmp");
    return WriteDump(g_path, crash, threadId);
}

bool ExceptionHandler::WriteDump(const char* file, const CrashContext& crash, uint32_t threadId) {
    const int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    Chars head{g_line, sizeof g_line};
    head.Add("KIVDUMP1\ncode: 0x");
    head.Hex(crash.code, 8);
    head.Add("\nsignal: ");
    head.Dec(crash.signal);
    head.Add("\nthread: ");
    head.Dec(threadId);
    head.Add("\nprocess: ");
    head.Dec(getpid());
    head.Add("\naddress: 0x");
    head.Hex(crash.faultAddress, 0);
    head.Add("\npc: 0x");
    head.Hex(ContextPc(crash.context), 0);
    head.Add("\nsp: 0x");
    head.Hex(ContextSp(crash.context), 0);
    head.Add("\n");
    bool ok = WriteAll(fd, g_line, head.len);
    if (crash.context != nullptr) {
        static const char kRegs[] = "registers:\n";
        ok = ok && WriteAll(fd, kRegs, sizeof kRegs - 1) &&
             WriteAll(fd, &crash.context->uc_mcontext, sizeof crash.context->uc_mcontext);
    }
    static const char kMaps[] = "\nmaps:\n";
    ok = ok && WriteAll(fd, kMaps, sizeof kMaps - 1);
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        ssize_t n;
        while ((n = read(maps, g_text, sizeof g_text)) > 0) {
            ok = ok && WriteAll(fd, g_text, static_cast<size_t>(n));
        }
        close(maps);
    }
    // The stack above the fault, page by page until memory ends: the kernel reports EFAULT rather
    // than faulting. Called directly so no interposed write() inspects the memory first.
    static const char kStack[] = "stack:\n";
    ok = ok && WriteAll(fd, kStack, sizeof kStack - 1);
    const uintptr_t sp = ContextSp(crash.context);
    const long page = sysconf(_SC_PAGESIZE);
    for (uintptr_t p = sp; sp != 0 && page > 0 && p < sp + kStackBytes;) {
        const uintptr_t end = (p / static_cast<uintptr_t>(page) + 1) * static_cast<uintptr_t>(page);
        if (syscall(SYS_write, fd, reinterpret_cast<const void*>(p), end - p) <= 0) {
            break;
        }
        p = end;
    }
    close(fd);
    return ok;
}

bool ExceptionHandler::SaveCrashStack(const CrashContext& crash, uint32_t threadId) {
    const size_t folderLen = CrashFolder(m_filePrefix, threadId);
    Chars path{g_path, sizeof g_path, folderLen};
    path.Add("/crashstack1.exc");
    return WriteStack(g_path, crash, threadId);
}

bool ExceptionHandler::WriteStack(const char* file, const CrashContext& crash, uint32_t threadId) {
    Text16 text;
    text.Unit(u'\xFEFF');
    text.Add(" Exception Info: \n");
    Chars line{g_line, sizeof g_line};
    if (crash.hasRecord) {
        line.Add("\tCode: 0x");
        line.Hex(crash.code, 8);
        text.Line(line);
    }
    line = Chars{g_line, sizeof g_line};
    line.Add("\tThreadId: ");
    line.Dec(threadId);
    text.Line(line);

    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    int64_t y = 0;
    unsigned mo = 0, d = 0, hh = 0, mm = 0, ss = 0;
    CivilFromSeconds(static_cast<int64_t>(now.tv_sec) + g_gmtOffsetSeconds, y, mo, d, hh, mm, ss);
    line = Chars{g_line, sizeof g_line};
    line.Add("\tTime: ");
    line.Dec(y), line.Add("-"), line.Dec(mo), line.Add("-"), line.Dec(d), line.Add(" ");
    line.Dec(hh), line.Add(":"), line.Dec(mm), line.Add(":"), line.Dec(ss), line.Add(".");
    line.Dec(now.tv_nsec / 1000000);
    line.Add(", ");
    line.Add(g_timeZone);
    text.Line(line);
    text.Add(g_buildStamp);
    text.Unit(u'\n');
    text.Add(HyphenLine());
    text.Add("\nCrash call stack:\n");

    const uintptr_t pc = ContextPc(crash.context);
    void* const* frames = crash.frames != nullptr ? crash.frames : g_frames;
    const int count = crash.frames != nullptr ? crash.frameCount : backtrace(g_frames, kMaxFrames);
    int first = crash.frames != nullptr ? 0 : 1;  // skip this function
    for (int i = 0; i < count; ++i) {
        if (pc != 0 && reinterpret_cast<uintptr_t>(frames[i]) == pc) {
            first = i;
            break;
        }
    }
    if (pc != 0 && (first >= count || reinterpret_cast<uintptr_t>(frames[first]) != pc)) {
        AppendFrame(text, pc);
    }
    for (int i = first; i < count; ++i) {
        AppendFrame(text, reinterpret_cast<uintptr_t>(frames[i]));
    }
    text.Add(g_systemInfo);

    const int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (!m_quiet) {
            LOG_INFO << "Create crash stack fail: " << errno;
        }
        return false;
    }
    // UTF-16 little-endian, as the readers of these files expect.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
    const bool ok = WriteAll(fd, g_text, text.len * sizeof(char16_t));
    close(fd);
    return ok;
}

namespace {

// A snapshot of another thread: its signal handler fills these and writes one byte to the pipe.
const int kSnapshotSignal = SIGRTMIN + 3;
ucontext_t g_snapContext;
void* g_snapFrames[kMaxFrames];
int g_snapFrameCount = 0;
int g_snapPipe[2] = {-1, -1};
std::atomic<uint32_t> g_snapTarget{0};
constexpr int kSnapshotWaitMs = 2000;
constexpr uint32_t kErrorInvalidThread = 1444;
constexpr uint32_t kErrorTimeout = 1460;

bool PrepareSnapshots() {
    static const bool ready = [] {
        if (pipe2(g_snapPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            return false;
        }
        struct sigaction action {};
        action.sa_sigaction = &ExceptionHandler::SnapshotHandler;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        return sigaction(kSnapshotSignal, &action, nullptr) == 0;
    }();
    return ready;
}

}  // namespace

void ExceptionHandler::SnapshotHandler(int, siginfo_t*, void* context) {
    const int savedErrno = errno;
    // Only the thread asked for answers; a late signal of an abandoned request is ignored.
    if (g_snapTarget.load() == static_cast<uint32_t>(gettid()) && context != nullptr) {
        std::memcpy(&g_snapContext, context, sizeof g_snapContext);
        g_snapFrameCount = backtrace(g_snapFrames, kMaxFrames);
        g_snapTarget.store(0);
        const char done = 1;
        (void)!write(g_snapPipe[1], &done, 1);
    }
    errno = savedErrno;
}

void ExceptionHandler::SaveThreadContext(const ThreadContextRequest& request) {
    // The writers share static buffers with the crash path; one snapshot at a time.
    static std::mutex snapshotMutex;
    std::lock_guard<std::mutex> lock(snapshotMutex);
    const uint32_t self = GetCurrentThreadId();
    CrashContext snapshot;
    ucontext_t own;
    if (request.threadId == self) {
        LOG_INFO << "err: " << 0 << "; handle: " << request.threadId;
        if (getcontext(&own) != 0) {
            LOG_ERR << "Get thread context fail: " << errno;
            return;
        }
        snapshot.context = &own;
    } else {
        char drain[16];
        while (PrepareSnapshots() && read(g_snapPipe[0], drain, sizeof drain) > 0) {
        }
        g_snapTarget.store(request.threadId);
        const bool sent = PrepareSnapshots() && request.threadId != 0 &&
                          syscall(SYS_tgkill, getpid(), static_cast<pid_t>(request.threadId), kSnapshotSignal) == 0;
        LOG_INFO << "err: " << (sent ? 0u : kErrorInvalidThread) << "; handle: " << (sent ? request.threadId : 0u);
        if (!sent) {
            g_snapTarget.store(0);
            return;
        }
        struct pollfd wait {};
        wait.fd = g_snapPipe[0];
        wait.events = POLLIN;
        if (poll(&wait, 1, kSnapshotWaitMs) <= 0) {
            // The thread is blocked with the signal held back; its late answer will be ignored.
            g_snapTarget.store(0);
            LOG_ERR << "Get thread context fail: " << kErrorTimeout;
            return;
        }
        snapshot.context = &g_snapContext;
        snapshot.frames = g_snapFrames;
        snapshot.frameCount = g_snapFrameCount;
    }
    const std::string path = win32::WideToUtf8(request.path);
    if ((request.flags & kFlagDump) != 0) {
        WriteDump(path.c_str(), snapshot, request.threadId);
    }
    if ((request.flags & kFlagStack) != 0) {
        WriteStack((path + ".exc").c_str(), snapshot, request.threadId);
    }
}
