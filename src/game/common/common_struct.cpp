/*
 * Copies award rows from the server tables into client award records, leaving the fields those
 * rows lack (quality, strong, attrSmith) at their defaults.
 */
#include "game/common/common_struct.h"

#include "config/server_tables.h"
#include "game/common/award_rows.h"

AwardRecord ToAward(const ServerAward& a) {
  AwardRecord r;
  r.type = a.type;
  r.id = a.id;
  r.count = a.count;
  r.bind = a.bind;
  r.job = a.job;
  r.sex = a.sex;
  return r;
}

std::vector<AwardRecord> ReadAwardRecords(const nlohmann::json& list, std::string_view what) {
  std::vector<AwardRecord> out;
  for (const ServerAward& a : ReadRows<ServerAward>(list, what, ReadAward)) out.push_back(ToAward(a));
  return out;
}
