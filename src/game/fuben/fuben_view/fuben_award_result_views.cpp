/*
 * Implements the windows that show what a dungeon or fight has earned: a clear award with a timed
 * claim, two sweep result strips and the night fight table. The clear award takes its items from
 * FubenData by page and sends the chosen rate through Scene, while the others draw data handed to
 * them. Nodes, timers and event bindings are set up on the first load and dropped in
 * ReleaseCallBack; OnFlush may run many times in between and must leave nothing behind from the
 * previous contents.
 */
#include "game/fuben/fuben_view/fuben_award_result_views.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "engine/text.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/strip_offset.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/object_event_type.h"
#include "game/fuben/fuben_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Builds an item cell at a named placeholder and hangs it on the parent. A missing placeholder
// leaves the cell at its default position, and a missing parent leaves it unattached, but a cell
// is returned in both cases.
engine::RefPtr<BaseCell> CellAt(XuiBaseView& view, engine::Node* parent, const std::string& ph,
                                const std::string& name) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName(name);
  cell->SetAnchorPoint({0, 0});
  if (const std::optional<XuiPlaceholder> at = view.GetPlaceholder(ph)) cell->SetPosition(at->x, at->y);
  if (parent) parent->AddChild(cell, 10);
  return cell;
}

// A null item empties the cell, so what an earlier flush put there does not linger.
void ShowItem(BaseCell* cell, const ItemDataWrapper* item) {
  if (!cell) return;
  if (item) {
    cell->SetData(*item);
  } else {
    cell->ClearData();
  }
}

using node_util::SetText;

}  // namespace

// ---- the clear award ----

FubenAwardResultOneView::FubenAwardResultOneView() : XuiBaseView(ViewName::FubenAwardsResult1) {
  is_modal = true;
  is_any_click_close = false;
  texture_path_list = {"res/xui/fuben.png", "res/xui/vip.png"};
  config_tab = {XuiConfigEntry{"fuben_child_view_ui_cfg", 17, {0}}};
}

FubenAwardResultOneView::~FubenAwardResultOneView() = default;

void FubenAwardResultOneView::SetData(int page) {
  page_ = page;
  // The countdown restarts only when the window was closed. A call while it is open switches the
  // page but keeps the seconds left. The time is set before Open so that the first text drawn has
  // the full count.
  if (!IsOpen()) time_ = kCountdown;
  Open();
  Flush();
}

void FubenAwardResultOneView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  engine::Node* parent = GetNode("layout_fb_award_cells");
  // The grid's row stands for the claim rate: row 1 holds the single award and row 2 the double
  // one. For example, ph_cell_2_1 ends up in cells_[1][0], which OnFlush fills with the first item
  // at rate 2.
  for (int row = 1; row <= 2; ++row)
    for (int k = 1; k <= 2; ++k)
      cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(k - 1)] =
          CellAt(*this, parent, "ph_cell_" + std::to_string(row) + "_" + std::to_string(k),
                 "fb_award_cell_" + std::to_string(row) + "_" + std::to_string(k));
  // The buttons only send the request; neither closes the window itself.
  XUI::AddClickEventListener(GetNode("btn_free"), [](engine::Node*) { Fetch(1); });
  XUI::AddClickEventListener(GetNode("btn_double"), [](engine::Node*) { Fetch(2); });
  // The double claim is the one the window wants taken: it glows for as long as the window lives.
  if (engine::Node* btn = GetNode("btn_double")) {
    double_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kDoubleGlowEffect), btn);
    if (double_effect_) double_effect_->SetScale(0.8);
  }
  XUI::AddClickEventListener(GetNode("buy_tequan"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_TeQuan);
  });
  tick_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1));
  // The silver card's expiry decides which price list applies, so only a change of that attribute
  // redraws the price.
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_VIP_SILVER) SetPriceText();
      }));
  // Once a scene change completes, an open window closes and the main role's auto fight is
  // switched off. With the window closed, auto fight is left alone.
  scene_binding_ = ScopedBinding(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) {
    if (!IsOpen()) return;
    Close();
    if (Scene::Instance && Scene::Instance->GetMainRole()) Scene::Instance->GetMainRole()->SetIsAutoFight(false);
  }));
  // The binding above reports only later changes, so the first price has to be written here.
  SetPriceText();
}

void FubenAwardResultOneView::OpenCallBack() { PlaySound(); }

