/*
 * Drives the hallow window from HallowData and passes the player's activate and claim clicks to
 * HallowCtrl as requests. Opening asks the server for the data; a flush with "all" refills the
 * list and reselects select_index_, and the list's select callback is the one path to FlushPane,
 * which repaints the pane. The claim button, claims left and countdown belong to index 1 alone. A
 * "count_down" flush repaints only that label, and the label depends on the claim button's
 * visibility, so FlushPane settles the button first.
 */
#include "game/hallow/hallow_view.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_name.h"
#include "game/hallow/hallow_ctrl.h"
#include "game/hallow/hallow_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/hallow/hallow_item_render.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
// The animation id is this base plus the 1-based hallow index, so hallow 1 plays 400 and hallow 3
// plays 402.
constexpr int kEffectBase = 399;
const COLOR3B kSkillColour{210, 190, 133};

// Can be null, so each caller tests the result before using it.
HallowData* Data() { return HallowData::Instance; }
}  // namespace

HallowView::HallowView() : XuiBaseView(ViewName::Hallow) {
  is_modal = true;
  texture_path_list = {"res/xui/hallow.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"hallow_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

HallowView::~HallowView() = default;

void HallowView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A later load must not build the list, power bar and effect a second time.
  if (loaded_times > 1) return;
  select_index_ = 1;
  engine::Node* pane = GetNode("layout_hallow");
  if (std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_hallow_power"); ph && pane) {
    power_ = NumberBar::Create();
    power_->SetName("hallow_power_num");
    power_->SetRootPath(ResPath::GetCommonPath("num_102_"));
    power_->SetSpace(-4);
    power_->SetNumber(0);
    power_->SetPosition(ph->x, ph->y);
    pane->AddChild(power_, 20);
  }
  list_ = MakeLayoutList<HallowItemRender>(
      *this, pane, "ph_hallow_list", "ph_hallow_item",
      {.name = "hallow_list", .interval = 5, .margin = 3, .direction = ListView::Direction::Horizontal, .z = 10});
  // The list is owned by this window and dropped in ReleaseCallBack, so the captured this outlives
  // the callback.
  if (list_) list_->SetSelectCallBack([this](BaseRender*, int index) { SelectHallow(index); });
  XUI::AddClickEventListener(GetNode("btn_get_reward"), [this](engine::Node*) { OnClickGetReward(); });
  XUI::AddClickEventListener(GetNode("btn_activate"), [this](engine::Node*) { OnClickActivate(); });
  if (std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_hallow_model"); ph && pane) {
    effect_ = engine::AnimSprite::Create();
    effect_->SetName("hallow_effect");
    effect_->SetPosition(ph->x, ph->y);
    pane->AddChild(effect_, 5);
  }
  // Hidden from the start so that nothing can be pressed before FlushPane has a row to judge by.
  for (const char* name : {"btn_get_reward", "img_get_remind", "btn_activate", "btn_get_reward2", "img_get_remind2"})
    if (engine::Node* n = GetNode(name)) n->SetVisible(false);
  alert_ = MakeView<Alert>();
}

void HallowView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (HallowCtrl::Instance) HallowCtrl::Instance->SendHallowDataReq();
  // Each opening starts at the first hallow, whatever was selected when the window closed.
  select_index_ = 1;
  // A reopening finds the list still built; a first opening selects it at the "all" flush.
  if (list_ && list_->GetCount() >= 1) list_->SelectIndex(select_index_);
}

void HallowView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  guide_index_.reset();
}

void HallowView::ShowIndexCallBack(int tab) { Flush(tab); }

// Clearing effect_id_ matters for the next load: the new sprite has no animation, and FlushPane
// would skip setting one if the old id still matched.
void HallowView::ReleaseCallBack() {
  list_.reset();
  power_.reset();
  effect_.reset();
  alert_.reset();
  effect_id_ = 0;
  count_down_emptied_ = false;
}

