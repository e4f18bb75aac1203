/*
 * Shows three notice panels, built hidden by the constructor and reused from then on. The Show
 * methods go through Open, which stores the boss id that OnClick later needs, and Close hides a
 * panel again. The refresh panel closes on a one-shot timer and the digging panel on a per-second
 * countdown, while the relive panel waits for its close button or a caller. Opening and closing
 * both end in Layout, since the digging panel's place depends on whether the refresh panel shows.
 */
#include "game/mainui/mainui_boss_refresh_tips.h"

#include <algorithm>
#include <string>

#include "core/stage_consts.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/mainui/mainui_view.h"
#include "game/setting/setting_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"

namespace {

// Indexed by Panel, so the order must follow that enum.
constexpr const char* kStamps[MainuiBossRefreshTips::kPanels] = {"stamp_31", "stamp_40", "stamp_31"};

// One day with a state other than 2 is enough; an empty list or no WelfareData means nothing
// waits.
bool LoginRewardWaits() {
  if (!WelfareData::Instance) return false;
  const auto& days = WelfareData::Instance->GetAddupLoginBaseInfo();
  return std::any_of(days.begin(), days.end(), [](const WelfareData::AddupLoginDay& d) { return d.state != 2; });
}

std::optional<HuntBossRow> HuntRow(int boss_id) {
  if (!BossData::Instance) return std::nullopt;
  for (int page = 1; page <= 2; ++page)
    for (const HuntBossRow& row : BossData::Instance->FilterOpenDay(page))
      if (row.bossId == boss_id) return row;
  return std::nullopt;
}

}  // namespace

MainuiBossRefreshTips::MainuiBossRefreshTips(engine::Node* parent) {
  for (int p = 0; p < kPanels; ++p) Build(parent, static_cast<Panel>(p));
}

MainuiBossRefreshTips::~MainuiBossRefreshTips() {
  // Both callbacks hold this object, so they are cancelled before the panels go.
  refresh_timer_.Cancel();
  dig_timer_.Cancel();
  for (PanelParts& p : panels_)
    if (p.root) p.root->RemoveFromParent();
}

double MainuiBossRefreshTips::BaseX() {
  const GlobalData& g = Globals().Slot<GlobalData>();
  return g.screen_w - kPanelWidth - VIEW_BORDER_RECT.r;
}

void MainuiBossRefreshTips::Build(engine::Node* parent, Panel panel) {
  PanelParts& p = panels_[panel];
  p.root = engine::Layout::Create();
  p.root->SetName("boss_refresh_tip_" + std::to_string(panel + 1));
  p.root->SetContentSize({kPanelWidth, kPanelHeight});
  p.root->SetTouchEnabled(true);
  p.root->SetVisible(false);
  auto bg = engine::ImageView::Create(ResPath::GetBoss("boss_bg"));
  bg->SetPosition(kPanelWidth / 2, kPanelHeight / 2);
  p.root->AddChild(bg, 0);
  auto pic = engine::ImageView::Create(ResPath::GetBoss("boss_pic"));
  pic->SetPosition(50, kPanelHeight / 2);
  p.root->AddChild(pic, 1);
  p.name = engine::Text::Create({}, 20);
  p.name->SetName("boss_name");
  p.name->SetTextColor({COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b});
  p.name->SetPosition(150, 65);
  p.root->AddChild(p.name, 2);
  p.time = engine::Text::Create({}, 18);
  p.time->SetName("boss_time");
  p.time->SetPosition(150, 35);
  p.root->AddChild(p.time, 2);
  auto stamp = engine::ImageView::Create(ResPath::GetCommon(kStamps[panel]));
  stamp->SetName("stamp");
  stamp->SetPosition(215, 50);
  p.root->AddChild(stamp, 3);
  auto close = engine::Button::Create(ResPath::GetCommon("btn_close"));
  close->SetName("btn_close");
  close->SetPosition(kPanelWidth - 10, kPanelHeight - 10);
  p.root->AddChild(close, 4);
  XUI::AddClickEventListener(close.get(), [this, panel](engine::Node*) { Close(panel); });
  XUI::AddClickEventListener(p.root.get(), [this, panel](engine::Node*) { OnClick(panel); });
  if (parent) parent->AddChild(p.root, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
}

// An unknown boss still opens the panel, with an empty name. The time text is cleared here, so
// ShowDigging has to fill it afterwards.
void MainuiBossRefreshTips::Open(Panel panel, int boss_id) {
  PanelParts& p = panels_[panel];
  const std::optional<MonsterRecord> monster = BossData::GetMosterRecord(boss_id);
  p.boss_id = boss_id;
  p.name->SetString(monster ? monster->name : std::string());
  p.time->SetString({});
  p.root->SetVisible(true);
  Layout();
}

void MainuiBossRefreshTips::ShowRefresh(int boss_id) {
  const std::optional<HuntBossRow> row = HuntRow(boss_id);
  if (!row || !SettingCtrl::Instance || !SettingCtrl::Instance->GetBossRevive(row->saveIndex).value_or(false)) return;
  Open(kRefresh, boss_id);
  // Without this, a second boss shown 50 s after the first would be closed by the first timer
  // after only 10 s.
  refresh_timer_.Cancel();
  refresh_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Close(kRefresh); }, kRefreshSeconds);
}

