// The two pray trees' state sets: pool tiers by position with the awards that fit the main role,
// the last pray's awards kept until its page has shown them, and the one-pray price for the dot.
#include "game/back_stage_activity/kinds/pray_tree_kind.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/rich_text_util.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Narrows by saturating instead of wrapping, so a configured 3000000000 becomes 2147483647 and not
// a negative number.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }
// Reads 0 while no role data exists, so callers need no check of their own; for a profession or
// sex this means only awards without that condition, or with the value 0, will match.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The configuration pointer is looked up here once, so pages can use stdItem without another
// lookup by id.
ItemDataWrapper ItemOf(int id, int num, int bind) {
  ItemDataWrapper w;
  w.item_id = id;
  w.num = num;
  w.is_bind = bind;
  w.stdItem = ItemData::Config(id);
  return w;
}

// Server positions count from 1 and the vector from 0, so pos 3 writes tiers[2]. The lower bound
// has to be tested as well, because pos 0 would pass the size test and then index before the first
// tier. Entries outside the list are skipped silently, and tiers the list does not name keep the
// state they had.
void ApplyStates(const google::protobuf::RepeatedPtrField<BsPosState>& list, std::vector<BsPrayPoolTier>& tiers) {
  for (const BsPosState& e : list)
    if (e.pos() >= 1 && static_cast<std::size_t>(e.pos()) <= tiers.size())
      tiers[static_cast<std::size_t>(e.pos()) - 1].state = e.state();
}

// Keeps the server's order and repeats; two entries with the same item id stay two awards and are
// not summed.
std::vector<ItemDataWrapper> Awards(const google::protobuf::RepeatedPtrField<BsPrayAward>& list) {
  std::vector<ItemDataWrapper> out;
  out.reserve(static_cast<std::size_t>(list.size()));
  for (const BsPrayAward& a : list) out.push_back(ItemOf(a.item_id(), a.num(), a.is_bind()));
  return out;
}

// The first Exchange entry is taken as the single pray, so the order of entries in the
// configuration matters to the reminder.
std::int64_t OnePrayCost(const BsPrayTreeInfo& t) {
  const nlohmann::json* first = bs_cfg::At(t.exchange, 1);
  return bs_cfg::Int(first, "ExchangeCost");
}

// Two independent reasons light the dot: a tier ready to fetch, or enough gold for one pray. With
// a price of 100 and no fetchable tier, 99 gold gives false and 100 gives true. A tree without a
// record never reminds.
bool TreeRemind(const std::optional<BsPrayTreeInfo>& t) {
  if (!t) return false;
  for (const BsPrayPoolTier& p : t->yb_pool_info)
    if (p.state == PRAY_MONEY_TREE_FETCH_STATE::CAN) return true;
  // Gold against the one-pray price, whatever the cost's money type.
  return Attr(OBJ_ATTR::ACTOR_GOLD) >= OnePrayCost(*t);
}

}  // namespace

// Builds a fresh record from configuration alone and touches no member, so a caller can drop the
// result without side effects. Only a missing act configuration gives nothing; missing lists
// inside it just leave the matching parts empty. The threshold key is a parameter because the two
// trees name the same tier field differently.
std::optional<BsPrayTreeInfo> BsPrayTreeKind::BuildPrayTree(int act_id, std::string_view threshold_key) const {
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return std::nullopt;
  const nlohmann::json* row = &cfg->config;
  // Profession and sex are read once per build, so the award lists reflect the role at that moment
  // and change only when the record is built again.
  const std::int64_t prof = Attr(OBJ_ATTR::ACTOR_PROF);
  const std::int64_t sex = Attr(OBJ_ATTR::ACTOR_SEX);
  BsPrayTreeInfo t;
  t.cost_type = ClampInt(bs_cfg::Int(row, "ExchangeMoneyType"));
  // Moved out of the temporary optional to avoid copying the JSON; OnePrayCost later reads its
  // price from this stored list.
  if (std::optional<nlohmann::json> ex = bs_cfg::List(row, "Exchange")) t.exchange = std::move(*ex);
  // Shown items are always marked unbound, whereas the tier awards below take their bind flag from
  // the configuration.
  if (const std::optional<nlohmann::json> show = bs_cfg::List(row, "Show"))
    for (const nlohmann::json& e : *show)
      t.show_item_list.push_back(ItemOf(ClampInt(bs_cfg::Int(&e, "id")), ClampInt(bs_cfg::Int(&e, "count")), 0));
  if (const std::optional<nlohmann::json> rewards = bs_cfg::List(row, "Rewards")) {
    // Tiers are appended strictly in configuration order and none is skipped, because the server
    // addresses them by position; filtering one out here would shift the states of those behind
    // it.
    for (const nlohmann::json& r : *rewards) {
      BsPrayPoolTier p;
      // Until the server sends a state, a tier counts as not fetchable, so a newly built record
      // cannot light the dot through its tiers.
      p.state = PRAY_MONEY_TREE_FETCH_STATE::CNNOT;
      // The tier's threshold lands in buy_cnt for both trees, so for the second tree this field
      // holds the needScore value.
      p.buy_cnt = bs_cfg::Int(&r, threshold_key);
      p.vip_lv = ClampInt(bs_cfg::Int(&r, "vipLevel"));
      p.icon = ClampInt(bs_cfg::Int(&r, "icon"));
      // The configured text comes first and the award lines are appended to it, so this assignment
      // has to precede the award loop.
      p.tips = bs_cfg::Str(&r, "Tips");
      if (const std::optional<nlohmann::json> awards = bs_cfg::List(&r, "Awards")) {
        for (const nlohmann::json& a : *awards) {
          const int id = ClampInt(bs_cfg::Int(&a, "id"));
          const int count = ClampInt(bs_cfg::Int(&a, "count"));
          // Every award is named in the tip, whether it fits the role or not.
          if (const ItemConfigPtr item = ItemData::Config(id))
            p.tips += "\n{wordcolor;" + ColourHexFirstSix(item->color) + ";" + RichTextUtil::Escape(item->name) + "}X" +
                      std::to_string(count);
          // An absent job or sex means no restriction, which is why both are read as optionals and
          // not with a default number. For a role with prof 2, an award with job 2 or no job
          // passes this test and one with job 1 does not; the sex test must pass too.
          const std::optional<std::int64_t> job = bs_cfg::OptInt(&a, "job");
          const std::optional<std::int64_t> want_sex = bs_cfg::OptInt(&a, "sex");
          if ((!job || *job == prof) && (!want_sex || *want_sex == sex))
            p.awards.push_back(ItemOf(id, count, ClampInt(bs_cfg::Int(&a, "bind"))));
        }
      }
      t.yb_pool_info.push_back(std::move(p));
    }
  }
  return t;
}

