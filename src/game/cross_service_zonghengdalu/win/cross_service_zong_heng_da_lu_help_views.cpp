/*
 * Fills two windows of the land war: one puts three strategy texts into three scroll panes, the
 * other shows the first-ranked camp's reward cells and a long rules text that a button toggles. In
 * both, ShowIndexCallBack turns the showing of a tab into a Flush, and OnFlush reads the language
 * or config table again. The help window builds its cells and click listeners once at load, so its
 * OnFlush just fills, places or hides cells that exist. ReleaseCallBack drops the held references,
 * after which GetText and GetCell return null.
 */
#include "game/cross_service_zonghengdalu/win/cross_service_zong_heng_da_lu_help_views.h"

#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "engine/list_view.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/ranked_cross.h"
#include "game/common/res_path.h"
#include "game/common/scroll_rule_text.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

namespace {

constexpr double kFont = 20;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

}  // namespace

// ---- the strategy window ----

CrossServiceZongHengDaLuView::CrossServiceZongHengDaLuView() : XuiBaseView(ViewName::CrossServiceZongHengDaLuView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath("title12");
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_zonghendalu_ui_cfg", 4, {0}}, E{"common_ui_cfg", 2, {0}}};
}

CrossServiceZongHengDaLuView::~CrossServiceZongHengDaLuView() = default;

// n counts from 1, as the textPane names do. The result is null outside 1 to 3, and also before
// the first flush has built the texts.
engine::RichText* CrossServiceZongHengDaLuView::GetText(int n) const {
  return n >= 1 && n <= 3 ? texts_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void CrossServiceZongHengDaLuView::LoadCallBack(int, int) {}
void CrossServiceZongHengDaLuView::OpenCallBack() { PlaySound(); }
void CrossServiceZongHengDaLuView::CloseCallBack() { PlaySound(); }
void CrossServiceZongHengDaLuView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossServiceZongHengDaLuView::OnFlush(const nlohmann::json&, int) {
  // Each flush builds the three texts anew, and the assignment lets go of the RichText held
  // before. A missing language entry gives an empty text instead of a failure.
  for (int i = 1; i <= 3; ++i)
    texts_[static_cast<std::size_t>(i - 1)] = engine::RefPtr<engine::RichText>(ScrollRuleText(
        GetNode<engine::ScrollView>("textPane" + std::to_string(i)),
        Language::Get("ZongHengDalu", "StrategyInfo", i).value_or(""), kTextWidth, kFont, COLOR3B::WHITE, 0));
}

void CrossServiceZongHengDaLuView::ReleaseCallBack() {
  for (auto& t : texts_) t = nullptr;
}

// ---- the help window ----

std::vector<double> CrossServiceZongHengDaLuHelpView::CellXs(std::size_t n) {
  std::vector<double> xs;
  // An empty or fully filtered award list shows no cell, rather than dividing by zero.
  if (n == 0) return xs;
  // Whole-number division: 3 rewards give 400 / 3 = 133, so the cells stand at 0, 133 and 266.
  const auto spacing = static_cast<double>(static_cast<long>(kStrip) / static_cast<long>(n));
  // The spacing comes from the full n, but at most kCells positions are returned: 8 rewards give a
  // spacing of 50 and six positions, 0 to 250, and the last two rewards get no cell.
  for (std::size_t i = 0; i < std::min<std::size_t>(n, kCells); ++i) xs.push_back(spacing * static_cast<double>(i));
  return xs;
}

CrossServiceZongHengDaLuHelpView::CrossServiceZongHengDaLuHelpView()
    : XuiBaseView(ViewName::CrossServiceZongHengDaLuHelpView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath("title13");
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_zonghendalu_ui_cfg", 13, {0}}, E{"common_ui_cfg", 2, {0}}};
}

CrossServiceZongHengDaLuHelpView::~CrossServiceZongHengDaLuHelpView() = default;

BaseCell* CrossServiceZongHengDaLuHelpView::GetCell(int n) const {
  return n >= 1 && n <= kCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void CrossServiceZongHengDaLuHelpView::LoadCallBack(int, int loaded_times) {
  // A repeated run would add a second set of cells to the pane.
  if (loaded_times != 1) return;
  if (engine::Node* pane = GetNode("itemPane"))
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("zhdl_help_award_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      // A provisional place, 80 apart; OnFlush moves the shown cells to the positions from CellXs.
      cell->SetPosition(80 * static_cast<double>(k), 0);
      pane->AddChild(cell, 5);
      cells_[k] = std::move(cell);
    }
  engine::Node* rules = GetNode("guiZePane");
  if (rules) rules->SetVisible(false);
  ScrollRuleText(GetNode<engine::ScrollView>("messagePane"), Language::Text("ZongHengDalu", "StrategyInfo2"),
                 kTextWidth, kFont, COLOR3B::WHITE, 0);
  XUI::AddClickEventListener(GetNode("guizheBtn"), [this](engine::Node*) {
    // The pane is looked up at each click, so a click without it does nothing.
    if (engine::Node* p = GetNode("guiZePane")) p->SetVisible(!p->IsVisible());
  });
  XUI::AddClickEventListener(GetNode("messageCloseBtn"), [this](engine::Node*) {
    if (engine::Node* p = GetNode("guiZePane")) p->SetVisible(false);
  });
}

void CrossServiceZongHengDaLuHelpView::OpenCallBack() { PlaySound(); }
void CrossServiceZongHengDaLuHelpView::CloseCallBack() { PlaySound(); }
void CrossServiceZongHengDaLuHelpView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossServiceZongHengDaLuHelpView::OnFlush(const nlohmann::json&, int) {
  TablePtr cfg = NamedTables::Get("CrossCampLandConfig");
  // Without the table or its key the cells stay as they are.
  if (!cfg || !cfg->is_object() || !cfg->contains("CampRankAward")) return;
  for (const RankTier& t : ReadRankTiers((*cfg)["CampRankAward"], "CampRankAward", true)) {
    // Just a tier that starts at rank 1 is shown, and the return below ends the search at the
    // first such tier.
    if (t.first != 1) continue;
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(t.awards);
    const std::vector<double> xs = CellXs(items.size());
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      // A cell is null when itemPane was not found at load.
      if (!cells_[k]) continue;
      cells_[k]->SetVisible(k < xs.size());
      // xs is never longer than items, so this check also keeps items[k] in range.
      if (k >= xs.size()) continue;
      cells_[k]->SetData(items[k]);
      cells_[k]->SetPosition(xs[k], 0);
    }
    return;
  }
}

void CrossServiceZongHengDaLuHelpView::ReleaseCallBack() {
  for (auto& c : cells_) c = nullptr;
}
