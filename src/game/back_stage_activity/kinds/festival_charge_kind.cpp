// The festival continuous add-up charge: a day plan (a daily amount on enough days) and an add-up
// plan (a total during the activity), built from the configuration and filled by the server.
#include <algorithm>

#include "game/back_stage_activity/kinds/festival_charge_kind.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Builds two lists of reward tiers from the configuration, lays the server's states over them and
// works out which of the two has something to claim. Init must run before the first data, because
// set and update write into existing rows and create none. Each state is stored along with a rank
// derived from it. The reminder leaves one mark per plan, which is read back through a getter.
int RankOf(int state) { return state == 0 ? 1 : state == 2 ? 0 : 2; }

// The one place where state and rank are written, so the two stay in step: state 2 gives rank 0,
// state 0 gives 1, and any other, 1 included, gives 2.
void TakeState(BsFestivalContiDay& row, int state) {
  row.state = state;
  row.client_rank = RankOf(state);
}

// Row j (from 1) of `rows`, or null.
BsFestivalContiDay* RowAt(std::vector<BsFestivalContiDay>& rows, std::int64_t j) {
  // The range is checked in 64 bits before the cast, so 0, negative and too large numbers end as
  // null.
  if (j < 1 || static_cast<std::size_t>(j) > rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(j - 1)];
}

int ToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// Everything is reset before the configuration is looked up, so without one the state stays empty
// and later data is refused. The amounts and states come back with the next data record.
void BsFestivalChargeKind::InitFestivalNewContinousAddupChargeData() {
  festival_new_conti_addup_charge_per_remind_t = {0, 0};
  festival_new_conti_addup_charge_data.reset();
  festival_new_conti_addup_charge_data2.clear();
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::FESTIVAL_CHARGE);
  if (!cfg) return;
  // Assigned rather than emplaced: clang judges the nested struct's default construction while
  // the kind class is still incomplete.
  festival_new_conti_addup_charge_data = FestivalContiChargeState{};
  FestivalContiChargeState& st = *festival_new_conti_addup_charge_data;
  const std::optional<nlohmann::json> plans = bs_cfg::List(&cfg->config, "Rewards2");
  // Just the first entry of Rewards2 is used as the day plan; its Awards list sets the number of
  // tiers.
  const nlohmann::json* plan = plans ? bs_cfg::At(*plans, 1) : nullptr;
  const std::optional<nlohmann::json> awards = bs_cfg::List(plan, "Awards");
  const std::optional<nlohmann::json> days = bs_cfg::List(plan, "Days");
  st.plan_num = awards ? ToInt(static_cast<std::int64_t>(awards->size())) : 0;
  const std::int64_t gold = bs_cfg::Int(plan, "Gold");
  for (int i = 1; i <= st.plan_num; ++i) {
    BsFestivalContiDay r;
    r.idx = i;
    r.plan = 1;
    r.day = 0;
    // Days runs parallel to Awards. A tier with no entry there needs 1 day, while the gold amount
    // is shared by the whole plan.
    r.day_cond = ToInt(days ? bs_cfg::IntAt(*days, static_cast<std::size_t>(i)).value_or(1) : 1);
    r.gold = gold;
    r.total_day = st.plan_num;
    r.awards = bs_cfg::Items(bs_cfg::At(*awards, static_cast<std::size_t>(i)), "festival day-plan awards");
    st.awards_info.push_back(std::move(r));
  }
  const std::optional<nlohmann::json> addup = bs_cfg::List(&cfg->config, "Rewards1");
  const std::optional<nlohmann::json> golds = bs_cfg::List(&cfg->config, "Gold");
  const int n = addup ? ToInt(static_cast<std::int64_t>(addup->size())) : 0;
  for (int i = 1; i <= n; ++i) {
    BsFestivalContiDay r;
    r.idx = i;
    r.plan = 0;
    // Here each tier has its own amount, taken from the same place in the Gold list: tier 3 reads
    // the third number, or 0 when there is none.
    r.gold = golds ? bs_cfg::IntAt(*golds, static_cast<std::size_t>(i)).value_or(0) : 0;
    r.total_day = n;
    r.awards = bs_cfg::Items(bs_cfg::At(*addup, static_cast<std::size_t>(i)), "festival add-up awards");
    festival_new_conti_addup_charge_data2.push_back(std::move(r));
  }
}

// Fills in the rows made by init. States beyond the configured tiers are ignored, and tiers the
// record does not mention keep what they had.
void BsFestivalChargeKind::SetFestivalNewContinousAddupChargeData(const BsFestivalChargeData& d) {
  if (!festival_new_conti_addup_charge_data) {
    model_.LogOnce(ID::FESTIVAL_CHARGE, "data before the configuration");
    return;
  }
  FestivalContiChargeState& st = *festival_new_conti_addup_charge_data;
  st.money = d.money1();
  st.money2 = d.money2();
  // A later entry overwrites what an earlier one wrote.
  for (const BsFestivalChargeDay& e : d.day_plan())
    for (int j = 1; j <= e.state_t_size(); ++j)
      if (BsFestivalContiDay* r = RowAt(st.awards_info, j)) {
        // If entries for day 1 and then day 2 both reach tier 1, it ends with day 2 and the second
        // state. The state index is j - 1 because the message counts from 0 and the tiers from 1.
        r->day = e.day();
        TakeState(*r, e.state_t(j - 1));
      }
  for (int j = 1; j <= d.addup_state_t_size(); ++j)
    if (BsFestivalContiDay* r = RowAt(festival_new_conti_addup_charge_data2, j)) TakeState(*r, d.addup_state_t(j - 1));
}

