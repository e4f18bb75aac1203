#include "game/title/title_data.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"

std::optional<HeadTitleConfig> TitleData::GetHeadTitleConfig(int id) {
  if (TablePtr cfg = NamedTables::Get("HeadTitleConfig"); cfg && cfg->is_array()) {
    for (const auto& row : *cfg) {
      if (!row.is_object() || FieldInt<int>(row, "id").value_or(0) != id) continue;
      return HeadTitleConfig{id, FieldInt<int>(row, "effectId").value_or(0)};
    }
  }
  Log("[TitleData] no head title ", id);
  return std::nullopt;
}
