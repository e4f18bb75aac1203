/*
 * Runs two pray trees that share their price, shown items and tier states but differ in rewards
 * and counters. A load builds a tree from the schedule, and server messages then only fill in
 * states, counters and won items, so they are ignored while there is no tree. Won items stay in
 * the tree until the display code takes a copy and empties them, or a newer result replaces them.
 * Both reminders use one rule, TreeRemind.
 */
#include "game/operate_activity/kinds/pray_tree_kind.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/draw_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// Gives 0 without role data, so gold, profession and sex all read as 0 then.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The tree's shared part of its schedule: cost type, prices and the shown items.
PrayTreeInfo TreeBase(const nlohmann::json* row) {
  PrayTreeInfo t;
  t.cost_type = static_cast<int>(operact::Int(row, "ExchangeMoneyType"));
  // Copies the price list, so the tree does not depend on the schedule's JSON staying alive.
  if (const nlohmann::json* ex = operact::List(row, "Exchange")) t.exchange = *ex;
  const nlohmann::json* show = operact::List(row, "Show");
  for (std::size_t i = 1; show && i <= show->size(); ++i) {
    GiveGiftItem it = opdraw::ItemOf(operact::At(show, i));
    // Shown items are always displayed as unbound, whatever the schedule says.
    it.is_bind = 0;
    t.show_item_list.push_back(it);
  }
  return t;
}

// Tiers are numbered from 1, so idx 3 sets rows[2]. Numbers outside the list are logged and
// skipped without stopping the rest, and rows the server does not mention keep their state.
void ApplyPoolStates(const google::protobuf::RepeatedPtrField<OperateIdxState>& list, std::vector<PrayPoolRow>& rows) {
  for (const OperateIdxState& e : list) {
    if (e.idx() < 1 || e.idx() > static_cast<int>(rows.size())) {
      Log("[OperateActivityData] pray tree: pool tier ", e.idx(), " outside 1..", rows.size());
      continue;
    }
    rows[static_cast<std::size_t>(e.idx() - 1)].state = e.state();
  }
}

std::vector<GiveGiftItem> Items(const google::protobuf::RepeatedPtrField<OpItemRecord>& list) {
  std::vector<GiveGiftItem> out;
  for (const OpItemRecord& r : list) out.push_back({r.item_id(), r.num(), r.is_bind()});
  return out;
}

// The one-pray price: `ExchangeCost` of the first price entry.
std::int64_t OnePrayCost(const PrayTreeInfo& t) { return operact::Int(operact::At(&t.exchange, 1), "ExchangeCost"); }

// On for either of two reasons: a tier can be claimed, or the player's gold covers one pray. With
// a price of 300, gold of 300 is enough and 299 is not. Without a tree it is off.
bool TreeRemind(const std::optional<PrayTreeInfo>& t) {
  if (!t) return false;
  if (std::any_of(t->yb_pool_info.begin(), t->yb_pool_info.end(),
                  [](const PrayPoolRow& r) { return r.state == PRAY_MONEY_TREE_FETCH_STATE::CAN; }))
    return true;
  return Attr(OBJ_ATTR::ACTOR_GOLD) >= OnePrayCost(*t);
}
}  // namespace

void OpPrayTreeKind::InitPrayMoneyTreeCfgInfo() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::PRAY_MONEY_TREE);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  // Built aside and moved in at the end, replacing the old tree whole. Tier states and won items
  // from before are lost, so the states are right again only after the next server data.
  PrayTreeInfo t = TreeBase(row);
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    const nlohmann::json* r = operact::At(rewards, i);
    PrayPoolRow p;
    p.buy_cnt = operact::Int(r, "buyCount");
    p.vip_lv = static_cast<int>(operact::Int(r, "vipLevel"));
    p.icon = static_cast<int>(operact::Int(r, "icon"));
    // Only the first award of a tier is kept here; the second tree keeps a list.
    p.award = opdraw::ItemOf(operact::At(operact::List(r, "Awards"), 1));
    t.yb_pool_info.push_back(std::move(p));
  }
  pray_tree = std::move(t);
}

