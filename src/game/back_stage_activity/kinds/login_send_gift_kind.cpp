// The login-send gift: its days and awards, and the online-award timer that asks for data when
// an award's online time is reached.
#include "game/back_stage_activity/kinds/login_send_gift_kind.h"

#include <algorithm>
#include <cmath>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/periphery_cfg.h"
#include "game/back_stage_activity/national_day_acts/periphery_events.h"
#include "game/common/remind_name.h"
#include "game/time/time_ctrl.h"
#include "runtime/timer_quest.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using periphery::CfgOf;

// State 1 ranks highest with 2, state 0 gives 1 and state 2, already fetched, gives 0. Other
// states also give 2.
int ClientRank(int state) { return state == 0 ? 1 : state == 2 ? 0 : 2; }

}  // namespace

// Rebuilds all days from config and forgets the states, the online time and which awards have
// already asked for data. Without a config the record is set but holds no days.
void BsLoginSendGiftKind::InitLoginSendGiftData() {
  LoginSendGiftRecord rec;
  login_send_online_time = 0;
  login_send_fix_server_time = 0;
  if (const nlohmann::json* cfg = CfgOf(model_, ID::LOGIN_SEND_GIFT)) {
    const std::optional<nlohmann::json> rewards = bs_cfg::List(cfg, "Rewards");
    const std::optional<nlohmann::json> shows = bs_cfg::List(cfg, "showReward");
    if (rewards) {
      rec.total_day = static_cast<int>(rewards->size());
      for (std::size_t d = 1; d <= rewards->size(); ++d) {
        LoginSendDay day;
        day.day = static_cast<int>(d);
        // A day past the end of showReward takes its last entry: with 3 entries, day 5 shows the
        // third.
        if (shows && !shows->empty())
          day.show_id = static_cast<int>(bs_cfg::Int(bs_cfg::At(*shows, std::min(d, shows->size())), "id"));
        const nlohmann::json* entry = bs_cfg::At(*rewards, d);
        // GetList1 reads a list by key, and a day's entry is the list itself, so it is wrapped in
        // an object under a key first.
        const std::optional<nlohmann::json> awards =
            entry ? GetList1(nlohmann::json{{"l", *entry}}, "l") : std::optional<nlohmann::json>();
        if (awards)
          for (std::size_t j = 1; j <= awards->size(); ++j) {
            const nlohmann::json* a = bs_cfg::At(*awards, j);
            LoginSendAward row;
            row.idx = static_cast<int>(j);
            row.day = day.day;
            row.online = bs_cfg::Int(a, "online");
            // Only the first consume entry gives the price; without one cost_money keeps its
            // default.
            if (const std::optional<nlohmann::json> cost = bs_cfg::List(a, "goldGetConsumes"); cost && !cost->empty())
              row.cost_money = bs_cfg::Int(bs_cfg::At(*cost, 1), "count");
            row.awards = bs_cfg::Items(a, "awards", "LoginSendGift awards");
            day.awar_info.push_back(std::move(row));
          }
        day.award_stage = static_cast<int>(day.awar_info.size());
        // Counts the awards not yet reached. It starts at the full number and decides whether the
        // online timer is needed.
        day.check_num = day.award_stage;
        rec.info_list[day.day] = std::move(day);
      }
    }
  }
  login_send_gift_data = std::move(rec);
}

namespace {
// Marks a day as fetched once all its awards are in state 2. The check on award_stage keeps a day
// without awards, where 0 of 0 are fetched, from being marked.
void SettleDay(BsLoginSendGiftKind::LoginSendDay& day) {
  const auto fetched = std::count_if(day.awar_info.begin(), day.awar_info.end(),
                                     [](const BsLoginSendGiftKind::LoginSendAward& a) { return a.state == 2; });
  if (fetched >= day.award_stage && day.award_stage > 0) day.state = 2;
}
}  // namespace

