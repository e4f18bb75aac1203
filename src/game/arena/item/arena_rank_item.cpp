/*
 * Draws one ranking row, with its texts in the colour of the place and the place's award items in
 * a strip. CreateChild measures the layout's placeholders once and builds the list; OnFlush then
 * uses those stored measures each time a row is set. A row whose place is unheld still shows its
 * awards, because they are looked up by rank alone.
 */
#include "game/arena/item/arena_rank_item.h"

#include "game/arena/arena_data.h"
#include "game/arena/arena_win_result.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "runtime/format_text.h"

namespace {

// Places 1 to 3 have their own colours; every other number shares the last one.
engine::Color3B PlaceColour(int place) {
  switch (place) {
    case 1:
      return {255, 0, 0};
    case 2:
      return {255, 156, 0};
    case 3:
      return {0, 108, 255};
    default:
      return {202, 202, 151};
  }
}

}  // namespace

void ArenaRankItem::CreateChild() {
  BuildFromLayout();
  engine::Node* ph = FindNode("ph_cells_list");
  if (engine::Node* cell = FindNode("ph_cell")) cell_w_ = cell->GetContentSize().width;
  // Without the placeholder no list is built, and OnFlush stops after setting the texts.
  if (!ph) return;
  ph_x_ = ph->GetPosition().x;
  ph_y_ = ph->GetPosition().y;
  ph_w_ = ph->GetContentSize().width;
  award_list_ = std::make_unique<ListView>();
  award_list_->Create(this, ph_x_, ph_y_, ph_w_, ph->GetContentSize().height, MakeRenderFactory<GridCell>(),
                      ListView::Direction::Horizontal, 2);
  award_list_->SetItemsInterval(kCellGap);
}

void ArenaRankItem::OnFlush() {
  const auto* row = GetDataAs<ArenaRankRow>();
  if (!row) return;
  const engine::Color3B colour = PlaceColour(row->rank);
  auto set = [&](std::string_view name, const std::string& text) {
    if (engine::Text* t = FindNode<engine::Text>(name)) {
      t->SetString(text);
      t->SetTextColor(colour);
    }
  };
  set("txt_rank", std::to_string(row->rank));
  set("txt_name", row->name);
  set("txt_win_num", row->win_cnt);
  std::string title;
  // Level -1 leaves the title empty, and the empty text is still written so that a reused row does
  // not keep an earlier title.
  if (row->level != -1) {
    const auto cfg = ArenaData::GetLevelCfg(row->level);
    title = FormatText(Language::Text("Arena", "StageName"), cfg ? cfg->first.StepName : std::string(),
                       ArenaData::GetStepStar(row->level).star);
  }
  set("txt_title", title);
  const auto awards = ArenaData::GetRankAwardCfg(row->rank);
  if (!awards || !award_list_) return;
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(*awards);
  award_list_->SetDataList(items);
  // The strip is placed from the stored placeholder x, since the item count may change between
  // flushes.
  if (award_list_->GetView())
    award_list_->GetView()->SetPosition(ph_x_ + StripOffset(ph_w_, cell_w_, kCellGap, static_cast<int>(items.size())),
                                        ph_y_);
}