void HallowView::OnFlush(const nlohmann::json& params, int /*tab*/) {
  if (params.contains("all")) {
    // Runs before the list is touched because it may move select_index_, which the reselection
    // below then uses.
    ApplyTaskGuide();
    if (list_ && Data()) {
      list_->SetDataList(Data()->GetHallowsList());
      // Indexes are 1-based. If the list is shorter than the index nothing is selected, and the
      // pane keeps what it showed.
      if (select_index_ >= 1 && select_index_ <= list_->GetCount()) list_->SelectIndex(select_index_);
    }
  }
  if (params.contains("count_down")) FlushCountDown();
}

// Takes the first row for this window whose task is known and not complete, then points the guide
// at the activate button and selects that row's hallow. With the first row's task complete and the
// second's running with btn_index 3, hallow 3 is selected. When no row qualifies, guide_index_
// stays empty and the selection is left alone.
void HallowView::ApplyTaskGuide() {
  guide_index_.reset();
  GuideCtrl* guide = GuideCtrl::Instance;
  TablePtr table = NamedTables::Get("ClientViewTaskGuide");
  if (!guide || !TaskData::Instance || !table || !table->is_object()) return;
  auto rows = table->find(std::string(ViewName::Hallow));
  if (rows == table->end() || !rows->is_array()) return;
  for (const nlohmann::json& row : *rows) {
    const std::optional<int> task_id = row.is_object() ? FieldInt<int>(row, "task_id") : std::nullopt;
    const TaskInfo* task = task_id ? TaskData::Instance->GetTaskInfo(*task_id) : nullptr;
    if (!task || task->task_state == TaskState::Complete) continue;
    // A row that names no hallow guides to the first one.
    const int index = FieldInt<int>(row, "btn_index").value_or(1);
    guide->OpenGuideTaskWndView(GetNode("btn_activate"));
    guide_index_ = index;
    select_index_ = index;
    return;
  }
}

void HallowView::SelectHallow(int index) {
  select_index_ = index;
  FlushPane();
}

