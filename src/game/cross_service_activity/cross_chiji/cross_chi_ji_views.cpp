/*
 * Runs two windows around a match: a collapsible strip with the best equipment picked up per slot,
 * and the result window with its countdown. The strip is fed by bag changes: each changed item is
 * looked up in the equipment table, compared with the entry kept for its slot, and drawn if its
 * level is higher. The result window draws the controller's stored result and counts down on a
 * timer. Its confirm button, its close button and the end of the countdown all lead back to the
 * enrolment window.
 */
#include "game/cross_service_activity/cross_chiji/cross_chi_ji_views.h"

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"
#include "game/role/role_data.h"
#include "core/stage_consts.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

using node_util::SetText;

void OpenChiJi() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChiJiView);
}

}  // namespace

// ---- equipment ----

std::optional<ChiJiEquipEntry> CrossChiJiEquipView::Entry(int item_id) {
  const TablePtr cfg = NamedTables::Get("ClientChJiEquipCfg");
  const nlohmann::json* row = cfg ? FindMember(*cfg, std::to_string(item_id)) : nullptr;
  // An item without a row is an ordinary case, since every bag change that carries an item id is
  // looked up here, so it is not logged.
  if (!row) return std::nullopt;
  const std::optional<int> index = FieldInt<int>(*row, "index");
  const std::optional<int> level = FieldInt<int>(*row, "level");
  // Callers use the index minus one as an array position, so a row whose index is outside
  // 1..kSlots must not get through.
  if (!index || !level || *index < 1 || *index > kSlots) {
    if (engine::logging::FirstTime("ClientChJiEquipCfg row")) Log("CrossChiJiEquipView: a row without a slot");
    return std::nullopt;
  }
  return ChiJiEquipEntry{item_id, *index, *level};
}

CrossChiJiEquipView::CrossChiJiEquipView() : XuiBaseView(ViewName::CrossChiJiEquipView) {
  is_modal = false;
  is_async_load = false;
  texture_path_list = {"res/xui/cross_activity.png", "res/xui/operate_activity.png", "res/xui/equip_forge.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"chiji_ui_cfg", 3, {0}}};
  root_node_off_pos = {-35, 0};
}

CrossChiJiEquipView::~CrossChiJiEquipView() = default;

std::optional<ChiJiEquipEntry> CrossChiJiEquipView::Shown(int slot) const {
  auto it = best_.find(slot);
  if (it == best_.end()) return std::nullopt;
  return it->second;
}

BaseCell* CrossChiJiEquipView::GetCell(int slot) const {
  // Slots count from 1. The result can also be null for a valid slot, when the layout had no place
  // for its cell.
  if (slot < 1 || slot > kSlots) return nullptr;
  return cells_[static_cast<std::size_t>(slot - 1)].get();
}

void CrossChiJiEquipView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  if (engine::Layout* root = GetRootNode()) {
    root->SetTouchEnabled(false);
    root->SetPositionY(150);
  }
  if (engine::Node* t2 = GetNode("toggle_2")) {
    // Mirrors the button by negating its own scale. Running this twice would turn it back, which
    // is one more reason for the first-load check above.
    t2->SetScaleX(-t2->GetScaleX());
    t2->SetVisible(false);
  }
  for (int i = 1; i <= kSlots; ++i) {
    engine::Node* place = GetNode("equip_" + std::to_string(i));
    // A missing place leaves the cell and the level text of this slot null; the code that uses
    // them checks for that.
    if (!place) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("chiji_equip_cell_" + std::to_string(i));
    cell->SetAnchorPoint({0, 0});
    cell->SetVisible(false);
    place->AddChild(cell, 1);
    auto level = engine::Text::Create("", 18);
    level->SetName("chiji_equip_level_" + std::to_string(i));
    level->SetAnchorPoint({0, 1});
    // The anchor is the text's top left corner, so it hangs down from just below the cell's upper
    // edge.
    level->SetPosition(4, BaseCell::kSize - 2);
    cell->AddChild(level, 10);
    cells_[static_cast<std::size_t>(i - 1)] = std::move(cell);
    levels_[static_cast<std::size_t>(i - 1)] = std::move(level);
  }
  XUI::AddClickEventListener(GetNode("toggle_1"), [this](engine::Node*) { Collapse(true); });
  XUI::AddClickEventListener(GetNode("toggle_2"), [this](engine::Node*) { Collapse(false); });
  // Starts collapsed, which also creates the effect on `toggle_2`.
  Collapse(true);
  // Subscribes once the cells exist, so a bag change finds them ready to be filled.
  if (ItemData::Instance)
    bag_notify_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) { OnBagChange(c); });
}

