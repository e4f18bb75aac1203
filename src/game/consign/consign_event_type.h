#pragma once
// Events of the market: its two answers and the record lists.
#include "runtime/event_system.h"

namespace ConsignEventType {
inline constexpr EventId<> GET_MY_CONSIGN_INFO{"GET_MY_CONSIGN_INFO"};
inline constexpr EventId<> GET_COSIGN_SEARCH_INFO{"GET_COSIGN_SEARCH_INFO"};
inline constexpr EventId<> RECORD_DATA_UPDATE{"RECORD_DATA_UPDATE"};
// Some time after a single record of list 5 (0.3 s) or list 6 (0.4 s) arrived.
inline constexpr EventId<> RECORD_DROP_DATE{"RECORD_DROP_DATE"};
inline constexpr EventId<> RECORD_CUIYUAN_DATE{"RECORD_CUIYUAN_DATE"};
}  // namespace ConsignEventType
