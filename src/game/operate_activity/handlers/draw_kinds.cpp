// The wish well, both pray money trees and the weekend carnival ticket: win records, pools with
// their fetch states, the server-wide counts and the carnival's draw results.
#include <algorithm>
#include <cstdio>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/status.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// Keeps the client's state for the wish well, two pray money trees and the carnival ticket, and
// works out their reminders. RegisterDrawKindSets binds the handlers to activity ids. A tree has
// to be built from config before server messages count: its set and update handlers return early
// until then, and afterwards lay pool states over the configured rows. The wish well has no init
// and reads its limits with the first data instead. The ticket handlers pass their news on through
// events. Server tiers are numbered from 1, vectors from 0.
GiveGiftItem ItemOf(const nlohmann::json* e) {
  return {static_cast<int>(operact::Int(e, "id")), static_cast<int>(operact::Int(e, "count")),
          static_cast<int>(operact::Int(e, "bind"))};
}

// Gives 0 while there is no role, so callers need no check of their own. The reminder then
// compares 0 gold with the price, and the job and sex filter compares with 0.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The tree's shared part of its schedule: cost type, prices and the shown items.
PrayTreeInfo TreeBase(const nlohmann::json* row) {
  PrayTreeInfo t;
  t.cost_type = static_cast<int>(operact::Int(row, "ExchangeMoneyType"));
  // The price list is copied into the tree, so OnePrayCost can read it later without going back to
  // the config row.
  if (const nlohmann::json* ex = operact::List(row, "Exchange")) t.exchange = *ex;
  const nlohmann::json* show = operact::List(row, "Show");
  for (std::size_t i = 1; show && i <= show->size(); ++i) {
    GiveGiftItem it = ItemOf(operact::At(show, i));
    // The bind flag from the config is dropped for shown items; award items read through ItemOf
    // keep theirs.
    it.is_bind = 0;
    t.show_item_list.push_back(it);
  }
  return t;
}

