/*
 * Shows a ranking as one separate row for the first place and a list for the places after it.
 * UpdateData asks for the data and rewrites the description; when the data event fires,
 * OnDataBackChange writes the player's own sum and rank, then sends the held ranking through
 * BuildRows to both row displays. BuildRows is static and works from its argument alone, so it
 * needs no view. InitPage has to come first, and DeleteMe releases what it created.
 */
#include "game/back_stage_activity/festival_sets/spring_rank_page.h"

#include <algorithm>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/spring_charge_rank_kind.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

// The first reward row whose place range covers p.
const BsRankTier* RowCovering(const std::vector<BsRankTier>& rows, int p) {
  for (const BsRankTier& r : rows) {
    // A usable range is an array starting with two numbers, the low and the high place. Other rows
    // are skipped, because get<double>() throws on a value that is not a number.
    if (!r.cond.is_array() || r.cond.size() < 2 || !r.cond[0].is_number() || !r.cond[1].is_number()) continue;
    // Both ends belong to the range: [4, 10] covers place 4 as well as place 10.
    if (r.cond[0].get<double>() <= p && p <= r.cond[1].get<double>()) return &r;
  }
  return nullptr;
}
}  // namespace

// ---- Page ----

std::pair<BsSpringRankRow, std::vector<BsSpringRankRow>> SpringAddupChargeRankPage::BuildRows(
    const BsSpringChargeRank& rank) {
  BsSpringRankRow first;
  first.idx = 1;
  // The first configuration row is taken as place 1's reward without looking at its range, so the
  // configuration has to list that row first.
  if (!rank.rank_list_cfg.empty()) first.awards = rank.rank_list_cfg.front().awards;
  if (!rank.rank_list.empty()) {
    first.role_id = rank.rank_list.front().role_id;
    first.name = rank.rank_list.front().name;
  }
  std::vector<BsSpringRankRow> rows;
  // Starting at 1 makes the empty places begin at 2 when nobody is listed. With three players and
  // ranges [2, 3] and [4, 10] after the first row, places 2 and 3 get holders, this ends at 3, and
  // empty rows 4 to 10 bring the list to nine.
  int last_listed = 1;
  for (std::size_t i = 1; i < rank.rank_list.size(); ++i) {
    // The place is the position in the list, not a field of the entry: index 1 is place 2. A
    // player whose place no reward row covers gets no row.
    const int p = static_cast<int>(i) + 1;
    const BsRankTier* row = RowCovering(rank.rank_list_cfg, p);
    if (!row) continue;
    rows.push_back({p, row->awards, rank.rank_list[i].role_id, rank.rank_list[i].name});
    last_listed = p;
  }
  // Empty places follow the last listed place, so a covered place never shows twice.
  if (rows.size() < 9)
    for (int p = last_listed + 1; p <= kLastPlace; ++p)
      if (const BsRankTier* row = RowCovering(rank.rank_list_cfg, p))
        rows.push_back({p, row->awards, std::nullopt, std::nullopt});
  return {std::move(first), std::move(rows)};
}

SpringAddupChargeRankPage::~SpringAddupChargeRankPage() { DeleteMe(); }

void SpringAddupChargeRankPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_spring_addup_char_rank");
  // The first row needs both its placeholder and the layout. If either is missing first_ stays
  // null, which the later code checks for.
  if (const std::optional<XuiPlaceholder> one = view_->GetPlaceholder("ph_spring_char_rank_item1"); one && layout) {
    first_ = engine::MakeRef<BackStageSpringAddupCharRankItemOne>();
    first_->Build();
    first_->SetPosition(one->x, one->y);
    layout->AddChild(first_.get(), 101);
  }
  list_ = MakeLayoutList(*view_, layout, "ph_spring_char_rank_list",
                         MakeRenderFactory<BackStageSpringAddupCharRankItemTwo>(),
                         {.name = "spring_char_rank_list", .interval = 4, .z = 100});
  if (list_) list_->JumpToTop();
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPRING_CHARGE_RANK_DATA, [this] { OnDataBackChange(); }));
  remain_.Start(view_, ID::SPRING_CHARGE_RANK, "spring_addup_char_rank_rest_time", RemainTimeTimer::Mode::WriteEvery);
  if (auto* r = view_->GetNode<engine::RichText>("rich_spring_addup_char_rank_des")) r->SetVerticalSpace(1);
}

void SpringAddupChargeRankPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  AskData(ID::SPRING_CHARGE_RANK);
  const BackStageActivityData* d = Data();
  if (const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::SPRING_CHARGE_RANK) : nullptr)
    if (auto* r = view_->GetNode<engine::RichText>("rich_spring_addup_char_rank_des"))
      RichTextUtil::ParseRichText(r, cfg->act_desc, 20, COLOR3B::YELLOW);
  remain_.Flush();
}

void SpringAddupChargeRankPage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  list_.reset();
  // The row was added to the layout as a child, so it is detached from there before the page gives
  // up its own reference.
  if (first_) first_->RemoveFromParent();
  first_.reset();
  view_ = nullptr;
}

void SpringAddupChargeRankPage::OnDataBackChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  if (auto* t = view_->GetNode<engine::Text>("txt_spring_char_rank_mymoney"))
    t->SetString(
        std::to_string(ItemData::DiamondToRmbYuan(d->Kind<BsSpringChargeRankKind>().GetSpringChargeRankMyMoney())) +
        Language::Text("Common", "Yuan"));
  if (auto* t = view_->GetNode<engine::Text>("txt_spring_char_rank_myrank")) {
    // A rank of 0 or below means the player is not ranked, and a text is shown in place of the
    // number.
    const int mine = d->Kind<BsSpringChargeRankKind>().GetSpringChargeRankMyRank();
    t->SetString(mine > 0 ? std::to_string(mine) : Lang("NotRank"));
  }
  const std::optional<BsSpringChargeRank>& rank = d->Kind<BsSpringChargeRankKind>().GetSpringChargeRankData();
  // The player's own sum and rank are already written by now; without a ranking the rows simply
  // stay as they were.
  if (!rank) return;
  auto [first, rows] = BuildRows(*rank);
  if (first_) first_->SetData(first);
  if (list_) list_->SetDataList(rows);
}
