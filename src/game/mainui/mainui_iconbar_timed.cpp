/*
 * Keeps countdowns and state texts under single function icons up to date with one-shot timers.
 * The arrival of the main role's data triggers Restart, which arms the checks; a check then reads
 * its feature's data, redraws its icon and, unless it has reached a stopping case, arms itself
 * again. Answers from several features come through a shared set of callbacks that the constructor
 * fills, while others are read from the features' own singletons. Some delays live on the bar and
 * the run counters in a global slot, so both carry over from one run to the next. Init has to
 * build the first-charge badge and the dragon-haul icon before their checks can show anything.
 */
#include "game/mainui/mainui_iconbar_timed.h"

#include <ctime>

#include "config/named_tables.h"
#include "engine/action.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_event_type.h"
#include "game/achieve/achieve_data.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/charge/charge_first_data.h"
#include "game/common/language.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/level_refine/level_refine_ctrl.h"
#include "game/common/offer_lifecycle.h"
#include "game/limit_giftbag/limit_gift_bag_data.h"
#include "game/mainui/alert_act_open_view.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_state.h"
#include "game/mainui/mainui_view.h"
#include "game/mainui/mianui_sa_ba_ke_tips.h"
#include "game/other/other_data.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "runtime/time_util.h"
#include "runtime/saturating.h"

namespace {

constexpr double kDay = 86400;

// Gives 0 while OtherData does not exist; the advert checks take 0 as "day not known yet" and ask
// again each second.
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
bool OnCross() { return Globals().IS_ON_CROSSSERVER; }

// "<h>时<m>分" from the shared hours-and-minutes split.
std::string HoursMinutes(double seconds) {
  // Days are folded into the hours, so 1 day, 2 hours and 5 minutes reads as 26 hours 5 minutes.
  // The labels fall back to "h" and "min" when the language table lacks them.
  const TimeParts p = TimeUtil::Format2TableDHM(seconds);
  return std::to_string(p.day * 24 + p.hour) + Language::GetByKey("Common", "TimeList", "h").value_or("h") +
         std::to_string(p.min) + Language::GetByKey("Common", "TimeList", "min").value_or("min");
}

// Countdown styles of the advert icons: with days while more than one day remains.
std::string AdvertCountdown(double seconds) { return TimeUtil::FormatSecond2Str(seconds, 0, seconds > kDay ? 0 : 1); }

// The length of the doubleDay array serves as the last open-server day of the offer. A missing
// table or a wrong type gives 0, so GodGiftDoubleTime ends the offer as soon as any real day is
// known.
int GodGiftDoubleDays() {
  TablePtr doc = NamedTables::Get("GodGiftConfig");
  if (!doc || !doc->is_object()) return 0;
  auto it = doc->find("doubleDay");
  return it != doc->end() && it->is_array() ? static_cast<int>(it->size()) : 0;
}

}  // namespace

IconbarTimedSources& TimedSources() { return Globals().Slot<IconbarTimedSources>(); }

