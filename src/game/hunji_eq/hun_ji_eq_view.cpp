/*
 * Draws the positions, the achievement rows of the chosen one and a preview of the shown items.
 * LoadCallBack builds the nodes once and subscribes to changes; after that RebuildPositions pulls
 * fresh records from HunJiEqData and SelectPosition turns one record into list rows. A flush goes
 * back to position 1, while a data change keeps the chosen position. The claim button just sends a
 * request: the rows are redrawn when the achievement event or the unlock attribute fires.
 * ReleaseCallBack drops the subscriptions and nodes, so a later load starts from empty lists.
 */
#include "game/hunji_eq/hun_ji_eq_view.h"

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/widgets.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/achievement_event_type.h"
#include "game/role/role_data.h"

// Layers from back to front are the selection frame at 0, the item at 1, the lock text at 2 and
// the red mark at 3. OnFlush and OnSelectChange use these nodes unchecked, so they must exist
// before data or a selection arrives.
void HunJiEqCell::CreateChild() {
  SetContentSize({110, 130});
  select_bg_ = engine::ImageView::Create(ResPath::GetHunJiEq("selectBg"));
  select_bg_->SetName("selectBg");
  select_bg_->SetPosition(55, 65);
  select_bg_->SetVisible(false);
  AddChild(select_bg_, 0);
  auto eq_bg = engine::Layout::Create();
  eq_bg->SetName("eqBg");
  eq_bg->SetContentSize({BaseCell::kSize, BaseCell::kSize});
  eq_bg->SetPosition((110 - BaseCell::kSize) / 2, 35);
  AddChild(eq_bg, 1);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetIsViewEnabled(false);
  eq_bg->AddChild(cell_, 1);
  state_ = engine::ImageView::Create(ResPath::GetHunJiEq("lockText"));
  state_->SetName("stateImg");
  state_->SetPosition(55, 15);
  AddChild(state_, 2);
  tipc_ = engine::ImageView::Create(ResPath::GetCommon("remind_bg"));
  tipc_->SetName("tipcPic");
  tipc_->SetPosition(100, 120);
  tipc_->SetVisible(false);
  AddChild(tipc_, 3);
  SetTouchEnabled(true);
}

void HunJiEqCell::OnFlush() {
  const HunJiPosRecord* pos = GetDataAs<HunJiPosRecord>();
  if (!pos) return;
  cell_->SetData(OneUnboundItem(pos->id));
  const bool locked = pos->state == 0;
  state_->LoadTexture(ResPath::GetHunJiEq(locked ? "lockText" : "openText"));
  XUI::SetLayoutImgsGrey(cell_.get(), locked);
  // One claimable achievement is enough for the mark. An open position skips the search and shows
  // none, even if a reward is still unclaimed.
  bool tip = false;
  if (locked)
    for (int id : pos->achievArr)
      if (HunJiEqData::IsClaimable(id)) tip = true;
  tipc_->SetVisible(tip);
}

void HunJiEqCell::OnSelectChange(bool selected) { select_bg_->SetVisible(selected); }

