// The state sets of the national pages no window creates: the boss-treasure shop with its refresh
// price and countdown, the rotate panel's turns and sectors, and the login-send gift's days with
// the online-award timer that asks for data when an award's online time is reached.
#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/national_day_acts/periphery_events.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// The pointer leads into the stored configuration and is null when the act has none, so callers
// test it before use.
const nlohmann::json* CfgOf(const BackStageActivityData& d, int act_id) {
  const BsActCfg* cfg = d.GetActCfgByActID(act_id);
  return cfg ? &cfg->config : nullptr;
}

ItemDataWrapper ItemOf(const nlohmann::json* row) {
  ItemDataWrapper w;
  w.item_id = static_cast<int>(bs_cfg::Int(row, "id"));
  w.num = static_cast<int>(bs_cfg::Int(row, "count"));
  w.is_bind = static_cast<int>(bs_cfg::Int(row, "bind"));
  return w;
}

// The first consume record of a good: its price item (0 for money) and count.
std::pair<int, std::int64_t> PriceOf(const nlohmann::json& good) {
  // The list is a local copy and `first` points into it, so both numbers are read out before the
  // function returns. bs_cfg::At counts positions from 1.
  const std::optional<nlohmann::json> consume = bs_cfg::List(&good, "consume");
  const nlohmann::json* first = consume ? bs_cfg::At(*consume, 1) : nullptr;
  return {static_cast<int>(bs_cfg::Int(first, "id")), bs_cfg::Int(first, "count")};
}

// State 0 gives rank 1 and state 2 gives rank 0; state 1 and any other value give 2.
int ClientRank(int state) { return state == 0 ? 1 : state == 2 ? 0 : 2; }

}  // namespace

// ---- Boss treasure ----

const nlohmann::json* BackStageActivityData::GetBossTreasureCfg() const { return CfgOf(*this, ID::BOSS_TREASURE); }

// The countdown, the refresh count and the default price item are set before the configuration is
// looked up, so they change even without one. The goods and the costs then stay as they were.
void BackStageActivityData::SetBossTreasureData(const BsBossTreasureData& d) {
  // -1: no renewal countdown runs, so nothing is due.
  if (d.refr_cd() != -1) boss_treasure_refr_cd = Status::NowTime + d.refr_cd();
  else boss_treasure_refr_cd.reset();
  boss_treasure_hand_refr_cnt = d.hand_refr_cnt();
  // Back to the default on each data, so a price item from former goods does not linger when none
  // of the new ones names an item.
  boss_suipian_id = kBossSuipianDefault;
  const nlohmann::json* cfg = GetBossTreasureCfg();
  if (!cfg) return;
  // Held within 0 to 64 whatever the configuration says: a drawNum of 100 gives 64 and -3 gives 0.
  boss_treasure_item_show_num = static_cast<int>(std::clamp<std::int64_t>(bs_cfg::Int(cfg, "drawNum", 4), 0, 64));
  boss_treasure_refr_cost_first = bs_cfg::Int(cfg, "firstRefreshCost");
  boss_treasure_refr_cost_add = bs_cfg::Int(cfg, "refreshCostAdd");
  // This copy lives only until the function returns, and `row` points into it. The goods therefore
  // store a copy of the row, not the pointer.
  const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "ItemList");
  std::vector<BossTreasureEntry> goods;
  for (const BsBossTreasureItem& item : d.items_info()) {
    // An index below 1 is refused before the cast, which would turn a negative number into a huge
    // position.
    const nlohmann::json* row =
        list && item.index() >= 1 ? bs_cfg::At(*list, static_cast<std::size_t>(item.index())) : nullptr;
    if (!row || !row->is_object()) {
      LogOnce(ID::BOSS_TREASURE, "a good outside the configured list");
      continue;
    }
    goods.push_back({*row, item.index(), item.count()});
    // When several goods are priced in items, the last one decides; goods with price item 0 leave
    // the id alone.
    if (const int price_item = PriceOf(*row).first; price_item > 0) boss_suipian_id = price_item;
  }
  // The whole list is replaced, so a good that the new data does not carry is gone.
  boss_treasure_items = std::move(goods);
}

// Gives a point in time on the Status::NowTime scale, not a duration. With no countdown it gives
// the present moment, which leaves no time to wait.
double BackStageActivityData::GetBossTreasureRefrCD() const { return boss_treasure_refr_cd.value_or(Status::NowTime); }