void ApplyPoolStates(const google::protobuf::RepeatedPtrField<OperateIdxState>& list, std::vector<PrayPoolRow>& rows) {
  for (const OperateIdxState& e : list) {
    // Tiers count from 1. With five rows, tier 5 lands in rows[4], while tiers 0 and 6 are logged
    // and skipped so that the rest of the list still applies. Rows the server does not mention
    // keep their earlier state.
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

// The dot lights for either of two reasons: a pool tier is ready to fetch, or the role's gold
// covers one pray. With a price of 100, exactly 100 gold is enough. Without a built tree there is
// no dot.
bool TreeRemind(const std::optional<PrayTreeInfo>& t) {
  if (!t) return false;
  if (std::any_of(t->yb_pool_info.begin(), t->yb_pool_info.end(),
                  [](const PrayPoolRow& r) { return r.state == PRAY_MONEY_TREE_FETCH_STATE::CAN; }))
    return true;
  return Attr(OBJ_ATTR::ACTOR_GOLD) >= OnePrayCost(*t);
}

}  // namespace

// ---- Wish well ----

void OperateActivityData::SetWishWellData(const OperateActData& d) {
  const OperateActCfg* cfg = GetActCfgByActID(ID::WISH_WELL);
  // The message is a union of kinds, so the kind is checked before wish_well() is read; without
  // the check another activity's message would be taken as zeros.
  if (!cfg || d.kind_case() != OperateActData::kWishWell) return;
  const OpWishWellData& s = d.wish_well();
  wish_well_already_get_cnt = s.already_get_cnt();
  wish_well_rest_cnt = s.rest_wish_cnt();
  // Kept as a stamp so that reading it does not run the countdown.
  wish_well_add_stamp = Status::NowTime + std::max(0, s.add_cnt_rest_time());
  // The limits are read once and then kept until ClearWishWellData drops the flag, so a changed
  // config row has no effect before that. Clamping happens on the 64-bit value, before the cast to
  // int could cut it.
  if (!wish_well_caps_set) {
    const nlohmann::json* row = cfg->config.get();
    wish_well_save_cnt = static_cast<int>(std::clamp<std::int64_t>(operact::Int(row, "saveCount", 50), 0, 1000));
    wish_well_max_cnt = static_cast<int>(std::clamp<std::int64_t>(operact::Int(row, "maxCount", 10), 0, 1'000'000));
    wish_well_caps_set = true;
  }
  const int cap = GetWishWellRecordCap();
  // An unset list means that no data has come yet, an empty one that data came without winners.
  if (!wish_well_records) wish_well_records.emplace();
  std::deque<WinRecord>& list = *wish_well_records;
  for (const OperateWinRecord& r : s.record_list()) {
    // At the cap the oldest record's storage takes the newest one.
    WinRecord rec;
    // Example with a cap of 2: the list holds B, A and C arrives. A is taken off the back, its
    // three fields are overwritten with C's, and the list becomes C, B. The last record of a
    // message therefore ends up in front.
    if (!list.empty() && static_cast<int>(list.size()) >= cap) {
      rec = std::move(list.back());
      list.pop_back();
    }
    engine::utf8::AssignValid(rec.player_name, r.player_name());
    rec.item_id = r.item_id();
    rec.num = r.num();
    list.push_front(std::move(rec));
  }
  // With a cap of 0 the loop still leaves one record, since it pops only from a non-empty list.
  // This step also handles a list that was already longer than the cap.
  if (static_cast<int>(wish_well_records->size()) > cap)
    DelListOverFloodCnt(*wish_well_records, static_cast<int>(wish_well_records->size()) - cap);
}

void OperateActivityData::ClearWishWellData() {
  wish_well_records.reset();
  wish_well_add_stamp.reset();
  wish_well_rest_cnt = 0;
  wish_well_already_get_cnt = 0;
  wish_well_save_cnt.reset();
  // 10 is the same default that SetWishWellData uses for a missing maxCount. Dropping the flag
  // below makes the next data read both limits from the config again.
  wish_well_max_cnt = 10;
  wish_well_caps_set = false;
}

// Nothing before the first data, 0 once the stamp has passed, otherwise whole seconds rounded
// down: 30.5 left gives 30. The bound of 2.0e9 keeps the cast inside the range of int.
std::optional<int> OperateActivityData::GetWishWellAddCntRestTime() const {
  if (!wish_well_add_stamp) return std::nullopt;
  const double left = *wish_well_add_stamp - Status::NowTime;
  return left <= 0 ? 0 : static_cast<int>(std::min(left, 2.0e9));
}

// Also true before any data has arrived, so a caller can't take it as proof that wishes were used
// up.
bool OperateActivityData::IsGetAllWishCnt() const {
  return !wish_well_add_stamp || wish_well_already_get_cnt >= wish_well_max_cnt;
}

// The stamp doubles as the sign that data has arrived; without it the rest count is not looked at.
bool OperateActivityData::IsWishWellNeedRemind() { return wish_well_add_stamp && wish_well_rest_cnt > 0; }

// ---- Pray money trees ----

void OperateActivityData::InitPrayMoneyTreeCfgInfo() {
  const OperateActCfg* cfg = GetActCfgByActID(ID::PRAY_MONEY_TREE);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  // The tree is built aside and moved in at the end. A repeated init thus replaces everything,
  // including fetch states and the last awards, while a missing config leaves the present tree
  // alone.
  PrayTreeInfo t = TreeBase(row);
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    const nlohmann::json* r = operact::At(rewards, i);
    PrayPoolRow p;
    p.buy_cnt = operact::Int(r, "buyCount");
    p.vip_lv = static_cast<int>(operact::Int(r, "vipLevel"));
    p.icon = static_cast<int>(operact::Int(r, "icon"));
    // This tree shows one award per tier: the first entry of Awards. The second tree keeps a list
    // instead.
    p.award = ItemOf(operact::At(operact::List(r, "Awards"), 1));
    t.yb_pool_info.push_back(std::move(p));
  }
  pray_tree = std::move(t);
}

void OperateActivityData::SetPrayMoneyTreeData(const OperateActData& d) {
  if (!pray_tree || d.kind_case() != OperateActData::kPrayTree) return;
  const OpPrayTreeData& s = d.pray_tree();
  pray_all_server_cnt = s.all_server_buy_time();
  pray_pool_yb = s.awar_pool_yb_cnt();
  // States go onto rows made by the init, which is why a message that comes before it is ignored
  // above.
  ApplyPoolStates(s.awar_pool_state_t(), pray_tree->yb_pool_info);
}

void OperateActivityData::UpdatePrayMoneyTreeData(const OperateActResult& r) {
  if (!pray_tree || r.kind_case() != OperateActResult::kPrayTree) return;
  const OpPrayTreeResult& p = r.pray_tree();
  // Type 1 is a pray: it brings new totals, the pool states and the items won. Any other type
  // changes the state of a single tier and leaves the totals and the won items as they were.
  if (r.oper_type() == 1) {
    pray_all_server_cnt = p.all_server_buy_time();
    pray_pool_yb = p.awar_pool_yb_cnt();
    ApplyPoolStates(p.awar_pool_state_t(), pray_tree->yb_pool_info);
    pray_tree->get_awrds_info = Items(p.buy_result_info());
    // The extras belong to one pray, so the former ones are cleared before the new ones are added.
    pray_tree->extra_awars_info.clear();
    for (const OpExtraAward& e : p.extr_awar_info()) pray_tree->extra_awars_info.push_back({e.buy_idx(), e.awar_cnt()});
    return;
  }
  const int i = p.cur_awar_idx();
  // A tier outside the rows is passed over without a log line here, unlike in ApplyPoolStates.
  if (i >= 1 && i <= static_cast<int>(pray_tree->yb_pool_info.size()))
    pray_tree->yb_pool_info[static_cast<std::size_t>(i - 1)].state = p.state();
}

