#pragma once
// A server table's award list read as the client's award records; rows that are not awards are
// skipped with one log line naming `what`.
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/common/common_struct.h"

std::vector<AwardRecord> ReadAwardRecords(const nlohmann::json& list, std::string_view what);