// A failed build leaves the previous record in place. A successful one replaces it whole, which
// also resets the tier states and drops awards not yet shown.
void BsPrayTreeKind::InitPrayMoneyTreeCfgInfo() {
  if (std::optional<BsPrayTreeInfo> t = BuildPrayTree(ID::PRAY_MONEY_TREE, "buyCount")) pray_tree_ = std::move(t);
}

void BsPrayTreeKind::InitPrayMoneyTreeCfgInfoTwo() {
  if (std::optional<BsPrayTreeInfo> t = BuildPrayTree(ID::PRAY_MONEY_TREE_2, "needScore"))
    pray_tree_two_ = std::move(t);
}

// Needs the record made by the init step, and ignores the payload otherwise. Awards kept from an
// earlier pray are left alone, so refreshed data does not empty a page that is still showing them.
void BsPrayTreeKind::SetPrayMoneyTreeData(const BsActData& record) {
  if (!pray_tree_) return;
  const BsPrayTreeData& d = record.pray_tree();
  pray_all_server_cnt_ = d.all_server_buy_time();
  pray_pool_yb_ = d.awar_pool_yb_cnt();
  ApplyStates(d.awar_pool_state_t(), pray_tree_->yb_pool_info);
}

// Shares the payload type with the first tree but reads my_score instead of the server-wide
// counters.
void BsPrayTreeKind::SetPrayMoneyTreeDataTwo(const BsActData& record) {
  if (!pray_tree_two_) return;
  const BsPrayTreeData& d = record.pray_tree();
  pray_two_score_ = d.my_score();
  ApplyStates(d.awar_pool_state_t(), pray_tree_two_->yb_pool_info);
}

void BsPrayTreeKind::UpdatePrayMoneyTreeData(const BsActResult& result) {
  if (!pray_tree_) return;
  const BsPrayTreeResult& r = result.pray_tree();
  // Operation 1 is a pray and carries the full picture: counters, tier states and awards. Any
  // other operation is handled below as a change to one tier.
  if (r.oper_type() == 1) {
    pray_all_server_cnt_ = r.all_server_buy_time();
    pray_pool_yb_ = r.awar_pool_yb_cnt();
    ApplyStates(r.awar_pool_state_t(), pray_tree_->yb_pool_info);
    // Replaces the awards of the previous pray, so the page shows just the latest one; the extra
    // awards are cleared before filling for the same reason.
    pray_tree_->get_awrds_info = Awards(r.buy_result_info());
    pray_tree_->extra_awars_info.clear();
    for (const BsPrayExtraAward& e : r.extr_awar_info())
      pray_tree_->extra_awars_info.push_back({e.buy_idx(), e.awar_cnt()});
    return;
  }
  std::vector<BsPrayPoolTier>& tiers = pray_tree_->yb_pool_info;
  // The index must be checked before use as it comes from the server. With 4 tiers, 1 to 4 are
  // accepted, while 0 and 5 are logged and change nothing.
  if (r.cur_awar_idx() < 1 || static_cast<std::size_t>(r.cur_awar_idx()) > tiers.size()) {
    model_.LogOnce(ID::PRAY_MONEY_TREE, "a fetch result for a tier that does not exist");
    return;
  }
  tiers[static_cast<std::size_t>(r.cur_awar_idx()) - 1].state = r.state();
}