// Each refresh by hand adds one step to the first price: first 10, step 5 and 3 refreshes give 10
// + 3 * 5 = 25. Saturating arithmetic stops at the limit of the type where plain arithmetic would
// overflow.
std::int64_t BackStageActivityData::GetBossTreasureRefrCost() const {
  return SaturatingAdd(
      boss_treasure_refr_cost_first,
      SaturatingMul(static_cast<std::int64_t>(boss_treasure_hand_refr_cnt), boss_treasure_refr_cost_add));
}

// True as soon as one good is both within its purchase limit and affordable; false before data has
// come.
bool BackStageActivityData::IsBossTreasureNeedRemind() const {
  if (!boss_treasure_items) return false;
  for (const BossTreasureEntry& e : *boss_treasure_items) {
    const std::int64_t limit = bs_cfg::Int(&e.cfg_data, "buyNumLimit");
    // A limit of 0 or less means unlimited. With a limit of 2, a good bought twice is passed over.
    if (limit > 0 && e.buy_num >= limit) continue;
    const auto [price_item, count] = PriceOf(e.cfg_data);
    const std::int64_t type = bs_cfg::Int(&e.cfg_data, "discpriceType");
    // A type of 0 or more is a kind of money, looked up among the role's attributes. A negative
    // one means the good is paid with its price item, counted in the bag.
    if (type >= 0) {
      const std::optional<int> attr = ShopData::GetMoneyObjAttrIndex(static_cast<int>(type));
      // A money type without an attribute, or no role instance yet, counts as not affordable and
      // the search goes on.
      if (attr && RoleData::Instance && RoleData::Instance->GetAttr(*attr) >= count) return true;
    } else if (ItemData::Instance && ItemData::Instance->GetItemNumInBagById(price_item) >= count) {
      return true;
    }
  }
  return false;
}

// ---- Rotate panel ----

void BackStageActivityData::InitRotatePanelAwardCfgInfo() {
  // Turns and target are zeroed before the configuration is looked up, so they are reset even when
  // there is none; an earlier rotate_panel_award_cfg_info then stays in place.
  own_can_rotate_cnt = 0;
  rotate_panel_target_idx = 0;
  const nlohmann::json* cfg = CfgOf(*this, ID::ROTATE_PANEL_AWARD);
  if (!cfg) return;
  RotatePanelCfgInfo info;
  info.first_refe_cost = bs_cfg::Int(cfg, "firstRefreshCost");
  info.refresh_cost_add = bs_cfg::Int(cfg, "refreshCostAdd");
  info.refe_add_base_cnt = bs_cfg::Int(cfg, "addMoneyCount");
  info.per_cnt_need_gold = bs_cfg::Int(cfg, "everyCountNeedGold");
  // Prizes are keyed by their position in ItemList from 1, the same number the sectors carry as
  // idx.
  if (const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "ItemList"))
    for (std::size_t i = 1; i <= list->size(); ++i) info.icons_bag[static_cast<int>(i)] = ItemOf(bs_cfg::At(*list, i));
  rotate_panel_award_cfg_info = std::move(info);
}

namespace {
// floor(money / per) - used; a divisor of 0 or less earns no turn.
int TurnsLeft(std::int64_t money, std::int64_t per, int used) {
  // Guards the division below. With 250 money, 100 per turn and 1 used, 250 / 100 = 2 earned and 1
  // is left. The result can be negative: 50 money with 1 used gives -1, which is why
  // GetRotatePanelTipTxt tests for more than 0. The clamp keeps the value within int.
  if (per <= 0) return 0;
  const std::int64_t earned = money > 0 ? money / per : 0;
  return static_cast<int>(std::clamp<std::int64_t>(SaturatingSub(earned, used), -1'000'000'000, 1'000'000'000));
}
}  // namespace

