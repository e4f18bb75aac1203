#pragma once
// A server table's award list read as the client's award records; rows that are not awards are
// skipped with one log line naming `what`.
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/common/common_struct.h"

std::vector<AwardRecord> ReadAwardRecords(const nlohmann::json& list, std::string_view what);

// A message's award (type, id, count, bind, and the job and sex limits when it sends them) as the
// client's record; any message type with those fields.
template <class Message>
AwardRecord AwardFromMessage(const Message& a) {
  AwardRecord r;
  r.type = a.type();
  r.id = a.id();
  r.count = a.count();
  r.bind = a.bind();
  if (a.has_job()) r.job = a.job();
  if (a.has_sex()) r.sex = a.sex();
  return r;
}
