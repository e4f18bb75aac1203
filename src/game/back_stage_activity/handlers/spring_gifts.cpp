// The spring set's envelope and gift state sets: the prosperity red envelopes (claimable inside
// their time windows, some from a VIP or SVIP grade) and the pretty-gift groups (goods bought one
// after another).
#include <algorithm>
#include <limits>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "engine/log.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a bare cast to int would
// give an unrelated value.
int ClampInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// ---- Prosperity red envelopes ----

void BackStageActivityData::InitProsperyRedEnveAwards() {
  // The rows are built aside and assigned at the end even when the config or its list is absent.
  // The member then holds an empty list rather than no list, so later data is still processed,
  // with each position logged as out of range.
  std::vector<ProsperyEnvelop> rows;
  const BsActCfg* cfg = GetActCfgByActID(ID::PROSPERY_RED_EVEV);
  const std::optional<nlohmann::json> awards = cfg ? bs_cfg::List(&cfg->config, "Awards") : std::nullopt;
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* e = bs_cfg::At(*awards, i);
    ProsperyEnvelop r;
    // Indexes count from 1, as the positions in data and results do; the vector slot is therefore
    // idx - 1.
    r.idx = static_cast<int>(i);
    r.star_time = bs_cfg::Int(e, "star_time");
    r.end_time = bs_cfg::Int(e, "end_time");
    // condtype stays unset when the config has none, which is how an envelope free of any grade
    // condition is recognised. A default of 0 would instead be a condition for which ProsperyGrade
    // has no answer.
    if (const std::optional<std::int64_t> t = bs_cfg::OptInt(e, "condtype")) r.condtype = ClampInt(*t);
    r.condvalue = bs_cfg::Int(e, "condvalue");
    r.desc = bs_cfg::Str(e, "desc");
    r.name = ClampInt(bs_cfg::Int(e, "name", 1));
    r.awards = bs_cfg::Items(e, "awards", "prosperity envelope awards");
    rows.push_back(std::move(r));
  }
  prospery_red_enev_data = std::move(rows);
}

// Empty means either that there is no role data yet or that condtype is neither 1 nor 2. The
// callers read this differently: the sort index is left alone, while the reminder treats the
// envelope as having no condition.
std::optional<std::int64_t> BackStageActivityData::ProsperyGrade(int condtype) {
  if (!RoleData::Instance) return std::nullopt;
  if (condtype == 1) return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  if (condtype == 2) return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SVIP_GRADE);
  return std::nullopt;
}

// Derived only when data or a result arrives: an envelope whose window opens meanwhile waits for
// the next data (the controller asks again at a day change and at a grade change).
void BackStageActivityData::DeriveProsperySortIdx(ProsperyEnvelop& e, std::int64_t now) {
  // With star_time 100 and end_time 200, an unfetched envelope without a condition gets 0 at 150
  // and 2 at 90 or 250; state 1 gives 1 at any time. If the grade is too low or unknown inside the
  // window, sort_idx keeps the value it had.
  if (e.state == 1) {
    e.sort_idx = 1;
  } else if (e.state == 0 && e.star_time < now && now < e.end_time) {
    if (!e.condtype) {
      e.sort_idx = 0;
    } else if (const std::optional<std::int64_t> grade = ProsperyGrade(*e.condtype); grade && *grade >= e.condvalue) {
      e.sort_idx = 0;
    }
  } else if (e.state == 0 && (now < e.star_time || now > e.end_time)) {
    e.sort_idx = 2;
  }
}

void BackStageActivityData::SetProsperyRedEnveAwards(const BsStateListData& d) {
  // Positions have no meaning until InitProsperyRedEnveAwards has built the list, so data arriving
  // earlier is dropped.
  if (!prospery_red_enev_data) return;
  std::vector<ProsperyEnvelop>& rows = *prospery_red_enev_data;
  for (const BsPosState& s : d.state_t()) {
    // The test for values below 1 must come first: a negative position cast to size_t would turn
    // into a huge number. A bad position is skipped and the rest of the record still applies.
    if (s.pos() < 1 || static_cast<std::size_t>(s.pos()) > rows.size()) {
      Log("[BackStageActivityData] prosperity envelope ", s.pos(), " outside 1..", rows.size());
      continue;
    }
    rows[static_cast<std::size_t>(s.pos() - 1)].state = s.state();
  }
  // The clock is read once so that all envelopes are judged at the same moment. Rows the record
  // did not mention are derived too, since their windows may have opened or closed since the last
  // data.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  for (ProsperyEnvelop& e : rows) DeriveProsperySortIdx(e, now);
}

