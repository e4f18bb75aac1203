/*
 * Builds and fills the rows for the defend city bosses and for the spring ranking. In each row
 * CreateChild makes the named nodes and a horizontal award list, and OnFlush finds the nodes by
 * name and fills them from the row's data. The two ranking rows run the shared cell's step first,
 * then add their own part: one a figure of the holder, which arrives later through a look-up, the
 * other the place as a crown or a number.
 */
#include "game/back_stage_activity/back_stage_rank_cells.h"

#include <string>
#include <utility>

#include "engine/text.h"
#include "game/bag/bag_grid_cell.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/kinds/boss_income_kind.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_data.h"
#include "game/common/base_cell.h"
#include "game/common/res_path.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/role/role_display.h"

namespace {
using namespace bs_row;
// The kind BrowRoleInfo is given; it does not read it.
constexpr int kLookUpKind = 3;

// The caller owns the list, while its view hangs on the row. The cell factory must suit the award
// data later passed to SetDataList. The defend city row passes x 310 and width kW - 320, so its
// list ends 10 short of the right edge.
std::unique_ptr<ListView> AwardList(BaseRender& row, double x, double y, double w, double gap, RenderFactory cells) {
  auto list = std::make_unique<ListView>();
  list->Create(&row, x, y, w, BaseCell::kSize, std::move(cells), ListView::Direction::Horizontal, 10);
  list->SetItemsInterval(gap);
  if (list->GetView()) list->GetView()->SetName("ph_awar_list");
  return list;
}

std::string HolderName(const BsSpringRankRow& r) { return r.name && !r.name->empty() ? *r.name : Lang("NeedSomeOne"); }
}  // namespace

// ---- Defend city ----

void BackStageDefendCityItem::CreateChild() {
  RowBg(*this, kW, kH);
  // Icon 1 only fills the node until OnFlush loads the row's own, such as boss_icon_3 for icon 3.
  Image(this, "boss_icon", ResPath::GetBossHead("boss_icon_1"), 60, kH / 2, 2);
  Label(this, "txt_name", 20, 120, kH - 22, {0, 0.5});
  Label(this, "txt_time_cd", 18, 120, kH - 50, {0, 0.5});
  // Right of the refresh text ("下次刷新：今日" and a time), which reaches about 300.
  awards_ = AwardList(*this, 310, 10, kW - 320, 4, MakeRenderFactory<BackStageGiveGiftAwarRender>());
}

void BackStageDefendCityItem::OnFlush() {
  const BsBossIncomeRow* r = GetDataAs<BsBossIncomeRow>();
  if (!r) return;
  SetText(*this, "txt_name", r->name);
  if (auto* icon = Child<engine::ImageView>(*this, "boss_icon"))
    icon->LoadTexture(ResPath::GetBossHead("boss_icon_" + std::to_string(r->icon)));
  // Computed at this flush only: the row runs no timer.
  const BackStageActivityData* d = Data();
  // The text is worked out from the boss's list of times; without a model it is blanked.
  SetText(*this, "txt_time_cd",
          d ? d->Kind<BsBossIncomeKind>().GetDefendCityRefreshTime(&r->mob_time_list) : std::string());
  if (awards_) awards_->SetDataList(r->awards);
}

// ---- Spring ranking ----

void BsSpringRankCell::CreateChild() {
  // The left 120 stay free for what the derived cells add there, a figure or a place. The awards
  // run from 240 to 540.
  RowBg(*this, kW, kH);
  Label(this, "txt_name_1", 20, 120, kH - 22, {0, 0.5});
  awards_ = AwardList(*this, 240, 10, 300, 2, MakeRenderFactory<GridCell>());
}

void BsSpringRankCell::OnFlush() {
  const BsSpringRankRow* r = GetDataAs<BsSpringRankRow>();
  if (!r) return;
  SetText(*this, "txt_name_1", HolderName(*r));
  if (awards_) awards_->SetDataList(r->awards);
}

// Defined here, like the destructor, because RoleDisplay is a complete type at this point, which
// unique_ptr needs to destroy it.
BackStageSpringAddupCharRankItemOne::BackStageSpringAddupCharRankItemOne() = default;

BackStageSpringAddupCharRankItemOne::~BackStageSpringAddupCharRankItemOne() {
  // The look-up's callback captures this cell, so its token goes before the display that the
  // callback would use.
  token_.Reset();
  if (display_) display_->DeleteMe();
}

void BackStageSpringAddupCharRankItemOne::CreateChild() {
  BsSpringRankCell::CreateChild();
  display_ = std::make_unique<RoleDisplay>(this, engine::Vec2{60, 20});
  if (engine::Node* v = display_->GetView()) {
    v->SetScale(0.4);
    v->SetName("ph_role_show");
  }
}

void BackStageSpringAddupCharRankItemOne::OnFlush() {
  BsSpringRankCell::OnFlush();
  const BsSpringRankRow* r = GetDataAs<BsSpringRankRow>();
  if (!r || !r->role_id || !r->name || r->name->empty() || !BrowseCtrl::Instance) return;
  // A copy, because the cell may be given another row before the answer comes.
  const std::string asked = *r->name;
  token_ = BrowseCtrl::Instance->BrowRoleInfo(kLookUpKind, asked, *r->role_id, OUT_LINE_SHOW_TYPE::RANK_LIST,
                                              FORMVIEW_OUTLINE_RANKING, [this, asked](const BrowseRoleRecord& record) {
                                                // A late answer for an earlier holder: the cell shows another place
                                                // now.
                                                const BsSpringRankRow* now = GetDataAs<BsSpringRankRow>();
                                                // If the cell asked for holder A and now shows
                                                // holder B, A's answer is dropped here. An absent
                                                // name differs from asked too, so a place that has
                                                // become vacant also ignores it.
                                                if (!now || now->name != asked || record.name != asked) return;
                                                if (display_) display_->SetRoleVo(record.attrs);
                                              });
}

void BackStageSpringAddupCharRankItemTwo::CreateChild() {
  BsSpringRankCell::CreateChild();
  // The number and the crown share the same centre, so OnFlush must show no more than one of them.
  Label(this, "txt_rank", 24, 50, kH / 2);
  Image(this, "img_name1", ResPath::GetRankingList("bg_crowns_1"), 50, kH / 2, 3)->SetVisible(false);
}

void BackStageSpringAddupCharRankItemTwo::OnFlush() {
  BsSpringRankCell::OnFlush();
  const BsSpringRankRow* r = GetDataAs<BsSpringRankRow>();
  if (!r) return;
  // Both are reset first because a cell can be filled again: going from place 2 to place 5 would
  // otherwise leave the crown under the number.
  SetText(*this, "txt_rank", "");
  ShowNode(*this, "img_name1", false);
  // Places 1 to 3 load bg_crowns_1 to bg_crowns_3, and place 12 prints "12". An index below 1
  // shows neither.
  if (r->idx > 3) {
    SetText(*this, "txt_rank", std::to_string(r->idx));
  } else if (r->idx >= 1) {
    if (auto* crown = Child<engine::ImageView>(*this, "img_name1")) {
      crown->LoadTexture(ResPath::GetRankingList("bg_crowns_" + std::to_string(r->idx)));
      crown->SetVisible(true);
    }
  }
}
