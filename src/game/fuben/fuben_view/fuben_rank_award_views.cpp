/*
 * Shows which awards each rank range earns, in one window for the slay dragon and one for the
 * night fight. Both turn their table into the same row type, hand the rows to a list, and let a
 * render class draw each one; the two tables nest their awards differently, so each window passes
 * its own way to reach them. The shared row base draws the rank and clears old cells, and its
 * subclasses only decide where cells go. The rows are read from the table again whenever a window
 * is shown.
 */
#include "game/fuben/fuben_view/fuben_rank_award_views.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "config/server_tables.h"
#include "engine/widgets.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"

namespace {

using json = nlohmann::json;

constexpr double kGap = 5;
// Both row layouts and the last-hit cells stop at three; further awards in a table are not drawn.
constexpr std::size_t kMaxAwards = 3;

const json* At(const json* v, const char* key) {
  if (!v || !v->is_object()) return nullptr;
  auto it = v->find(key);
  return it == v->end() || it->is_null() ? nullptr : &*it;
}

const json* First(const json* v) { return v && v->is_array() && !v->empty() ? &(*v)[0] : nullptr; }

// A null list gives no awards, so callers can pass a lookup that failed straight in.
std::vector<AwardRecord> Awards(const json* list, std::string_view what) {
  std::vector<AwardRecord> out;
  if (!list) return out;
  for (const ServerAward& a : ReadRows<ServerAward>(*list, what, ReadAward)) out.push_back(ToAward(a));
  return out;
}

// Reads the rank range under `cond_key` and leaves the way to the awards to `awards_of`. A row
// without a readable pair of numbers yields nothing, while one without awards is kept and shows
// its ranks alone.
std::vector<RankAwardShowRow> ReadRanks(const json* rows, const char* cond_key, std::string_view what,
                                        const std::function<const json*(const json&)>& awards_of) {
  if (!rows) return {};
  return ReadRows<RankAwardShowRow>(*rows, what, [&](const json& r) -> std::optional<RankAwardShowRow> {
    const json* cond = At(&r, cond_key);
    const auto range = cond ? ReadIntPair(*cond) : std::nullopt;
    if (!range) return std::nullopt;
    return RankAwardShowRow{*range, Awards(awards_of(r), what)};
  });
}

// Hands back the owning pointer, not a bare one. Callers keep it in a local for as long as they
// read through pointers into the document.
TablePtr Table(const char* name) {
  TablePtr t = GetServerTable(name);
  if (!t && engine::logging::FirstTime(std::string("[FubenRankAward] ") + name))
    Log("[FubenRankAward] ", name, " is missing");
  return t;
}

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// The layout names of a rank window: its page, list area, row template and tail mask.
struct ListNames {
  std::string_view page, area, item, tail;
};

// Makes the list from the row template, with `slay` choosing both the render class and the list's
// name. Returns null if the list can't be made, so the windows check `list_` before using it.
std::unique_ptr<ListView> MakeList(XuiBaseView& view, const ListNames& names, const std::vector<RankAwardShowRow>& rows,
                                   bool slay) {
  engine::Node* parent = view.GetNode(names.page);
  const LayoutListStyle style{
      .name = slay ? "slay_dragon_award_list" : "mask_face_award_list", .interval = 10, .z = 10};
  std::unique_ptr<ListView> list =
      slay ? MakeLayoutList<SlayDragonRankAwardRender>(view, parent, names.area, names.item, style)
           : MakeLayoutList<MaskFaceRankAwardRender>(view, parent, names.area, names.item, style);
  if (!list) return nullptr;
  if (engine::Node* tail = view.GetNode(names.tail)) {
    // Holds the tail before it leaves its parent, whose reference may be the last one; without
    // this the node could be destroyed before the list receives it.
    engine::RefPtr<engine::Node> keep(tail);
    tail->RemoveFromParent();
    list->SetTailMaskImg(keep);
  }
  list->SetDataList(rows);
  list->JumpToTop();
  return list;
}

}  // namespace

std::vector<double> CentredAwardXs(std::size_t count, double centre_x, double cell_w) {
  // With a cell width of 80 and a centre of 200 the step is 85: one award sits at 200, two at 115
  // and 285 with the middle left free, three at 115, 200 and 285.
  const double step = cell_w + kGap;
  switch (std::min(count, kMaxAwards)) {
    case 1:
      return {centre_x};
    case 2:
      return {centre_x - step, centre_x + step};
    case 3:
      return {centre_x - step, centre_x, centre_x + step};
    default:
      return {};
  }
}