namespace {

// The answers the timed icons and the bar's badges read from other features' models; a source a
// test set already stays as it is.
void WireIconbarSources(MainUiIconbar& bar) {
  // The lambdas look up each feature's Instance when they are called, not when they are wired, so
  // a feature may be created after the bar or be absent, in which case a neutral answer comes
  // back.
  IconbarTimedSources& s = TimedSources();
  if (!s.level_left)
    s.level_left = []() -> std::optional<IconbarTimedSources::LevelLeft> {
      const std::optional<LevelRefineCtrl::LeftTime> left = LevelRefineCtrl::GetLeftTime();
      // An empty answer is passed on as empty, which makes CheckLevelUp leave both the text and
      // its delay as they are.
      if (!left) return std::nullopt;
      return IconbarTimedSources::LevelLeft{left->state, static_cast<double>(left->seconds), left->text};
    };
  if (!s.limit_task_days)
    s.limit_task_days = []() -> std::optional<int> {
      if (!AchieveData::Instance) return std::nullopt;
      const auto next = AchieveData::Instance->GetLimitTaskNxtShowTime();
      if (!next) return std::nullopt;
      return next->second;
    };
  if (!s.limit_task_max_stage)
    s.limit_task_max_stage = [] { return AchieveData::Instance && AchieveData::Instance->IsLimitTaskNowMaxStage(); };
  if (!s.activity_boss_killed)
    s.activity_boss_killed = [](int act) {
      return BossData::Instance && BossData::Instance->IsActivityBossKilled(act);
    };
  // A missing controller gives an empty optional, which compares unequal to 2 in CheckActivityOpen
  // and so never turns the text to the closed state.
  if (!s.boss_state)
    s.boss_state = [] { return BossCtrl::Instance ? BossCtrl::Instance->Act_State_Change : std::nullopt; };
  if (!s.boss_comming_state)
    s.boss_comming_state = [] {
      return BossCtrl::Instance ? BossCtrl::Instance->Act_BOSS_COMMING_STATE : std::nullopt;
    };
  if (!s.pet_pretty_gift_state)
    s.pet_pretty_gift_state = [](int group) {
      return PetData::Instance ? PetData::Instance->GetPetPrettyGiftState(group, 1) : 0;
    };
  // The feed belongs to this bar and not to the shared slot, so each new bar has it filled even
  // when the sources above were set earlier.
  MainUiIconbar::BadgeFeed& feed = bar.badge_feed;
  if (!feed.first_charge_change)
    feed.first_charge_change = [](int tier) {
      return ChargeFirstData::Instance ? ChargeFirstData::Instance->GetChangeData(tier) : 0;
    };
  if (!feed.pet_pretty_gift_state)
    feed.pet_pretty_gift_state = [](int tab, int gift) {
      return PetData::Instance ? PetData::Instance->GetPetPrettyGiftState(tab, gift) : 0;
    };
  if (!feed.god_gift_double_days) feed.god_gift_double_days = GodGiftDoubleDays;
}

}  // namespace

// A null icon is accepted, so callers may pass the result of Icon() without a check, as
// DoubleKnifeAdvertsTime does.
void ShowIconText(MainUiIcon* icon, const std::string& text, COLOR3B colour) {
  if (!icon) return;
  icon->SetBottomContent(text);
  icon->SetBottomContentColor(colour);
  icon->SetBottomBgVisible(true);
}

void ClearIconText(MainUiIcon* icon) {
  if (!icon) return;
  icon->SetBottomContent({});
  icon->SetBottomBgVisible(false);
}

// Returns null when the botMid layer is not there; Init then leaves the dragon-haul icon empty and
// its check keeps polling without drawing.
std::unique_ptr<MainUiIcon> MakeLooseIcon(MainUiIconbar& bar, const std::shared_ptr<FunIconCfg>& cfg,
                                          const std::string& name, engine::Vec2 pos) {
  MainuiMultiLayout* bot_mid = bar.GetAreaLayout("botMid");
  if (!bot_mid) return nullptr;
  std::unique_ptr<MainUiIcon> icon = MainUiIcon::CreateMainuiIcon(bot_mid, cfg->res, cfg, "icon_bg1");
  icon->area = cfg->area;
  icon->SetName(name);
  icon->SetPosition(pos.x, pos.y);
  // The listener holds the bar by reference, so the icon must not outlive the bar.
  icon->AddClickEventListener([&bar](MainUiIcon* clicked) { bar.OnClickIcon(clicked); });
  icon->SetVisible(false);
  return icon;
}

// The null test covers the wiring only; Init and the checks use bar_ directly and need a real bar.
// Both event handlers capture this, which is why their handles are kept for DeleteMe to unbind.
MainUiIconbarTimed::MainUiIconbarTimed(MainUiIconbar* bar) : bar_(bar) {
  if (bar_) WireIconbarSources(*bar_);
  handles_.push_back(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { Restart(); }));
  handles_.push_back(GlobalEventSystem::Bind(ActivityEventType::NEW_ACTIVITY_START,
                                             [this](const std::string& name) { OnActivityStart(name); }));
}

MainUiIconbarTimed::~MainUiIconbarTimed() { DeleteMe(); }