// The layout has to be built first, because FindNode looks up the nodes it creates.
void HunJiAchievCell::CreateChild() {
  BuildFromLayout();
  if (engine::Node* n = FindNode("redPic")) n->SetVisible(false);
  if (engine::Node* n = FindNode("getPic")) n->SetVisible(false);
  // The row is read at click time instead of being captured, so the handler follows whatever row
  // the cell holds by then.
  XUI::AddClickEventListener(FindNode("getBtn"), [this](engine::Node*) {
    const HunJiAchievRow* row = GetDataAs<HunJiAchievRow>();
    if (row && AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(row->achieveId);
  });
  XUI::AddClickEventListener(FindNode("gotoBtn"), [this](engine::Node*) {
    const HunJiAchievRow* row = GetDataAs<HunJiAchievRow>();
    // A row without a teleport ends here, so the window stays open; otherwise it closes once the
    // teleport has been requested.
    if (!row || !row->teleId) return;
    ActivityCtrl::DoTelActionByTelId(*row->teleId);
    if (ViewManager::Instance)
      if (XuiBaseView* v = ViewManager::Instance->GetView(ViewName::HunJiEqView)) v->Close();
  });
}

void HunJiAchievCell::OnFlush() {
  const HunJiAchievRow* row = GetDataAs<HunJiAchievRow>();
  if (!row) return;
  if (auto* title = FindNode<engine::RichText>("titleName")) {
    RichTextUtil::ParseRichText(title, row->config.name, 20, COLOR3B::WHITE);
    title->SetWrapWidth(350);
  }
  // Hiding all four first lets the branches below show just what applies, with nothing left over
  // from the cell's former row. Done and claimed shows getPic, done and unclaimed shows redPic
  // with getBtn, and unfinished shows gotoBtn if there is a teleport.
  for (const char* n : {"redPic", "getBtn", "gotoBtn", "getPic"})
    if (engine::Node* node = FindNode(n)) node->SetVisible(false);
  auto* progress = FindNode<engine::Text>("nowNumText");
  const int target = row->Target();
  if (row->IsDone()) {
    if (progress) {
      // The target is printed on both sides, so a target of 5 reads 5/5 even when the counter
      // stands at 7, or at 2 with the finish flag set.
      progress->SetString(std::to_string(target) + "/" + std::to_string(target));
      progress->SetTextColor(HexColour("00ff00"));
    }
    if (row->state.reward == 1) {
      if (engine::Node* n = FindNode("getPic")) n->SetVisible(true);
    } else {
      if (engine::Node* n = FindNode("redPic")) n->SetVisible(true);
      if (engine::Node* n = FindNode("getBtn")) n->SetVisible(true);
    }
  } else {
    if (progress) {
      progress->SetString(std::to_string(row->finishCount) + "/" + std::to_string(target));
      progress->SetTextColor(HexColour("ff0000"));
    }
    if (engine::Node* n = FindNode("gotoBtn")) n->SetVisible(row->teleId.has_value());
  }
  // The picture follows the row's place in achievArr, so sorting the list does not change which
  // picture an achievement gets.
  if (auto* pic = FindNode<engine::ImageView>("picBg"))
    pic->LoadTexture(ResPath::GetBigPainting("hunji_task_pic_" + std::to_string(row->index), true));
}

HunJiEqView::HunJiEqView() : XuiBaseView(ViewName::HunJiEqView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/hunjieq.png", "res/xui/task.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"hunji_eq_cfg", 1, {0}},
                XuiConfigEntry{"hunji_eq_cfg", 2, {0}, false}, XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetHunJiEq("title");
}

// Positions count from 1. Anything out of range gives null, including the 0 of "nothing chosen",
// so callers may pass chosen_ as it is.
HunJiEqCell* HunJiEqView::GetPosCell(int i) const {
  return i >= 1 && i <= static_cast<int>(pos_cells_.size()) ? pos_cells_[static_cast<std::size_t>(i - 1)].get()
                                                            : nullptr;
}

void HunJiEqView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Repeated loads stop here; going on would append a second set of cells and bind the events
  // twice.
  if (loaded_times > 1) return;
  engine::Node* eq_pane = GetNode("eqPane");
  for (int i = 1; i <= 8; ++i) {
    auto cell = engine::MakeRef<HunJiEqCell>();
    cell->SetIndex(i);
    cell->Build();
    const std::string name = "equip_cell_" + std::to_string(i);
    cell->SetName(name);
    if (std::optional<XuiPlaceholder> ph = GetPlaceholder(name)) cell->SetPosition(ph->x, ph->y);
    if (eq_pane) eq_pane->AddChild(cell, 2);
    XUI::AddClickEventListener(cell.get(), [this, i](engine::Node*) { SelectPosition(i); });
    pos_cells_.push_back(cell);
  }
  const std::optional<XuiPlaceholder> area = GetPlaceholder("achievCell");
  // The factory holds its own copy of the row layout, so it does not depend on this function's
  // locals. Without the placeholder the layout is a null json.
  const nlohmann::json row_layout = area ? area->template_node : nlohmann::json();
  achiev_list_ = MakePlaceholderGrid(*this, "achievCell", "achievPane", "achiev_list", 1, 260, [row_layout] {
    return engine::RefPtr<BaseRender>(engine::MakeRef<HunJiAchievCell>(row_layout));
  });
  achiev_list_->SetSelectEnabled(false);
  if (engine::Node* show = GetNode("showEqPane")) {
    for (int i = 0; i < 8; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->SetIsViewEnabled(false);
      // Steps of 80 from x 10 put the last of the eight cells at 570.
      cell->SetPosition(10 + 80 * i, 10);
      cell->SetScale(0.8);
      show->AddChild(cell, 2);
      preview_cells_.push_back(cell);
    }
  }
  // Positions are rebuilt before selecting, because SelectPosition reads its achievements from
  // positions_. Before any choice, chosen_ is 0 and position 1 is taken.
  auto keep = [this] {
    RebuildPositions();
    SelectPosition(chosen_ > 0 ? chosen_ : 1);
  };
  handles_.push_back(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, keep));
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([keep](int key, std::int64_t, std::int64_t) {
      // Other attributes are ignored, so their changes don't rebuild the cells and throw the list
      // back to its first page.
      if (key == OBJ_ATTR::PROP_ACTOR_EQUIP_UNLOCK) keep();
    });
  XUI::AddClickEventListener(GetNode("gotoBtn"), [](engine::Node*) {
    if (!ViewManager::Instance) return;
    ViewManager::Instance->Open(ViewName::Role, TabIndex::role_intro);
    ViewManager::Instance->FlushView(ViewName::Role, TabIndex::role_intro, "hunji", {{"hunji", "hunji"}});
  });
  XUI::AddClickEventListener(GetNode("helpBtn"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Get("HunJiEq", "HelpContent", 1).value_or(""),
                                    Language::Get("HunJiEq", "HelpTitlet", 1).value_or(""));
  });
  XUI::AddClickEventListener(GetNode("seedEq"), [this](engine::Node*) { ShowPreview(true); });
}

