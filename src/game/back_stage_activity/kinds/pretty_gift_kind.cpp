// The pretty-gift groups: goods bought one after another.
#include "game/back_stage_activity/kinds/pretty_gift_kind.h"

#include "engine/log.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

}  // namespace

// ---- Pretty gifts ----

void BsPrettyGiftKind::InitPrettyGiftBagData(const BsPrettyGiftData& d) {
  // Without a configuration the payload is ignored and the groups from earlier data stay as they
  // were.
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::SPRING_PRETTY_GIFT);
  if (!cfg) return;
  // Built aside and moved into the member at the end, so the old groups are replaced in one step.
  std::vector<PrettyGroup> groups;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  // Counts from 1 to match the server's numbering. The test of awards comes first in the condition
  // because reading the size of an empty optional is not allowed.
  for (std::size_t g = 1; awards && g <= awards->size(); ++g) {
    const nlohmann::json* e = bs_cfg::At(*awards, g);
    PrettyGroup group;
    group.idx = static_cast<int>(g);
    // A group without a priority gets 1000, the same value as the member's default.
    group.priority = bs_cfg::Int(e, "priority", 1000);
    group.openday = bs_cfg::OptInt(e, "openday");
    const std::optional<nlohmann::json> items = bs_cfg::List(e, "ItemList");
    for (std::size_t i = 1; items && i <= items->size(); ++i) {
      const nlohmann::json* it = bs_cfg::At(*items, i);
      PrettyGoods goods;
      goods.idx = static_cast<int>(i);
      goods.need_gold = bs_cfg::Int(it, "needGoldNum");
      goods.need_gold2 = bs_cfg::Int(it, "needGoldNum2");
      goods.show_awards = bs_cfg::Items(it, "award", "pretty gift goods");
      group.goods.push_back(std::move(goods));
    }
    groups.push_back(std::move(group));
  }
  // Configuration supplies the goods and the payload only their states, so this pass must follow
  // the build. Goods the payload does not mention keep state 0, meaning not bought.
  for (const BsPrettyGiftGroupState& gs : d.info_list()) {
    if (gs.idx() < 1 || static_cast<std::size_t>(gs.idx()) > groups.size()) {
      Log("[BackStageActivityData] pretty gift group ", gs.idx(), " outside 1..", groups.size());
      continue;
    }
    std::vector<PrettyGoods>& goods = groups[static_cast<std::size_t>(gs.idx() - 1)].goods;
    for (const BsPosState& s : gs.goods())
      if (s.pos() >= 1 && static_cast<std::size_t>(s.pos()) <= goods.size())
        goods[static_cast<std::size_t>(s.pos() - 1)].state = s.state();
  }
  pretty_gift_bag_data = std::move(groups);
}

// Changes a single state addressed by two numbers from 1: idx1 2 with idx2 3 writes the third
// goods of the second group. Either number out of range drops the result, including when no group
// has been built yet.
void BsPrettyGiftKind::UpdatePrettyGiftBagData(const BsPrettyGiftResult& r) {
  const BsPrettyGiftInfo& info = r.info();
  if (info.idx1() < 1 || static_cast<std::size_t>(info.idx1()) > pretty_gift_bag_data.size()) return;
  std::vector<PrettyGoods>& goods = pretty_gift_bag_data[static_cast<std::size_t>(info.idx1() - 1)].goods;
  if (info.idx2() < 1 || static_cast<std::size_t>(info.idx2()) > goods.size()) return;
  goods[static_cast<std::size_t>(info.idx2() - 1)].state = info.state();
}

// The pointer refers into the stored groups, so it must not be kept across the next
// InitPrettyGiftBagData, which replaces them.
const BsPrettyGiftKind::PrettyGoods* BsPrettyGiftKind::GetPrettyGiftNowInfo(int group) const {
  if (group < 1 || static_cast<std::size_t>(group) > pretty_gift_bag_data.size()) return nullptr;
  // Configuration order is the buying order: with states 1, 1, 0, 0 the third goods is returned.
  for (const PrettyGoods& g : pretty_gift_bag_data[static_cast<std::size_t>(group - 1)].goods)
    if (g.state == 0) return &g;
  return nullptr;
}

// There is no init step in this row, because the groups are built from the configuration each time
// data arrives.
void RegisterBsPrettyGiftSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsPrettyGiftKind>();
  data.RegisterRow(ID::SPRING_PRETTY_GIFT,
                   {.set = [&k](const BsActData& a) { k.InitPrettyGiftBagData(a.pretty_gift()); },
                    .update = [&k](const BsActResult& r) { k.UpdatePrettyGiftBagData(r.pretty_gift()); },
                    .clear = [&k](int) { k.ClearPrettyGiftBagData(); },
                    .event = &E::PRETTY_GIFT_BAG_DATA,
                    .data_kind = BsActData::kPrettyGift,
                    .result_kind = BsActResult::kPrettyGift});
}
