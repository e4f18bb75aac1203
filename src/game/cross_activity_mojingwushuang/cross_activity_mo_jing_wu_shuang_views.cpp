/*
 * Fills two windows from the language and config tables: a scrolling rules text, and a list of
 * rank bands with their award items. The rules window's seedBtn opens the reward window by name
 * through ViewManager. In both, the first load builds the widgets, showing a tab calls Flush, and
 * OnFlush writes the content, returning early if its widget was not built. Releasing a window
 * drops its widget reference, so the next load has to build it again.
 */
#include "game/cross_activity_mojingwushuang/cross_activity_mo_jing_wu_shuang_views.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/list_view.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "runtime/format_text.h"

namespace {
constexpr double kTextWidth = 379;
constexpr double kTextHeight = 410;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
}  // namespace

CrossActivityMoJingWuShuangView::CrossActivityMoJingWuShuangView()
    : XuiBaseView(ViewName::CrossActivityMoJingWuShuangView) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"cross_mojingwushuang_ui_cfg", 1, {0}}};
}

CrossActivityMoJingWuShuangView::~CrossActivityMoJingWuShuangView() = default;

void CrossActivityMoJingWuShuangView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads must not add a second text node or register the click handlers twice.
  if (loaded_times != 1) return;
  if (auto* pane = GetNode<engine::ScrollView>("textPane")) {
    text_ = engine::RichText::Create();
    text_->SetName("mjws_rules");
    // The top-left anchor lets OnFlush place the text by its upper edge.
    text_->SetAnchorPoint({0, 1});
    text_->SetWrapWidth(kTextWidth);
    pane->AddToContainer(text_, 1);
  }
  XUI::AddClickEventListener(GetNode("goBtn"), [](engine::Node*) {});
  XUI::AddClickEventListener(GetNode("seedBtn"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossActivityMoJingWuShuangRewardView);
  });
}

void CrossActivityMoJingWuShuangView::OpenCallBack() { PlaySound(); }
void CrossActivityMoJingWuShuangView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossActivityMoJingWuShuangView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!text_) return;
  RichTextUtil::ParseRichText(text_.get(), Language::Text("CrossServiceMoJingWuShuang", "MoJingWuShuangMessage"), 20,
                              COLOR3B::WHITE);
  // The height is measured after parsing because it depends on the text just set. The pane's
  // minimum keeps a short text at the top: a height of 300 gives 410, a height of 900 stays 900.
  const double h = std::max(kTextHeight, text_->GetLaidOutSize().height);
  if (auto* pane = GetNode<engine::ScrollView>("textPane")) {
    pane->SetInnerContainerSize({kTextWidth, h});
    pane->JumpToTop();
  }
  // With the anchor at the top edge, y = h lines the text up with the top of the inner container.
  text_->SetPosition(0, h);
}

void CrossActivityMoJingWuShuangView::CloseCallBack() { PlaySound(); }
void CrossActivityMoJingWuShuangView::ReleaseCallBack() { text_ = nullptr; }

std::string CrossActivityMoJingWuShuangRewardCell::BandName(int rank_min, int rank_max) {
  const std::string fmt = Language::Text("CrossServiceMoJingWuShuang", "MoJingWuShuangRankName");
  if (rank_min == rank_max) return FormatText(fmt, std::to_string(rank_min));
  return FormatText(fmt, std::to_string(rank_min) + "-" + std::to_string(rank_max));
}

// Counts cells from 1: n = 1 gives cells_[0], while 0 or 6 gives nullptr. The result is also null
// while CreateChild has not filled the slot, or when the layout has no itemPane.
BaseCell* CrossActivityMoJingWuShuangRewardCell::GetItemCell(int n) const {
  return n >= 1 && n <= kCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void CrossActivityMoJingWuShuangRewardCell::CreateChild() {
  BuildFromLayout();
  engine::Node* pane = FindNode("itemPane");
  if (!pane) return;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetAnchorPoint({0, 0});
    // Cells stand 80 apart, at x = 0, 80, 160, 240 and 320, and stay hidden until OnFlush has an
    // item for them.
    cell->SetPosition(static_cast<double>(k) * 80, 0);
    cell->SetScale(0.9);
    cell->SetVisible(false);
    pane->AddChild(cell, 1);
    cells_[k] = std::move(cell);
  }
}

void CrossActivityMoJingWuShuangRewardCell::OnFlush() {
  const MoJingWuShuangBand* b = GetDataAs<MoJingWuShuangBand>();
  if (!b) return;
  SetName("mjws_band_" + std::to_string(b->rankMin));
  if (auto* t = FindNode<engine::Text>("nameText")) t->SetString(BandName(b->rankMin, b->rankMax));
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(b->awards);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    if (!cells_[k]) continue;
    // Hiding the surplus matters when a row is given a band with fewer awards than before. Three
    // items show cells 0 to 2 and hide 3 and 4; of seven items only the first five appear.
    cells_[k]->SetVisible(k < items.size());
    if (k < items.size()) cells_[k]->SetData(items[k]);
  }
}

// Reads the table anew on each call and keeps its row order. A missing table or a RankAwards that
// is not an array gives an empty list. A row without a usable rank field is kept, with 0 in its
// place.
std::vector<MoJingWuShuangBand> CrossActivityMoJingWuShuangRewardView::Bands() {
  std::vector<MoJingWuShuangBand> out;
  const TablePtr cfg = NamedTables::Get("MoZunConfig");
  const nlohmann::json* rows = cfg ? FindMember(*cfg, "RankAwards") : nullptr;
  if (!rows || !rows->is_array()) return out;
  for (const nlohmann::json& r : *rows) {
    MoJingWuShuangBand b;
    b.rankMin = FieldInt<int>(r, "rankMin").value_or(0);
    b.rankMax = FieldInt<int>(r, "rankMax").value_or(0);
    if (const nlohmann::json* awards = FindMember(r, "awards"))
      b.awards = ReadAwardRecords(*awards, "MoZunConfig awards");
    out.push_back(std::move(b));
  }
  return out;
}

CrossActivityMoJingWuShuangRewardView::CrossActivityMoJingWuShuangRewardView()
    : XuiBaseView(ViewName::CrossActivityMoJingWuShuangRewardView) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"cross_mojingwushuang_ui_cfg", 2, {0}}};
}

CrossActivityMoJingWuShuangRewardView::~CrossActivityMoJingWuShuangRewardView() = default;

void CrossActivityMoJingWuShuangRewardView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  list_ = MakeLayoutList<CrossActivityMoJingWuShuangRewardCell>(*this, GetNode("itemPane"), "itemCell", "itemCell",
                                                                {.interval = 4, .z = 5});
  XUI::AddClickEventListener(GetNode("goBtn"), [this](engine::Node*) { Close(); });
}

void CrossActivityMoJingWuShuangRewardView::OpenCallBack() { PlaySound(); }
void CrossActivityMoJingWuShuangRewardView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossActivityMoJingWuShuangRewardView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!list_) return;
  list_->SetDataList(Bands());
  // Each flush replaces the rows and returns the list to its start, so a scroll position does not
  // survive it.
  list_->JumpToTop();
}

void CrossActivityMoJingWuShuangRewardView::CloseCallBack() { PlaySound(); }
void CrossActivityMoJingWuShuangRewardView::ReleaseCallBack() { list_.reset(); }
