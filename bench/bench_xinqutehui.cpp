// The new-server offers' count-down pages: one second's update of the limited-time recharge page
// with 30 packs (the page's count-down and each row's) and of the limited-time gift page over 3
// gift types of 10 tiers, against a raw loop over the same records (each pack's seconds written
// out, each type's first unbought tier found and copied) in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_app.h"
#include "bench_support.h"
#include "config/config_manager.h"
#include "config/named_tables.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page11.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page12.h"
#include "game/openserviceacitivity/xinqutehui/xin_qu_te_hui_views.h"
#include "game/operate_activity/operate_activity_data.h"
#include "net/memory_transport.h"
#include "operate_activity.pb.h"
#include "other.pb.h"
#include "runtime/status.h"

namespace {

using nlohmann::json;
// Sets up a server on its third open day with 30 recharge packs and 3 gift types, opens both
// count-down pages of the offers window, and times one second's refresh of them. Tables go
// straight into the config stores, while the server's day, clock and activity state arrive as
// messages that the app takes in when stepped. The raw side then does similar work on plain
// strings and JSON. Both sides are timed by hand inside one iteration and come out as counters.
constexpr std::string_view kProgram = "bench-xinqutehui";
constexpr int kPacks = 30;
constexpr int kTypes = 3;
constexpr int kTiers = 10;
constexpr int kAct = OPERATE_ACTIVITY_ID::XQTH_LIMITED_TIME_GIFT;
constexpr std::int64_t kOpen = 1714555800;  // 2024-05-01 09:30 UTC

// Returns a list even for a single item, the shape in which both the packs and the gift tiers
// carry their rewards.
json Award(int id) { return json::array({{{"type", 0}, {"id", id}, {"count", 1}}}); }

void BM_CountDownPagesOneSecond(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  // 30 packs, all with their limited reward open; 3 gift types of 10 tiers, the first half bought.
  json packs = json::array();
  std::vector<ChargeRebateRecord> shop;
  for (int i = 1; i <= kPacks; ++i) {
    packs.push_back({{"id", i}, {"yuanbao", 600 * i}, {"addyuanbao", 60 * i}, {"limitTimeAward", Award(2001)}});
    shop.push_back({i, 1, 0});
  }
  // The day range 1 to 7 must include the open day sent below, which is 3.
  NamedTables::Set("OpenServerFirstRechargeCfg",
                   std::make_shared<const json>(json{{"rechargeList", packs}, {"opendayRange", {1, 7}}}));
  if (ChargePlatFormData::Instance) ChargePlatFormData::Instance->GetChangeRebate(shop);
  json types = json::array();
  for (int t = 1; t <= kTypes; ++t) {
    json tiers = json::array();
    for (int k = 1; k <= kTiers; ++k)
      tiers.push_back({{"needGoldNum", 100 * k}, {"needGoldNum2", 300 * k}, {"award", Award(2001)}});
    types.push_back({{"name", "gift" + std::to_string(t)}, {"tiers", tiers}});
  }
  // The record goes straight into the manager's list under the activity's table path, stamped with
  // the current time. It receives a copy of the gift types, so the raw loop can go on reading the
  // local ones.
  ConfigManager::Instance
      ->cfg_list["scripts/config/server/config/activityconfig/TimingActivity/TimeActivity_58_Config"] =
      ConfigManager::CfgRecord{std::make_shared<const json>(json::array({{{"act_desc", "bench"}, {"Awards", types}}})),
                               Status::NowTime};
  SCOpenServerDays days;
  days.set_open_server_day(3);
  days.set_open_server_time(kOpen);
  peer->PushBytes(BenchFrame(days));
  SCServerTime clock;
  // Two full days after opening is the start of the third day's 24 hours, which agrees with the
  // open day of 3 sent just before.
  clock.set_server_time(kOpen + 2 * 86400);
  peer->PushBytes(BenchFrame(clock));
  SCIssueOperateActivity op;
  op.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
  op.mutable_act_data()->set_act_id(kAct);
  // Mirrors the states sent in the message, so both sides search the same data. Message indexes
  // start at 1 and these at 0: type 1, tier 6 is kept at [0][5].
  std::vector<std::vector<int>> raw_states(kTypes, std::vector<int>(kTiers, 0));
  for (int t = 1; t <= kTypes; ++t) {
    auto* g = op.mutable_act_data()->mutable_limited_time_gift()->add_info_list();
    g->set_idx1(t);
    for (int k = 1; k <= kTiers; ++k) {
      auto* s = g->add_goods();
      s->set_idx(k);
      // Tiers 1 to 5 are bought and 6 to 10 are not, so the search for the first unbought tier
      // passes five entries in each type.
      s->set_state(k <= kTiers / 2 ? 1 : 0);
      raw_states[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)] = s->state();
    }
  }
  peer->PushBytes(BenchFrame(op));
  for (int i = 0; i < 3; ++i) app->Step();