// The destructor runs this again after an explicit call, so it leaves the handle list empty and
// the pointers null. Event handlers and timers hold this and have to be gone before the object is.
void MainUiIconbarTimed::DeleteMe() {
  for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  handles_.clear();
  for (Check* c : {&zhengba_, &levelup_, &timelimit_, &activity_, &dragonhaul_, &double_knife_, &god_gift_,
                   &limit_giftbag_, &limit_first_charge_})
    c->timer.Cancel();
  zhengba_tips_timer_.Cancel();
  activity_btn_timer_.Cancel();
  sbk_tips_.reset();
  dragonhaul_icon_.reset();
  // Both nodes hang under the root layout, so they are detached from it before the references are
  // dropped.
  if (limit_first_charge_time_) limit_first_charge_time_->RemoveFromParent();
  if (limit_first_charge_btn_) limit_first_charge_btn_->RemoveFromParent();
  limit_first_charge_time_ = nullptr;
  limit_first_charge_btn_ = nullptr;
}

void MainUiIconbarTimed::Init(MainuiMultiLayout* root) {
  // The limited first-charge badge: a countdown and, 30 px above it, a looping effect with a
  // touch area, both under the screen's top-right corner.
  engine::Layout* root_texture = root ? root->TextureLayout() : nullptr;
  // Each element is built only while it is missing, so a repeated call adds no duplicates. Without
  // a root the badge is left out but the dragon-haul icon is still tried.
  if (root_texture && !limit_first_charge_time_) {
    // Positions count back from the right and top edges. With a width of 1280, a height of 720 and
    // no right border, the text sits at (1135, 450) and the effect at (1135, 480).
    const double w = (HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0) - VIEW_BORDER_RECT.r;
    const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
    limit_first_charge_time_ = engine::Text::Create({}, 20);
    limit_first_charge_time_->SetContentSize({100, 20});
    limit_first_charge_time_->SetTextColor({COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b});
    limit_first_charge_time_->SetName("limit_first_charge_time");
    limit_first_charge_time_->SetPosition(w - 145, h - 270);
    limit_first_charge_time_->SetVisible(false);
    root_texture->AddChild(limit_first_charge_time_, static_cast<int>(kFirstChargeZ));

    // Its animation loads when the badge first shows.
    auto effect = engine::AnimSprite::Create();
    effect->SetPosition(w - 145, h - 240);
    auto touch = engine::Layout::Create();
    touch->SetName("limit_first_charge_btn");
    touch->SetContentSize({285, 125});
    touch->SetAnchorPoint({0.5, 0.5});
    touch->SetTouchEnabled(true);
    touch->AddClickEventListener([this](engine::Node*) { OnClickLimitFirstChargeIcon(); });
    // As a child of the effect, the touch area moves, shows and hides along with it.
    effect->AddChild(touch, 1);
    effect->SetVisible(false);
    root_texture->AddChild(effect, static_cast<int>(kFirstChargeZ));
    limit_first_charge_btn_ = effect;
  }
  if (!dragonhaul_icon_) {
    auto cfg = std::make_shared<FunIconCfg>();
    cfg->area = "top2";
    cfg->is_pos_spec = true;
    cfg->res = "163";
    cfg->teleid = kDragonHaulTele;
    dragonhaul_icon_ = MakeLooseIcon(*bar_, cfg, "icon_dragon_haul", MainUiIconbar::kDragonHaulPos);
  }
}

// The result can be null when the bar holds no icon under this key; the checks treat that as a
// normal case.
MainUiIcon* MainUiIconbarTimed::Icon(std::string_view key) const { return bar_->GetIconByNodeName(key); }

// The single way a check gets scheduled. The delay is stored beside the handle because
// PendingDelay reports it later.
void MainUiIconbarTimed::Arm(Check& check, double delay, void (MainUiIconbarTimed::*fn)()) {
  check.armed_at = Status::NowTime;
  check.delay = delay;
  check.timer = GlobalTimerQuest::AddDelayTimer([this, fn] { (this->*fn)(); }, delay);
}

// Reports the delay the check was armed with, not the time still left. Right after Restart,
// "activity" gives 3 and "timelimit_task" gives 10. An unknown name and an idle check both give
// nothing.
std::optional<double> MainUiIconbarTimed::PendingDelay(std::string_view check) const {
  const std::pair<std::string_view, const Check*> checks[] = {
      {"zhengba", &zhengba_},
      {"levelup", &levelup_},
      {"timelimit_task", &timelimit_},
      {"activity", &activity_},
      {"dragonhaul", &dragonhaul_},
      {"double_knife", &double_knife_},
      {"god_gift", &god_gift_},
      {"limit_giftbag", &limit_giftbag_},
      {"limit_first_charge", &limit_first_charge_},
  };
  for (const auto& [name, c] : checks)
    if (name == check) return c->timer.Active() ? std::optional<double>(c->delay) : std::nullopt;
  return std::nullopt;
}

