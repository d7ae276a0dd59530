#pragma once
// Owning copies of the core SDK's records that hold a list object. A wrapper is the record itself
// (it can be handed wherever the record is expected) with a list of its own, copied element by
// element and freed with the wrapper, so it may cross threads after the SDK's call returns.
// Allocation failures leave the wrapper without a list; users accept a null list.

#include <cstddef>
#include <memory>
#include <new>

#include "controller/kiv_list_impl.h"
#include "kiv_sdk.h"

namespace record_wrap {

// One line of the UI log under the name "<wrapper>::<function>" (level 0 error, 1 warning,
// 2 information), the text followed by the code when one is given. Never throws.
void Log(int level, const char* wrapper, const char* function, int line, const char* text) noexcept;
void Log(int level, const char* wrapper, const char* function, int line, const char* text, int code) noexcept;
// The bounds-checking copy and fill of the support library; the copy returns its error code.
int CopyBytes(void* dest, const void* src, size_t size) noexcept;
void ZeroBytes(void* dest, size_t size) noexcept;

// The record `Record` whose list (element `T`) the wrapper `Wrap` owns. `Wrap` gives its name
// (kName), the line for a source without a list (kNoListText), the level of a failed creation in
// the default constructor (kCreateFailLevel) and the list field (ListOf).
template <class Wrap, class Record, class T>
class ListWrap : public Record {
public:
    using List = KIVSDK::KivList<T>;

    ListWrap() : Record{} {
        List*& list = Wrap::ListOf(*this);
        list = new (std::nothrow) KIVSDK::KivListImpl<T>();
        if (list == nullptr) {
            Log(Wrap::kCreateFailLevel, Wrap::kName, Wrap::kName, __LINE__, "CreateList fail");
        }
    }
    ListWrap(const Record& source) : Record{} { Clone(source); }
    ListWrap(const ListWrap& other) : Record{} { Clone(other); }
    ListWrap(ListWrap&& other) noexcept : Record{} { TakeOver(other, Wrap::kName); }
    ListWrap& operator=(const ListWrap& other) {
        if (&other != this) {
            Clone(other);
        }
        return *this;
    }
    ListWrap& operator=(ListWrap&& other) noexcept {
        if (&other != this) {
            TakeOver(other, "operator =");
        }
        return *this;
    }
    ~ListWrap() { delete Wrap::ListOf(*this); }

    // The source's bytes and a list of its own holding a copy of every element of the source's
    // list, in order; the list held before is released.
    void Clone(const Record& source) {
        if (&source == static_cast<const Record*>(this)) {
            return;
        }
        List* const old = Wrap::ListOf(*this);
        const int copied = CopyBytes(static_cast<Record*>(this), &source, sizeof(Record));
        if (copied != 0) {
            Wrap::ListOf(*this) = old;
            Log(1, Wrap::kName, "Clone", __LINE__, "clone fail: ", copied);
            return;
        }
        std::unique_ptr<List> released(old);
        List* const sourceList = Wrap::ListOf(*this);
        Wrap::ListOf(*this) = nullptr;
        if (sourceList == nullptr) {
            Log(2, Wrap::kName, "Clone", __LINE__, Wrap::kNoListText);
            return;
        }
        Wrap::ListOf(*this) = CopyList(*sourceList);
        if (Wrap::ListOf(*this) == nullptr) {
            Log(1, Wrap::kName, "Clone", __LINE__, "create list fail.");
        }
    }

private:
    // The bytes of `other` and its list; `other` keeps no list. A failed copy changes neither.
    void TakeOver(ListWrap& other, const char* function) {
        List* const old = Wrap::ListOf(*this);
        const int copied = CopyBytes(static_cast<Record*>(this), static_cast<const Record*>(&other), sizeof(Record));
        if (copied != 0) {
            Wrap::ListOf(*this) = old;
            Log(1, Wrap::kName, function, __LINE__, "mem copy fail: ", copied);
            return;
        }
        Wrap::ListOf(other) = nullptr;
        delete old;
    }

    static List* CopyList(List& source) {
        std::unique_ptr<List> list(new (std::nothrow) KIVSDK::KivListImpl<T>());
        if (!list) {
            return nullptr;
        }
        try {
            const unsigned int size = source.GetSize();
            for (unsigned int i = 0; i < size; ++i) {
                T item;
                ZeroBytes(&item, sizeof item);
                source.GetItem(i, &item);
                list->PushBack(item);
            }
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        return list.release();
    }
};

}  // namespace record_wrap

// The corporate configuration with its common-configuration items.
class CorpConfigParamWrap
    : public record_wrap::ListWrap<CorpConfigParamWrap, KIVSDK::tagCorpConfigParam, KIVSDK::tagCommonConfig> {
public:
    using ListWrap::ListWrap;
    static constexpr const char* kName = "CorpConfigParamWrap";
    static constexpr const char* kNoListText = "configs is nullptr.";
    static constexpr int kCreateFailLevel = 0;
    static List*& ListOf(KIVSDK::tagCorpConfigParam& record) { return record.configs; }
};

// The custom multi-picture layout with its pictures.
class CustomMultiPicInfoWrap : public record_wrap::ListWrap<CustomMultiPicInfoWrap, KIVSDK::tagCustomMultiPictureInfo,
                                                            KIVSDK::tagCustomMultiPicItemInfo> {
public:
    using ListWrap::ListWrap;
    static constexpr const char* kName = "CustomMultiPicInfoWrap";
    static constexpr const char* kNoListText = "list is nullptr";
    static constexpr int kCreateFailLevel = 0;
    static List*& ListOf(KIVSDK::tagCustomMultiPictureInfo& record) { return record.list; }
    // No list, or no picture in it.
    bool IsEmpty() const { return list == nullptr || list->GetSize() == 0; }
};

// The version query's result with its organisation names.
class QueryVersionInfoResultWrap
    : public record_wrap::ListWrap<QueryVersionInfoResultWrap, KIVSDK::tagQueryVersionInfoResult,
                                   KIVSDK::tagOrgNameInfo> {
public:
    using ListWrap::ListWrap;
    static constexpr const char* kName = "QueryVersionInfoResultWrap";
    static constexpr const char* kNoListText = "orgNameList is nullptr.";
    static constexpr int kCreateFailLevel = 1;
    static List*& ListOf(KIVSDK::tagQueryVersionInfoResult& record) { return record.orgNameList; }
};
