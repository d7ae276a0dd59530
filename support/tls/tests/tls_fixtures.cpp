#include "tls_fixtures.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tls_addon.h"

extern char** environ;

namespace tls_test {

bool Sh(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

namespace {

struct PkiHolder {
    Pki pki;
    PkiHolder() {
        char tmpl[] = "/tmp/tls_addon_pki_XXXXXX";
        if (mkdtemp(tmpl) == nullptr) {
            std::fprintf(stderr, "cannot make a temporary folder\n");
            std::abort();
        }
        const std::string d = tmpl;
        const std::string cmd =
            std::string("sh '") + TLS_TEST_SOURCE_DIR + "/make_pki.sh' '" + d + "' >'" + d + "/make.log' 2>&1";
        if (!Sh(cmd)) {
            std::fprintf(stderr, "openssl could not make the fixtures; see %s/make.log\n", d.c_str());
            std::abort();
        }
        auto p = [&](const char* name) { return d + "/" + name; };
        pki.dir = d;
        pki.rootCert = p("root.pem");
        pki.rootKey = p("root.key");
        pki.inter1Cert = p("inter1.pem");
        pki.inter2Cert = p("inter2.pem");
        pki.leafCert = p("leaf.pem");
        pki.leafKey = p("leaf.key");
        pki.leafKeyEnc = p("leaf.enc.key");
        pki.leaf2Cert = p("leaf2.pem");
        pki.eeCert = p("ee.pem");
        pki.rootDer = p("root.der");
        pki.leafDer = p("leaf.der");
        pki.leafKeyDer = p("leaf.key.der");
        pki.v1SelfCert = p("v1self.pem");
        pki.v1IssuedCert = p("v1issued.pem");
        pki.otherCa1 = p("other1.pem");
        pki.otherCa2 = p("other2.pem");
        pki.leafP12 = p("leaf.p12");
        pki.caP12 = p("ca.p12");
        pki.crl1 = p("crl1.pem");
        pki.crl2 = p("crl2.pem");
        pki.crlNoNumber = p("crl-nonum.pem");
        pki.crl1Der = p("crl1.der");
        pki.caXNew = p("cax-new.pem");
        pki.caXNoSign = p("cax-nosign.pem");
        pki.leafX = p("leafx.pem");
    }
    ~PkiHolder() {
        std::error_code ec;
        std::filesystem::remove_all(pki.dir, ec);
    }
};

std::mutex g_logLock;
std::vector<LogLine> g_lines;

int Record(uint32_t code, uint32_t level, uint32_t type, const char* format, uint32_t v1, uint32_t v2, uint32_t v3,
           uint32_t v4) {
    std::lock_guard<std::mutex> guard(g_logLock);
    g_lines.push_back(LogLine{code, level, type, format ? format : "", {v1, v2, v3, v4}});
    return 0;
}

int RecordVar(uint32_t, uint32_t, uint32_t, const char*, ...) { return 0; }

int Discard(uint32_t, uint32_t, uint32_t, const char*, uint32_t, uint32_t, uint32_t, uint32_t) { return 0; }

}  // namespace

const Pki& GetPki() {
    static PkiHolder holder;
    return holder.pki;
}

LogCapture::LogCapture() {
    BinlogCallbacks cb{Record, RecordVar};
    SSL_BINLOG_reg_callback(&cb);
    SSL_BINLOG_set_log_type(1, 1, 1);
    SSL_BINLOG_set_log_level(3);
    Clear();
}

LogCapture::~LogCapture() {
    // Registration cannot be undone; a discarding function takes the place of the recorder.
    BinlogCallbacks cb{Discard, RecordVar};
    SSL_BINLOG_reg_callback(&cb);
    SSL_BINLOG_set_log_level(1);
    Clear();
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard<std::mutex> guard(g_logLock);
    return g_lines;
}

std::vector<uint32_t> LogCapture::Codes() const {
    std::vector<uint32_t> codes;
    for (const auto& l : Lines()) codes.push_back(l.code);
    return codes;
}

bool LogCapture::Has(uint32_t code) const {
    for (const auto& l : Lines()) {
        if (l.code == code) return true;
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> guard(g_logLock);
    g_lines.clear();
}

namespace {

int FreePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0) {
        port = ntohs(a.sin_port);
    }
    close(s);
    return port;
}

int ConnectTo(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

}  // namespace

Server::Server(const std::vector<std::string>& args) {
    port_ = FreePort();
    std::vector<std::string> argv = {"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(port_)};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "openssl", &actions, nullptr, raw.data(), environ) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Bounded wait for the listener: up to 10 s in 20 ms steps.
    for (int i = 0; pid_ > 0 && i < 500 && !ready_; ++i) {
        int s = ConnectTo(port_);
        if (s >= 0) {
            close(s);
            ready_ = true;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

Server::~Server() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

int Server::Connect() const { return ConnectTo(port_); }

}  // namespace tls_test

namespace tls_test {

X509Ptr ReadCert(const std::string& pemPath) {
    BIO* bio = BIO_new_file(pemPath.c_str(), "r");
    if (bio == nullptr) return nullptr;
    X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return X509Ptr(x);
}

int VerifyWithCtx(SSL_CTX* ctx, const std::string& pemPath) {
    X509Ptr cert = ReadCert(pemPath);
    X509_STORE_CTX* sctx = X509_STORE_CTX_new();
    X509_STORE_CTX_init(sctx, SSL_CTX_get_cert_store(ctx), cert.get(), nullptr);
    const int ok = X509_verify_cert(sctx);
    const int err = X509_STORE_CTX_get_error(sctx);
    X509_STORE_CTX_free(sctx);
    return ok == 1 ? X509_V_OK : (err == X509_V_OK ? -1 : err);
}

}  // namespace tls_test