// Lays the server's states over the configured days, building these first if init has not run.
// Days are matched by position from one, and days or awards the config lacks are skipped.
void BsLoginSendGiftKind::SetLoginSendGiftData(const BsLoginSendGiftData& d) {
  if (!login_send_gift_data) InitLoginSendGiftData();
  LoginSendGiftRecord& rec = *login_send_gift_data;
  // Online time is sent as a snapshot, so the moment of arrival is kept with it for GetOnlineTime
  // to count on from.
  login_send_fix_server_time = TimeCtrl::ServerNow();
  rec.cur_day = d.cur_day();
  for (int pos = 1; pos <= d.award_info_size(); ++pos) {
    const auto it = rec.info_list.find(pos);
    if (it == rec.info_list.end()) continue;
    LoginSendDay& day = it->second;
    const BsLoginSendDay& in = d.award_info(pos - 1);
    day.online_time = in.online_time();
    day.check_num = day.award_stage;
    // A negative online time is not taken over. If several days carry a valid one, the last of
    // them in the message counts.
    if (in.online_time() >= 0) login_send_online_time = in.online_time();
    for (int j = 1; j <= in.state_t_size(); ++j) {
      if (j > static_cast<int>(day.awar_info.size())) break;
      LoginSendAward& a = day.awar_info[static_cast<std::size_t>(j - 1)];
      a.state = in.state_t(j - 1);
      // States 1 and 2 both mean the online time was reached. Three awards in states 2, 1 and 0
      // leave check_num at 1.
      if (a.state == 1 || a.state == 2) --day.check_num;
      a.client_rank = ClientRank(a.state);
    }
    SettleDay(day);
  }
  const LoginSendDay* today = GetLoginSendGiftDataByDay(rec.cur_day);
  // The timer runs only while today has awards not yet reached, and the Active check keeps
  // repeated data messages from starting a second one. Its callback holds a bare this, so it must
  // not run after the kind is gone.
  if (!login_send_daily_online_timer.Active() && today && today->check_num > 0)
    login_send_daily_online_timer =
        TimerHandle(GlobalTimerQuest::AddRunQuest([this] { UpdateLoginSendOnlineAwarInfo(); }, 1));
}

// Applies the answer for one award. An answer before any data is dropped; one for an unknown day
// or award is logged. check_num is not changed here, as the timer's check counts it afresh.
void BsLoginSendGiftKind::UpdateLoginSendGift(const BsLoginSendGiftResult& r) {
  if (!login_send_gift_data) return;
  const auto it = login_send_gift_data->info_list.find(r.day());
  if (it == login_send_gift_data->info_list.end() || r.awar_idx() < 1 ||
      r.awar_idx() > static_cast<int>(it->second.awar_info.size())) {
    model_.LogOnce(ID::LOGIN_SEND_GIFT, "a result for an award outside the days");
    return;
  }
  LoginSendAward& a = it->second.awar_info[static_cast<std::size_t>(r.awar_idx() - 1)];
  a.state = r.state();
  a.client_rank = ClientRank(a.state);
  SettleDay(it->second);
}

// The pointer leads into the stored record, so it must not be kept across an init, which replaces
// the record.
const BsLoginSendGiftKind::LoginSendDay* BsLoginSendGiftKind::GetLoginSendGiftDataByDay(int day) const {
  if (!login_send_gift_data) return nullptr;
  const auto it = login_send_gift_data->info_list.find(day);
  return it == login_send_gift_data->info_list.end() ? nullptr : &it->second;
}

// Returns copies, so changes made by the caller do not reach the record.
std::vector<BsLoginSendGiftKind::LoginSendDay> BsLoginSendGiftKind::GetLoginSendGiftDayListData() const {
  std::vector<LoginSendDay> out;
  if (login_send_gift_data)
    for (const auto& [n, day] : login_send_gift_data->info_list) out.push_back(day);
  return out;
}

std::vector<BsLoginSendGiftKind::LoginSendAward> BsLoginSendGiftKind::GetLoginSendGiftAwards(int day) const {
  const LoginSendDay* d = GetLoginSendGiftDataByDay(day);
  return d ? d->awar_info : std::vector<LoginSendAward>{};
}

// Adds the server time passed since the last data message: 100 received 5 seconds ago gives 105.
// It has a meaning only once a data message has set both values.
double BsLoginSendGiftKind::GetOnlineTime() const {
  return static_cast<double>(login_send_online_time) + (TimeCtrl::ServerNow() - login_send_fix_server_time);
}

// Tells whether the given online time has just reached an award of the current day, and changes
// state while doing so: it recounts check_num, stops the timer when nothing is left to reach, and
// marks the award it answers for.
bool BsLoginSendGiftKind::IsLoginSendNeedReqAwarInfo(double online) {
  if (!login_send_gift_data) return false;
  const auto it = login_send_gift_data->info_list.find(login_send_gift_data->cur_day);
  if (it == login_send_gift_data->info_list.end()) return false;
  LoginSendDay& day = it->second;
  const auto reached = std::count_if(day.awar_info.begin(), day.awar_info.end(),
                                     [](const LoginSendAward& a) { return a.state == 1 || a.state == 2; });
  day.check_num = day.award_stage - static_cast<int>(reached);
  if (day.check_num <= 0) login_send_daily_online_timer.Cancel();
  for (LoginSendAward& a : day.awar_info) {
    // Each award asks once, then has_checked silences it until the record is rebuilt. With awards
    // at 60 and 120, the check at 60 answers true, the next ones false, and the one at 120 true
    // again. Two awards reached together are answered in two calls.
    if (static_cast<double>(a.online) <= online && a.state != 2 && !a.has_checked) {
      a.has_checked = true;
      return true;
    }
  }
  return false;
}

