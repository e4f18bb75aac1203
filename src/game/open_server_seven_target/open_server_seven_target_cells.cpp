/*
 * Draws the two kinds of cell the seven-day target window shows: a target row with its award,
 * progress and buttons, and a point box placed along the bar. Each builds its nodes once in
 * CreateChild and repaints them from its current data in OnFlush. Clicks run the other way: a
 * claim or a box fetch only sends a request, and nothing is marked as claimed here. The new look
 * arrives when the stored state changes and the window hands the cells fresh data.
 */
#include "game/open_server_seven_target/open_server_seven_target_cells.h"

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/open_server_seven_target/open_server_seven_target_ctrl.h"
#include "game/tips/tips_ctrl.h"

namespace {
engine::Color3B C(const COLOR3B& c) { return {c.r, c.g, c.b}; }

using node_util::Show;

// A missing holder still yields a built cell without a parent, so callers may use the result
// without a null check. Half the leftover width and height centres it: a holder 100 wide puts the
// cell at (100 - kSize) / 2.
engine::RefPtr<BaseCell> CellIn(engine::Node* holder) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  if (holder) {
    const engine::Size s = holder->GetContentSize();
    cell->SetPosition({(s.width - BaseCell::kSize) / 2, (s.height - BaseCell::kSize) / 2});
    holder->AddChild(cell);
  }
  // The box listens for clicks on the holder around this cell, so the cell itself takes no
  // touches.
  cell->SetTouchEnabled(false);
  return cell;
}

// The first item the awards give the role, if any.
std::optional<ItemDataWrapper> FirstItem(const std::vector<AwardRecord>& awards) {
  std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  if (items.empty()) return std::nullopt;
  return items.front();
}

}  // namespace

void OpenServerSevenTargetItem::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_task_award_list")) {
    // The strip is one cell tall: the cell placeholder gives its height.
    const engine::Node* cell = FindNode("ph_task_award_cell");
    const engine::Size area = ph->GetContentSize();
    // Without the cell placeholder the strip falls back to the full height of the list area.
    const double h = cell ? cell->GetContentSize().height : area.height;
    awards_ = std::make_unique<ListView>();
    awards_->Create(this, ph->GetPosition().x, ph->GetPosition().y, area.width, h, MakeRenderFactory<GridCell>(),
                    ListView::Direction::Horizontal, ph->GetLocalZOrder() + 1);
    awards_->SetItemsInterval(kAwardGap);
    if (awards_->GetView()) awards_->GetView()->SetName("task_award_list");
  }
  XUI::AddClickEventListener(FindNode("btn_get_reward"), [this](engine::Node*) { OnGetReward(); });
  XUI::AddClickEventListener(FindNode("btn_go"), [this](engine::Node*) { OnClickBtnGo(); });
}

// Sets each state node in both the done and the unfinished branch, because a row cell can be
// handed a different target later and would otherwise keep the previous one's buttons.
void OpenServerSevenTargetItem::OnFlush() {
  const SevenTargetRow* row = GetDataAs<SevenTargetRow>();
  if (!row) return;
  if (auto* name = FindNode<engine::RichText>("task_name")) {
    // Left-aligned and centred vertically on the row by its layout anchor.
    RichTextUtil::ParseRichText(name, row->config.name, 20, COLOR3B::WHITE);
  }
  if (awards_) {
    std::vector<ItemDataWrapper> shown;
    // Only the first award the role can get is shown.
    if (std::optional<ItemDataWrapper> item = FirstItem(row->config.AwardRecords())) shown.push_back(*item);
    awards_->SetDataList(shown);
  }
  const int need = row->Need();
  auto* num = FindNode<engine::Text>("task_num");
  if (row->Done()) {
    if (num) {
      // A met target prints the need on both sides, so a counter of 7 against a need of 5 reads
      // (5/5), not (7/5).
      num->SetString("(" + std::to_string(need) + "/" + std::to_string(need) + ")");
      num->SetTextColor(C(COLOR3B::GREEN));
    }
    Show(FindNode("btn_go"), false);
    const bool claimed = row->state.reward == 1;
    Show(FindNode("img_state"), claimed);
    Show(FindNode("btn_get_reward"), !claimed);
    Show(FindNode("remind"), !claimed);
    return;
  }
  Show(FindNode("img_state"), false);
  Show(FindNode("btn_get_reward"), false);
  Show(FindNode("remind"), false);
  // A teleId of 0 means the target has no place to go to, so the button is hidden; OnClickBtnGo
  // checks the same value again.
  Show(FindNode("btn_go"), row->teleId != 0);
  if (num) {
    num->SetString("(" + std::to_string(row->finishCount) + "/" + std::to_string(need) + ")");
    num->SetTextColor(C(COLOR3B::WHITE));
  }
}

