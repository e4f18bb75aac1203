// The login send gift's days and stages, its online clock and its timer.
#include "game/operate_activity/kinds/login_send_gift_kind.h"

#include <algorithm>

#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace ST = DAILY_CHARGE_FETCH_ST;

namespace {

// A null list, or a value that is not an array, gives no items.
std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

}  // namespace

void OpLoginSendGiftKind::InitLoginSendGiftData() {
  // The clock and the days are reset before the schedule is looked up, so a missing schedule
  // leaves an empty day list and the lookups by day find nothing.
  online_time = 0;
  fix_server_time = 0;
  login_send_gift_data = {};
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::LOGIN_SEND_GIFT);
  if (!cfg) return;
  const nlohmann::json* rewards = operact::List(cfg->config.get(), "Rewards");
  const nlohmann::json* shows = operact::List(cfg->config.get(), "showReward");
  if (!rewards) return;
  login_send_gift_data.total_day = static_cast<int>(rewards->size());
  for (std::size_t i = 1; i <= rewards->size(); ++i) {
    const nlohmann::json* stages = operact::At(rewards, i);
    LoginSendGiftDay day;
    day.day = static_cast<int>(i);
    // When there are fewer show entries than days, the last is repeated: with 3 entries and 7
    // days, days 4 to 7 use the third. Position 0 stands for no entry.
    const std::size_t show = shows && !shows->empty() ? std::min(i, shows->size()) : 0;
    day.show_id = static_cast<int>(operact::Int(operact::At(shows, show), "id"));
    for (std::size_t k = 1; stages && stages->is_array() && k <= stages->size(); ++k) {
      const nlohmann::json* s = operact::At(stages, k);
      LoginSendGiftStage st;
      st.online = static_cast<int>(operact::Int(s, "online"));
      // The cost is the count of the first record in goldGetConsumes; further records are not
      // read.
      st.cost_money = operact::Int(operact::At(operact::List(s, "goldGetConsumes"), 1), "count");
      st.awards = ItemsOf(operact::List(s, "awards"), "login send gift awards");
      st.idx = static_cast<int>(k);
      st.day = day.day;
      day.awar_info.push_back(std::move(st));
    }
    // award_stage keeps the number of stages, while check_num counts those neither claimable nor
    // fetched and so starts at the full number.
    day.award_stage = day.check_num = static_cast<int>(day.awar_info.size());
    login_send_gift_data.info_list.push_back(std::move(day));
  }
}

void OpLoginSendGiftKind::SetLoginSendGiftData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kLoginSendGift) return;
  const OperateLoginSendGiftData& s = d.login_send_gift();
  // This stamp belongs with the online_time taken below: GetOnlineTime adds the server time passed
  // since this moment.
  fix_server_time = model_.ServerNow();
  login_send_gift_data.cur_day = s.cur_day();
  // Keyed by day, so a day sent twice keeps its last entry, and the loop below goes through the
  // days in ascending order. The pointers refer into the message and are good for this call only.
  std::map<int, const OperateLoginSendGiftData::Day*> by_day;
  for (const auto& e : s.award_info()) by_day[e.day()] = &e;
  for (const auto& [n, e] : by_day) {
    if (n < 1 || n > static_cast<int>(login_send_gift_data.info_list.size())) {
      Log("[OperateActivityData] login send gift: day ", n, " is not in the schedule");
      continue;
    }
    LoginSendGiftDay& day = login_send_gift_data.info_list[static_cast<std::size_t>(n - 1)];
    day.online_time = e->online_time();
    day.check_num = day.award_stage;
    // One clock serves all days. Since days ascend, it ends with the value of the highest
    // scheduled day whose time is not negative.
    if (e->online_time() >= 0) online_time = e->online_time();
    int fetched = 0;
    const std::vector<int> states = operact::StatesByIdx(e->state_t(), "login send gift state_t");
    // Stages beyond the end of the state list keep the state they had.
    for (std::size_t k = 0; k < day.awar_info.size() && k < states.size(); ++k) {
      LoginSendGiftStage& st = day.awar_info[k];
      st.state = states[k];
      if (st.state == ST::FETCHED) ++fetched;
      // Starting from the full stage count, with 4 stages of which one is fetched and one
      // claimable, check_num ends at 2.
      if (st.state == ST::FETCHED || st.state == ST::CAN) --day.check_num;
      // State 0 ranks 1, a fetched stage ranks 0 and any other state ranks 2. UpdateLoginSendGift
      // repeats this rule, so the two must change together.
      st.client_rank = st.state == 0 ? 1 : st.state == ST::FETCHED ? 0 : 2;
    }
    // The second test keeps a day without stages from being marked as fetched, since 0 fetched of
    // 0 would pass the first.
    if (fetched >= day.award_stage && day.award_stage > 0) day.state = ST::FETCHED;
  }
  const LoginSendGiftDay* today = GetLoginSendGiftDataByDay(login_send_gift_data.cur_day);
  // The timer starts only if none is running and today still has waiting stages, so repeated
  // server data does not stack timers. Its callback captures this, so it must not run after the
  // object is gone.
  if (!daily_online_timer.Active() && today && today->check_num > 0)
    daily_online_timer = GlobalTimerQuest::AddRunQuest([this] { UpdateLoginSendOnlineAwarInfo(); }, 1);
}