  // Each page is opened in turn and given three steps, because the check below needs both to exist
  // with their lists filled. The gift page is opened last.
  ViewManager::Instance->Open(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page12);
  for (int i = 0; i < 3; ++i) app->Step();
  ViewManager::Instance->Open(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page11);
  for (int i = 0; i < 3; ++i) app->Step();
  auto* view = dynamic_cast<XinQuTeHuiView*>(ViewManager::Instance->GetView(ViewName::XinQuTeHuiView));
  auto* recharge = view ? dynamic_cast<XinQuTeHuiPage12*>(view->GetPage(TabIndex::xinqutehui_page12)) : nullptr;
  auto* gifts = view ? dynamic_cast<XinQuTeHuiPage11*>(view->GetPage(TabIndex::xinqutehui_page11)) : nullptr;
  // Checked before timing, since a missing page would be a null pointer in the loop and a short
  // list would make the refresh look cheaper than it is.
  if (!recharge || !gifts || !recharge->GetList() || !gifts->GetList() || recharge->GetList()->GetCount() != kPacks ||
      gifts->GetList()->GetCount() != kTypes) {
    state.SkipWithError("the offers window did not show both count-down pages");
    return;
  }
  // The rows are gathered and cast once here, so the timed loop pays only for their refresh.
  // Renders of another type are left out.
  std::vector<XQTHlimitedTimeRechargeItem*> rows;
  for (BaseRender* r : recharge->GetList()->GetAllItems())
    if (auto* row = dynamic_cast<XQTHlimitedTimeRechargeItem*>(r)) rows.push_back(row);

  // The gift page's time is added to both its own sum and the total, so the recharge page's share
  // is ours_ns minus gift_page_ns.
  double ours = 0, raw = 0, gift_part = 0;
  // Four days in seconds, 345600, less one per iteration. Row i writes the value minus i, so the
  // first iteration writes 345600 down to 345571 and the texts differ from one iteration to the
  // next.
  std::int64_t raw_cd = 4 * 86400;
  std::vector<std::string> raw_texts(kPacks);
  std::vector<json> raw_rows(kTypes);
  for (auto _ : state) {
    double begin = bench::Now();
    recharge->OnFlushTime();
    // One second's update takes both calls: the page's own count-down above and then each row's.
    for (XQTHlimitedTimeRechargeItem* row : rows) row->FlushTime();
    const double gift_begin = bench::Now();
    gifts->FlushPageView();
    const double end = bench::Now();
    gift_part += end - gift_begin;
    ours += end - begin;

    begin = bench::Now();
    for (int i = 0; i < kPacks; ++i) raw_texts[static_cast<std::size_t>(i)] = std::to_string(raw_cd - i);
    --raw_cd;
    for (int t = 0; t < kTypes; ++t) {
      const auto& st = raw_states[static_cast<std::size_t>(t)];
      std::size_t k = 0;
      while (k < st.size() && st[k] != 0) ++k;
      // If every tier were bought, k would be 10, one past the end, and the minimum brings it back
      // to the last tier, index 9. With the states here k is 5, so the tier with needGoldNum 600
      // is copied.
      raw_rows[static_cast<std::size_t>(t)] = types[static_cast<std::size_t>(t)]["tiers"][std::min(k, st.size() - 1)];
    }
    raw += bench::Now() - begin;
    benchmark::DoNotOptimize(raw_texts.data());
    benchmark::DoNotOptimize(raw_rows.data());
  }
  state.counters["ours_ns"] = ours * 1e9 / static_cast<double>(state.iterations());
  state.counters["raw_ns"] = raw * 1e9 / static_cast<double>(state.iterations());
  state.counters["ratio"] = raw > 0 ? ours / raw : 0;
  state.counters["gift_page_ns"] = gift_part * 1e9 / static_cast<double>(state.iterations());
}
// Without manual time, the library's own figure covers both sides together; the cost of the pages
// alone is in ours_ns.
BENCHMARK(BM_CountDownPagesOneSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
