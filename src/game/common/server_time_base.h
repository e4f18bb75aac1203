#pragma once
// The server's compact time: seconds since this moment (2010-01-01 00:00:00 UTC). Short times
// come in attributes and messages that keep 32 bits; TimeCtrl::GetServerShortTime gives now in
// that form and CommonDataManager::changeShortTimeToLongTime turns one back into epoch seconds.
#include <cstdint>

inline constexpr std::int64_t kServerTimeBase = 1262304000;