void OpenServerSevenTargetItem::OnGetReward() {
  const SevenTargetRow* row = GetDataAs<SevenTargetRow>();
  // The request names the achievement, not the row's position, which changes with the sorting.
  if (row && AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(row->config.id);
}

void OpenServerSevenTargetItem::OnClickBtnGo() {
  const SevenTargetRow* row = GetDataAs<SevenTargetRow>();
  if (!row || row->teleId == 0) return;
  ActivityCtrl::DoTelActionByTelId(row->teleId);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::OpenServerSevenTargetView);
}

// Scales points linearly onto the bar: 50 points under a top of 200 give 50 / 200 * 430 = 107.5.
// The casts keep the division from truncating to 0, and a top of 0 or less returns nothing rather
// than dividing by it.
std::optional<double> SevenTargetBoxRender::BoxX(int point, int top) {
  if (top <= 0) return std::nullopt;
  return static_cast<double>(point) / static_cast<double>(top) * kBarWidth;
}

void SevenTargetBoxRender::CreateChild() {
  BuildFromLayout();
  engine::Node* holder = FindNode("award_cell");
  cell_ = CellIn(holder);
  cell_->SetCellBg(ResPath::GetCommon("cell_106"));
  if (holder) XUI::AddClickEventListener(holder, [this](engine::Node*) { OnBoxClick(); });
  if (engine::Node* hint = FindNode("get_text")) {
    using namespace engine;
    // One round lasts about 1.1 seconds: the hint rises 20 while fading out, drops back while
    // invisible, then fades in. The rise and the drop must cancel out, or the hint would drift
    // further with each repeat.
    hint->RunAction(
        RepeatForever::Create(Sequence::Create({Spawn::Create({FadeOut::Create(1), MoveBy::Create(1, {0, 20})}),
                                                MoveBy::Create(0.01, {0, -20}), FadeIn::Create(0.1)})));
  }
}

void SevenTargetBoxRender::OnFlush() {
  const SevenTargetBox* box = GetDataAs<SevenTargetBox>();
  if (!box) return;
  const std::optional<double> x = BoxX(box->point, top_);
  // A bar without a top places no box.
  SetVisible(x.has_value());
  if (x) SetPosition({*x, 10});
  if (std::optional<ItemDataWrapper> item = FirstItem(box->award)) cell_->SetData(*item);
  else cell_->ClearData();
  // A box the server sent no state for counts as 0 here, yet the modal line below still tells the
  // two apart: a sent 0 leaves the modal hidden, while a missing state shows it.
  const int state = box->state.value_or(0);
  Show(FindNode("already_get"), state == 2);
  Show(FindNode("award_modal"), state != 0 || !box->state);
  Show(FindNode("get_text"), state == 1);
  if (auto* t = FindNode<engine::Text>("point_num")) t->SetString(std::to_string(box->point) + "点");
}

// State 1 makes a click fetch the award; in the other states, a missing one included, the click
// opens the item's tip instead. The early return keeps a fetch from opening the tip as well.
void SevenTargetBoxRender::OnBoxClick() {
  const SevenTargetBox* box = GetDataAs<SevenTargetBox>();
  if (!box) return;
  if (box->state.value_or(0) == 1) {
    if (OpenServerSevenTargetCtrl::Instance)
      OpenServerSevenTargetCtrl::Instance->SendOpenServerSevenTargetGetAwardReq(box->index);
    return;
  }
  if (const ItemDataWrapper* item = cell_->GetItem(); item && TipsCtrl::Instance)
    TipsCtrl::Instance->OpenItem(*item, EquipTip::FROM_NORMAL);
}