// Runs on each timer tick. The client does not set award states itself; it asks for the act's
// data, and the answer brings the new states through SetLoginSendGiftData.
void BsLoginSendGiftKind::UpdateLoginSendOnlineAwarInfo() {
  if (IsLoginSendNeedReqAwarInfo(GetOnlineTime())) {
    if (const std::optional<int> cmd = model_.GetOneOpenActCmdID(ID::LOGIN_SEND_GIFT); cmd && model_.req_act_data)
      model_.req_act_data(*cmd, ID::LOGIN_SEND_GIFT);
  }
}

// Works out the time left for the current day's awards; other days keep their old values.
void BsLoginSendGiftKind::ClientSetOnlinAwarRestTime(double online) {
  if (!login_send_gift_data) return;
  const auto it = login_send_gift_data->info_list.find(login_send_gift_data->cur_day);
  if (it == login_send_gift_data->info_list.end()) return;
  for (LoginSendAward& a : it->second.awar_info) {
    const double left = static_cast<double>(a.online) - online;
    // Rounded up, so an award does not show 0 while time remains: 90 wanted and 30.5 online leave
    // 59.5, shown as 60. The upper bound keeps the cast within the 64-bit range.
    a.rest_time = left > 0 ? static_cast<std::int64_t>(std::ceil(std::min(left, 9.0e15))) : 0;
  }
}

namespace {
// An award in state 1 counts on whichever day it belongs to, and a past day also counts for awards
// not fetched in time. With cur_day 3, state 0 on day 2 lights the dot and state 0 on day 3 does
// not.
bool DayRemind(const BsLoginSendGiftKind::LoginSendDay& day, int cur_day) {
  for (const BsLoginSendGiftKind::LoginSendAward& a : day.awar_info)
    if (a.state == 1 || (day.day < cur_day && a.state != 2)) return true;
  return false;
}
}  // namespace

bool BsLoginSendGiftKind::IsLoginSendGiftNeedRemind() const {
  if (!login_send_gift_data) return false;
  for (const auto& [n, day] : login_send_gift_data->info_list)
    if (DayRemind(day, login_send_gift_data->cur_day)) return true;
  return false;
}

bool BsLoginSendGiftKind::GetLoginSendGiftOneDayIsRemind(int day) const {
  const LoginSendDay* d = GetLoginSendGiftDataByDay(day);
  // A found day implies that the record exists, so reading cur_day here needs no check of its own.
  return d && DayRemind(*d, login_send_gift_data->cur_day);
}

// Gives the pages of the first and last day with something to collect: {1, 1} when there is no
// record, {0, 0} when no day counts.
std::pair<int, int> BsLoginSendGiftKind::GetLoginSendGiftMinMaxRemindPage() const {
  if (!login_send_gift_data) return {1, 1};
  const LoginSendGiftRecord& rec = *login_send_gift_data;
  const int last = std::min(rec.cur_day, rec.total_day);
  int first = 0, latest = 0;
  for (int d = 1; d <= last; ++d) {
    const LoginSendDay* day = GetLoginSendGiftDataByDay(d);
    if (!day) continue;
    // The last day looked at counts only with an award in state 1; earlier days count as long as
    // one award is not fetched.
    const bool counts = std::any_of(day->awar_info.begin(), day->awar_info.end(),
                                    [&](const LoginSendAward& a) { return d == last ? a.state == 1 : a.state != 2; });
    if (!counts) continue;
    if (first == 0) first = d;
    latest = d;
  }
  if (first == 0) return {0, 0};
  // Rounds up to a page number from one: at 5 days a page, day 5 is on page 1 and day 6 on page 2.
  auto page = [](int d) { return (d + LoginSendGiftPerPageCnt - 1) / LoginSendGiftPerPageCnt; };
  return {page(first), page(latest)};
}

void RegisterBsLoginSendGiftSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsLoginSendGiftKind>();
  // Data messages go over all days, results over a single award, and both are followed by the same
  // event.
  data.RegisterRow(ID::LOGIN_SEND_GIFT,
                   {.init = [&k](int) { k.InitLoginSendGiftData(); },
                    .set = [&k](const BsActData& a) { k.SetLoginSendGiftData(a.login_send_gift()); },
                    .update = [&k](const BsActResult& r) { k.UpdateLoginSendGift(r.login_send_gift()); },
                    .remind = [&k](int) { return k.IsLoginSendGiftNeedRemind(); },
                    .clear = [&k](int) { k.ClearLoginSendGiftData(); },
                    .remind_name = RN::BackStageActLoginSendGift,
                    .event = &E::LOGIN_SEND_GIFT_DATA,
                    .data_kind = BsActData::kLoginSendGift,
                    .result_kind = BsActResult::kLoginSendGift});
}
