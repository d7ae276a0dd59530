#pragma once
// How the recording doubles journal an argument: numbers, flags and texts by value, the
// usage record and the scheduling records by the fields the tests follow, any other
// record or pointer by its presence.
#include <json/value.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "NativeSdk.h"

namespace kivtest {

inline Json::Value Describe(bool v) { return Json::Value(v); }

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> Json::Value Describe(T v) {
    if constexpr (std::is_enum_v<T>) {
        return Json::Value(static_cast<Json::Int64>(v));
    } else if constexpr (std::is_signed_v<T>) {
        return Json::Value(static_cast<Json::Int64>(v));
    } else {
        return Json::Value(static_cast<Json::UInt64>(v));
    }
}

inline Json::Value Describe(const char* text) { return text != nullptr ? Json::Value(text) : Json::Value(); }
inline Json::Value Describe(char* text) { return Describe(static_cast<const char*>(text)); }
inline Json::Value Describe(const std::string& text) { return Json::Value(text); }

inline Json::Value Describe(const KivHostSdk::tagUtilSpecialParam& r) {
    Json::Value v;
    v["eventId"] = std::string(r.eventId, strnlen(r.eventId, sizeof(r.eventId)));
    v["arg1"] = std::string(r.arg1, strnlen(r.arg1, sizeof(r.arg1)));
    v["arg2"] = std::string(r.arg2, strnlen(r.arg2, sizeof(r.arg2)));
    v["arg3"] = std::string(r.arg3, strnlen(r.arg3, sizeof(r.arg3)));
    v["args"] = std::string(r.args, strnlen(r.args, sizeof(r.args)));
    v["maxIntervalMs"] = r.maxIntervalMs;
    return v;
}

template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// The scheduling fields that the handlers fill beyond the common settings.
template <typename Booking>
Json::Value DescribeBooking(const Booking& r) {
    Json::Value v;
    v["startTime"] = static_cast<Json::Int64>(r.startTime);
    v["startTimeStamp"] = static_cast<Json::Int64>(r.startTimeStamp);
    v["confLen"] = r.confLen;
    v["isSendSms"] = r.confCommonParam.isSendSms;
    v["isSendEmail"] = r.confCommonParam.isSendEmail;
    v["isSendCalendarNotify"] = r.isSendCalendarNotify;
    v["allowGuestStartConf"] = r.allowGuestStartConf;
    v["allowGuestStartConfTime"] = r.allowGuestStartConfTime;
    return v;
}
inline Json::Value DescribeRecord(const KIV_SDK_NAMESPACE::BookConfParam& r) { return DescribeBooking(r); }
inline Json::Value DescribeRecord(const KIV_SDK_NAMESPACE::EditConfParam& r) {
    Json::Value v = DescribeBooking(r);
    v["confId"] = FieldText(r.confId);
    return v;
}
inline Json::Value DescribeRecord(const KIV_SDK_NAMESPACE::CycleConfParam& r) {
    Json::Value v;
    v["startTimeStamp"] = static_cast<Json::Int64>(r.startTimeStamp);
    v["endTimeStamp"] = static_cast<Json::Int64>(r.endTimeStamp);
    v["cycleType"] = r.cycleType;
    return v;
}
inline Json::Value DescribeRecord(const KIV_SDK_NAMESPACE::BookCycleConfParam& r) {
    Json::Value v = DescribeRecord(r.book);
    v["cycleParam"] = DescribeRecord(r.cycleParam);
    return v;
}
inline Json::Value DescribeRecord(const KIV_SDK_NAMESPACE::ModifyCycleConfParam& r) {
    Json::Value v = DescribeRecord(r.edit);
    v["cycleParam"] = DescribeRecord(r.cycleParam);
    return v;
}

inline Json::Value DescribeRecord(const KIV_SDK_NAMESPACE::JoinConfByLinkParam& r) {
    Json::Value v;
    v["confId"] = FieldText(r.confId);
    v["siteUrl"] = FieldText(r.siteUrl);
    return v;
}

inline Json::Value DescribeRecord(const KIV_SDK_NAMESPACE::CpuThresholdParam& r) {
    Json::Value v;
    v["above"] = r.above;
    v["belowSlow"] = r.belowSlow;
    v["belowQuick"] = r.belowQuick;
    return v;
}
inline Json::Value DescribeRecord(const KIV_SDK_NAMESPACE::RawDataExternalConfig& r) {
    Json::Value v;
    v["isEnable"] = r.isEnable;
    v["libraryPath"] = FieldText(r.key);
    v["audioEncrtptFuncName"] = FieldText(r.audioEncrtptFuncName);
    v["audioDecrtptFuncName"] = FieldText(r.audioDecrtptFuncName);
    v["videoEncrtptFuncName"] = FieldText(r.videoEncrtptFuncName);
    v["videoDecrtptFuncName"] = FieldText(r.videoDecrtptFuncName);
    return v;
}

// Sign-in records: the fields that carry no secret.
inline Json::Value DescribeRecord(const KivHostSdk::tagLoginByAppIdParam& r) {
    Json::Value v;
    v["appId"] = FieldText(r.appId);
    v["userId"] = FieldText(r.userId);
    v["expireTime"] = static_cast<Json::Int64>(r.expireTime);
    v["corpId"] = FieldText(r.corpId);
    v["nonce"] = FieldText(r.nonce);
    v["userName"] = FieldText(r.userName);
    v["email"] = FieldText(r.email);
    v["phoneNumber"] = FieldText(r.phoneNumber);
    v["deptCode"] = FieldText(r.deptCode);
    return v;
}
inline Json::Value DescribeRecord(const KivHostSdk::tagLoginBySSOParam& r) {
    Json::Value v;
    v["domain"] = FieldText(r.domain);
    v["authServerType"] = r.authServerType;
    return v;
}

template <typename T>
requires std::is_class_v<T> Json::Value Describe(const T& record) {
    if constexpr (requires { DescribeRecord(record); }) {
        return DescribeRecord(record);
    } else {
        return Json::Value("record");
    }
}

template <typename T>
Json::Value Describe(T* pointer) {
    if (pointer == nullptr) return Json::Value();
    if constexpr (std::is_same_v<std::remove_cv_t<T>, KivHostSdk::tagUtilSpecialParam>) {
        return Describe(*pointer);
    } else if constexpr (requires { DescribeRecord(*pointer); }) {
        return DescribeRecord(*pointer);
    } else if constexpr (std::is_arithmetic_v<std::remove_cv_t<T>> && !std::is_same_v<std::remove_cv_t<T>, char>) {
        return Describe(*pointer);
    } else {
        return Json::Value("pointer");
    }
}

}  // namespace kivtest