// Needs InitRotatePanelAwardCfgInfo first, since turns cannot be worked out without the price of
// one; earlier data is dropped with a log line.
void BackStageActivityData::SetRotatePanelAwardData(const BsRotatePanelData& d) {
  if (!rotate_panel_award_cfg_info) {
    LogOnce(ID::ROTATE_PANEL_AWARD, "data before the configuration");
    return;
  }
  // The message is kept whole because later results carry no money: they work out the turns again
  // from the my_money stored here.
  rotate_panel_award_data = d;
  if (rotate_panel_award_cfg_info->per_cnt_need_gold <= 0)
    LogOnce(ID::ROTATE_PANEL_AWARD, "everyCountNeedGold of 0 or less");
  own_can_rotate_cnt = TurnsLeft(d.my_money(), rotate_panel_award_cfg_info->per_cnt_need_gold, d.use_cnt());
  // Fired last, so that listeners reading the turns and sectors see the new state.
  GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_TOTAL_DATA);
}

// Turns a prize's number into the position of its sector on the wheel, through the map sent with
// the data. On failure the target is left untouched, which the result handling depends on.
void BackStageActivityData::SetRotatePanelAwardTargetIdx(int idx) {
  if (!rotate_panel_award_data) return;
  const auto& map = rotate_panel_award_data->itemidx_to_showidx();
  const auto it = map.find(idx);
  // Limiting the position to 1 up to the number of sectors lets callers index item_list with
  // position - 1.
  if (it == map.end() || it->second < 1 || it->second > rotate_panel_award_data->item_list_size()) {
    LogOnce(ID::ROTATE_PANEL_AWARD, "a prize without a shown position among the sectors");
    return;
  }
  rotate_panel_target_idx = it->second;
}

void BackStageActivityData::UpdateRotatePanelAwardData(const BsRotatePanelResult& r) {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) {
    LogOnce(ID::ROTATE_PANEL_AWARD, "a result before the data");
    return;
  }
  const std::int64_t per = rotate_panel_award_cfg_info->per_cnt_need_gold;
  switch (r.oper_type()) {
    case 1:
      // The target is set before the event so that a listener starting the rotation can read where
      // it should stop.
      SetRotatePanelAwardTargetIdx(r.idx());
      // The turns are worked out from the total used count, not decremented, so handling the same
      // result twice gives the same number.
      own_can_rotate_cnt = TurnsLeft(rotate_panel_award_data->my_money(), per, r.use_cnt());
      GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_BEGIN_ROTATE);
      break;
    case 2: {
      // Setting the target to 0 first makes failure visible: the lookup leaves it alone when it
      // finds nothing, so a position below 1 afterwards means no sector. The former target is then
      // put back and no event is fired.
      const int before = rotate_panel_target_idx;
      rotate_panel_target_idx = 0;
      SetRotatePanelAwardTargetIdx(r.idx());
      const int pos = rotate_panel_target_idx;
      if (pos < 1) {
        rotate_panel_target_idx = before;
        return;
      }
      // Positions start at 1 and the message's list at 0. The lookup above has already checked the
      // range.
      rotate_panel_award_data->mutable_item_list(pos - 1)->set_state(r.state());
      GlobalEventSystem::Fire(E::ROTATE_PANEL_RESULT_BACK, RotatePanelResult{r.pop_flag(), pos, {}, r.state()});
      break;
    }
    case 4:
      // This result names several prizes at once, so the event carries their list and no single
      // position. The target and the sectors' states are not touched.
      own_can_rotate_cnt = TurnsLeft(rotate_panel_award_data->my_money(), per, r.use_cnt());
      GlobalEventSystem::Fire(
          E::ROTATE_PANEL_RESULT_BACK,
          RotatePanelResult{r.pop_flag(), std::nullopt, std::vector<int>(r.awar_idx_t().begin(), r.awar_idx_t().end()),
                            r.state()});
      break;
    default:
      break;  // a refresh: the new wheel comes as data
  }
}

// Joins the server's sectors, in their order, with the configured items. A sector whose idx is not
// configured keeps a default item but is still listed, so the positions match the wheel.
std::vector<BackStageActivityData::RotatePanelPrize> BackStageActivityData::GetRotatePanelAwardCfgInfo() const {
  std::vector<RotatePanelPrize> out;
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return out;
  for (const BsRotatePanelSector& s : rotate_panel_award_data->item_list()) {
    const auto it = rotate_panel_award_cfg_info->icons_bag.find(s.idx());
    RotatePanelPrize p;
    p.idx = s.idx();
    if (it != rotate_panel_award_cfg_info->icons_bag.end()) p.item = it->second;
    p.state = s.state();
    out.push_back(p);
  }
  return out;
}