void OpPrayTreeKind::SetPrayMoneyTreeData(const OperateActData& d) {
  // Tier states are written into rows made by the load, so data without a tree has no place to go.
  if (!pray_tree || d.kind_case() != OperateActData::kPrayTree) return;
  const OpPrayTreeData& s = d.pray_tree();
  pray_all_server_cnt = s.all_server_buy_time();
  pray_pool_yb = s.awar_pool_yb_cnt();
  ApplyPoolStates(s.awar_pool_state_t(), pray_tree->yb_pool_info);
}

void OpPrayTreeKind::UpdatePrayMoneyTreeData(const OperateActResult& r) {
  if (!pray_tree || r.kind_case() != OperateActResult::kPrayTree) return;
  const OpPrayTreeResult& p = r.pray_tree();
  // Operation type 1 carries the outcome of a pray: new totals, all tier states and the items won.
  // Other types change the state of a single tier.
  if (r.oper_type() == 1) {
    pray_all_server_cnt = p.all_server_buy_time();
    pray_pool_yb = p.awar_pool_yb_cnt();
    ApplyPoolStates(p.awar_pool_state_t(), pray_tree->yb_pool_info);
    pray_tree->get_awrds_info = Items(p.buy_result_info());
    // The extra awards are appended one by one, so the previous result must be removed first or
    // the two would mix.
    pray_tree->extra_awars_info.clear();
    for (const OpExtraAward& e : p.extr_awar_info()) pray_tree->extra_awars_info.push_back({e.buy_idx(), e.awar_cnt()});
    return;
  }
  // A tier number outside the list is ignored here without a log line.
  const int i = p.cur_awar_idx();
  if (i >= 1 && i <= static_cast<int>(pray_tree->yb_pool_info.size()))
    pray_tree->yb_pool_info[static_cast<std::size_t>(i - 1)].state = p.state();
}

bool OpPrayTreeKind::IsPrayMoneyTreeRemind() { return TreeRemind(pray_tree); }

void OpPrayTreeKind::ClearPrayMoneyTreeData() {
  pray_tree.reset();
  // The counters sit outside the tree and a load does not touch them, so they have to be reset
  // here.
  pray_all_server_cnt = 0;
  pray_pool_yb = 0;
}

// Returns copies, so the caller can call EmptyGetAwardsInfo straight afterwards and still hold the
// items.
std::pair<std::vector<GiveGiftItem>, std::vector<PrayExtraAward>> OpPrayTreeKind::GetPrayMoneyGetAwardsInfo() const {
  if (!pray_tree) return {};
  return {pray_tree->get_awrds_info, pray_tree->extra_awars_info};
}

void OpPrayTreeKind::EmptyGetAwardsInfo() {
  if (!pray_tree) return;
  pray_tree->get_awrds_info.clear();
  pray_tree->extra_awars_info.clear();
}

void OpPrayTreeKind::InitPrayMoneyTreeCfgInfoTwo() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::PRAY_MONEY_TREE_2);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  PrayTreeInfo t = TreeBase(row);
  // Profession and sex are read once, at load. The awards chosen below do not follow a later
  // change until the tree is loaded again.
  const std::int64_t prof = Attr(OBJ_ATTR::ACTOR_PROF);
  const std::int64_t sex = Attr(OBJ_ATTR::ACTOR_SEX);
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    const nlohmann::json* r = operact::At(rewards, i);
    PrayPoolRow p;
    // In this tree the tier's threshold is a score, stored in the same field that holds the buy
    // count in the first tree.
    p.buy_cnt = operact::Int(r, "needScore");
    p.vip_lv = static_cast<int>(operact::Int(r, "vipLevel"));
    p.icon = static_cast<int>(operact::Int(r, "icon"));
    p.tips = operact::Str(r, "Tips");
    const nlohmann::json* awards = operact::List(r, "Awards");
    for (std::size_t k = 1; awards && k <= awards->size(); ++k) {
      const nlohmann::json* a = operact::At(awards, k);
      const GiveGiftItem it = opdraw::ItemOf(a);
      // Adds one line per award to the tip, before the profession and sex filter, so the tip also
      // names items meant for other roles. An award of 5 ends in "X5". Items without a
      // configuration get no line but can still be awarded.
      if (ItemConfigPtr ic = ItemData::Config(it.item_id))
        p.tips += "\n{wordcolor;" + ColourHexFirstSix(ic->color) + ";" + ic->name + "}X" + std::to_string(it.num);
      const nlohmann::json* job = operact::Field(a, "job");
      const nlohmann::json* sx = operact::Field(a, "sex");
      // A missing field places no limit, and both tests must pass. An award with job 2 and no sex
      // goes to profession 2 of either sex; one with neither field goes to everyone.
      const bool job_ok = !job || operact::Int(a, "job") == prof;
      const bool sex_ok = !sx || operact::Int(a, "sex") == sex;
      if (job_ok && sex_ok) p.awards.push_back(it);
    }
    t.yb_pool_info.push_back(std::move(p));
  }
  pray_tree_two = std::move(t);
}

