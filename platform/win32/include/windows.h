#pragma once
// Umbrella header, as the system's code includes it.
#include "windef.h"
#include "win32_errors.h"
#include "win32_sync.h"
#include "win32_process.h"
#include "win32_time.h"
#include "win32_text.h"
#include "win32_folders.h"
#include "win32_module.h"
#include "win32_registry.h"
#include "win32_sysinfo.h"
#include "winuser.h"