// The pointer leads into rotate_panel_award_cfg_info, so it must not be kept across a new
// InitRotatePanelAwardCfgInfo.
const ItemDataWrapper* BackStageActivityData::GetRotatePanelOneAwardCfg(int idx) const {
  if (!rotate_panel_award_cfg_info) return nullptr;
  const auto it = rotate_panel_award_cfg_info->icons_bag.find(idx);
  return it == rotate_panel_award_cfg_info->icons_bag.end() ? nullptr : &it->second;
}

std::string BackStageActivityData::GetRotatePanelTipTxt() {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return {};
  auto text = [](int n) { return Language::Get("BackStageActivity", "RotatePanelAward", n).value_or(""); };
  if (own_can_rotate_cnt > 0) return FormatText(text(1), own_can_rotate_cnt);
  const std::int64_t per = rotate_panel_award_cfg_info->per_cnt_need_gold;
  // Without this return the remainder below would divide by 0 when the configured amount is 0.
  if (per <= 0) {
    LogOnce(ID::ROTATE_PANEL_AWARD, "everyCountNeedGold of 0 or less");
    return FormatText(text(2), 0);
  }
  const std::int64_t rest = std::max<std::int64_t>(0, rotate_panel_award_data->my_money()) % per;
  return FormatText(text(2), rest == 0 ? per : rest);
}

// The price rises once per refe_add_base_cnt refreshes, not with each one. With a first price of
// 20, a step of 10 and a base of 5, 12 refreshes make 12 / 5 = 2 steps and cost 40.
std::int64_t BackStageActivityData::GetRotatePanelRefreNeedMoney() {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return 0;
  const RotatePanelCfgInfo& c = *rotate_panel_award_cfg_info;
  // A base of 0 cannot divide the count, so the price stays at the first one.
  if (c.refe_add_base_cnt <= 0) {
    LogOnce(ID::ROTATE_PANEL_AWARD, "addMoneyCount of 0 or less");
    return c.first_refe_cost;
  }
  const std::int64_t steps = std::max(0, rotate_panel_award_data->refr_cnt()) / c.refe_add_base_cnt;
  return SaturatingAdd(c.first_refe_cost, SaturatingMul(steps, c.refresh_cost_add));
}

// ---- Login-send gift ----

void BackStageActivityData::InitLoginSendGiftData() {
  // Built aside and moved in at the end, replacing any former record along with its states.
  // Without a configuration the result is an empty record, not an unset one, so
  // SetLoginSendGiftData can rely on it being there.
  LoginSendGiftRecord rec;
  login_send_online_time = 0;
  login_send_fix_server_time = 0;
  if (const nlohmann::json* cfg = CfgOf(*this, ID::LOGIN_SEND_GIFT)) {
    const std::optional<nlohmann::json> rewards = bs_cfg::List(cfg, "Rewards");
    const std::optional<nlohmann::json> shows = bs_cfg::List(cfg, "showReward");
    if (rewards) {
      rec.total_day = static_cast<int>(rewards->size());
      for (std::size_t d = 1; d <= rewards->size(); ++d) {
        LoginSendDay day;
        day.day = static_cast<int>(d);
        // Days beyond the end of showReward repeat its last entry: with 5 entries, day 7 takes
        // min(7, 5) = 5.
        if (shows && !shows->empty())
          day.show_id = static_cast<int>(bs_cfg::Int(bs_cfg::At(*shows, std::min(d, shows->size())), "id"));
        const nlohmann::json* entry = bs_cfg::At(*rewards, d);
        // The day's entry is itself the list, while GetList1 looks a list up under a key, so the
        // entry is wrapped in an object with the key it is asked for.
        const std::optional<nlohmann::json> awards =
            entry ? GetList1(nlohmann::json{{"l", *entry}}, "l") : std::optional<nlohmann::json>();
        if (awards)
          for (std::size_t j = 1; j <= awards->size(); ++j) {
            const nlohmann::json* a = bs_cfg::At(*awards, j);
            LoginSendAward row;
            row.idx = static_cast<int>(j);
            row.day = day.day;
            row.online = bs_cfg::Int(a, "online");
            if (const std::optional<nlohmann::json> cost = bs_cfg::List(a, "goldGetConsumes"); cost && !cost->empty())
              row.cost_money = bs_cfg::Int(bs_cfg::At(*cost, 1), "count");
            row.awards = bs_cfg::Items(a, "awards", "LoginSendGift awards");
            day.awar_info.push_back(std::move(row));
          }
        // award_stage is the fixed number of awards; check_num starts equal to it and counts those
        // still waiting for online time.
        day.award_stage = static_cast<int>(day.awar_info.size());
        day.check_num = day.award_stage;
        rec.info_list[day.day] = std::move(day);
      }
    }
  }
  login_send_gift_data = std::move(rec);
}