// The siege check runs at once; the others wait for their timers. CheckLevelUp starts with the
// delay stored on the bar, which its earlier runs may have raised to 30 or 60 seconds, so a later
// restart can wait that long. This is also what revives checks that ended themselves.
void MainUiIconbarTimed::Restart() {
  zhengba_.timer.Cancel();
  CheckWangChengZhengBa();
  Arm(levelup_, bar_->levelup_timer_delay_time, &MainUiIconbarTimed::CheckLevelUp);
  Arm(activity_, 3, &MainUiIconbarTimed::CheckActivityOpen);
  Arm(double_knife_, 0, &MainUiIconbarTimed::DoubleKnifeAdvertsTime);
  Arm(god_gift_, 0, &MainUiIconbarTimed::GodGiftDoubleTime);
  Arm(limit_giftbag_, 0, &MainUiIconbarTimed::LimitGiftBagOpenTime);
  Arm(limit_first_charge_, 0, &MainUiIconbarTimed::LimitFirstChargeOpenTime);
  Arm(dragonhaul_, 0, &MainUiIconbarTimed::CheckDragonHaulActOpen);
  Arm(timelimit_, 10, &MainUiIconbarTimed::CheckTimeLimitTask);
}

// ---- counted checks ----

void MainUiIconbarTimed::CheckWangChengZhengBa() {
  // The method is also called directly by Restart, so any pending run is cancelled first to keep a
  // single chain of timers.
  zhengba_.timer.Cancel();
  // Runs with an icon count too, and the counter sits outside this object. Up to the 20th run a
  // missing icon is looked for again; from the 21st on, a run that finds none ends the polling
  // until the next restart.
  const int runs = ++Globals().Slot<IconbarCheckCounters>().zhengba;
  MainUiIcon* icon = Icon(CommonButtonType::NAV_ZHENGBA_BTN);
  if (!icon && runs > kCountedStop) return;
  if (icon) {
    const bool synced = TimeCtrl::Instance && TimeCtrl::Instance->GetServerTime().second;
    const WangChengZhengBaData* data = WangChengZhengBaData::Instance;
    const std::optional<SiegeOpenDate> open = data ? data->GetNextOpenTimeDate(true) : std::nullopt;
    // A reference to the bar's field: whatever is written here is the delay used by the Arm call
    // at the end and stays for later runs.
    double& interval = bar_->zhengba_timer_delay_time;
    // Without siege data the icon keeps what it shows and the check comes back.
    if (open && open->days == 0) {
      const auto start = static_cast<double>(data->GetGCStartTime(open->date));
      const auto end = static_cast<double>(data->GetGCEndTime(open->date));
      const double t = TimeCtrl::ServerNow();
      // Both limits belong to the running phase: t equal to start or to end shows it as in
      // progress. Before start, 5400 seconds left shows 1 hour 30 minutes. After the end nothing
      // changes quickly any more, so the check slows from 3 to 60 seconds.
      if (t > end) {
        ShowIconText(icon, Language::Text("WangChengZhengBa", "HasOver"), COLOR3B::RED);
        interval = 60;
      } else if (t < start) {
        ShowIconText(icon, HoursMinutes(start - t), COLOR3B::GREEN);
        interval = 3;
      } else {
        ShowIconText(icon, Language::Text("WangChengZhengBa", "JinXingZhong"), COLOR3B::GREEN);
        interval = 3;
      }
      // The flag keeps the effect from being started again on every run of the siege day; the
      // branch for later days removes the effect and resets it.
      if (!bar_->zhengba_effect_is_play) {
        icon->PlayIconEffect(MainUiIconbar::icon_effecId);
        bar_->zhengba_effect_is_play = true;
      }
    } else if (open) {
      ShowIconText(icon, std::to_string(open->days) + Language::Text("WangChengZhengBa", "DayAfter"), COLOR3B::GREEN);
      // Until the server time is synced the day count may still change, so the check returns every
      // second instead of every minute.
      interval = synced ? 60 : 1;
      icon->RemoveIconEffect();
      bar_->zhengba_effect_is_play = false;
    }
    // The bubble is created on the first run that finds the top2 layer; until then each run tries
    // again.
    if (!sbk_tips_) {
      if (MainuiMultiLayout* top2 = bar_->GetAreaLayout("top2")) {
        sbk_tips_ = std::make_unique<MianuiSaBaKeTips>();
        sbk_tips_->Init(top2->TextLayout());
      }
    }
    if (synced && sbk_tips_) {
      SetWangChengZhengBaTipsPos();
      // The bubble gets the delay just chosen above, so this call has to come after the branches
      // that set it.
      sbk_tips_->OnCheck(interval);
    }
  }
  Arm(zhengba_, bar_->zhengba_timer_delay_time, &MainUiIconbarTimed::CheckWangChengZhengBa);
}

