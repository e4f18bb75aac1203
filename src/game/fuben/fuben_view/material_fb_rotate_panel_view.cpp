/*
 * Runs the dial of material dungeon prizes as an exchange with the server. OnTurn sends operation
 * 1, the answer arrives through ROTATE_PANEL_DATA in OnPanelData, and SpinTo turns the pointer to
 * the given slot, then sends operation 2 when the movement ends. The cells are made once at load,
 * keyed by slot, and FillCells refreshes them from the current pool.
 */
#include "game/fuben/fuben_view/material_fb_rotate_panel_view.h"

#include <algorithm>
#include <string>

#include "engine/action.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_event_type.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

MaterialFbRotatePanelView::MaterialFbRotatePanelView() : XuiBaseView(ViewName::MaterialRotate) {
  is_modal = true;
  background_opacity = 100;
  is_any_click_close = true;
  texture_path_list = {"res/xui/national_day.png"};
  config_tab = {XuiConfigEntry{"fuben_child_view_ui_cfg", 14, {0}}};
}

MaterialFbRotatePanelView::~MaterialFbRotatePanelView() = default;

void MaterialFbRotatePanelView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  engine::Node* page = GetNode("layout_rotate_panel");
  if (FubenData::Instance && page) {
    for (const auto& [slot, item] : FubenData::Instance->GetMaterialFbRotateShowPool()) {
      const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_rp_item_" + std::to_string(slot));
      // A slot the layout has no place for gets no cell; FillCells goes through show_items_, so it
      // never meets that slot.
      if (!ph) continue;
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("rp_item_" + std::to_string(slot));
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(ph->x, ph->y);
      cell->SetData(item);
      page->AddChild(cell, 10);
      show_items_[slot] = cell;
    }
  }
  if (engine::Node* pointer = GetNode("img_rotate")) pointer->SetAnchorPoint({0.5, 0.35});
  ShowCancelTick();
  XUI::AddClickEventListener(GetNode("btn_rotate"), [this](engine::Node*) { OnTurn(); });
  XUI::AddClickEventListener(GetNode("layout_cancel_animate"), [this](engine::Node*) {
    is_cancel_animate_ = !is_cancel_animate_;
    ShowCancelTick();
  });
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(MaterialFbEventType::ROTATE_PANEL_DATA,
                                                        [this](const MaterialRotatePanelData& d) { OnPanelData(d); }));
  ShowCount();
}

void MaterialFbRotatePanelView::ShowIndexCallBack(int /*tab*/) { FillCells(); }

void MaterialFbRotatePanelView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { FillCells(); }

void MaterialFbRotatePanelView::ReleaseCallBack() {
  data_binding_.Reset();
  show_items_.clear();
  fix_now_time_ = 0;
}

// Goes by the cells rather than the pool, so a cell whose slot has left the pool is cleared
// instead of keeping its old item.
void MaterialFbRotatePanelView::FillCells() {
  if (!FubenData::Instance) return;
  const std::map<int, ItemDataWrapper> pool = FubenData::Instance->GetMaterialFbRotateShowPool();
  for (auto& [slot, cell] : show_items_) {
    auto it = pool.find(slot);
    if (it != pool.end()) {
      cell->SetData(it->second);
    } else {
      cell->ClearData();
    }
  }
}

void MaterialFbRotatePanelView::ShowCount() {
  const int n = FubenData::Instance ? FubenData::Instance->GetMaterialFbRotateOwnCnt() : 0;
  if (auto* rich = GetNode<engine::RichText>("rich_get_cnt_tip"))
    RichTextUtil::ParseRichText(rich, FormatText(Language::Text("Common", "RestCount"), n));
}

void MaterialFbRotatePanelView::ShowCancelTick() {
  if (engine::Node* tick = GetNode("img_cancel_tick")) tick->SetVisible(is_cancel_animate_);
}

// Sets both the touch state and the look, so that a button that cannot be pressed also appears
// dimmed.
void MaterialFbRotatePanelView::SetButtonEnabled(bool on) {
  if (auto* btn = GetNode<engine::Button>("btn_rotate")) {
    btn->SetEnabled(on);
    btn->SetBright(on);
  }
}

// Asks for a turn. With the animation on, SpinTo disables the button while the pointer moves; the
// short movement of the other mode is paced by time as well.
void MaterialFbRotatePanelView::OnTurn() {
  FubenCtrl* ctrl = FubenCtrl::Instance;
  if (!ctrl) return;
  if (is_cancel_animate_) {
    // A press at time 100 sets the mark to 101; one at 101 is dropped, and one just after 101 goes
    // through.
    if (Status::NowTime <= fix_now_time_) return;
    fix_now_time_ = Status::NowTime + 1;
  }
  ctrl->MaterialFbRotateOperReq(1);
}

void MaterialFbRotatePanelView::OnPanelData(const MaterialRotatePanelData& d) {
  // A won slot takes precedence: the pool is not redrawn in that case, even if the same message
  // also flags a new one. The count is refreshed either way.
  if (d.awar_pos) {
    SpinTo(*d.awar_pos);
  } else if (d.update_show_pool) {
    FillCells();
  }
  ShowCount();
}

// Turns the pointer to a slot and sends the follow-up request at the end. The button stays
// disabled from here until finish runs, so both action sequences must end with that call.
void MaterialFbRotatePanelView::SpinTo(int pos) {
  engine::Node* pointer = GetNode("img_rotate");
  if (!pointer) return;
  SetButtonEnabled(false);
  // A slot outside the dial still turns by its position; the server decides what was won.
  const double base = (static_cast<double>(std::clamp(pos, -1000, 1000)) - 1) * 45;
  auto finish = [this] {
    SetButtonEnabled(true);
    if (FubenCtrl::Instance) FubenCtrl::Instance->MaterialFbRotateOperReq(2);
  };
  // Ends any movement still running, so that two sequences do not pull at the pointer together.
  pointer->StopAllActions();
  if (!is_cancel_animate_) {
    const int turns = engine::Random::Int(5, 8);
    // At most 6 degrees either way, well inside the 22.5 on each side of a slot's centre. Slot 3
    // with 6 turns and a draw of 10 ends at 90 + 2160 + 3 = 2253.
    const double jitter = engine::Random::Int(-20, 20) * 0.3;
    target_angle_ = base + 360.0 * turns + jitter;
    pointer->RunAction(engine::Sequence::Create(
        {engine::EaseExponentialOut::Create(engine::RotateTo::Create(kSpinSeconds, target_angle_)),
         engine::CallFunc::Create(finish)}));
  } else {
    // No extra turns and no jitter: the pointer goes straight to the slot's centre, and the pause
    // lets it be seen there before the follow-up request.
    target_angle_ = base;
    pointer->RunAction(engine::Sequence::Create({engine::RotateTo::Create(0.15, target_angle_),
                                                 engine::DelayTime::Create(0.2), engine::CallFunc::Create(finish)}));
  }
}