// Repaints everything that depends on the selected hallow. Without a row for select_index_ it
// returns before changing any node.
void HallowView::FlushPane() {
  HallowData* data = Data();
  const HallowRow* row = data ? data->GetHallow(select_index_) : nullptr;
  if (!row) return;
  const int i = select_index_;
  auto show = [this](const char* name, bool on) {
    if (engine::Node* n = GetNode(name)) n->SetVisible(on);
  };
  // The claim nodes are hidden first, so hallows other than the first need no further step, and
  // FlushCountDown never reads a state left by the previous selection.
  show("btn_get_reward", false);
  show("img_get_remind", false);
  // The guide stays visible only while its own hallow is selected.
  if (guide_index_ && GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(*guide_index_ == i);
  // Set only when the id changes, so a repaint of the same hallow leaves its running animation
  // alone.
  if (effect_ && effect_id_ != i + kEffectBase) {
    effect_id_ = i + kEffectBase;
    const AnimPath anim = ResPath::GetEffectUiAnimPath(effect_id_);
    effect_->SetAnimation(anim.path, anim.name, engine::kMaxLoops, FrameTime::Effect);
  }
  auto* remain = GetNode<engine::Text>("txt_remain_count");
  auto* count_down = GetNode<engine::Text>("txt_count_down");
  const std::int64_t wait = data->GetRemainingTime();
  if (i == 1) {
    const int left = CountDiff(data->GetTotalCount(), data->GetGotCount());
    if (remain) {
      remain->SetString(FormatText(Language::Text("Hallow", "RemainingCount"), std::max(0, left)));
      remain->SetVisible(true);
    }
    // All three must hold: the hallow is activated, claims are left and the wait is exactly 0.
    // With 2 of 5 claimed and 30 seconds to go, the button stays hidden and the countdown shows
    // instead.
    const bool can_claim = row->state == 1 && data->GetGotCount() < data->GetTotalCount() && wait == 0;
    show("btn_get_reward", can_claim);
    show("img_get_remind", can_claim);
    // Must come before FlushCountDown, which blanks the label when the flag is set.
    if (left <= 0) count_down_emptied_ = true;
    FlushCountDown();
  } else {
    if (remain) remain->SetVisible(false);
    if (count_down) count_down->SetVisible(false);
  }
  // State 0 decides whether the button is shown, CanActivate whether it can be pressed, so a
  // hallow that is not ready yet shows a dimmed button.
  show("btn_activate", row->state == 0);
  if (auto* btn = GetNode<engine::Button>("btn_activate")) {
    const bool can = HallowData::CanActivate(*row);
    btn->SetEnabled(can);
    btn->SetBright(can);
  }
  const std::string n = std::to_string(i);
  if (auto* img = GetNode<engine::ImageView>("img_hallow_name")) img->LoadTexture(ResPath::GetHallow("name_" + n));
  if (auto* img = GetNode<engine::ImageView>("img_hallow_skill")) img->LoadTexture(ResPath::GetHallow("skill_" + n));
  if (auto* img = GetNode<engine::ImageView>("img_hallow_word")) img->LoadTexture(ResPath::GetHallow("word_" + n));
  // The same records feed the attribute text and the power score, which keeps the two in
  // agreement.
  const std::vector<AttrRecord> attrs = CommonDataManager::ToAttrRecords(data->GetHallowAttrCfg(i));
  if (auto* rich = GetNode<engine::RichText>("rich_hallow_attr")) {
    RichTextUtil::ParseRichText(rich, RoleData::FormatAttrContent(attrs));
    rich->SetVerticalSpace(20);
  }
  if (power_) power_->SetNumber(ItemData::Instance ? ItemData::Instance->GetAttrCfgScore(attrs) : 0);
  if (auto* rich = GetNode<engine::RichText>("rich_hallow_skill_desc")) {
    const std::string desc = Language::Get("Hallow", "SkillDesc", i).value_or(std::string());
    // Escaped so that characters in the description are shown as text and not parsed as rich text
    // markup.
    RichTextUtil::ParseRichText(rich, RichTextUtil::Escape(desc), 22, kSkillColour);
  }
}

void HallowView::FlushCountDown() {
  auto* label = GetNode<engine::Text>("txt_count_down");
  HallowData* data = Data();
  if (!label || !data) return;
  const std::int64_t wait = data->GetRemainingTime();
  const bool claim_shown = GetNode("btn_get_reward") && GetNode("btn_get_reward")->IsVisible();
  // The claim button and the countdown exclude each other, so this must run after the button's
  // visibility is set.
  label->SetVisible(wait > 0 && select_index_ == 1 && !claim_shown);
  if (count_down_emptied_) {
    label->SetString("");
    return;
  }
  // The label is already hidden here, so its old text does no harm.
  if (wait <= 0) return;
  // A wait of 3725 seconds is shown as hour 1, minute 2, second 5.
  const TimeParts t = TimeUtil::FormatSecond2HMS(static_cast<double>(wait));
  label->SetString(FormatText(Language::Text("Hallow", "CountDown"), t.hour, t.min, t.sec));
}

void HallowView::OnClickActivate() {
  HallowData* data = Data();
  const HallowRow* row = data ? data->GetHallow(select_index_) : nullptr;
  if (!row || !HallowCtrl::Instance) return;
  const int index = select_index_;
  // A hallow that asks for gold goes through the confirm dialog; the others are requested at once.
  if (std::optional<std::int64_t> gold = HallowData::GoldAsked(*row)) {
    // Without the dialog nothing is sent, so gold is never spent unconfirmed.
    if (!alert_) return;
    alert_->SetShowCheckBox(false);
    alert_->SetLableString(FormatText(Language::Text("Hallow", "ActivateTips"), *gold, row->name));
    // The index is copied, so selecting another hallow while the dialog is open cannot change
    // which one is activated.
    alert_->SetOkFunc([index] {
      if (HallowCtrl::Instance) HallowCtrl::Instance->SendActivateHallowsReq(index);
    });
    alert_->Open();
    return;
  }
  HallowCtrl::Instance->SendActivateHallowsReq(index);
}

void HallowView::OnClickGetReward() {
  if (HallowCtrl::Instance) HallowCtrl::Instance->SendGetHallowsRewardReq();
}