namespace {
// Sets the day to state 2 once its awards have all reached 2, and does not set it back. The test
// above 0 keeps a day without awards out, as 0 >= 0 would pass otherwise.
void SettleDay(BackStageActivityData::LoginSendDay& day) {
  const auto fetched = std::count_if(day.awar_info.begin(), day.awar_info.end(),
                                     [](const BackStageActivityData::LoginSendAward& a) { return a.state == 2; });
  if (fetched >= day.award_stage && day.award_stage > 0) day.state = 2;
}
}  // namespace

// Merges the server's states into the configured days, which it builds itself if that has not
// happened. It then starts the timer that watches today's online awards.
void BackStageActivityData::SetLoginSendGiftData(const BsLoginSendGiftData& d) {
  if (!login_send_gift_data) InitLoginSendGiftData();
  LoginSendGiftRecord& rec = *login_send_gift_data;
  // Taken together with the online time below, so that GetOnlineTime can count on from this moment
  // without new data.
  login_send_fix_server_time = TimeCtrl::ServerNow();
  rec.cur_day = d.cur_day();
  for (int pos = 1; pos <= d.award_info_size(); ++pos) {
    const auto it = rec.info_list.find(pos);
    if (it == rec.info_list.end()) continue;
    LoginSendDay& day = it->second;
    const BsLoginSendDay& in = d.award_info(pos - 1);
    day.online_time = in.online_time();
    // Counted afresh from the full number on each data; otherwise repeated messages would keep
    // lowering it.
    day.check_num = day.award_stage;
    // A negative time leaves the stored one alone. If several days carry a time of 0 or more, the
    // last of them is kept.
    if (in.online_time() >= 0) login_send_online_time = in.online_time();
    for (int j = 1; j <= in.state_t_size(); ++j) {
      if (j > static_cast<int>(day.awar_info.size())) break;
      LoginSendAward& a = day.awar_info[static_cast<std::size_t>(j - 1)];
      a.state = in.state_t(j - 1);
      // An award in state 1 or 2 no longer waits for online time: states 2, 1 and 0 leave 3 - 2 =
      // 1 to check.
      if (a.state == 1 || a.state == 2) --day.check_num;
      a.client_rank = ClientRank(a.state);
    }
    SettleDay(day);
  }
  const LoginSendDay* today = GetLoginSendGiftDataByDay(rec.cur_day);
  // The Active test keeps repeated data from starting a second timer, and a day with nothing left
  // to check starts none. The callback holds `this`, so the timer must not outlive this object.
  if (!login_send_daily_online_timer.Active() && today && today->check_num > 0)
    login_send_daily_online_timer =
        TimerHandle(GlobalTimerQuest::AddRunQuest([this] { UpdateLoginSendOnlineAwarInfo(); }, 1));
}

// Changes one award and closes its day if that was the last one to reach 2. check_num is not
// touched here; IsLoginSendNeedReqAwarInfo counts it again for the current day.
void BackStageActivityData::UpdateLoginSendGift(const BsLoginSendGiftResult& r) {
  if (!login_send_gift_data) return;
  const auto it = login_send_gift_data->info_list.find(r.day());
  if (it == login_send_gift_data->info_list.end() || r.awar_idx() < 1 ||
      r.awar_idx() > static_cast<int>(it->second.awar_info.size())) {
    LogOnce(ID::LOGIN_SEND_GIFT, "a result for an award outside the days");
    return;
  }
  LoginSendAward& a = it->second.awar_info[static_cast<std::size_t>(r.awar_idx() - 1)];
  a.state = r.state();
  a.client_rank = ClientRank(a.state);
  SettleDay(it->second);
}

// The pointer leads into the record, which InitLoginSendGiftData replaces, so callers should not
// store it.
const BackStageActivityData::LoginSendDay* BackStageActivityData::GetLoginSendGiftDataByDay(int day) const {
  if (!login_send_gift_data) return nullptr;
  const auto it = login_send_gift_data->info_list.find(day);
  return it == login_send_gift_data->info_list.end() ? nullptr : &it->second;
}

