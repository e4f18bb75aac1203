/*
 * Builds a hidden icon in a layout of its own and lets the configuration and the server clock
 * decide when it shows. Role info and the day events start or stop a repeating timer, depending on
 * whether money-rain days remain. Each tick runs FlushTime, which tests the cross-server flag, the
 * exact day and the two time windows, then calls SetShow. A tap opens the activity view or asks
 * the scene for a transfer.
 */
#include "game/mainui/mainui_red_bag_tips.h"

#include <algorithm>
#include <vector>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/common/res_path.h"
#include "game/events/other_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/other/other_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"

namespace {
constexpr double kSize = 60;

TablePtr Cfg() {
  TablePtr cfg = NamedTables::Get("DailyMoneyRainConfig");
  return cfg && cfg->is_object() ? cfg : nullptr;
}

// Keeps the configured order, since OnRecvMainRoleInfo takes the last entry as the final day.
// Entries that do not read as numbers are left out, and a missing list gives no days.
std::vector<int> RainDays(const nlohmann::json& cfg) {
  std::vector<int> days;
  auto it = cfg.find("openserverdays");
  if (it == cfg.end() || !it->is_array()) return days;
  for (const auto& d : *it)
    if (auto n = NumberAs<int>(d, "openserverdays")) days.push_back(*n);
  return days;
}

// Turns [[12, 0], [12, 30]] into {12, 0, 12, 30}. A missing, short or non-numeric part makes the
// whole window absent, which InWindows treats as no match.
std::optional<MoneyRainWindow> ReadWindow(const nlohmann::json& cfg, std::string_view field) {
  auto it = cfg.find(field);
  if (it == cfg.end() || !it->is_array() || it->size() < 2) return std::nullopt;
  const auto& a = (*it)[0];
  const auto& b = (*it)[1];
  if (!a.is_array() || !b.is_array() || a.size() < 2 || b.size() < 2) return std::nullopt;
  auto sh = NumberAs<int>(a[0], field), sm = NumberAs<int>(a[1], field);
  auto eh = NumberAs<int>(b[0], field), em = NumberAs<int>(b[1], field);
  if (!sh || !sm || !eh || !em) return std::nullopt;
  return MoneyRainWindow{*sh, *sm, *eh, *em};
}

// Without OtherData the day counts as 0. That can still start the timer, but FlushTime keeps the
// icon hidden unless day 0 is listed.
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
}  // namespace

MainUiRedBagTips::MainUiRedBagTips(MainuiView* view) : MainuiPart(view) {}
MainUiRedBagTips::~MainUiRedBagTips() = default;

void MainUiRedBagTips::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  node_ = MainuiMultiLayout::CreateMultiLayout(w / 2 - 220, 165, {0, 0}, {kSize, kSize}, root, 0);
  node_->SetName("money_rain_tips");
  icon_ = std::make_unique<MainUiIcon>(kSize, kSize);
  icon_->Create(node_.get(), 0);
  icon_->SetName("money_rain_icon");
  icon_->SetPosition(kSize / 2, kSize / 2);
  icon_->SetBgFramePath(ResPath::GetMainui("icon_bg"));
  icon_->SetIconPath(ResPath::GetMainui("tip_" + std::to_string(tip_type)));
  if (engine::ImageView* img = icon_->GetIconImg()) img->SetPosition(25, 35);
  icon_->SetBottomPath(ResPath::GetMainui("tip_word_" + std::to_string(tip_type)));
  if (engine::ImageView* word = icon_->GetBottomImg()) word->SetPositionY(5);
  icon_->AddClickEventListener([this](MainUiIcon*) { ClickTipIconHandler(); });
  SetShow(false);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(OtherEventType::PASS_DAY, [this] { OnRecvMainRoleInfo(); });
  Bind(OtherEventType::TIME_DAY, [this] { OnRecvMainRoleInfo(); });
}

// The timer goes first because its callback captures this and works on the icon; the icon goes
// before the layout that holds it.
void MainUiRedBagTips::DeleteMe() {
  timer_.Cancel();
  if (icon_) icon_->DeleteMe();
  icon_.reset();
  if (node_) node_->removeFromParent();
  node_.reset();
  MainuiPart::DeleteMe();
}

// With days 1, 3 and 5, day 2 keeps the timer running though FlushTime hides the icon, and day 6
// cancels it. This relies on the list being in ascending order.
void MainUiRedBagTips::OnRecvMainRoleInfo() {
  TablePtr cfg = Cfg();
  const std::vector<int> days = cfg ? RainDays(*cfg) : std::vector<int>{};
  if (!days.empty() && OpenDay() <= days.back()) {
    // Several events lead here, so a running timer is kept rather than restarted.
    if (!timer_.Active()) timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, kCheckEvery);
    return;
  }
  timer_.Cancel();
  SetShow(false);
}

// Both end minutes count. With windows 12:00 to 12:30 and 19:00 to 19:30, 12:30 matches, 12:40
// fails without trying the second window, and 19:10 falls through to the second and matches.
bool MainUiRedBagTips::InWindows(const std::optional<MoneyRainWindow>& first,
                                 const std::optional<MoneyRainWindow>& second, int hour, int minute) {
  auto inside = [&](const MoneyRainWindow& w) {
    return (hour == w.start_h || hour == w.end_h) && minute >= w.start_m && minute <= w.end_m;
  };
  if (first) {
    if (hour == first->start_h || hour == first->end_h) return inside(*first);
  }
  return second && inside(*second);
}

// Works the state out afresh on each tick, so a change of day, configuration or server shows at
// the next check without an event of its own.
void MainUiRedBagTips::FlushTime() {
  TablePtr cfg = Cfg();
  if (Globals().IS_ON_CROSSSERVER || !cfg) {
    SetShow(false);
    return;
  }
  const std::vector<int> days = RainDays(*cfg);
  // The day must be listed itself; lying before the last day is enough only for the timer.
  if (std::find(days.begin(), days.end(), OpenDay()) == days.end()) {
    SetShow(false);
    return;
  }
  const TimeCtrl::ClockTime now =
      TimeCtrl::Instance ? TimeCtrl::Instance->GetServerTimeFormat() : TimeCtrl::ClockOf(TimeCtrl::ServerNowSeconds());
  SetShow(InWindows(ReadWindow(*cfg, "validTime"), ReadWindow(*cfg, "validTime1"), now.hour, now.minute));
}

void MainUiRedBagTips::SetShow(bool visible) {
  // Makes the call harmless before Init and after DeleteMe.
  if (!icon_ || !node_) return;
  node_->setVisible(visible);
  icon_->SetVisible(visible);
  if (visible) {
    icon_->PlayIconEffect(MainUiIconbar::icon_effecId, std::nullopt, -1, 0.74, true);
  } else {
    icon_->StopIconEffect();
  }
}

bool MainUiRedBagTips::IsShown() const { return node_ && node_->isVisible() && icon_ && icon_->IsVisible(); }

void MainUiRedBagTips::ClickTipIconHandler() {
  // A lookup without an answer counts as no, so the tap then asks for the transfer. Both ways use
  // the same id.
  if (ActivityData::IsSwitchToOtherView(kTeleId).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(kTeleId));
    return;
  }
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(kTeleId);
}