void MainuiBossRefreshTips::ShowDigging(int boss_id, std::int64_t dig_time) {
  Open(kDigging, boss_id);
  dig_time_ = dig_time;
  dig_timer_.Cancel();
  // An immediate tick fills in the time instead of leaving it blank for a second. It also closes
  // the panel if dig_time has passed, hence the check before the repeating timer starts.
  TickDigging();
  if (IsShown(kDigging)) dig_timer_ = GlobalTimerQuest::AddRunQuest([this] { TickDigging(); }, 1);
}

void MainuiBossRefreshTips::TickDigging() {
  const std::int64_t left = dig_time_ - TimeCtrl::ServerNowSeconds();
  if (left <= 0) {
    Close(kDigging);
    return;
  }
  panels_[kDigging].time->SetString(TimeUtil::FormatSecond(static_cast<double>(left)));
}

void MainuiBossRefreshTips::ShowRelive(int boss_id) { Open(kRelive, boss_id); }

void MainuiBossRefreshTips::Close(Panel panel) {
  if (panel == kRefresh) refresh_timer_.Cancel();
  if (panel == kDigging) dig_timer_.Cancel();
  panels_[panel].root->SetVisible(false);
  Layout();
}

bool MainuiBossRefreshTips::IsShown(Panel panel) const {
  return panels_[panel].root && panels_[panel].root->IsVisible();
}

// Panels are placed whether shown or not. With a screen 1280 wide and no right border, BaseX is
// 1020; a waiting login reward makes that 920, and the digging panel then goes to 720 while the
// refresh panel shows. Their y values step down by 110: screen_h less 200, 310 and 420.
void MainuiBossRefreshTips::Layout() {
  const GlobalData& g = Globals().Slot<GlobalData>();
  const double x = BaseX() - (LoginRewardWaits() ? kLoginShift : 0);
  for (int i = 0; i < kPanels; ++i) {
    const double shift = i == kDigging && IsShown(kRefresh) ? kDiggingShift : 0;
    panels_[i].root->SetPosition(x - shift, g.screen_h - 200 - i * (kPanelHeight + 10));
  }
}

void MainuiBossRefreshTips::OnClick(Panel panel) {
  const int boss_id = panels_[panel].boss_id;
  if (!ViewManager::Instance || !BossData::Instance) return;
  if (panel == kRelive) {
    // Index 1 stands in when the boss isn't among the open floors; if several floors list it, the
    // last one wins.
    int idx = 1;
    for (const SpriteBossFloorCfg& f : BossData::Instance->MaoXinBossFilterOpenDay())
      if (f.boss_id == boss_id) idx = f.idx;
    ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_sprite);
    ViewManager::Instance->FlushView(ViewName::Boss, TabIndex::boss_sprite, "selec_idx", nlohmann::json::array({idx}));
    return;
  }
  BossData::Instance->SetOpenBossViewByBossId(boss_id);
  ViewManager::Instance->Open(ViewName::Boss, BossData::Instance->GetBossPage(boss_id));
}