void CrossChiJiEquipView::OpenCallBack() { PlaySound(); }

void CrossChiJiEquipView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossChiJiEquipView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Every opening starts empty, whatever the bag still holds.
  best_.clear();
  // The level texts need no reset: they are children of the cells and hide with them, and
  // OnBagChange rewrites the text when it shows a cell again.
  for (auto& c : cells_) {
    if (!c) continue;
    c->ClearData();
    c->SetVisible(false);
  }
}

void CrossChiJiEquipView::OnBagChange(const BagItemChange& change) {
  if (!change.item_id) return;
  const std::optional<ChiJiEquipEntry> e = Entry(*change.item_id);
  if (!e) return;
  auto it = best_.find(e->index);
  // Only a strictly higher level replaces the entry. With level 3 shown, another level 3 item is
  // ignored and a level 4 item takes the slot.
  if (it != best_.end() && it->second.level >= e->level) return;
  best_[e->index] = *e;
  // Entry has already limited the index to 1..kSlots, so the subtraction stays inside both arrays.
  const std::size_t k = static_cast<std::size_t>(e->index - 1);
  if (BaseCell* c = cells_[k].get()) {
    AwardRecord a;
    a.type = 0;
    a.id = e->item_id;
    a.count = 0;
    a.bind = 0;
    c->SetData(ItemData::AwardToItem(a));
    c->SetVisible(true);
  }
  if (engine::Text* t = levels_[k].get()) t->SetString(std::to_string(e->level));
}

// Switches between the open strip and the single button that reopens it. The content loses its
// touch handling together with its visibility, and exactly one of the two toggles is shown.
void CrossChiJiEquipView::Collapse(bool collapse) {
  collapsed_ = collapse;
  if (engine::Node* content = GetNode("layout_content")) {
    content->SetVisible(!collapse);
    content->SetTouchEnabled(!collapse);
  }
  if (engine::Node* t1 = GetNode("toggle_1")) t1->SetVisible(!collapse);
  engine::Node* t2 = GetNode("toggle_2");
  if (t2) t2->SetVisible(collapse);
  // The effect is made on the first collapse and then only shown or hidden; without the `effect_`
  // test each collapse would add another sprite to the button.
  if (collapse && t2 && !effect_) {
    const AnimPath path = ResPath::GetEffectUiAnimPath(kCollapseEffect);
    effect_ = engine::AnimSprite::Create();
    effect_->SetName("chiji_equip_effect");
    effect_->SetScaleX(0.41);
    effect_->SetScaleY(1);
    const engine::Size s = t2->GetContentSize();
    effect_->SetPosition(s.width / 2, s.height / 2);
    // With an empty path the sprite is still added, just without an animation, so later collapses
    // do not try again.
    if (!path.empty()) effect_->SetAnimation(path.path, path.name, engine::kMaxLoops, FrameTime::Effect);
    t2->AddChild(effect_, 300);
  }
  if (effect_) effect_->SetVisible(collapse);
}

void CrossChiJiEquipView::CloseCallBack() { PlaySound(); }

void CrossChiJiEquipView::ReleaseCallBack() {
  // The subscription goes first, so that no bag change arrives while the cells are being dropped.
  bag_notify_.Reset();
  for (auto& c : cells_) c = nullptr;
  for (auto& t : levels_) t = nullptr;
  best_.clear();
  if (effect_) effect_->RemoveFromParent();
  // Must become null, or the next load would find the old sprite and not attach one to the new
  // button.
  effect_ = nullptr;
  collapsed_ = true;
}

// ---- result ----

