/*
 * Looks head titles up by id in a named table on every call and keeps no copy of the rows.
 */
#include "game/title/title_data.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"

std::optional<HeadTitleConfig> TitleData::GetHeadTitleConfig(int id) {
  // A row without a readable effectId still counts as found, with effect 0, which GetTitleEffId
  // turns into nothing.
  if (TablePtr row = NamedTables::FindRow("HeadTitleConfig", "id", id))
    return HeadTitleConfig{id, FieldInt<int>(*row, "effectId").value_or(0)};
  Log("[TitleData] no head title ", id);
  return std::nullopt;
}

std::optional<int> TitleData::GetTitleEffId(int id) {
  const std::optional<HeadTitleConfig> cfg = GetHeadTitleConfig(id);
  if (!cfg || cfg->effectId <= 0) return std::nullopt;
  return cfg->effectId;
}
