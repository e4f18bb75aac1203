/*
 * Fills a fixed table of places from the ranking held in ArenaData. UpdateData merely sends the
 * request; the answer's event calls UpdateInfo, which writes the player's own numbers and rebuilds
 * the rows. InitPage has to run first, since it stores the view, builds the list and binds that
 * event.
 */
#include "game/arena/pages/arena_rnak_page.h"

#include "engine/text.h"
#include "game/arena/arena_ctrl.h"
#include "game/arena/arena_data.h"
#include "game/arena/item/arena_rank_item.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/tab_index.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"

ArenaRnakPage::ArenaRnakPage() = default;
ArenaRnakPage::~ArenaRnakPage() { DeleteMe(); }

void ArenaRnakPage::InitPage(XuiBaseView* view) {
  // Clears an earlier set-up, and with it view_, so it comes before the assignment.
  DeleteMe();
  view_ = view;
  rank_list_ = MakeLayoutList<ArenaRankItem>(*view, view->GetNode("layout_rank"), "ph_rank_list", "ph_rank_item",
                                             {.name = "arena_rank_list", .interval = kRowGap});
  XUI::AddClickEventListener(view->GetNode("btn_back"), [this](engine::Node*) { OnClickBack(); });
  rank_event_ = ScopedBinding(GlobalEventSystem::Bind(ArenaEvent::RANK_DATA_BACK, [this] { UpdateInfo(); }));
}

void ArenaRnakPage::UpdateData(const nlohmann::json& /*params*/) { ArenaCtrl::ArenaRankReq(); }

void ArenaRnakPage::UpdateInfo() {
  const ArenaData* data = ArenaData::Instance;
  if (!view_ || !data) return;
  const ArenaMyRank& mine = data->GetMyRankInfo();
  // A rank of 0 or below shows the text for an unranked player.
  if (auto* t = view_->GetNode<engine::Text>("txt_my_rank"))
    t->SetString(mine.rank > 0 ? std::to_string(mine.rank) : Language::Text("Guild", "WeiShangBang"));
  if (auto* t = view_->GetNode<engine::Text>("txt_my_win_num")) t->SetString(std::to_string(mine.win_cnt.value_or(0)));
  const std::vector<ArenaRankEntry>& list = data->GetArenaRankList();
  std::vector<ArenaRankRow> rows;
  // The table has ten rows whatever the answer's length. With 4 entries, places 5 to 10 get the
  // NoRank text, an empty win count and the default level -1, which gives ArenaRankItem a blank
  // title.
  for (int i = 1; i <= kPlaces; ++i) {
    ArenaRankRow r;
    r.rank = i;
    if (static_cast<std::size_t>(i) <= list.size()) {
      const ArenaRankEntry& e = list[static_cast<std::size_t>(i - 1)];
      r.level = e.level;
      r.name = e.name;
      r.win_cnt = std::to_string(e.win_cnt);
    } else {
      r.name = Language::Text("Arena", "NoRank");
    }
    rows.push_back(std::move(r));
  }
  if (rank_list_) {
    rank_list_->SetDataList(rows);
    rank_list_->JumpToTop();
  }
}

void ArenaRnakPage::OnClickBack() {
  if (view_) view_->ChangeToIndex(TabIndex::honor_arena);
}

void ArenaRnakPage::DeleteMe() {
  // Unbound first, so UpdateInfo is not called on a page being taken down.
  rank_event_ = ScopedBinding();
  rank_list_.reset();
  view_ = nullptr;
}
