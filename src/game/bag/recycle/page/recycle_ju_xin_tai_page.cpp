/*
 * Fills three cells with target records and counts down to the end of the server's day. Both a
 * flush of the tab and the data event lead to FlushPageView, which redraws the cells, takes the
 * remaining seconds afresh and restarts the one-second timer. Between redraws FlushTime works from
 * the stored seconds and does not read the clock. InitPage has to come first: with no view held, a
 * redraw returns at once.
 */
#include "game/bag/recycle/page/recycle_ju_xin_tai_page.h"

#include <string>

#include "engine/text.h"
#include "game/bag/recycle/ju_xin_tai_ctrl.h"
#include "game/common/language.h"
#include "game/common/xui_base_view.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

constexpr std::int64_t kDaySeconds = 86400;

// Ranges from 1 to 86400: 23:59:30 gives 86400 - 86370 = 30, and 00:00:00 gives the whole day, not
// 0.
std::int64_t SecondsToMidnight() {
  const TimeCtrl::ClockTime now =
      TimeCtrl::Instance ? TimeCtrl::Instance->GetServerTimeFormat() : TimeCtrl::ClockOf(TimeCtrl::ServerNowSeconds());
  return kDaySeconds - (now.hour * 3600 + now.minute * 60 + now.second);
}

}  // namespace

RecycleJuXinTaiCell* RecycleJuXinTaiPage::GetCell(int k) const {
  return k >= 1 && k <= 3 ? cells_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

void RecycleJuXinTaiPage::InitPage(XuiBaseView* view) {
  // A repeated init tears the old cells down first, so the pane does not end up with two sets.
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* pane = view_->GetNode("jxtItemPane");
  for (std::size_t k = 0; k < cells_.size() && pane; ++k) {
    auto cell = engine::MakeRef<RecycleJuXinTaiCell>();
    cell->index = static_cast<int>(k + 1);
    cell->SetName("jxtItem" + std::to_string(k + 1));
    cell->Build();
    cell->SetPosition(RecycleJuXinTaiCell::kWidth * static_cast<double>(k), 0);
    pane->AddChild(cell, 1);
    cells_[k] = cell;
  }
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(JuXinTaiEvent::JuXinTaiDataBack, [this] { FlushPageView(); }));
}

void RecycleJuXinTaiPage::UpdateData(const nlohmann::json&) {
  FlushPageView();
  if (JuXinTaiCtrl::Instance) JuXinTaiCtrl::Instance->ReqGetTargetInfo(kTargetId);
}

void RecycleJuXinTaiPage::DeleteMe() {
  timer_ = TimerHandle();
  data_binding_ = ScopedBinding();
  for (auto& c : cells_) {
    if (c) c->RemoveFromParent();
    c.reset();
  }
  view_ = nullptr;
}

void RecycleJuXinTaiPage::FlushPageView() {
  if (!view_) return;
  const std::vector<TargetRecordData> records =
      JuXinTaiData::Instance ? JuXinTaiData::Instance->GetJuXinTaiData(JuXinTaiData::kRecycleGroup)
                             : std::vector<TargetRecordData>{};
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    if (!cells_[k]) continue;
    // Cells beyond the last record get an empty value, so a shorter list leaves no old target
    // showing.
    if (k < records.size()) cells_[k]->SetData(records[k]);
    else cells_[k]->SetData(std::any());
  }
  // The seconds are set before FlushTime, which shows them and takes one off; the timer's first
  // tick then shows one second less.
  left_seconds_ = SecondsToMidnight();
  FlushTime();
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
}

void RecycleJuXinTaiPage::FlushTime() {
  auto* label = view_ ? view_->GetNode<engine::Text>("jxtTimeText") : nullptr;
  if (left_seconds_ > 0) {
    if (label)
      label->SetString(FormatText(Language::Text("Bag", "JuXinTaiText"),
                                  TimeUtil::FormatSecond2Str(static_cast<double>(left_seconds_))));
    --left_seconds_;
  } else if (label) {
    label->SetString("");
  }
}
