#include "game/operate_activity/operate_activity_views.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/operate_activity/operate_act_pages.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace {

OperateActivityData* Data() {
  return OperateActivityCtrl::Instance ? OperateActivityCtrl::Instance->GetData() : nullptr;
}

void PlayOpenClose() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

}  // namespace

// ---- Tab button ----

void OperateActBtnRender::CreateChild() { BuildFromLayout(); }

void OperateActBtnRender::OnFlush() {
  const ActivitySetButton* b = GetDataAs<ActivitySetButton>();
  if (!b) return;
  SetName("operact_btn_" + std::to_string(b->act_id));
  if (auto* t = FindNode<engine::Text>("txt_operact_btn_name")) t->SetString(b->act_name);
  if (engine::Node* dot = FindNode("img_operact_btn_remind")) dot->SetVisible(b->remind);
  OnSelectChange(IsSelect());
}

void OperateActBtnRender::OnSelectChange(bool selected) {
  if (auto* t = FindNode<engine::Text>("txt_operact_btn_name"))
    t->SetTextColor(selected ? engine::Color3B{255, 227, 140} : engine::Color3B{135, 122, 105});
  if (engine::Node* frame = FindNode("img_operact_btn_select")) frame->SetVisible(selected);
}

// ---- Set windows ----

OperateActSetWindow::OperateActSetWindow(std::string_view view_name, bool open_day)
    : ActivitySetWindow(view_name), open_day_(open_day) {
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"operate_activity_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

OperateActSetWindow::~OperateActSetWindow() = default;

std::vector<ActivitySetButton> OperateActSetWindow::GetButtons() const {
  std::vector<ActivitySetButton> out;
  const OperateActivityData* d = Data();
  if (!d) return out;
  for (const OperateActEntry& e : open_day_ ? d->GetOpenDayActsList() : d->GetWeekendsActsList())
    out.push_back({e.act_id, e.act_name, false});
  return out;
}

bool OperateActSetWindow::IsButtonRemind(int act_id) const {
  const OperateActivityData* d = Data();
  if (!d) return false;
  const std::map<int, bool>& dots = d->GetRemindList();
  auto on = [&dots](int id) {
    auto it = dots.find(id);
    return it != dots.end() && it->second;
  };
  if (act_id == TabIndex::operact_standard_group) {
    const auto& races = d->GetOpenDayStandardActsList();
    return std::any_of(races.begin(), races.end(), [&](const OperateActEntry& e) { return on(e.act_id); });
  }
  return on(act_id);
}

RenderFactory OperateActSetWindow::MakeButtonFactory(nlohmann::json row_layout) const {
  return LayoutRowFactory<OperateActBtnRender>(std::move(row_layout));
}

std::unique_ptr<ActivityPage> OperateActSetWindow::MakePage(int act_id) { return MakeOperateActPage(act_id); }

void OperateActSetWindow::OnButtonSelected(int act_id) {
  std::map<int, int>& clicked = OperateClickedNoRemind();
  auto it = clicked.find(act_id);
  if (it == clicked.end()) return;
  // Opening the tab is the look the dot asked for.
  it->second = std::max(it->second - 1, 0);
  if (OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->DoRemindByActID(act_id);
  RefreshReminds();
}

void OperateActSetWindow::OnFirstLoad() {
  close_act_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OperateActivityEventType::DELETE_CLOSE_ACT, [this] { RefreshButtons(); }));
  remind_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) {
        const OperateActivityData* d = Data();
        if (d && d->RemindNameActID(name)) RefreshReminds();
      }));
}

void OperateActSetWindow::OnRelease() {
  close_act_binding_ = ScopedBinding();
  remind_binding_ = ScopedBinding();
}

void OperateActSetWindow::ShowActHeader(int act_id) {
  OperateActivityData* d = Data();
  if (!d) return;
  const int cfg_id = act_id == TabIndex::operact_standard_group ? OPERATE_ACTIVITY_ID::GEM_STONE_SPORTS : act_id;
  const OperateActCfg* cfg = d->GetActCfgByActID(cfg_id);
  if (auto* t = GetNode<engine::Text>("txt_operact_title")) {
    std::string name = act_id == TabIndex::operact_standard_group ? std::string(OperateActivityData::kStandardGroupName)
                       : cfg                                      ? cfg->act_name
                                                                  : std::string();
    t->SetString(name);
  }
  if (auto* t = GetNode<engine::Text>("txt_operact_desc")) t->SetString(cfg ? cfg->act_desc : std::string());
  if (auto* t = GetNode<engine::Text>("txt_operact_time")) {
    const std::string left = d->GetActRemainTimeStrByActId(cfg_id);
    t->SetString(left.empty() ? std::string() : Language::Text("OperateActivity", "RemainTime") + left);
  }
}

void OperateActSetWindow::OpenCallBack() { PlayOpenClose(); }
void OperateActSetWindow::CloseCallBack() { PlayOpenClose(); }

OperateActivityView::OperateActivityView() : OperateActSetWindow(ViewName::OperateActivity, true) {}
OperateWeekendsActView::OperateWeekendsActView() : OperateActSetWindow(ViewName::WeekendsActivity, false) {}

// ---- Award preview ----

OperateAwardPreView::OperateAwardPreView() : XuiBaseView(ViewName::OperateAwardPreview) {
  is_any_click_close = true;
  can_penetrate = true;
  config_tab = {XuiConfigEntry{"operate_activity_ui_cfg", 54, {0}}};
}

OperateAwardPreView::~OperateAwardPreView() = default;

void OperateAwardPreView::SetData(std::vector<ItemDataWrapper> awards) {
  awards_data = std::move(awards);
  if (IsOpen()) {
    Flush();
  } else {
    Open();
  }
}

double OperateAwardPreView::RowX(double ph_x, double ph_w, int n) {
  if (n >= 3 || n <= 0) return ph_x;
  const double width = kCellWidth * n + (n - 1) * kInterval;
  return ph_x + (ph_w - width) / 2;
}

void OperateAwardPreView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  award_list_1 = MakeLayoutList(
      *this, GetNode("layout_reward_preview"), "award_list_1", MakeRenderFactory<BaseCell>(),
      {.name = "operact_award_preview", .interval = kInterval, .direction = ListView::Direction::Horizontal, .z = 100});
}

void OperateAwardPreView::OpenCallBack() { PlayOpenClose(); }
void OperateAwardPreView::CloseCallBack() { PlayOpenClose(); }
void OperateAwardPreView::ShowIndexCallBack(int tab) { Flush(tab); }

void OperateAwardPreView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!awards_data || !award_list_1) return;
  award_list_1->SetDataList(*awards_data);
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("award_list_1");
  if (!ph || !award_list_1->GetView()) return;
  award_list_1->GetView()->SetPosition(RowX(ph->x, ph->w, static_cast<int>(awards_data->size())), ph->y);
}

void OperateAwardPreView::ReleaseCallBack() { award_list_1.reset(); }

// ---- Pop-ups ----

OperateActPopupView::OperateActPopupView(std::string_view view_name) : XuiBaseView(view_name) {
  is_modal = true;
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}
