/*
 * Draws one ranking row: place, name, score condition and reward cells. CreateChild builds a fixed
 * set of hidden cells once, and OnFlush refills them from the row's data, so each flush must also
 * undo what an earlier row left behind. ShowCompareItems does this for the cells and is a free
 * function, usable with another cell list.
 */
#include "game/daily_compare/cell/daily_compare_rank_render.h"

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/daily_compare/daily_compare_data.h"
#include "game/equip/equip_data.h"
#include "runtime/format_text.h"

DailyCompareRankRender::~DailyCompareRankRender() = default;

// Cells past the last item are hidden and lose their up flag, which a former item may have set.
// Items past the last cell are not shown. The cells must not be null.
void ShowCompareItems(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<ItemDataWrapper>& items) {
  for (std::size_t k = 0; k < cells.size(); ++k) {
    BaseCell* cell = cells[k].get();
    if (k >= items.size()) {
      cell->SetVisible(false);
      cell->SetUpFlagIconVisible(false);
      continue;
    }
    cell->SetData(items[k]);
    cell->SetVisible(true);
    cell->SetUpFlagIconVisible(EquipData::BeatsWornPiece(items[k]));
  }
}

void DailyCompareRankRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* pane = FindNode("itemPane"))
    for (int i = 0; i < kItems; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("band_item_" + std::to_string(i + 1));
      cell->SetScale(0.7);
      // The step is scaled along with the cell, so the gaps keep their proportion.
      cell->SetPosition(i * kItemStep * 0.7, 0);
      cell->SetVisible(false);
      pane->AddChild(cell, 5);
      items_.push_back(std::move(cell));
    }
  // Anchored at its right middle, the text grows to the left as it gets longer.
  if (auto* cond = FindNode<engine::RichText>("text_cond")) cond->SetAnchorPoint({1, 0.5});
}

void DailyCompareRankRender::OnFlush() {
  const DailyCompareRankRow* row = GetDataAs<DailyCompareRankRow>();
  if (!row) return;
  SetName("compare_band_" + std::to_string(row->place));
  // Place 2 shows the picture rank_icon_2 and hides the number; place 4 does the reverse. Both
  // nodes are set each time because the row may be reused.
  const bool medal = row->place >= 1 && row->place <= 3;
  if (auto* icon = FindNode<engine::ImageView>("rank_icon")) {
    icon->SetVisible(medal);
    if (medal) icon->LoadTexture(ResPath::GetFuben("rank_icon_" + std::to_string(row->place)));
  }
  if (auto* t = FindNode<engine::Text>("rank")) {
    t->SetVisible(!medal);
    if (!medal) t->SetString(FormatText(Language::Text("DailyCompare", "Rank"), row->place));
  }
  if (auto* t = FindNode<engine::Text>("text_name")) t->SetString(row->name);

  const DailyCompareData* data = DailyCompareData::Instance;
  // Without data the player's score counts as 0.
  const std::int64_t score = data ? data->GetMyRankData().second : 0;
  const int id = data ? data->GetDailyCompareId() : 0;
  if (auto* cond = FindNode<engine::RichText>("text_cond")) {
    // The condition's wording is chosen by the current compare id; an id with no text gives an
    // empty format. The colour is the first argument and the needed value the second, an order the
    // language text relies on.
    const std::string fmt = Language::Get("DailyCompare", "NeedCond", id).value_or(std::string());
    RichTextUtil::ParseRichText(cond, FormatText(fmt, CondColour(row->needValue, score), row->needValue), 20,
                                Str2C3b("ffbc30"));
  }
  ShowCompareItems(items_, ItemData::AwardsToItems(row->showAward));
}