void BsPrayTreeKind::UpdatePrayMoneyTreeDataTwo(const BsActResult& result) {
  if (!pray_tree_two_) return;
  const BsPrayTreeResult& r = result.pray_tree();
  // Unlike the first tree, score and tier states are taken from the result whatever its operation
  // type.
  pray_two_score_ = r.my_score();
  ApplyStates(r.awar_pool_state_t(), pray_tree_two_->yb_pool_info);
  // Only a pray replaces the kept awards; another operation leaves them for the page to show.
  if (r.oper_type() == 1) pray_tree_two_->get_awrds_info = Awards(r.buy_result_info());
}

bool BsPrayTreeKind::IsPrayMoneyTreeRemind() const { return TreeRemind(pray_tree_); }
bool BsPrayTreeKind::IsPrayMoneyTreeRemindTwo() const { return TreeRemind(pray_tree_two_); }

// The counters live outside the record, so resetting the optional alone would leave old totals
// visible through their getter.
void BsPrayTreeKind::ClearPrayMoneyTreeData() {
  pray_tree_.reset();
  pray_all_server_cnt_ = 0;
  pray_pool_yb_ = 0;
}

void BsPrayTreeKind::ClearPrayMoneyTreeDataTwo() {
  pray_tree_two_.reset();
  pray_two_score_ = 0;
}

// Returns copies, so a page may call EmptyGetAwardsInfo right after reading and still hold its
// awards.
std::pair<std::vector<ItemDataWrapper>, std::vector<BsPrayExtraAwardRec>> BsPrayTreeKind::GetPrayMoneyGetAwardsInfo()
    const {
  if (!pray_tree_) return {};
  return {pray_tree_->get_awrds_info, pray_tree_->extra_awars_info};
}

std::vector<BsPrayExtraAwardRec> BsPrayTreeKind::GetPrayMoneyExtraAwardsInfo() const {
  return pray_tree_ ? pray_tree_->extra_awars_info : std::vector<BsPrayExtraAwardRec>{};
}

std::vector<ItemDataWrapper> BsPrayTreeKind::GetPrayMoneyGetAwardsInfoTwo() const {
  return pray_tree_two_ ? pray_tree_two_->get_awrds_info : std::vector<ItemDataWrapper>{};
}

// Drops just the award lists; tier states and prices stay, since the tree remains in use after the
// page has shown the awards.
void BsPrayTreeKind::EmptyGetAwardsInfo() {
  if (!pray_tree_) return;
  pray_tree_->get_awrds_info.clear();
  pray_tree_->extra_awars_info.clear();
}

void BsPrayTreeKind::EmptyGetAwardsInfoTwo() {
  if (pray_tree_two_) pray_tree_two_->get_awrds_info.clear();
}

// The lambdas capture the kind by reference, so it has to outlive the registered rows.
void RegisterBsPrayTreeSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsPrayTreeKind>();
  data.RegisterRow(ID::PRAY_MONEY_TREE, {.init = [&k](int) { k.InitPrayMoneyTreeCfgInfo(); },
                                         .set = [&k](const BsActData& a) { k.SetPrayMoneyTreeData(a); },
                                         .update = [&k](const BsActResult& r) { k.UpdatePrayMoneyTreeData(r); },
                                         .remind = [&k](int) { return k.IsPrayMoneyTreeRemind(); },
                                         .clear = [&k](int) { k.ClearPrayMoneyTreeData(); },
                                         .remind_name = RemindName::BackStageActPrayTree,
                                         .event = &BackStageActivityEventType::PRAY_MONEY_TREE_DATA_CHANGE,
                                         .data_kind = BsActData::kPrayTree,
                                         .result_kind = BsActResult::kPrayTree});
  // Both rows name the same payload and result kinds, so the act id alone decides which tree a
  // message reaches. Each tree has its own event and reminder name, and a change in one does not
  // announce the other.
  data.RegisterRow(ID::PRAY_MONEY_TREE_2, {.init = [&k](int) { k.InitPrayMoneyTreeCfgInfoTwo(); },
                                           .set = [&k](const BsActData& a) { k.SetPrayMoneyTreeDataTwo(a); },
                                           .update = [&k](const BsActResult& r) { k.UpdatePrayMoneyTreeDataTwo(r); },
                                           .remind = [&k](int) { return k.IsPrayMoneyTreeRemindTwo(); },
                                           .clear = [&k](int) { k.ClearPrayMoneyTreeDataTwo(); },
                                           .remind_name = RemindName::BackStageActPrayTree2,
                                           .event = &BackStageActivityEventType::PRAY_MONEY_TREE_DATA_CHANGE_2,
                                           .data_kind = BsActData::kPrayTree,
                                           .result_kind = BsActResult::kPrayTree});
}
