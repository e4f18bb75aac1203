/*
 * Fills two pop-up windows from activity records and sends the player on to the activity. The
 * simple tip is handed its record through SetDescData and draws from that copy. The two-activity
 * tip instead asks the data singletons on every flush and keeps the answers in daily_, cross_ and
 * land_, which its go buttons read later. In both, the first load attaches the click listeners,
 * ShowIndexCallBack asks for a redraw and OnFlush does the drawing.
 */
#include "game/activity/activity_tips.h"

#include <string>
#include <utility>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {

constexpr double kTextSize = 20;

// The text is parsed as rich-text markup, so plain strings have to go through RichTextUtil::Escape
// first. A layout without the named node is skipped.
void ShowRich(XuiBaseView& view, const char* name, const std::string& text, COLOR3B colour) {
  if (auto* rich = view.GetNode<engine::RichText>(name)) RichTextUtil::ParseRichText(rich, text, kTextSize, colour);
}

using node_util::Show;

}  // namespace

ActivityCommonSimpleView::ActivityCommonSimpleView() {
  is_any_click_close = true;
  texture_path_list = {"res/xui/activity.png"};
  // Entry 6 is the activity window's time-limited page; the tip has a layout of its own.
  config_tab = {XuiConfigEntry{"activity_ui_cfg", 12, {0}}};
}

ActivityCommonSimpleView::~ActivityCommonSimpleView() = default;

// Ranks share pictures in pairs: 1 and 2 give "rank_12", 3 and 4 give "rank_34". Every other
// value, 0 and negatives included, falls through to "rank_5".
const char* ActivityCommonSimpleView::RankImage(int rank) {
  if (rank == 1 || rank == 2) return "rank_12";
  if (rank == 3 || rank == 4) return "rank_34";
  return "rank_5";
}

// The record is stored before the flush because OnFlush draws from desc_data and returns early
// while it is empty.
void ActivityCommonSimpleView::SetDescData(const ActivityOpenRecord& record) {
  desc_data = record;
  Flush();
}

void ActivityCommonSimpleView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The listener belongs to the first load only; later calls have nothing to add.
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_simple_join"), [this](engine::Node*) { OnAcitiviJoinBtn(); });
}

void ActivityCommonSimpleView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityCommonSimpleView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityCommonSimpleView::ShowIndexCallBack(int tab) { Flush(tab); }

void ActivityCommonSimpleView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!desc_data) return;
  const ActivityOpenRecord& r = *desc_data;
  // The name and the two labels are plain text and are escaped. The condition, time and rule
  // descriptions go in as they are, so markup inside them takes effect.
  ShowRich(*this, "rich_simple_name", RichTextUtil::Escape(r.act_name), COLOR3B::G_Y);
  ShowRich(*this, "rich_simple_level",
           RichTextUtil::Escape(Language::Text("Activity", "CommonViewLevel")) + r.act_condDesc, COLOR3B::YELLOW);
  ShowRich(*this, "rich_simple_time",
           RichTextUtil::Escape(Language::Text("Activity", "CommonViewTime")) + r.act_timeDesc, COLOR3B::YELLOW);
  ShowRich(*this, "rich_simple_desc", r.act_ruleDesc, COLOR3B::GREEN);
  if (auto* icon = GetNode<engine::ImageView>("img_simple_icon"))
    icon->LoadTexture(ResPath::GetActIcon("act_icon_" + std::to_string(r.icon)));
  if (auto* rank = GetNode<engine::ImageView>("img_simple_rank"))
    rank->LoadTexture(ResPath::GetActivityPic(RankImage(r.act_rank)));
}

void ActivityCommonSimpleView::OnAcitiviJoinBtn() {
  if (!desc_data || !ActivityCtrl::Instance) return;
  // Works on a copy, so the record passed on stays intact even if desc_data is replaced during the
  // call. Without a record or a controller the method has already returned and the window stays
  // open.
  const ActivityOpenRecord record = *desc_data;
  ActivityCtrl::Instance->JoinFromNotice(record);
  Close();
}

TwoActivityOpenTipsView::TwoActivityOpenTipsView() {
  texture_path_list = {"res/xui/activity.png"};
  root_node_off_pos = {0, -kBelowCentre};
  config_tab = {XuiConfigEntry{"activity_ui_cfg", 8, {0}}};
}

TwoActivityOpenTipsView::~TwoActivityOpenTipsView() = default;

// Both numbers count from 1: pane 2, cell 3 reads cells_[1][2]. The result is also null before the
// first load and after ReleaseCallBack, when the slots are empty.
BaseCell* TwoActivityOpenTipsView::GetCell(int pane, int i) const {
  if (pane < 1 || pane > kPanes || i < 1 || i > kCellsPerPane) return nullptr;
  return cells_[static_cast<std::size_t>(pane - 1)][static_cast<std::size_t>(i - 1)].get();
}

void TwoActivityOpenTipsView::SetPaneVisible(int pane, bool on) {
  Show(GetNode("layout_pane_" + std::to_string(pane)), on);
}

