/*
 * Shows spending tiers as a list of rows, each with its rewards, its claim button and the amount
 * still needed. The page passes the held tiers to the list, and each row draws itself from its own
 * tier in OnFlush. A click on a row's button sends a claim through Operate, and the page redraws
 * when the data event fires. InitPage must precede UpdateData; DeleteMe drops the event handler,
 * the timer and the list.
 */
#include "game/back_stage_activity/festival_sets/spring_spend_page.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/ladder_kind.h"
#include "game/bag/bag_grid_cell.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace ST = DAILY_CHARGE_FETCH_ST;
using namespace bs_row;
}  // namespace

// ---- Row ----

void BackStageSpringAddupSpendStandardItem::CreateChild() {
  // The nodes looked up below come from the layout, so it has to be built first.
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_cells_list")) {
    // The reward list takes its position and size from the placeholder. Without that node cells_
    // stays null and OnFlush skips the rewards.
    cells_ = std::make_unique<ListView>();
    cells_->Create(this, ph->GetPosition().x, ph->GetPosition().y, ph->GetContentSize().width,
                   ph->GetContentSize().height, MakeRenderFactory<GridCell>(), ListView::Direction::Horizontal, 99);
    cells_->SetItemsInterval(2);
  }
  if (engine::Node* btn = FindNode("btn_get_reward")) {
    btn->SetLocalZOrder(1000);
    XUI::AddClickEventListener(btn, [this](engine::Node*) { GetReward(); });
  }
}

void BackStageSpringAddupSpendStandardItem::OnFlush() {
  const auto* t = GetDataAs<BsLadderTier>();
  if (!t) return;
  // The node is named after its tier, so tier 3 becomes "spend_tier_3", and it is renamed only
  // when the name differs.
  if (std::string name = "spend_tier_" + std::to_string(t->idx); GetName() != name) SetName(std::move(name));
  // A tier without a state counts as CNNOT: the button is visible but disabled and the needed
  // amount is shown. CAN enables the button and empties that text. FETCHED hides the button and
  // shows the stamp.
  const int state = t->state.value_or(ST::CNNOT);
  if (engine::Node* btn = FindNode("btn_get_reward")) {
    XUI::SetButtonEnabled(btn, state == ST::CAN);
    btn->SetVisible(state != ST::FETCHED);
  }
  if (engine::Node* stamp = FindNode("img_stamp")) stamp->SetVisible(state == ST::FETCHED);
  if (auto* need = FindNode<engine::Text>("txt_need_name")) {
    const BackStageActivityData* d = Data();
    // The amount is worked out against the sum held at the moment of drawing, with 0 standing in
    // when there is no activity data.
    const std::int64_t spent = d ? d->Kind<BsLadderKind>().GetSpringSpendStandardMoney() : 0;
    need->SetString(state == ST::CNNOT ? FormatText(Lang("Need"), Shortfall(t->money.value_or(0), spent))
                                       : std::string());
  }
  if (auto* name = FindNode<engine::Text>("txt_name")) name->SetString(t->desc.value_or(""));
  if (cells_) cells_->SetDataList(t->awards);
}

void BackStageSpringAddupSpendStandardItem::GetReward() {
  const auto* t = GetDataAs<BsLadderTier>();
  if (!t) return;
  // The claim names the tier by its own idx, not by the row's position. The row's state is left
  // alone here and changes when the list receives new data.
  Operate(ID::SPRING_SPEND_STANDARD, t->idx, 1);
}

// ---- Page ----

SpringAddupSpendPage::~SpringAddupSpendPage() { DeleteMe(); }

void SpringAddupSpendPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<BackStageSpringAddupSpendStandardItem>(
      *view_, view_->GetNode("layout_spring_addupspend"), "ph_list_spring_addupspend", "ph_spring_addupspend_item",
      {.name = "spring_addupspend_list", .interval = 4, .z = 100});
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPRING_SPEND_STANDARD_DATA, [this] { OnDataBackChange(); }));
  remain_.Start(view_, ID::SPRING_SPEND_STANDARD, "txt_spring_addupspend_rest_time", RemainTimeTimer::Mode::WriteEvery);
  if (auto* r = view_->GetNode<engine::RichText>("rich_spring_addupspend_des")) r->SetVerticalSpace(1);
}

void SpringAddupSpendPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  if (const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::SPRING_SPEND_STANDARD) : nullptr)
    if (auto* r = view_->GetNode<engine::RichText>("rich_spring_addupspend_des"))
      RichTextUtil::ParseRichText(r, cfg->act_desc, 20, COLOR3B::YELLOW);
  remain_.Flush();
  // No request is sent from this page, so the data already held is drawn directly instead of
  // waiting for the event.
  OnDataBackChange();
}

void SpringAddupSpendPage::DeleteMe() {
  // The handler captures this and uses view_ and list_, so it is dropped before either of them
  // goes.
  binding_ = ScopedBinding();
  remain_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void SpringAddupSpendPage::OnDataBackChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  if (auto* t = view_->GetNode<engine::Text>("txt_spring_addupspend_mymoney"))
    t->SetString(std::to_string(d->Kind<BsLadderKind>().GetSpringSpendStandardMoney()));
  // Without tier data the list keeps its present rows, although the sum above has been updated.
  if (list_ && d->Kind<BsLadderKind>().GetSpringSpendStandardData())
    list_->SetDataList(*d->Kind<BsLadderKind>().GetSpringSpendStandardData());
}