CrossChiJiResultView::CrossChiJiResultView() : XuiBaseView(ViewName::CrossChiJiResultView) {
  is_modal = true;
  is_any_click_close = true;
  is_async_load = true;
  texture_path_list = {"res/xui/arena.png", "res/xui/cross_server_league.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"chiji_ui_cfg", 2, {0}}};
}

CrossChiJiResultView::~CrossChiJiResultView() = default;

void CrossChiJiResultView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  // The layout file's names are unique across its records: the award row is prefixed.
  if (engine::Node* pane = GetNode("result_layout_award")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->Build();
    cell_->SetName("chiji_result_cell");
    cell_->SetAnchorPoint({0, 0});
    pane->AddChild(cell_, 1);
  }
  XUI::AddClickEventListener(GetNode("btn_confirm"), [this](engine::Node*) { OnConfirm(); });
  XUI::AddClickEventListener(GetNode("closeBtn"), [this](engine::Node*) { OnCloseBtn(); });
  // A tick that the loading skipped is drawn now.
  if (IsOpen() && timer_.Active()) Tick();
}

void CrossChiJiResultView::OpenCallBack() {
  PlaySound();
  // A reopened window starts its full countdown again, so the count and any earlier timer are
  // cleared together.
  ticks_ = 0;
  timer_.Cancel();
  // The immediate draw shows ten; each of the ten ticks a second less, the tenth closes.
  timer_ = GlobalTimerQuest::AddTimesTimer(
      [this] {
        ++ticks_;
        Tick();
      },
      1, kSeconds);
  // The layout loads asynchronously and may not be there yet; Tick copes with a missing title, and
  // LoadCallBack draws the current second later.
  Tick();
}

void CrossChiJiResultView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossChiJiResultView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const ChiJiCtrl* ctrl = ChiJiCtrl::Instance;
  // Without a stored result the texts stay as they are.
  if (!ctrl || !ctrl->warResult) return;
  const ChiJiWarResult& r = *ctrl->warResult;
  SetText(*this, "text_myRank", "第" + std::to_string(r.my_rank) + "名");
  SetText(*this, "text_myKill", "击杀" + std::to_string(r.kill_cnt) + "名");
  SetText(*this, "text_jifen", "积分+" + std::to_string(r.my_score));
  // The text has two variants: 1 for first place and 2 for every other rank. A missing entry gives
  // an empty line.
  SetText(*this, "text_rank", Language::Get("ChiJi", "isNumOne", r.my_rank == 1 ? 1 : 2).value_or(""));
  SetText(*this, "txt_myName", RoleData::Instance ? RoleData::Instance->GetName() : "");
  if (cell_) {
    AwardRecord a;
    a.type = 0;
    a.id = kScoreItem;
    a.count = r.my_score;
    a.bind = 0;
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems({a});
    if (!items.empty()) cell_->SetData(items.front());
  }
}

void CrossChiJiResultView::Tick() {
  auto* title = GetNode<engine::Text>("txt_btn_title");
  const int seconds = SecondsLeft();
  // Tested before the check for the title, so the window also closes on time while its button is
  // not loaded.
  if (seconds <= 0) {
    if (title) title->SetString(Language::Text("Common", "Confirm"));
    OnCloseBtn();
    return;
  }
  if (!title) return;
  // Read again on every tick, so the title follows a change in the attempts while the window is
  // open.
  const bool left = ChiJiCtrl::Instance && ChiJiCtrl::Instance->GetHaveNum() > 0;
  const std::string head = left ? Language::Text("ChiJi", "againTxt") : Language::Text("Common", "Confirm");
  title->SetString(head + "(" + std::to_string(seconds) + ")");
}

void CrossChiJiResultView::OnConfirm() {
  Close();
  // Signs up for the next match if an attempt is left. The request goes out before the enrolment
  // window opens and asks for the rank info; with no attempts left the player just returns to that
  // window.
  if (ChiJiCtrl::Instance && ChiJiCtrl::Instance->GetHaveNum() > 0) ChiJiCtrl::Instance->JoinOperReq(1);
  OpenChiJi();
}

// Also the path taken when the countdown runs out, so waiting does not sign the player up.
void CrossChiJiResultView::OnCloseBtn() {
  Close();
  OpenChiJi();
}

void CrossChiJiResultView::CloseCallBack() {
  PlaySound();
  // A timer left running after a manual close would reach zero later and open the enrolment window
  // again.
  timer_.Cancel();
}

void CrossChiJiResultView::ReleaseCallBack() { cell_ = nullptr; }