void TwoActivityOpenTipsView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  SetPaneVisible(3, false);
  for (int pane = 1; pane <= kPanes; ++pane) {
    engine::Node* parent = GetNode("layout_pane_" + std::to_string(pane));
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_pane_cells_" + std::to_string(pane));
    for (int i = 1; i <= kCellsPerPane; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("pane" + std::to_string(pane) + "_cell_" + std::to_string(i));
      // Cells run along x from the placeholder: with kCellSpacing 90 they sit at x, x + 90 and x +
      // 180. Without a placeholder the cell is still made and stored, only not positioned.
      if (ph) cell->SetPosition(ph->x + (i - 1) * kCellSpacing, ph->y);
      if (parent) parent->AddChild(cell, 5);
      // The move comes last because it empties cell, which the calls above still use.
      cells_[static_cast<std::size_t>(pane - 1)][static_cast<std::size_t>(i - 1)] = std::move(cell);
    }
  }
  XUI::AddClickEventListener(GetNode("gotoBtn1"), [this](engine::Node*) { OnClickBtn1(); });
  XUI::AddClickEventListener(GetNode("gotoBtn2"), [this](engine::Node*) { OnClickBtn2(); });
  XUI::AddClickEventListener(GetNode("gotoBtn3"), [this](engine::Node*) { OnClickBtn3(); });
}

void TwoActivityOpenTipsView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void TwoActivityOpenTipsView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void TwoActivityOpenTipsView::ShowIndexCallBack(int tab) { Flush(tab); }

void TwoActivityOpenTipsView::ShowItems(int pane, const std::vector<AwardRecord>& awards) {
  if (pane < 1 || pane > kPanes) return;
  ShowItemsInCells(cells_[static_cast<std::size_t>(pane - 1)], ItemData::AwardsToItems(awards));
}

void TwoActivityOpenTipsView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const std::optional<ActivityOpenInfo> daily =
      ActivityData::Instance ? ActivityData::Instance->GetActOpenStateInfo() : std::nullopt;
  cross_ = CrossActivityData::Instance ? CrossActivityData::Instance->GetCurCrossActivity() : std::nullopt;
  land_ = CrossServiceZongHengDaLuData::GetActOpenStateInfo();
  // The window depends on the daily activity: without one it closes, even when a cross-server or
  // land activity was found.
  if (!daily) {
    daily_.reset();
    Close();
    return;
  }
  daily_ = daily->record;
  // The language entry is a format string; the "%s" fallback shows the bare activity name.
  if (auto* name = GetNode<engine::Text>("activityName1"))
    name->SetString(FormatText(Language::Get("Activity", "ActivityName", 1).value_or("%s"), daily_->act_name));
  const bool killed = BossData::Instance && BossData::Instance->IsActivityBossKilled(daily_->act_id);
  Show(GetNode("killText"), killed);
  // A killed boss replaces pane 1's rewards with killText.
  if (killed) {
    for (int i = 1; i <= kCellsPerPane; ++i) Show(GetCell(1, i), false);
  } else {
    ShowItems(1, daily_->act_showAwards);
  }
  // Set on every flush in both directions, so a button switched off for one activity comes back
  // for the next.
  if (auto* go = GetNode<engine::Button>("gotoBtn1")) {
    const bool on = daily_->act_id != ACTIVITY_DEFINE_SKYPALACE_BLESS;
    go->SetEnabled(on);
    go->SetBright(on);
  }
  // Both side panes are hidden first, so a flush can change from one to the other, or to none,
  // without leaving the old one up. The land activity wins: when both run, only pane 3 is shown.
  SetPaneVisible(2, false);
  SetPaneVisible(3, false);
  if (land_) {
    SetPaneVisible(3, true);
    ShowItems(3, land_->showAwards);
  } else if (cross_) {
    SetPaneVisible(2, true);
    if (auto* name = GetNode<engine::Text>("activityName2"))
      name->SetString(FormatText(Language::Get("Activity", "ActivityName", 2).value_or("%s"), cross_->name));
    ShowItems(2, cross_->showAwards);
  }
}

void TwoActivityOpenTipsView::OnClickBtn1() {
  // Uses the record kept by the last flush and does not query again. The window closes whether or
  // not there was somewhere to go.
  if (daily_ && ActivityCtrl::Instance) ActivityCtrl::Instance->GoToActivity(*daily_);
  Close();
}

void TwoActivityOpenTipsView::OnClickBtn2() {
  if (cross_ && Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(cross_->teleId);
  Close();
}

void TwoActivityOpenTipsView::OnClickBtn3() {
  if (land_) ActivityCtrl::DoTelActionByTelId(land_->teleId);
  Close();
}

void TwoActivityOpenTipsView::ReleaseCallBack() {
  // Drops this window's references to the cells; LoadCallBack fills the slots again on the next
  // first load.
  for (auto& pane : cells_)
    for (auto& cell : pane) cell.reset();
}