// Applies the result for one stage, with day and stage both counted from 1. It does not adjust
// check_num; the timer's check recounts that from the states.
void OpLoginSendGiftKind::UpdateLoginSendGift(const OperateActResult& r) {
  if (r.kind_case() != OperateActResult::kLoginSendGift) return;
  const int n = r.login_send_gift().day(), k = r.login_send_gift().awar_idx();
  if (n < 1 || n > static_cast<int>(login_send_gift_data.info_list.size())) return;
  LoginSendGiftDay& day = login_send_gift_data.info_list[static_cast<std::size_t>(n - 1)];
  if (k < 1 || k > static_cast<int>(day.awar_info.size())) return;
  LoginSendGiftStage& st = day.awar_info[static_cast<std::size_t>(k - 1)];
  st.state = r.state();
  st.client_rank = st.state == 0 ? 1 : st.state == ST::FETCHED ? 0 : 2;
  // The stage index was checked above, so the day has at least one stage and all_of cannot succeed
  // on an empty list.
  if (std::all_of(day.awar_info.begin(), day.awar_info.end(),
                  [](const LoginSendGiftStage& s) { return s.state == ST::FETCHED; }))
    day.state = ST::FETCHED;
}

// Days count from 1, and a day outside the schedule gives null. The pointer refers into the day
// list, so it must not be kept across an init.
const LoginSendGiftDay* OpLoginSendGiftKind::GetLoginSendGiftDataByDay(int day) const {
  if (day < 1 || day > static_cast<int>(login_send_gift_data.info_list.size())) return nullptr;
  return &login_send_gift_data.info_list[static_cast<std::size_t>(day - 1)];
}

// With 300 reported at server time 1000, a call at server time 1060 gives 360.
double OpLoginSendGiftKind::GetOnlineTime() const { return online_time + (model_.ServerNow() - fix_server_time); }

// Updates the stages of the current day alone. A stage at 600 with 450 seconds online has 150
// left; at 700 seconds the result is held at 0. Fractions are cut off.
void OpLoginSendGiftKind::ClientSetOnlinAwarRestTime(double seconds) {
  const int n = login_send_gift_data.cur_day;
  if (n < 1 || n > static_cast<int>(login_send_gift_data.info_list.size())) return;
  for (LoginSendGiftStage& st : login_send_gift_data.info_list[static_cast<std::size_t>(n - 1)].awar_info)
    st.rest_time = static_cast<int>(std::max(st.online - seconds, 0.0));
}

// The timer's callback. When a stage's time is reached it does not change the stage's state itself
// but requests the act data, and the setter then brings in the new states.
void OpLoginSendGiftKind::UpdateLoginSendOnlineAwarInfo() {
  if (online_time < 0) return;
  if (IsLoginSendNeedReqAwarInfo(GetOnlineTime())) model_.ReqActData(ID::LOGIN_SEND_GIFT);
}

