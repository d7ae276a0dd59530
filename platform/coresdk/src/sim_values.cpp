#include "sim_values.h"

#include <algorithm>
#include <deque>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KIVSIM_POISON(addr, size) ASAN_POISON_MEMORY_REGION(addr, size)
#define KIVSIM_UNPOISON(addr, size) ASAN_UNPOISON_MEMORY_REGION(addr, size)
#else
#define KIVSIM_POISON(addr, size) ((void)(addr), (void)(size))
#define KIVSIM_UNPOISON(addr, size) ((void)(addr), (void)(size))
#endif

#include "kiv_sdk_sim.h"

namespace kivsim {
namespace {

// Poisoned blocks stay allocated for a while, so that a late read through a kept pointer finds
// the poison rather than memory already handed to someone else.
class Quarantine {
public:
    void Put(std::vector<Arena::Block>&& blocks) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& b : blocks) {
            held_ += b.size;
            blocks_.push_back(std::move(b));
        }
        while (held_ > kMaxBytes && !blocks_.empty()) {
            Arena::Block& front = blocks_.front();
            KIVSIM_UNPOISON(front.bytes.get(), front.size);
            held_ -= front.size;
            blocks_.pop_front();
        }
    }

private:
    static constexpr std::size_t kMaxBytes = 8u << 20;
    std::mutex mutex_;
    std::deque<Arena::Block> blocks_;
    std::size_t held_ = 0;
};

Quarantine& TheQuarantine() {
    // Lives for the process: blocks in it may still be poisoned when static destruction runs.
    static Quarantine* q = [] {
        alignas(Quarantine) static unsigned char storage[sizeof(Quarantine)];
        return ::new (storage) Quarantine();
    }();
    return *q;
}

}  // namespace

Arena::~Arena() { Poison(); }

void* Arena::Alloc(std::size_t size) {
    Block b;
    b.size = size == 0 ? 1 : size;
    b.bytes = std::make_unique<unsigned char[]>(b.size);  // zero-filled
    void* p = b.bytes.get();
    blocks_.push_back(std::move(b));
    return p;
}

const char* Arena::Text(const std::string& text) {
    char* p = static_cast<char*>(Alloc(text.size() + 1));
    std::memcpy(p, text.data(), text.size());
    return p;
}

void Arena::Poison() {
    if (blocks_.empty()) return;
    for (Block& b : blocks_) {
        std::memset(b.bytes.get(), kPoisonByte, b.size);
        KIVSIM_POISON(b.bytes.get(), b.size);
    }
    TheQuarantine().Put(std::move(blocks_));
    blocks_.clear();
}

void CopyText(char* out, std::size_t capacity, const Json::Value& value) {
    if (capacity == 0) return;
    std::string text = value.isString() ? value.asString() : std::string();
    std::size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

std::string ReadText(const char* text, std::size_t capacity) {
    std::size_t n = 0;
    while (n < capacity && text[n] != '\0') ++n;
    return std::string(text, n);
}

}  // namespace kivsim