void FubenAwardResultOneView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  for (int rate = 1; rate <= 2; ++rate) {
    const std::vector<ItemDataWrapper> items =
        FubenData::Instance ? FubenData::Instance->GetSweepReward(page_, rate) : std::vector<ItemDataWrapper>{};
    // Two cells exist per rate, so items past the second are not shown and missing ones clear
    // their cell. A single item at rate 2 fills cells_[1][0] and empties cells_[1][1].
    for (std::size_t k = 0; k < 2; ++k)
      ShowItem(cells_[static_cast<std::size_t>(rate - 1)][k].get(), k < items.size() ? &items[k] : nullptr);
  }
  SetText(*this, "txt_cd", FormatText("%d", std::max(time_, 0)) + Language::Text("Fuben", "FubenLessTime"));
}

void FubenAwardResultOneView::Tick() {
  --time_;
  // Testing for exactly zero sends the single claim once per countdown. The timer goes on
  // afterwards and time_ turns negative, which the text shows as 0.
  if (time_ == 0) Fetch(1);
  SetText(*this, "txt_cd", FormatText("%d", std::max(time_, 0)) + Language::Text("Fuben", "FubenLessTime"));
}

void FubenAwardResultOneView::SetPriceText() {
  // The double price of the first dungeon, discounted while the silver card runs.
  const MaterialFubenRow* row = FubenData::GetMaterialFbRow(1);
  bool silver = false;
  if (RoleData::Instance) {
    // The attribute holds a short time, which must be converted before it can be compared with the
    // server clock. An expiry equal to the present moment no longer counts as running.
    const std::int64_t expiry =
        CommonDataManager::changeShortTimeToLongTime(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_SILVER));
    silver = static_cast<double>(expiry) > TimeCtrl::ServerNow();
  }
  int price = 0;
  if (row) {
    const auto& list = silver ? row->getAwardDiscConsume : row->getAwardConsume;
    // The lists are indexed by rate from 0, so the double price is at index 1, and only its first
    // consume entry is used. A missing row or a shorter or empty list shows a price of 0.
    if (list.size() >= 2 && !list[1].empty()) price = list[1].front().count;
  }
  SetText(*this, "gold_text", FormatText(Language::Text("Fuhuo", "NeedYuanBao"), price));
}

void FubenAwardResultOneView::Fetch(int rate) {
  if (Scene::Instance) Scene::Instance->FbActFetchAwardReq(rate);
}

// Every close sends the single claim, whichever way the window was closed.
void FubenAwardResultOneView::CloseCallBack() {
  PlaySound();
  Fetch(1);
}

// The timer and both bindings call back into this window, so they must end before its nodes are
// let go.
void FubenAwardResultOneView::ReleaseCallBack() {
  tick_.Cancel();
  attr_binding_ = ScopedBinding();
  scene_binding_ = ScopedBinding();
  if (double_effect_) double_effect_->RemoveFromParent();
  double_effect_.reset();
  cells_ = {};
}

// ---- the sweep results ----

SweepAwardListView::SweepAwardListView(std::string_view view_name, Nodes nodes, bool sound)
    : XuiBaseView(view_name), nodes_(nodes), sound_(sound) {
  is_any_click_close = true;
}

SweepAwardListView::~SweepAwardListView() = default;

// Takes over the list and redraws, also when the window is already open. An empty list still
// counts as data and clears the strip.
void SweepAwardListView::SetData(std::vector<ItemDataWrapper> list) {
  data_ = std::move(list);
  Open();
  Flush();
}

void SweepAwardListView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  strip_ = GetNode(nodes_.strip);
  scene_binding_ = ScopedBinding(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) {
    if (IsOpen()) Close();
  }));
}

void SweepAwardListView::OpenCallBack() {
  if (sound_) PlaySound();
}