void OpPrayTreeKind::SetPrayMoneyTreeDataTwo(const OperateActData& d) {
  if (!pray_tree_two || d.kind_case() != OperateActData::kPrayTree) return;
  pray_two_score = d.pray_tree().my_score();
  ApplyPoolStates(d.pray_tree().awar_pool_state_t(), pray_tree_two->yb_pool_info);
}

void OpPrayTreeKind::UpdatePrayMoneyTreeDataTwo(const OperateActResult& r) {
  if (!pray_tree_two || r.kind_case() != OperateActResult::kPrayTree) return;
  const OpPrayTreeResult& p = r.pray_tree();
  // Score and tier states are taken from results of every operation type, unlike the first tree;
  // only the won items depend on type 1. Another operation therefore leaves items not yet shown in
  // place.
  pray_two_score = p.my_score();
  ApplyPoolStates(p.awar_pool_state_t(), pray_tree_two->yb_pool_info);
  if (r.oper_type() == 1) pray_tree_two->get_awrds_info = Items(p.buy_result_info());
}

bool OpPrayTreeKind::IsPrayMoneyTreeRemindTwo() { return TreeRemind(pray_tree_two); }

void OpPrayTreeKind::ClearPrayMoneyTreeDataTwo() {
  pray_tree_two.reset();
  pray_two_score = 0;
}

std::vector<GiveGiftItem> OpPrayTreeKind::GetPrayMoneyGetAwardsInfoTwo() const {
  // An empty list can mean no tree, no pray yet or items already taken; callers cannot tell these
  // apart.
  return pray_tree_two ? pray_tree_two->get_awrds_info : std::vector<GiveGiftItem>{};
}

void OpPrayTreeKind::EmptyGetAwardsInfoTwo() {
  if (pray_tree_two) pray_tree_two->get_awrds_info.clear();
}
void RegisterPrayTreeSets(OperateActivityData& data) {
  // Both rows share this one object by reference, so it must outlive them. Each row clears only
  // its own tree and counters, so one activity can close while the other runs on.
  auto& k = data.Kind<OpPrayTreeKind>();
  data.RegisterRow(ID::PRAY_MONEY_TREE, {.init = [&k](int) { k.InitPrayMoneyTreeCfgInfo(); },
                                         .set = [&k](const OperateActData& a) { k.SetPrayMoneyTreeData(a); },
                                         .update = [&k](const OperateActResult& r) { k.UpdatePrayMoneyTreeData(r); },
                                         .remind = [&k](int) { return k.IsPrayMoneyTreeRemind(); },
                                         .clear = [&k](int) { k.ClearPrayMoneyTreeData(); },
                                         .remind_name = RemindName::OpActPrayTree,
                                         .event = &E::PRAY_MONEY_TREE_DATA_CHANGE,
                                         .names = "pray money tree"});
  data.RegisterRow(ID::PRAY_MONEY_TREE_2,
                   {.init = [&k](int) { k.InitPrayMoneyTreeCfgInfoTwo(); },
                    .set = [&k](const OperateActData& a) { k.SetPrayMoneyTreeDataTwo(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdatePrayMoneyTreeDataTwo(r); },
                    .remind = [&k](int) { return k.IsPrayMoneyTreeRemindTwo(); },
                    .clear = [&k](int) { k.ClearPrayMoneyTreeDataTwo(); },
                    .remind_name = RemindName::OpActPrayTree2,
                    .event = &E::PRAY_MONEY_TREE_DATA_CHANGE_2,
                    .names = "pray money tree 2"});
}