// The tap layer is made at the first opening and kept. Closing just hides the panel, and the layer
// goes with it as its child.
void HunJiEqView::ShowPreview(bool on) {
  engine::Node* panel = GetNode("eq_pane");
  if (!panel) return;
  if (on && !preview_layer_) {
    // A transparent layer over the whole screen, behind the panel's contents: a tap closes.
    const engine::Size screen = HandleRenderUnit::Instance ? engine::Size{HandleRenderUnit::Instance->GetWidth(),
                                                                          HandleRenderUnit::Instance->GetHeight()}
                                                           : engine::Size{1136, 640};
    preview_layer_ = engine::Layout::Create();
    preview_layer_->SetName("eq_pane_layer");
    preview_layer_->SetContentSize(screen);
    // The layer is placed in the panel's coordinates: for an unscaled panel with its corner at
    // (200, 100), the screen origin becomes (-200, -100).
    const engine::Vec2 at = panel->ConvertToNodeSpace({0, 0});
    preview_layer_->SetPosition(at.x, at.y);
    preview_layer_->SetTouchEnabled(true);
    panel->AddChild(preview_layer_, -1);
    XUI::AddClickEventListener(preview_layer_.get(), [this](engine::Node*) { ShowPreview(false); });
  }
  panel->SetVisible(on);
}

void HunJiEqView::ShowIndexCallBack(int tab) {
  // A preview left open the last time must not cover the window when it is shown again.
  if (engine::Node* panel = GetNode("eq_pane")) panel->SetVisible(false);
  Flush(tab);
}

void HunJiEqView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // The order matters: SelectPosition checks its argument against positions_ and does nothing
  // while that is empty.
  RebuildPositions();
  SelectPosition(1);
}

void HunJiEqView::RebuildPositions() {
  positions_ = HunJiEqData::GetPositions();
  // Both loops stop at the shorter list, so this does no harm before the cells are made.
  for (std::size_t i = 0; i < pos_cells_.size() && i < positions_.size(); ++i) pos_cells_[i]->SetData(positions_[i]);
  for (std::size_t i = 0; i < preview_cells_.size() && i < positions_.size(); ++i)
    preview_cells_[i]->SetData(OneUnboundItem(positions_[i].id));
}

// The old cell is deselected while chosen_ still names it. Choosing the same position again turns
// its frame off and on, reads its rows afresh and goes back to page 1.
void HunJiEqView::SelectPosition(int i) {
  if (i < 1 || i > static_cast<int>(positions_.size())) return;
  if (HunJiEqCell* old = GetPosCell(chosen_)) old->SetSelect(false);
  chosen_ = i;
  if (HunJiEqCell* cell = GetPosCell(i)) cell->SetSelect(true);
  if (achiev_list_) {
    achiev_list_->SetDataList(HunJiEqData::GetAchievRows(positions_[static_cast<std::size_t>(i - 1)]));
    achiev_list_->ChangeToPage(1);
  }
}

void HunJiEqView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void HunJiEqView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void HunJiEqView::ReleaseCallBack() {
  // The callbacks capture this window, so they are unbound before the cells and the list they use
  // go away.
  for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  handles_.clear();
  attr_token_.Reset();
  // LoadCallBack appends to these lists, so leftovers would make GetPosCell return cells of the
  // former load.
  pos_cells_.clear();
  preview_cells_.clear();
  achiev_list_.reset();
  preview_layer_.reset();
  chosen_ = 0;
  positions_.clear();
}
