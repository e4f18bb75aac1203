#include "game/explore/explore_data.h"

#include "config/server_tables.h"
#include "config/table.h"
#include "game/other/other_data.h"

namespace {

std::optional<int> MaxCountOf(const nlohmann::json* cfg, std::int64_t entry) {
  if (!cfg || !cfg->is_object()) return std::nullopt;
  auto states = cfg->find("OpenState");
  if (states == cfg->end()) return std::nullopt;
  const nlohmann::json* e = At1(*states, entry);
  return e ? FieldInt<int>(*e, "DmkjMaxCount") : std::nullopt;
}

}  // namespace

int ExploreData::GetMaxDigCount() {
  TablePtr table = GetServerTable("DmkjActivityConfig");
  const nlohmann::json* cfg = table.get();
  const OtherData* other = OtherData::Instance;
  if (other && other->GetCombindDays() > 0) return MaxCountOf(cfg, 3).value_or(kMergedMaxDefault);
  const int first_end = cfg ? FieldInt<int>(*cfg, "openActFirstEndDay").value_or(0) : 0;
  const int day = other ? other->GetOpenServerDays() : 0;
  if (day <= first_end) return MaxCountOf(cfg, 1).value_or(kMaxDefault);
  return MaxCountOf(cfg, 2).value_or(kMaxDefault);
}