// A positive idx1 picks the day plan, anything else the add-up plan, and idx2 is the tier from 1.
// The row's state and rank change; its day and the money totals wait for the next data record.
void BsFestivalChargeKind::UpdateFestivalNewContinousAddupCharge(const BsFestivalChargeResult& r) {
  const BsFestivalChargeInfo& i = r.info();
  std::vector<BsFestivalContiDay>* rows =
      i.idx1() > 0
          ? (festival_new_conti_addup_charge_data ? &festival_new_conti_addup_charge_data->awards_info : nullptr)
          : &festival_new_conti_addup_charge_data2;
  BsFestivalContiDay* row = rows ? RowAt(*rows, i.idx2()) : nullptr;
  if (!row) {
    model_.LogOnce(ID::FESTIVAL_CHARGE, "a result for a tier not listed");
    return;
  }
  TakeState(*row, i.state());
}

// Not const, because it rewrites the marks of both plans as it answers. Before the configuration
// it returns false at once, with no event and the marks untouched.
bool BsFestivalChargeKind::IsFestivalNewContinousAddupCharNeedRemind() {
  if (!festival_new_conti_addup_charge_data) return false;
  festival_new_conti_addup_charge_per_remind_t = {0, 0};
  const FestivalContiChargeState& st = *festival_new_conti_addup_charge_data;
  bool any = false;
  // Bounds the search by the real row count as well as plan_num, so the end iterator cannot pass
  // the vector.
  const std::size_t n = std::min(st.awards_info.size(), static_cast<std::size_t>(std::max(st.plan_num, 0)));
  // A claimable tier whose days are not all reached yet lights nothing.
  if (std::any_of(st.awards_info.begin(), st.awards_info.begin() + static_cast<std::ptrdiff_t>(n),
                  [](const BsFestivalContiDay& r) { return r.state == 1 && r.day.value_or(0) >= r.day_cond; })) {
    // State 1 alone is not enough in the day plan: with day_cond 3, a tier at day 2 is passed over
    // and one at day 3 sets the mark. The add-up plan below tests the state alone.
    festival_new_conti_addup_charge_per_remind_t[0] = 1;
    any = true;
  }
  if (std::any_of(festival_new_conti_addup_charge_data2.begin(), festival_new_conti_addup_charge_data2.end(),
                  [](const BsFestivalContiDay& r) { return r.state == 1; })) {
    festival_new_conti_addup_charge_per_remind_t[1] = 1;
    any = true;
  }
  // Fired after both marks are written, so a listener that reads them gets this evaluation's
  // values.
  GlobalEventSystem::Fire(OperateActivityEventType::NewContinousSubRemind);
  return any;
}

const std::vector<BsFestivalContiDay>& BsFestivalChargeKind::GetFestivalNewContinousAddupChargeAwards(int tab) const {
  // The method returns a reference, so the empty answer needs an object that outlives the call.
  static const std::vector<BsFestivalContiDay> kNone;
  if (tab != 1) return festival_new_conti_addup_charge_data2;
  return festival_new_conti_addup_charge_data ? festival_new_conti_addup_charge_data->awards_info : kNone;
}

// Entries that are not strings are left out, and the names after them move up a place. A missing
// or non-array text gives an empty list.
std::vector<std::string> BsFestivalChargeKind::GetFestivalNewContiAddupNameTab() {
  std::vector<std::string> names;
  if (const nlohmann::json* l = Language::GetRaw("BackStageActivity", "FetstivalNewContiAddupChargeTab");
      l && l->is_array())
    for (const nlohmann::json& e : *l)
      if (e.is_string()) names.push_back(e.get<std::string>());
  return names;
}

// The only row among these kinds' day, login and shop acts that needs both init and set: init
// creates the tiers, set fills them. Its clear handler changes nothing.
void RegisterBsFestivalChargeSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsFestivalChargeKind>();
  data.RegisterRow(
      ID::FESTIVAL_CHARGE,
      {.init = [&k](int) { k.InitFestivalNewContinousAddupChargeData(); },
       .set = [&k](const BsActData& a) { k.SetFestivalNewContinousAddupChargeData(a.festival_charge()); },
       .update = [&k](const BsActResult& r) { k.UpdateFestivalNewContinousAddupCharge(r.festival_charge()); },
       .remind = [&k](int) { return k.IsFestivalNewContinousAddupCharNeedRemind(); },
       .clear = [&k](int) { k.ClearFestivalNewContinousAddupChargeData(); },
       .remind_name = RemindName::BackStageActFestivalNewConiAddupCharge,
       .event = &E::FESTIVAL_ADDUP_CHARGE_DATA,
       .data_kind = BsActData::kFestivalCharge,
       .result_kind = BsActResult::kFestivalCharge});
}