// ---- rows ----

void RankAwardRenderBase::CreateChild() {
  // A row with no layout still gets a size of 500 by 100, so it takes up its place in the list
  // though nothing is built inside it.
  const double w = row_layout_.is_object() ? row_layout_.value("w", 500.0) : 500.0;
  const double h = row_layout_.is_object() ? row_layout_.value("h", 100.0) : 100.0;
  SetContentSize({w, h});
  // Building the layout fills `nodes_` and `phs_`, which Find and Ph search by name; before this
  // both find nothing.
  if (row_layout_.is_object())
    XUI::GeneratorUI(json{{"x", 0}, {"y", 0}, {"w", w}, {"h", h}, {"node", row_layout_}}, this, 0,
                     XuiLists{&nodes_, nullptr, &phs_});
}

engine::Node* RankAwardRenderBase::Find(std::string_view name) const {
  auto it = nodes_.find(name);
  return it == nodes_.end() ? nullptr : it->second.node.get();
}

std::optional<XuiPlaceholder> RankAwardRenderBase::Ph(std::string_view name) const {
  auto it = phs_.find(name);
  if (it == phs_.end()) return std::nullopt;
  return it->second;
}

void RankAwardRenderBase::AddCell(const XuiPlaceholder& at, const AwardRecord& award) {
  const ItemDataWrapper item = ItemData::AwardToItem(award);
  engine::RefPtr<BaseCell> cell = CommonDataManager::CreateSimpleCell(at, this, item.item_id, item.num, item.is_bind);
  // Names count from 1 in the order of adding, so the name must be set before the cell is pushed.
  cell->SetName("rank_award_cell_" + std::to_string(cells_.size() + 1));
  cells_.push_back(std::move(cell));
}

// Runs again whenever a row gets new data, so each branch sets both the icon and the number and
// leaves nothing of the former rank behind.
void RankAwardRenderBase::OnFlush() {
  const RankAwardShowRow* row = GetDataAs<RankAwardShowRow>();
  if (!row) return;
  SetName("rank_award_row_" + std::to_string(GetIndex()));
  const int first = row->cond.first;
  auto* num = dynamic_cast<engine::Text*>(Find("rank_num"));
  auto* icon = dynamic_cast<engine::ImageView*>(Find("rank_icon"));
  // Only the first rank of the range decides: a range of 1 to 1 shows icon 1, and 4 to 10 shows
  // the text "4-10".
  if (first >= 1 && first < 4) {
    if (num) num->SetString("");
    if (icon) {
      icon->SetVisible(true);
      icon->LoadTexture(ResPath::GetFuben("rank_icon_" + std::to_string(first)));
    }
  } else {
    if (icon) icon->SetVisible(false);
    if (num) num->SetString(std::to_string(first) + "-" + std::to_string(row->cond.second));
  }
  // Cells have to leave the row node before the vector drops them, because the node holds its
  // children too and would go on showing them.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  PlaceAwards(*row);
}

// Spreads the cells around the middle of one placeholder, so one or two awards look centred.
// Without the placeholder the row shows no awards.
void SlayDragonRankAwardRender::PlaceAwards(const RankAwardShowRow& row) {
  const std::optional<XuiPlaceholder> ph = Ph("ph_rew_list");
  if (!ph) return;
  const double cx = ph->x + ph->w / 2;
  const std::vector<double> xs = CentredAwardXs(row.awards.size(), cx, BaseCell::kSize);
  for (std::size_t k = 0; k < xs.size(); ++k) {
    XuiPlaceholder at = *ph;
    // The computed positions are cell centres while a placeholder's x is its left edge, hence the
    // shift by half a cell.
    at.x = xs[k] - BaseCell::kSize / 2;
    AddCell(at, row.awards[k]);
  }
}

// Uses a fixed placeholder for each award, `ph_rew_1` to `ph_rew_3`, with no centring. An award
// whose placeholder is missing is skipped and the others keep their places.
void MaskFaceRankAwardRender::PlaceAwards(const RankAwardShowRow& row) {
  for (std::size_t k = 0; k < std::min(row.awards.size(), kMaxAwards); ++k)
    if (const std::optional<XuiPlaceholder> ph = Ph("ph_rew_" + std::to_string(k + 1))) AddCell(*ph, row.awards[k]);
}

// ---- slay dragon ----