void SweepAwardListView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Nothing is drawn before SetData has supplied a list or when the layout lacks the strip node.
  if (!data_ || !strip_) return;
  const std::optional<XuiPlaceholder> area = GetPlaceholder(nodes_.area);
  // Old cells must be taken off the strip before the references are dropped, since the strip holds
  // them too and would go on showing them under the new ones.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  const int n = static_cast<int>(data_->size());
  // The offset depends on the number of cells, so it is worked out anew for each list. Without the
  // placeholder the strip starts at 0, 0.
  const double x0 = area ? area->x + StripOffset(area->w, BaseCell::kSize, kGap, n) : 0;
  const double y0 = area ? area->y : 0;
  for (int i = 0; i < n; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("sweep_award_cell_" + std::to_string(i + 1));
    cell->SetAnchorPoint({0, 0});
    // Cells advance by their size plus the gap: the third one, i = 2, sits two such steps right of
    // x0.
    cell->SetPosition(x0 + i * (BaseCell::kSize + kGap), y0);
    cell->SetData((*data_)[static_cast<std::size_t>(i)]);
    strip_->AddChild(cell, 10);
    cells_.push_back(std::move(cell));
  }
}

void SweepAwardListView::CloseCallBack() {
  if (sound_) PlaySound();
}

void SweepAwardListView::ReleaseCallBack() {
  scene_binding_ = ScopedBinding();
  cells_.clear();
  // The layout owns this node and the window keeps only a plain pointer, which must not outlive
  // the release.
  strip_ = nullptr;
}

// The modal variant, with the open and close sound.
FubenAwardResultTwoView::FubenAwardResultTwoView()
    : SweepAwardListView(ViewName::FubenAwardsResult2, {"layout_sweep_awards", "ph_sweep_list"}, true) {
  is_modal = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_child_view_ui_cfg", 18, {0}}};
}

// The variant that does not block what lies behind it and makes no sound.
SweepSuccRewardShowView::SweepSuccRewardShowView()
    : SweepAwardListView(ViewName::SweepSuccShow, {"layout_sweep_succ", "ph_sweep_succ_list"}, false) {
  is_modal = false;
  texture_path_list = {"res/xui/strength_fb.png", "res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_child_view_ui_cfg", 12, {0}}};
}

// ---- the night fight result ----

NightFightResultView::NightFightResultView() {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/fuben.png", "res/xui/mainui.png", "res/xui/charge.png"};
  config_tab = {XuiConfigEntry{"fuben_child_view_ui_cfg", 1, {0}}, XuiConfigEntry{"fuben_child_view_ui_cfg", 6, {0}}};
}

NightFightResultView::~NightFightResultView() = default;

void NightFightResultView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  engine::Node* parent = GetNode("layout_night_awards");
  for (int k = 1; k <= kCells; ++k)
    cells_[static_cast<std::size_t>(k - 1)] =
        CellAt(*this, parent, "ph_night_cell_" + std::to_string(k), "night_award_cell_" + std::to_string(k));
}

void NightFightResultView::OpenCallBack() { PlaySound(); }

// Draws the stored record, and does nothing while there is none.
void NightFightResultView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!view_data_) return;
  const NightFightResultRecord& r = *view_data_;
  SetText(*this, "my_rank", std::to_string(r.my_rank));
  SetText(*this, "my_score", std::to_string(r.my_score));
  for (int row = 1; row <= kRows; ++row) {
    const std::string n = std::to_string(row);
    // Each row is blanked before it is filled, so a shorter ranking leaves no names from the last
    // one. With two entries, any row from the third on stays empty.
    for (const char* prefix : {"name_", "score_", "lv_", "prof_"}) SetText(*this, prefix + n, "");
    if (static_cast<std::size_t>(row) > r.rank_data.size()) continue;
    const NightFightRankEntry& e = r.rank_data[static_cast<std::size_t>(row - 1)];
    SetText(*this, "name_" + n, e.name);
    SetText(*this, "score_" + n, std::to_string(e.score));
    SetText(*this, "lv_" + n, std::to_string(e.lv));
  }
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].get();
    if (!cell) continue;
    cell->ClearData();
    // Cells past the end of the awards are hidden, not just emptied; awards beyond the number of
    // cells are not shown.
    cell->SetVisible(k < r.awards_t.size());
    if (k >= r.awards_t.size()) continue;
    ItemDataWrapper item;
    item.item_id = r.awards_t[k].id;
    item.num = r.awards_t[k].count;
    item.is_bind = r.awards_t[k].is_bind;
    cell->SetData(item);
  }
}

void NightFightResultView::CloseCallBack() {
  PlaySound();
  // The record lasts for one showing. A flush after closing draws nothing until a new one is
  // supplied.
  view_data_.reset();
}

void NightFightResultView::ReleaseCallBack() { cells_ = {}; }