void MainUiIconbarTimed::SetWangChengZhengBaTipsPos() {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_ZHENGBA_BTN);
  MainUIArrowBtn* arrow = bar_->GetToggle();
  // The bubble is moved only while the arrow button is switched on; otherwise it keeps its last
  // position.
  if (!icon || !sbk_tips_ || !arrow || !arrow->GetInOn()) return;
  const engine::Vec2 p = icon->GetPosition();
  // An icon at (300, 600) puts the bubble at (400, 510).
  sbk_tips_->SetPos(p.x + 100, p.y - 90);
}

void MainUiIconbarTimed::SetSbkBaoMingTipsShow() {
  if (!sbk_tips_) return;
  MainUIArrowBtn* arrow = bar_->GetToggle();
  sbk_tips_->SetTipsVisible(arrow && arrow->GetInOn());
  // The position is taken a second later, from wherever the icon stands by then. The handle is
  // kept so that DeleteMe can cancel the pending call.
  zhengba_tips_timer_ = GlobalTimerQuest::AddDelayTimer([this] { SetWangChengZhengBaTipsPos(); }, 1);
}

void MainUiIconbarTimed::CheckLevelUp() {
  // Follows the same counted scheme as the siege check, with its own counter and the delay kept on
  // the bar.
  levelup_.timer.Cancel();
  const int runs = ++Globals().Slot<IconbarCheckCounters>().levelup;
  MainUiIcon* icon = Icon(CommonButtonType::NAV_LEVELUP_BTN);
  if (!icon && runs > kCountedStop) return;
  if (icon) {
    const IconbarTimedSources& src = TimedSources();
    const std::optional<IconbarTimedSources::LevelLeft> left = src.level_left ? src.level_left() : std::nullopt;
    // Kind 1 shows hours and minutes and returns in 30 seconds; kind 2 shows a ready-made text,
    // drops the effect and returns in 60. Any other kind, or no answer, keeps the current text and
    // delay.
    if (left && left->kind == 1) {
      ShowIconText(icon, HoursMinutes(left->seconds), COLOR3B::GREEN);
      bar_->levelup_timer_delay_time = 30;
    } else if (left && left->kind == 2) {
      ShowIconText(icon, left->text, COLOR3B::GREEN);
      icon->RemoveIconEffect();
      bar_->levelup_timer_delay_time = 60;
    }
  }
  Arm(levelup_, bar_->levelup_timer_delay_time, &MainUiIconbarTimed::CheckLevelUp);
}

void MainUiIconbarTimed::CheckTimeLimitTask() {
  timelimit_.timer.Cancel();
  const int runs = ++Globals().Slot<IconbarCheckCounters>().timelimit_task;
  MainUiIcon* icon = Icon(CommonButtonType::NAV_TIMELIMITTASK_BTN);
  if (!icon && runs > kCountedStop) return;
  if (icon) {
    const IconbarTimedSources& src = TimedSources();
    const std::optional<int> days = src.limit_task_days ? src.limit_task_days() : std::nullopt;
    if (days)
      ShowIconText(icon, FormatText(Language::Get("Mainui", "TimeLimitTaskIconTip", 1).value_or("%d"), *days),
                   COLOR3B::GREEN);
    else ClearIconText(icon);
    // The field starts at 1, so the check polls every second while the icon is missing and drops
    // to once a minute after it was first found.
    timelimit_task_delay_time = 60;
    // At the last stage the method leaves without arming again; the text set just above stays
    // until something else changes it.
    if (src.limit_task_max_stage && src.limit_task_max_stage()) return;
  }
  Arm(timelimit_, timelimit_task_delay_time, &MainUiIconbarTimed::CheckTimeLimitTask);
}

// ---- one-second checks ----

