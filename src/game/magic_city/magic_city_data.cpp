#include "game/magic_city/magic_city_data.h"

#include "config/server_tables.h"
#include "engine/log.h"

std::optional<XuKongOffer> MagicCityData::GetBuyItem() {
  const TablePtr cfg = GetServerTable("SpaceTrialCfg");
  const nlohmann::json* buy = cfg && cfg->is_object() && cfg->contains("buyItem") ? &(*cfg)["buyItem"] : nullptr;
  if (!buy || !buy->is_object()) {
    if (engine::logging::FirstTime("[MagicCityData] buyItem")) Log("[MagicCityData] SpaceTrialCfg.buyItem is missing");
    return std::nullopt;
  }
  XuKongOffer o;
  o.id = buy->contains("id") ? ReadInt((*buy)["id"]).value_or(0) : 0;
  o.item = buy->contains("item") ? ReadInt((*buy)["item"]).value_or(0) : 0;
  if (auto p = buy->find("price");
      p != buy->end() && p->is_array() && !p->empty() && (*p)[0].is_object() && (*p)[0].contains("price"))
    o.price = ReadInt((*p)[0]["price"]);
  return o;
}