FubenSlayDragonView::FubenSlayDragonView() : XuiBaseView(ViewName::FubenSlayDragonView) {
  is_modal = true;
  is_any_click_close = false;
  texture_path_list = {"res/xui/fuben.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_small_ui_cfg", 1, {0}}, E{"fuben_child_view_ui_cfg", 19, {0}},
                E{"common_small_ui_cfg", 2, {0}}};
}

FubenSlayDragonView::~FubenSlayDragonView() = default;

std::vector<RankAwardShowRow> FubenSlayDragonView::RankRows() {
  TablePtr t = Table("KillDragonCfg");
  // The awards sit one level deeper here than in the night fight: only the first element of a
  // row's `awards` is read, and its `award` is the list.
  return ReadRanks(At(At(t.get(), "AwardRank"), "rankAwards"), "cond", "KillDragonCfg.AwardRank.rankAwards",
                   [](const json& r) { return At(First(At(&r, "awards")), "award"); });
}

std::vector<AwardRecord> FubenSlayDragonView::KillAwards() {
  TablePtr t = Table("KillDragonCfg");
  return Awards(At(First(At(At(t.get(), "AwardRank"), "killAwards")), "award"), "KillDragonCfg.AwardRank.killAwards");
}

void FubenSlayDragonView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  list_ = MakeList(*this, {"layout_slay_dragon", "ph_award_list", "ph_award_item", "img_tail"}, RankRows(), true);
  Fill();
}

void FubenSlayDragonView::ShowIndexCallBack(int /*tab*/) {
  if (list_) list_->SetDataList(RankRows());
  Fill();
}

// Rebuilds the last-hit cells from nothing, so it can run at load and again at each show without
// doubling them.
void FubenSlayDragonView::Fill() {
  for (auto& c : last_cut_cells_) c->RemoveFromParent();
  last_cut_cells_.clear();
  engine::Node* parent = GetNode("layout_slay_dragon_result");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_lastcut_list");
  if (!parent || !ph) return;
  const std::vector<AwardRecord> awards = KillAwards();
  const std::vector<double> xs = CentredAwardXs(awards.size(), ph->x + ph->w / 2, BaseCell::kSize);
  for (std::size_t k = 0; k < xs.size(); ++k) {
    // A cell takes its height and size from its own placeholder if the layout has one, else from
    // the shared one. Its x is replaced either way to keep the group centred.
    XuiPlaceholder at = GetPlaceholder("last_cut_" + std::to_string(k + 1)).value_or(*ph);
    at.x = xs[k] - BaseCell::kSize / 2;
    const ItemDataWrapper item = ItemData::AwardToItem(awards[k]);
    engine::RefPtr<BaseCell> cell =
        CommonDataManager::CreateSimpleCell(at, parent, item.item_id, item.num, item.is_bind);
    cell->SetName("last_cut_cell_" + std::to_string(k + 1));
    last_cut_cells_.push_back(std::move(cell));
  }
}

void FubenSlayDragonView::OpenCallBack() { PlaySound(); }

void FubenSlayDragonView::ReleaseCallBack() {
  // Cells and list refer to nodes of this layout, so both are let go with it; the next load builds
  // them anew.
  last_cut_cells_.clear();
  list_.reset();
}

// ---- night fight ----

FubenMaskFaceView::FubenMaskFaceView() : XuiBaseView(ViewName::FubenMaskFaceView) {
  is_modal = true;
  is_any_click_close = false;
  texture_path_list = {"res/xui/fuben.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_small_ui_cfg", 1, {0}}, E{"fuben_child_view_ui_cfg", 20, {0}},
                E{"common_small_ui_cfg", 2, {0}}};
}

FubenMaskFaceView::~FubenMaskFaceView() = default;

std::vector<RankAwardShowRow> FubenMaskFaceView::RankRows() {
  TablePtr t = Table("NightFightingCfg");
  // Here the range is under `condition` and the awards hang directly on the row.
  return ReadRanks(At(t.get(), "Awards"), "condition", "NightFightingCfg.Awards",
                   [](const json& r) { return At(&r, "award"); });
}

void FubenMaskFaceView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  list_ = MakeList(*this, {"layout_mask_face", "mf_award_list", "mf_award_item", "mf_img_tail"}, RankRows(), false);
}

void FubenMaskFaceView::ShowIndexCallBack(int /*tab*/) {
  // The list exists only after a successful load, so a show without one changes nothing.
  if (list_) list_->SetDataList(RankRows());
}

void FubenMaskFaceView::OpenCallBack() { PlaySound(); }

void FubenMaskFaceView::ReleaseCallBack() { list_.reset(); }
