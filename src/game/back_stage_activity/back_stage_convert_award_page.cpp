/*
 * Lists the exchange entries in a vertical list and keeps it in step with the model. UpdateData
 * only asks for data; the rows change when the CONVERT_AWARD_DATA event runs Refresh, which
 * InitPage also calls once to show what the model already holds. The countdown runs in its own
 * timer, flushed on each Refresh.
 */
#include "game/back_stage_activity/back_stage_convert_award_page.h"

#include <vector>

#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/convert_award_kind.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
}  // namespace

BackStageConvertAwardPage::~BackStageConvertAwardPage() { DeleteMe(); }

void BackStageConvertAwardPage::InitPage(XuiBaseView* view) {
  // A second InitPage starts from nothing: the old binding, timer and list go before new ones are
  // made, so one event never refreshes twice.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_convert_award");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_convert_awar_list"); ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(
        layout, ph->x, ph->y, ph->w, ph->h, [] { return engine::MakeRef<BackStageActConvertAwarItem>(); },
        ListView::Direction::Vertical, 20);
    list_->SetItemsInterval(kInterval);
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView()) list_->GetView()->SetName("ph_convert_awar_list_list");
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::CONVERT_AWARD_DATA, [this] { Refresh(); }));
  time_.Start(view_, ID::CONVERT_AWARD, "text_convert_awar_time");
  Refresh();
}

void BackStageConvertAwardPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (view_) bs_row::AskData(ID::CONVERT_AWARD);
}

void BackStageConvertAwardPage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void BackStageConvertAwardPage::Refresh() {
  if (!view_) return;
  time_.Flush();
  const BackStageActivityData* d = bs_row::Data();
  if (!list_ || !d) return;
  // A model without convert data empties the list, while a model that is absent altogether leaves
  // the rows as they were.
  list_->SetDataList(d->Kind<BsConvertAwardKind>().GetConvertAwardData()
                         ? *d->Kind<BsConvertAwardKind>().GetConvertAwardData()
                         : std::vector<BsConvertAwardRec>{});
}
