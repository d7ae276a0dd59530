#pragma once
// Filling the meeting record from a creation reply or from the meeting-information event.

#include <json/json.h>

#include "kiv_sdk_agent.h"

// Main: creation with signed time stamps; Tandel: creation without them; Event: the
// meeting-information event with unsigned stamps and the custom information.
enum class ConfVariant { Main, Tandel, Event };

// Fills `info` from `data` (already validated); returns the sum of the copy results.
int FillConfInfo(const char* fn, const Json::Value& data, KivConfInfo& info, ConfVariant variant);