std::vector<BackStageActivityData::LoginSendDay> BackStageActivityData::GetLoginSendGiftDayListData() const {
  std::vector<LoginSendDay> out;
  if (login_send_gift_data)
    for (const auto& [n, day] : login_send_gift_data->info_list) out.push_back(day);
  return out;
}

std::vector<BackStageActivityData::LoginSendAward> BackStageActivityData::GetLoginSendGiftAwards(int day) const {
  const LoginSendDay* d = GetLoginSendGiftDataByDay(day);
  return d ? d->awar_info : std::vector<LoginSendAward>{};
}

double BackStageActivityData::GetOnlineTime() const {
  // The last reported online time plus the server time passed since: 600 reported at 1000 and read
  // at 1030 gives 630.
  return static_cast<double>(login_send_online_time) + (TimeCtrl::ServerNow() - login_send_fix_server_time);
}

// More than a query: it counts the current day's waiting awards again, stops the timer when there
// are none, and marks the award it answers for. An extra call therefore uses up an answer.
bool BackStageActivityData::IsLoginSendNeedReqAwarInfo(double online) {
  if (!login_send_gift_data) return false;
  const auto it = login_send_gift_data->info_list.find(login_send_gift_data->cur_day);
  if (it == login_send_gift_data->info_list.end()) return false;
  LoginSendDay& day = it->second;
  const auto reached = std::count_if(day.awar_info.begin(), day.awar_info.end(),
                                     [](const LoginSendAward& a) { return a.state == 1 || a.state == 2; });
  day.check_num = day.award_stage - static_cast<int>(reached);
  // Stopping the timer does not end this call: the loop below can still report an award already in
  // state 1.
  if (day.check_num <= 0) login_send_daily_online_timer.Cancel();
  for (LoginSendAward& a : day.awar_info) {
    // One award is reported per call. At 700 online, awards set at 300 and 600 take two calls. The
    // mark survives later data, so an award asks once until InitLoginSendGiftData builds new ones.
    if (static_cast<double>(a.online) <= online && a.state != 2 && !a.has_checked) {
      a.has_checked = true;
      return true;
    }
  }
  return false;
}

void BackStageActivityData::UpdateLoginSendOnlineAwarInfo() {
  // The timer's step. A request goes out when an award has just been reached, the act has an open
  // command and a request callback is set.
  if (IsLoginSendNeedReqAwarInfo(GetOnlineTime())) {
    if (const std::optional<int> cmd = GetOneOpenActCmdID(ID::LOGIN_SEND_GIFT); cmd && req_act_data)
      req_act_data(*cmd, ID::LOGIN_SEND_GIFT);
  }
}

void BackStageActivityData::ClientSetOnlinAwarRestTime(double online) {
  if (!login_send_gift_data) return;
  const auto it = login_send_gift_data->info_list.find(login_send_gift_data->cur_day);
  if (it == login_send_gift_data->info_list.end()) return;
  for (LoginSendAward& a : it->second.awar_info) {
    const double left = static_cast<double>(a.online) - online;
    // Rounded up, so the rest does not show 0 while time remains: 600 needed and 599.2 online
    // gives 0.8, shown as 1. The cap keeps the conversion to a 64-bit integer in range.
    a.rest_time = left > 0 ? static_cast<std::int64_t>(std::ceil(std::min(left, 9.0e15))) : 0;
  }
}

namespace {
// An award in state 1 counts on any day, and a past day also counts while an award is not yet 2.
// On day 3, a state 0 award of day 1 reminds but one of day 3 does not.
bool DayRemind(const BackStageActivityData::LoginSendDay& day, int cur_day) {
  for (const BackStageActivityData::LoginSendAward& a : day.awar_info)
    if (a.state == 1 || (day.day < cur_day && a.state != 2)) return true;
  return false;
}
}  // namespace

bool BackStageActivityData::IsLoginSendGiftNeedRemind() const {
  if (!login_send_gift_data) return false;
  for (const auto& [n, day] : login_send_gift_data->info_list)
    if (DayRemind(day, login_send_gift_data->cur_day)) return true;
  return false;
}