void MainUiIconbarTimed::CheckDragonHaulActOpen() {
  dragonhaul_.timer.Cancel();
  // On a cross server the check leaves before arming, so it stays off until the next Restart.
  if (OnCross()) return;
  // Armed before the early returns below, so that a missing icon or an unchanged state does not
  // end the polling.
  Arm(dragonhaul_, 1, &MainUiIconbarTimed::CheckDragonHaulActOpen);
  if (!dragonhaul_icon_) return;
  const TimeCtrl::ClockTime t =
      TimeCtrl::Instance ? TimeCtrl::Instance->GetServerTimeFormat() : TimeCtrl::ClockOf(TimeCtrl::ServerNowSeconds());
  // The time window runs from 22:00:00 to 22:29:59: the last second gives 29 * 60 + 59 = 1799,
  // while 22:30:00 gives 1800 and closes it. The activity itself must be open as well.
  const bool open = BackStageActivityData::Instance &&
                    BackStageActivityData::Instance->CheckActIsOpen(BACK_STAGE_ACT_ID::DRAGON_HAUL) && t.hour == 22 &&
                    t.minute * 60 + t.second < 1800;
  // The bar is told only when the visibility really changes, not on every one-second run.
  if (open == dragonhaul_icon_->IsVisible()) return;
  dragonhaul_icon_->SetVisible(open);
  bar_->OnFixedIconShown();
}

double MainUiIconbarTimed::SecondsToEndOfDay(int last, int open_day) {
  // Counts whole days through the end of the last one, then takes off the seconds already gone
  // today. For last 7, day 6 and 3600 seconds gone: 2 * 86400 - 3600 = 169200.
  return static_cast<double>(last + 1 - open_day) * kDay - ActivityData::GetNowShortTime();
}

void MainUiIconbarTimed::DoubleKnifeAdvertsTime() {
  double_knife_.timer.Cancel();
  MainUiIcon* icon = Icon(CommonButtonType::DOUBLE_KNIFE_ADVERTS_BTN);
  const int day = OpenDay();
  // Before the day message the open-server day is 0, which is no day of the offer.
  if (day <= 0) {
    ClearIconText(icon);
    Arm(double_knife_, 1, &MainUiIconbarTimed::DoubleKnifeAdvertsTime);
    return;
  }
  // Day 7 is the last one with a countdown. From day 8 the text is cleared and the check is not
  // armed again.
  if (day > 7) {
    ClearIconText(icon);
    return;
  }
  // With 169200 seconds left AdvertCountdown uses the style with days; on the last day, at 86400
  // or less, it switches to the other one.
  ShowIconText(icon, AdvertCountdown(SecondsToEndOfDay(7, day)), COLOR3B::GREEN);
  Arm(double_knife_, 1, &MainUiIconbarTimed::DoubleKnifeAdvertsTime);
}

void MainUiIconbarTimed::GodGiftDoubleTime() {
  god_gift_.timer.Cancel();
  // Leaving here without arming turns the check off until the next Restart.
  if (OnCross()) return;
  MainUiIcon* icon = Icon(CommonButtonType::NAV_GODGIFT_BTN);
  const int day = OpenDay();
  if (day <= 0) {
    ClearIconText(icon);
    Arm(god_gift_, 1, &MainUiIconbarTimed::GodGiftDoubleTime);
    return;
  }
  const int last = GodGiftDoubleDays();
  // With three doubleDay entries, days 1 to 3 show a countdown; on day 4 the corner picture stops
  // its scaling and is hidden, the text goes, and the polling ends.
  if (day > last) {
    if (icon && icon->GetCornerImg()) {
      MainUiIcon::StopScaleEff(icon->GetCornerImg());
      icon->GetCornerImg()->SetVisible(false);
    }
    ClearIconText(icon);
    return;
  }
  ShowIconText(icon, AdvertCountdown(SecondsToEndOfDay(last, day)), COLOR3B::GREEN);
  Arm(god_gift_, 1, &MainUiIconbarTimed::GodGiftDoubleTime);
}