bool OperateActivityData::IsPrayMoneyTreeRemind() { return TreeRemind(pray_tree); }

void OperateActivityData::ClearPrayMoneyTreeData() {
  // Once the tree is gone, set and update do nothing until the init has run again.
  pray_tree.reset();
  pray_all_server_cnt = 0;
  pray_pool_yb = 0;
}

// Returns copies, so the caller may empty the stored lists with EmptyGetAwardsInfo and still show
// what it got.
std::pair<std::vector<GiveGiftItem>, std::vector<PrayExtraAward>> OperateActivityData::GetPrayMoneyGetAwardsInfo()
    const {
  if (!pray_tree) return {};
  return {pray_tree->get_awrds_info, pray_tree->extra_awars_info};
}

void OperateActivityData::EmptyGetAwardsInfo() {
  if (!pray_tree) return;
  pray_tree->get_awrds_info.clear();
  pray_tree->extra_awars_info.clear();
}

void OperateActivityData::InitPrayMoneyTreeCfgInfoTwo() {
  const OperateActCfg* cfg = GetActCfgByActID(ID::PRAY_MONEY_TREE_2);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  PrayTreeInfo t = TreeBase(row);
  // Profession and sex are read once, while the tree is built. The filtered awards don't follow a
  // later change of the role until the init runs again.
  const std::int64_t prof = Attr(OBJ_ATTR::ACTOR_PROF);
  const std::int64_t sex = Attr(OBJ_ATTR::ACTOR_SEX);
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    const nlohmann::json* r = operact::At(rewards, i);
    PrayPoolRow p;
    // In this tree buy_cnt holds the score a tier needs, not a number of prays.
    p.buy_cnt = operact::Int(r, "needScore");
    p.vip_lv = static_cast<int>(operact::Int(r, "vipLevel"));
    p.icon = static_cast<int>(operact::Int(r, "icon"));
    p.tips = operact::Str(r, "Tips");
    const nlohmann::json* awards = operact::List(r, "Awards");
    for (std::size_t k = 1; awards && k <= awards->size(); ++k) {
      const nlohmann::json* a = operact::At(awards, k);
      const GiveGiftItem it = ItemOf(a);
      if (ItemConfigPtr ic = ItemData::Config(it.item_id)) {
        char colour[16];
        // The mask leaves 24 bits, so the text has exactly six digits, which the six-character
        // copy below relies on. 0xff00ff00 gives 00ff00.
        std::snprintf(colour, sizeof colour, "%06x", static_cast<unsigned>(ic->color) & 0xffffffu);
        // Every award with an item config gets a tip line, even one the role filter drops below.
        // An item without a config has no line but can still be awarded.
        p.tips += "\n{wordcolor;" + std::string(colour, 6) + ";" + ic->name + "}X" + std::to_string(it.num);
      }
      const nlohmann::json* job = operact::Field(a, "job");
      const nlohmann::json* sx = operact::Field(a, "sex");
      // A missing field fits everybody, a present one must match exactly. An award with job 2 and
      // no sex goes to profession 2 of either sex.
      const bool job_ok = !job || operact::Int(a, "job") == prof;
      const bool sex_ok = !sx || operact::Int(a, "sex") == sex;
      if (job_ok && sex_ok) p.awards.push_back(it);
    }
    t.yb_pool_info.push_back(std::move(p));
  }
  pray_tree_two = std::move(t);
}

void OperateActivityData::SetPrayMoneyTreeDataTwo(const OperateActData& d) {
  // Both trees use the same message kind. The activity id each handler is registered under is what
  // keeps them apart.
  if (!pray_tree_two || d.kind_case() != OperateActData::kPrayTree) return;
  pray_two_score = d.pray_tree().my_score();
  ApplyPoolStates(d.pray_tree().awar_pool_state_t(), pray_tree_two->yb_pool_info);
}

void OperateActivityData::UpdatePrayMoneyTreeDataTwo(const OperateActResult& r) {
  if (!pray_tree_two || r.kind_case() != OperateActResult::kPrayTree) return;
  const OpPrayTreeResult& p = r.pray_tree();
  pray_two_score = p.my_score();
  // Score and states are taken from a result of any type, but the won items change only with type
  // 1, so fetching a tier doesn't wipe them.
  ApplyPoolStates(p.awar_pool_state_t(), pray_tree_two->yb_pool_info);
  if (r.oper_type() == 1) pray_tree_two->get_awrds_info = Items(p.buy_result_info());
}

