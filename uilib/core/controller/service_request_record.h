#pragma once
// The record the controller's synchronous service requests keep on their stack: the request
// blocks handed to the HTTP transport and the answer it allocated.

#include <cstddef>
#include <memory>

struct ServiceRequestRecord {
    static constexpr size_t kFirstBlockSize = 260;
    static constexpr size_t kSecondBlockSize = 2564;  // holds credentials: wiped before release

    char* answer = nullptr;  // from the transport's C allocation, freed with free()
    std::unique_ptr<char[]> firstBlock;
    std::unique_ptr<char[]> secondBlock;

    ServiceRequestRecord() = default;
    ServiceRequestRecord(const ServiceRequestRecord&) = delete;
    ServiceRequestRecord& operator=(const ServiceRequestRecord&) = delete;
    ~ServiceRequestRecord() { Release(); }

    // Frees what is held, each member once; a second call finds nothing to free.
    void Release();
};
