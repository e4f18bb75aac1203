/*
 * Keeps an act's remaining time written in a window label and lays out a reusable row of award
 * cells. The timer reads the back-stage model on each tick and touches the label only when its
 * text changes. The row needs Create before SetAwards, then grows, hides or removes cells to fit
 * the awards it is given.
 */
#include "game/back_stage_activity/back_stage_page_helpers.h"

#include <string_view>
#include <utility>

#include "core/render_unit.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/common/label_text.h"
#include "game/common/xui_base_view.h"

// ---- Remaining time ----

std::string RemainTimeTimer::PrefixText(Prefix prefix) {
  if (prefix == Prefix::None) return {};
  std::string text = LabelText("Common", "RemainTime");
  if (prefix == Prefix::HalfColon) {
    constexpr std::string_view kFull = "：";
    // Cuts bytes, not characters: the full-width colon takes three in UTF-8. The label text must
    // therefore end with that colon.
    text.resize(text.size() - kFull.size());
    text += ":";
  }
  return text;
}

void RemainTimeTimer::Start(XuiBaseView* view, int act_id, std::string label, Mode mode, Prefix prefix) {
  // Must come before the assignments, because Cancel clears view_.
  Cancel();
  view_ = view;
  act_id_ = act_id;
  label_ = std::move(label);
  mode_ = mode;
  prefix_ = prefix;
  stopped_ = false;
  if (!view_) return;
  // The handle is stored before the first Flush, since that call may already find no time left and
  // cancel it.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { Flush(); }, 1));
  Flush();
}

void RemainTimeTimer::Flush() {
  if (!view_ || stopped_) return;
  const BackStageActivityData* d = bs_row::Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(act_id_).first : std::string();
  if (left.empty() && mode_ == Mode::StopAtEmpty) {
    // Cancelling the timer is not enough: pages also call Flush on their data events, and view_ is
    // still set. Only Start clears this flag.
    stopped_ = true;
    timer_.Cancel();
    return;
  }
  // The label is optional in some layouts: a window without it is not asked for it.
  if (!view_->GetNodeList().count(label_)) return;
  if (auto* t = view_->GetNode<engine::Text>(label_)) {
    const std::string text = left.empty() ? left : PrefixText(prefix_) + left;
    if (t->GetString() != text) t->SetString(text);
  }
}

void RemainTimeTimer::Cancel() {
  timer_.Cancel();
  view_ = nullptr;
}

// ---- Award row ----

void AwardRow::Create(engine::Node* parent, double x, double y, int z, Style style) {
  Delete();
  style_ = std::move(style);
  if (!parent) return;
  container_ = engine::Layout::Create();
  container_->SetName("award_row");
  container_->SetContentSize({0, style_.height});
  container_->SetAnchorPoint({0.5, 0});
  container_->SetPosition({x, y});
  parent->AddChild(container_.get(), z);
}

void AwardRow::SetAwards(const std::vector<ItemDataWrapper>& awards) {
  if (!container_ || awards.empty()) return;
  const std::size_t n = awards.size();
  // Three cells of 80 with a gap of 8 make 256.
  container_->SetContentSize(
      {style_.cell_w * static_cast<double>(n) + style_.gap * static_cast<double>(n - 1), style_.height});
  for (std::size_t i = 0; i < n; ++i) {
    // Cells are added in index order, so a missing one is at exactly the current size.
    if (i == cells_.size()) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("award_row_cell_" + std::to_string(i + 1));
      if (!style_.effect.empty()) HandleRenderUnit::CreateEffect(style_.effect, cell.get(), style_.effect_z);
      container_->AddChild(cell.get(), style_.cell_z);
      cells_.push_back(cell);
    }
    BaseCell& cell = *cells_[i];
    cell.SetPosition((style_.cell_w + style_.gap) * static_cast<double>(i), 0);
    cell.SetData(awards[i]);
    cell.SetVisible(true);
  }
  if (style_.remove_extras) {
    // Detached from the container first, as shrinking the vector only drops the row's own
    // references.
    for (std::size_t i = n; i < cells_.size(); ++i) cells_[i]->RemoveFromParent();
    cells_.resize(n);
  } else {
    for (std::size_t i = n; i < cells_.size(); ++i) cells_[i]->SetVisible(false);
  }
}

int AwardRow::ShownCount() const {
  int n = 0;
  for (const auto& c : cells_) n += c->IsVisible() ? 1 : 0;
  return n;
}

void AwardRow::Delete() {
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  if (container_) container_->RemoveFromParent();
  container_ = nullptr;
}