// More than a query: it recounts check_num, may stop the timer and marks the stage it answers for,
// so calling it an extra time uses up a request.
bool OpLoginSendGiftKind::IsLoginSendNeedReqAwarInfo(double seconds) {
  const int n = login_send_gift_data.cur_day;
  if (n < 1 || n > static_cast<int>(login_send_gift_data.info_list.size())) return false;
  LoginSendGiftDay& day = login_send_gift_data.info_list[static_cast<std::size_t>(n - 1)];
  // Recounted here because a stage result changes states without touching check_num.
  day.check_num = day.award_stage - static_cast<int>(std::count_if(
                                        day.awar_info.begin(), day.awar_info.end(), [](const LoginSendGiftStage& s) {
                                          return s.state == ST::CAN || s.state == ST::FETCHED;
                                        }));
  // Nothing is left waiting today, so the timer can stop; the setter starts it again if later data
  // shows waiting stages. The loop below still runs in this call.
  if (day.check_num <= 0) daily_online_timer.Cancel();
  for (LoginSendGiftStage& st : day.awar_info) {
    // Each call answers for one stage at most, and has_checked keeps that stage from asking again
    // on the next tick. With stages at 60 and 120 unfetched and 130 seconds online, the first call
    // marks the stage at 60 and the second the one at 120. The setter does not reset the mark.
    if (st.online <= seconds && st.state != ST::FETCHED && !st.has_checked) {
      st.has_checked = true;
      return true;
    }
  }
  return false;
}

bool OpLoginSendGiftKind::GetLoginSendGiftOneDayIsRemind(int n) const {
  const LoginSendGiftDay* day = GetLoginSendGiftDataByDay(n);
  if (!day) return false;
  const bool earlier = n < login_send_gift_data.cur_day;
  return std::any_of(day->awar_info.begin(), day->awar_info.end(), [earlier](const LoginSendGiftStage& s) {
    // On an earlier day any unfetched stage counts, even one in state 0. With cur_day 3, such a
    // stage on day 2 reminds, while on day 3 the stage must be claimable.
    return s.state == ST::CAN || (earlier && s.state != ST::FETCHED);
  });
}

bool OpLoginSendGiftKind::IsLoginSendGiftNeedRemind() {
  for (std::size_t i = 1; i <= login_send_gift_data.info_list.size(); ++i)
    if (GetLoginSendGiftOneDayIsRemind(static_cast<int>(i))) return true;
  return false;
}

std::pair<int, int> OpLoginSendGiftKind::GetLoginSendGiftMinMaxRemindPage() const {
  // Without a schedule the answer is page 1 for both ends, unlike the {0, 0} given below when no
  // day needs attention.
  if (login_send_gift_data.info_list.empty()) return {1, 1};
  // The current day may run past the schedule, so the search stops at whichever is smaller. Before
  // any server data cur_day can be 0, and then the loop does not run.
  const int last = std::min(login_send_gift_data.cur_day, login_send_gift_data.total_day);
  int first_day = 0, last_day = 0;
  for (int n = 1; n <= last; ++n) {
    const LoginSendGiftDay* day = GetLoginSendGiftDataByDay(n);
    if (!day) continue;
    const bool counts = std::any_of(day->awar_info.begin(), day->awar_info.end(), [&](const LoginSendGiftStage& s) {
      // The last day in the search needs a claimable stage, while a day before it counts as soon
      // as one stage is unfetched.
      return n == last ? s.state == ST::CAN : s.state != ST::FETCHED;
    });
    if (!counts) continue;
    if (first_day == 0) first_day = n;
    last_day = n;
  }
  if (first_day == 0) return {0, 0};
  // Division rounded up, since days and pages both count from 1. If a page held 3 days, day 3
  // would give (3 + 2) / 3 = 1 and day 4 would give (4 + 2) / 3 = 2.
  auto page = [](int d) { return (d + LoginSendGiftPerPageCnt - 1) / LoginSendGiftPerPageCnt; };
  return {page(first_day), page(last_day)};
}

void RegisterLoginSendGiftSets(OperateActivityData& data) {
  // The callbacks keep a reference to this object, so it has to outlive the registered row.
  auto& k = data.Kind<OpLoginSendGiftKind>();
  data.RegisterRow(ID::LOGIN_SEND_GIFT, {.init = [&k](int) { k.InitLoginSendGiftData(); },
                                         .set = [&k](const OperateActData& a) { k.SetLoginSendGiftData(a); },
                                         .update = [&k](const OperateActResult& r) { k.UpdateLoginSendGift(r); },
                                         .remind = [&k](int) { return k.IsLoginSendGiftNeedRemind(); },
                                         .clear = [&k](int) { k.ClearLoginSendGiftData(); },
                                         .remind_name = RemindName::OpActLoginSendGift,
                                         .event = &OperateActivityEventType::LOGIN_SEND_GIFT_DATA,
                                         .names = "login send gift",
                                         .data_kind = OperateActData::kLoginSendGift,
                                         .result_kind = OperateActResult::kLoginSendGift});
}