void MainUiIconbarTimed::LimitGiftBagOpenTime() {
  limit_giftbag_.timer.Cancel();
  if (MainUiIcon* icon = Icon(CommonButtonType::LIMIT_GIFTBAG_BTN)) {
    // rest_time is the moment the offer ends, not a duration, so the current offer time is
    // subtracted. The saturating subtraction stays at the limit of its type instead of wrapping to
    // a false countdown.
    const double left = LimitGiftBagData::Instance
                            ? static_cast<double>(SaturatingSub(LimitGiftBagData::Instance->rest_time, OfferNow()))
                            : 0;
    if (left > 0) ShowIconText(icon, TimeUtil::FormatSecond2Str(left), COLOR3B::GREEN);
    else ClearIconText(icon);
  }
  // Armed again even when no time is left, so an offer that begins later appears within about a
  // second.
  Arm(limit_giftbag_, 1, &MainUiIconbarTimed::LimitGiftBagOpenTime);
}

void MainUiIconbarTimed::LimitFirstChargeOpenTime() {
  limit_first_charge_.timer.Cancel();
  // Armed first, because the returns below are ordinary states and must not stop the polling.
  Arm(limit_first_charge_, 1, &MainUiIconbarTimed::LimitFirstChargeOpenTime);
  if (!limit_first_charge_time_ || !limit_first_charge_btn_) return;
  const ChargeFirstData* data = ChargeFirstData::Instance;
  const double left = data ? static_cast<double>(data->GetExtraLeftSeconds()) : 0;
  // Any one of these hides the badge: no data, no time left, an extra reward state of 1 or 2, or a
  // non-zero answer for the first tier.
  if (!data || left <= 0 || data->ex_reward_state == 1 || data->ex_reward_state == 2 || data->GetChangeData(1) != 0) {
    limit_first_charge_time_->SetVisible(false);
    limit_first_charge_btn_->SetVisible(false);
    return;
  }
  if (!ViewManager::Instance ||
      ViewManager::Instance->CanShowUi(ViewName::ChargeFirst, TabIndex::charge_first_xianshijiangli)) {
    // The animation is set only on the change from hidden to shown; setting it on each run would
    // start the loop over every second.
    if (!limit_first_charge_btn_->IsVisible()) {
      const AnimPath anim = ResPath::GetEffectUiAnimPath(kFirstChargeEffect);
      limit_first_charge_btn_->SetAnimation(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    }
    limit_first_charge_time_->SetVisible(true);
    limit_first_charge_btn_->SetVisible(true);
    limit_first_charge_time_->SetString(TimeUtil::FormatSecond2Str(left));
  }
}

void MainUiIconbarTimed::OnClickLimitFirstChargeIcon() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargeFirst, TabIndex::charge_first_shenbingtehui);
}

// ---- the activity notice ----