void BackStageActivityData::UpdateProsperyRedEnveAward(const BsIdxStateResult& r) {
  // A result names one envelope, and just that one is derived again; an index outside the list is
  // ignored without a log.
  if (!prospery_red_enev_data || r.idx() < 1 || static_cast<std::size_t>(r.idx()) > prospery_red_enev_data->size())
    return;
  ProsperyEnvelop& e = (*prospery_red_enev_data)[static_cast<std::size_t>(r.idx() - 1)];
  e.state = r.state();
  DeriveProsperySortIdx(e, TimeCtrl::ServerNowSeconds());
}

// The first open, unfetched envelope decides, even when a later one could be claimed.
bool BackStageActivityData::IsProsperyRedEnveNeedRemind() const {
  if (!prospery_red_enev_data) return false;
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  for (const ProsperyEnvelop& e : *prospery_red_enev_data) {
    if (e.state != 0 || !(e.star_time < now && now < e.end_time)) continue;
    // A readable grade ends the search either way. If the first open envelope needs grade 3 and
    // the role has 2, the answer is false although a free envelope may follow. An unreadable grade
    // falls through to true.
    if (e.condtype)
      if (const std::optional<std::int64_t> grade = ProsperyGrade(*e.condtype)) return *grade >= e.condvalue;
    return true;
  }
  return false;
}

// ---- Pretty gifts ----

void BackStageActivityData::InitPrettyGiftBagData(const BsPrettyGiftData& d) {
  // Runs for each data record, not once at start: the groups are rebuilt from the config and the
  // received states are laid over them. Goods the record leaves out go back to their default
  // state, and without a config the old list stays.
  const BsActCfg* cfg = GetActCfgByActID(ID::SPRING_PRETTY_GIFT);
  if (!cfg) return;
  std::vector<PrettyGroup> groups;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  for (std::size_t g = 1; awards && g <= awards->size(); ++g) {
    const nlohmann::json* e = bs_cfg::At(*awards, g);
    PrettyGroup group;
    group.idx = static_cast<int>(g);
    // A group without a priority gets 1000, whereas a missing openday stays unset so that it can
    // be told from a configured day.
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
  // An unknown group is logged and skipped; an unknown goods position inside a known group is
  // skipped silently. Neither stops the remaining states from being applied.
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

void BackStageActivityData::UpdatePrettyGiftBagData(const BsPrettyGiftResult& r) {
  const BsPrettyGiftInfo& info = r.info();
  // The list is empty until the first data record, so a result that comes earlier fails this range
  // check and changes nothing.
  if (info.idx1() < 1 || static_cast<std::size_t>(info.idx1()) > pretty_gift_bag_data.size()) return;
  std::vector<PrettyGoods>& goods = pretty_gift_bag_data[static_cast<std::size_t>(info.idx1() - 1)].goods;
  if (info.idx2() < 1 || static_cast<std::size_t>(info.idx2()) > goods.size()) return;
  goods[static_cast<std::size_t>(info.idx2() - 1)].state = info.state();
}

// Goods are bought in config order, so the current one is the first with state 0: states 1, 0, 0
// give the second. Null means a bad group or no goods left in state 0. The pointer leads into the
// stored list and must not be kept past the next data record, which replaces that list.
const BackStageActivityData::PrettyGoods* BackStageActivityData::GetPrettyGiftNowInfo(int group) const {
  if (group < 1 || static_cast<std::size_t>(group) > pretty_gift_bag_data.size()) return nullptr;
  for (const PrettyGoods& g : pretty_gift_bag_data[static_cast<std::size_t>(group - 1)].goods)
    if (g.state == 0) return &g;
  return nullptr;
}

void RegisterBsSpringGiftSets(BackStageActivityData& data) {
  // The handlers capture this plain pointer, so data must outlive them and keep its address.
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitProsperyRedEnveAwards(); };
    s.set_data = [d](const BsActData& a) { d->SetProsperyRedEnveAwards(a.state_list()); };
    s.update = [d](const BsActResult& r) { d->UpdateProsperyRedEnveAward(r.idx_state()); };
    s.check = [d] { return d->IsProsperyRedEnveNeedRemind(); };
    s.clear = [d] { d->ClearProsperyRedEnveData(); };
    s.event = &E::PROSPERY_RED_EVEV_DATA;
    s.data_kind = BsActData::kStateList;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::PROSPERY_RED_EVEV, std::move(s));
  }
  // No init_cfg is set because InitPrettyGiftBagData reads the config itself when data arrives.
  BsHandlerSet s;
  s.set_data = [d](const BsActData& a) { d->InitPrettyGiftBagData(a.pretty_gift()); };
  s.update = [d](const BsActResult& r) { d->UpdatePrettyGiftBagData(r.pretty_gift()); };
  s.clear = [d] { d->ClearPrettyGiftBagData(); };
  s.event = &E::PRETTY_GIFT_BAG_DATA;
  s.data_kind = BsActData::kPrettyGift;
  s.result_kind = BsActResult::kPrettyGift;
  data.RegisterActHandlers(ID::SPRING_PRETTY_GIFT, std::move(s));
}