// Goes by gold and the fetch states; pray_two_score plays no part.
bool OperateActivityData::IsPrayMoneyTreeRemindTwo() { return TreeRemind(pray_tree_two); }

void OperateActivityData::ClearPrayMoneyTreeDataTwo() {
  pray_tree_two.reset();
  pray_two_score = 0;
}

// An empty list can mean no tree as well as no items won.
std::vector<GiveGiftItem> OperateActivityData::GetPrayMoneyGetAwardsInfoTwo() const {
  return pray_tree_two ? pray_tree_two->get_awrds_info : std::vector<GiveGiftItem>{};
}

void OperateActivityData::EmptyGetAwardsInfoTwo() {
  if (pray_tree_two) pray_tree_two->get_awrds_info.clear();
}

// ---- Weekend carnival ticket ----

void OperateActivityData::SetWeekendCarnivalTicketData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kCarnivalTicket) return;
  const OpCarnivalTicketData& s = d.carnival_ticket();
  // The time left is kept as sent, not turned into a stamp like the wish well's.
  // IsOpCarnivalTicket judges by the value of the latest message.
  carnival_ticket_data = CarnivalTicketData{s.lefttime(), s.btnstate(), s.total()};
  GlobalEventSystem::Fire(E::WEEKEND_CARNIVAL_TICKET_ACTIVITY_DATA);
}

void OperateActivityData::UpdateWeekendCarnivalTicketData(const OperateActResult& r) {
  if (r.kind_case() != OperateActResult::kCarnivalTicket) return;
  // The result is not stored. Type and index exist only in this event, so a page must be listening
  // when it fires.
  GlobalEventSystem::Fire(E::WEEKEND_CARNIVAL_TICKET_LOTTERY_DATA, r.carnival_ticket().type(),
                          r.carnival_ticket().index());
}

bool OperateActivityData::IsOpCarnivalTicket() {
  // All three are needed: data has arrived, the button state is 1 and time is left.
  return carnival_ticket_data && carnival_ticket_data->btnState == 1 && carnival_ticket_data->leftTime > 0;
}

void RegisterDrawKindSets(OperateActivityData& data) {
  using D = OperateActivityData;
  // A wish's answer carries nothing the page shows: the server's next data brings it.
  data.RegisterSet(ID::WISH_WELL, {.set = &D::SetWishWellData,
                                   .clear = &D::ClearWishWellData,
                                   .remind = &D::IsWishWellNeedRemind,
                                   .event = &E::WISH_WELL_DATA_CHANGE,
                                   .remind_name = RemindName::OpActWishWell,
                                   .names = "wish well"});
  // Designated initialisers must follow the order in which the struct declares its members, so a
  // new handler has to be put in at its place. Members left out keep their defaults.
  data.RegisterSet(ID::PRAY_MONEY_TREE, {.init = &D::InitPrayMoneyTreeCfgInfo,
                                         .set = &D::SetPrayMoneyTreeData,
                                         .update = &D::UpdatePrayMoneyTreeData,
                                         .clear = &D::ClearPrayMoneyTreeData,
                                         .remind = &D::IsPrayMoneyTreeRemind,
                                         .event = &E::PRAY_MONEY_TREE_DATA_CHANGE,
                                         .remind_name = RemindName::OpActPrayTree,
                                         .names = "pray money tree"});
  data.RegisterSet(ID::PRAY_MONEY_TREE_2, {.init = &D::InitPrayMoneyTreeCfgInfoTwo,
                                           .set = &D::SetPrayMoneyTreeDataTwo,
                                           .update = &D::UpdatePrayMoneyTreeDataTwo,
                                           .clear = &D::ClearPrayMoneyTreeDataTwo,
                                           .remind = &D::IsPrayMoneyTreeRemindTwo,
                                           .event = &E::PRAY_MONEY_TREE_DATA_CHANGE_2,
                                           .remind_name = RemindName::OpActPrayTree2,
                                           .names = "pray money tree 2"});
  // Its handlers fire its own two events.
  data.RegisterSet(ID::WEEKEND_CARNIVAL_TICKET, {.init = &D::InitWeekendCarnivalTicketData,
                                                 .set = &D::SetWeekendCarnivalTicketData,
                                                 .update = &D::UpdateWeekendCarnivalTicketData,
                                                 .remind = &D::IsOpCarnivalTicket,
                                                 .fires = E::WEEKEND_CARNIVAL_TICKET_ACTIVITY_DATA.name,
                                                 .remind_name = RemindName::OpCarnivalTicket,
                                                 .names = "weekend carnival ticket"});
}