bool BackStageActivityData::GetLoginSendGiftOneDayIsRemind(int day) const {
  const LoginSendDay* d = GetLoginSendGiftDataByDay(day);
  // The record is read only after `d` is found, which already proves that it exists.
  return d && DayRemind(*d, login_send_gift_data->cur_day);
}

// Gives the pages of the first and the last day that count, from 1. {1, 1} means there is no
// record yet, {0, 0} that no day counts.
std::pair<int, int> BackStageActivityData::GetLoginSendGiftMinMaxRemindPage() const {
  if (!login_send_gift_data) return {1, 1};
  const LoginSendGiftRecord& rec = *login_send_gift_data;
  // Days still to come are left out, and a cur_day past the configured days stops at the last of
  // them.
  const int last = std::min(rec.cur_day, rec.total_day);
  int first = 0, latest = 0;
  for (int d = 1; d <= last; ++d) {
    const LoginSendDay* day = GetLoginSendGiftDataByDay(d);
    if (!day) continue;
    // Earlier days count while an award is not 2; the last day looked at needs one in state 1.
    const bool counts = std::any_of(day->awar_info.begin(), day->awar_info.end(),
                                    [&](const LoginSendAward& a) { return d == last ? a.state == 1 : a.state != 2; });
    if (!counts) continue;
    if (first == 0) first = d;
    latest = d;
  }
  if (first == 0) return {0, 0};
  // Division rounded up: if a page held 5 days, day 5 would give 9 / 5 = 1 and day 6 would give 10
  // / 5 = 2.
  auto page = [](int d) { return (d + LoginSendGiftPerPageCnt - 1) / LoginSendGiftPerPageCnt; };
  return {page(first), page(latest)};
}

void RegisterBsPeripherySets(BackStageActivityData& data) {
  // The handlers below hold this plain pointer, so the data object has to outlive them.
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    // No init_cfg goes with this set, because SetBossTreasureData reads the configuration anew
    // with each message.
    s.set_data = [d](const BsActData& a) { d->SetBossTreasureData(a.boss_treasure()); };
    s.check = [d] { return d->IsBossTreasureNeedRemind(); };
    s.clear = [d] { d->ClearBossTreasureData(); };
    s.event = &E::BOSS_TREASURE_DATA;
    s.data_kind = BsActData::kBossTreasure;
    data.RegisterActHandlers(ID::BOSS_TREASURE, std::move(s));
  }
  {
    BsHandlerSet s;
    // Only clearing is registered for this act; its set names no data, result or event.
    s.clear = [d] { d->ClearDefendCity(); };
    data.RegisterActHandlers(ID::DEFEND_CITY, std::move(s));
  }
  {
    // No event row: the handlers fire the page's events themselves.
    BsHandlerSet s;
    // Must come before data and results, which are logged and dropped while the panel's
    // configuration is unset.
    s.init_cfg = [d] { d->InitRotatePanelAwardCfgInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetRotatePanelAwardData(a.rotate_panel()); };
    s.update = [d](const BsActResult& r) { d->UpdateRotatePanelAwardData(r.rotate_panel()); };
    s.check = [d] { return d->IsRotatePanelAwardNeedRemind(); };
    s.clear = [d] { d->ClearRotatePanelAwardData(); };
    s.data_kind = BsActData::kRotatePanel;
    s.result_kind = BsActResult::kRotatePanel;
    data.RegisterActHandlers(ID::ROTATE_PANEL_AWARD, std::move(s));
  }
  {
    BsHandlerSet s;
    // Running this again discards the awards' states and has_checked marks until the next data
    // fills the states in.
    s.init_cfg = [d] { d->InitLoginSendGiftData(); };
    s.set_data = [d](const BsActData& a) { d->SetLoginSendGiftData(a.login_send_gift()); };
    s.update = [d](const BsActResult& r) { d->UpdateLoginSendGift(r.login_send_gift()); };
    s.check = [d] { return d->IsLoginSendGiftNeedRemind(); };
    s.clear = [d] { d->ClearLoginSendGiftData(); };
    s.event = &E::LOGIN_SEND_GIFT_DATA;
    s.data_kind = BsActData::kLoginSendGift;
    s.result_kind = BsActResult::kLoginSendGift;
    data.RegisterActHandlers(ID::LOGIN_SEND_GIFT, std::move(s));
  }
}
