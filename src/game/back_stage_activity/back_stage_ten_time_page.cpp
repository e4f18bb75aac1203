/*
 * Drives the page that rewards ten-time explores. InitPage builds the tier list, binds the
 * data-change event, starts the remaining-time label and then draws once through
 * OnDataChangeEvent, which later events call again for the counter and tiers. UpdateData writes
 * just the description text. DeleteMe undoes the setup and serves both the destructor and a
 * repeated InitPage.
 */
#include "game/back_stage_activity/back_stage_ten_time_page.h"

#include <string>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/ten_time_explore_kind.h"
#include "game/common/colours.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
}  // namespace

BackStageTenTimeExplGivePage::~BackStageTenTimeExplGivePage() { DeleteMe(); }

void BackStageTenTimeExplGivePage::InitPage(XuiBaseView* view) {
  // Tearing down first lets InitPage run twice without a second list or binding; a null view
  // leaves the page empty.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (engine::Node* r = view_->GetNode("rich_10_time_give_des2")) r->SetAnchorPoint({0.5, 0.5});
  engine::Node* layout = view_->GetNode("layout_ten_time_give");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_list_10_time_give"); ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageTenTimeExplGiveRender>(),
                  ListView::Direction::Vertical, 20);
    list_->SetItemsInterval(15);
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView()) list_->GetView()->SetName("ph_list_10_time_give_list");
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::TEN_TIME_GIVE_DATA_CHANGE, [this] { OnDataChangeEvent(); }));
  time_.Start(view_, ID::TEN_TIME_EXPLORE_GIVE, "txt_10_time_give_time");
  XUI::AddClickEventListener(view_->GetNode("btn_ten_time_go_explore"), [this](engine::Node*) { OnGoExplore(); });
  // Comes last because it fills the list and flushes the timer created above; without it both
  // would wait for the next event.
  OnDataChangeEvent();
}

void BackStageTenTimeExplGivePage::OnDataChangeEvent() {
  if (!view_) return;
  time_.Flush();
  const BackStageActivityData* d = bs_row::Data();
  if (!d) return;
  const double unit = d->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveUnit();
  // Explores are counted singly, so 30 explores with a unit of 10 give 3. A unit of zero or less
  // shows 0 instead of dividing by it.
  const double made =
      unit > 0 ? static_cast<double>(d->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveCnt()) / unit : 0;
  if (auto* r = view_->GetNode<engine::RichText>("rich_10_time_give_des2"))
    RichTextUtil::ParseRichText(r, FormatText(bs_row::Lang("TenExploreCnt"), PlainNumber(made)), 20);
  if (list_) list_->SetDataList(SortedByTierOrder(d->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveData()));
}

void BackStageTenTimeExplGivePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::TEN_TIME_EXPLORE_GIVE) : nullptr;
  // Without a configuration the text is parsed from an empty string, so an earlier description
  // does not remain.
  if (auto* r = view_->GetNode<engine::RichText>("rich_10_time_give_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 24, COLOR3B::YELLOW);
}

// The treasure hunt opens before the hub closes.
void BackStageTenTimeExplGivePage::OnGoExplore() {
  if (!view_ || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::Explore);
  ViewManager::Instance->Close(ViewName::BackStageActivity);
}

void BackStageTenTimeExplGivePage::DeleteMe() {
  // The binding goes first because its callback captures this page and uses the members cleared
  // below.
  binding_ = ScopedBinding();
  time_.Cancel();
  list_.reset();
  view_ = nullptr;
}