void MainUiIconbarTimed::CheckActivityOpen() {
  AlertActOpenView* alert = bar_->GetActOpenAlert();
  // The alert may be null, so both branches below close it through this guard.
  auto close_alert = [alert] {
    if (alert && alert->IsOpen()) alert->Close();
  };
  // On a cross server the activity icon is hidden and the method returns without arming.
  if (OnCross()) {
    if (MainUiIcon* act = Icon(CommonButtonType::NAV_ACTIVITY_BTN)) act->SetVisible(false);
    return;
  }
  activity_.timer.Cancel();
  MainUiIcon* icon = Icon(CommonButtonType::NAV_NEW_ACTIVITY_BTN);
  // Without the icon the check ends here and only a restart or a direct call brings it back.
  if (!icon) return;
  const std::optional<ActivityOpenInfo> info =
      ActivityData::Instance ? ActivityData::Instance->GetActOpenStateInfo() : std::nullopt;
  const IconbarTimedSources& src = TimedSources();
  // No activity, or the cross-server boss attack, goes to the branch that restores the default
  // pictures and closes the alert.
  if (info && info->record.act_id != ACTIVITY_DEFINE_CROSS_BOSS_ATTACK) {
    const ActivityOpenRecord& rec = info->record;
    // The record's icon number picks both pictures: 12 gives "act_icon_12" and "act_word_12".
    icon->SetIconPath(ResPath::GetActIcon(FormatText("act_icon_%d", rec.icon)));
    icon->SetBottomPath(ResPath::GetActIcon(FormatText("act_word_%d", rec.icon)));
    const bool killed = src.activity_boss_killed && src.activity_boss_killed(rec.act_id);
    if (!info->is_open) {
      ShowIconText(icon, TimeUtil::FormatSecond2Str(info->seconds.value_or(0), 1), COLOR3B::RED);
    } else {
      if (killed) {
        ShowIconText(icon, Language::Text("Activity", "Bosskilled"), COLOR3B::BRIGHT_GREEN);
        close_alert();
      } else {
        ShowIconText(icon, Language::Text("Activity", "Opened"), COLOR3B::BRIGHT_GREEN);
      }
      // Tested after the killed and opened texts so that the closed text overrides either of them.
      // Each state counts only for its own activity id.
      const std::optional<int> state = src.boss_state ? src.boss_state() : std::nullopt;
      const std::optional<int> comming = src.boss_comming_state ? src.boss_comming_state() : std::nullopt;
      if ((state == 2 && rec.act_id == ACTIVITY_DEFINE_CROSS_PATROL_BOSS) ||
          (comming == 2 && rec.act_id == ACTIVITY_DEFINE_BOSS_ATTACK))
        ShowIconText(icon, Language::Text("Activity", "Close"), COLOR3B::RED);
    }
    const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
    // Needs level 200 or higher. The polling comes by many times during one activity, so its id is
    // remembered and the alert opens at most once for it. The id is stored before the other
    // conditions are tested, so an alert refused here is not tried again on the next run.
    if (level > 199 && old_act_id_ != rec.act_id) {
      old_act_id_ = rec.act_id;
      const bool can = ActivityCtrl::Instance && ActivityCtrl::Instance->IsCanShowActivityTips();
      if (can && !killed && alert) {
        // The bless activity shows just the middle button and uses its own alert text.
        const bool bless = rec.act_id == ACTIVITY_DEFINE_SKYPALACE_BLESS;
        alert->SetData(rec);
        alert->SetJustShowMidBtn(bless);
        alert->SetLableString(
            FormatText(Language::Text("Common", bless ? "ActOpenAlertTip2" : "ActOpenAlertTip"), rec.act_name));
        alert->Open();
      }
    }
  } else {
    icon->RemoveIconEffect();
    icon->SetIconPath(ResPath::GetMainui("icon_47_img"));
    icon->SetBottomPath(ResPath::GetMainui("icon_47_word"));
    ClearIconText(icon);
    if (ActivityCtrl::Instance) (void)ActivityCtrl::Instance->IsCanShowActivityTips();
    close_alert();
  }
  // Runs on every pass that gets this far, whether or not an activity was found.
  if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->CheckOpenActivity();
  Arm(activity_, bar_->activity_timer_delay_time, &MainUiIconbarTimed::CheckActivityOpen);
}

void MainUiIconbarTimed::OnActivityStart(const std::string& /*act_name*/) {
  // Works on a different icon from the one CheckActivityOpen redraws: the effect goes to the
  // general activity icon.
  if (MainUiIcon* icon = Icon(CommonButtonType::NAV_ACTIVITY_BTN)) icon->PlayIconEffect(MainUiIconbar::icon_effecId);
}

void MainUiIconbarTimed::OnPlayShowActivityBtnEff() {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_ACTIVITY_BTN);
  if (!icon) return;
  icon->SetPosition(0, -174);
  // The icon starts at x 0 and ends at x 45 after 0.2 seconds.
  icon->GetView()->runAction(engine::MoveBy::Create(0.2, {45, 0}));
}

void MainUiIconbarTimed::OnPlayOpenActivityEff() {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_ACTIVITY_BTN);
  if (!icon) return;
  auto right = [] { return engine::MoveBy::Create(0.2, {10, 0}); };
  auto back = [] { return engine::MoveBy::Create(0.2, {-10, 0}); };
  // The steps add up to 10 - 10 + 10 - 10 = 0, so a full run leaves the icon where it was.
  icon->GetView()->runAction(engine::Sequence::Create({right(), back(), right(), back()}));
}

void MainUiIconbarTimed::OnStopOpenActivityEff() {
  if (MainUiIcon* icon = Icon(CommonButtonType::NAV_ACTIVITY_BTN)) icon->GetView()->stopAllActions();
  activity_btn_timer_.Cancel();
}

void MainUiIconbarTimed::CheakActivityBtnEff() {
  activity_btn_time_ = 0;
  activity_btn_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushActivityBtnTime(); }, 1);
}

void MainUiIconbarTimed::FlushActivityBtnTime() { activity_btn_time_ = (activity_btn_time_ + 1) % 12; }
