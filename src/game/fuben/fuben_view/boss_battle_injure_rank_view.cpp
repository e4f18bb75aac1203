/*
 * Shows the boss battle ranking that FubenData holds, with one row per ranked player and the
 * player's own rank and score in separate texts. Showing and flushing the window both lead to
 * Refresh, which hands the entries to the list; each row then fills its texts and award strip in
 * its own OnFlush. The window keeps no copy of the ranking, so new data must be in FubenData
 * before a flush.
 */
#include "game/fuben/fuben_view/boss_battle_injure_rank_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/screen_place.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/strip_offset.h"
#include "game/common/view_name.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_types.h"
#include "game/fuben/fuben_view/fuben_rank_colours.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Adds the localized Wan suffix to positive scores without dividing the number: 35 becomes "35"
// plus the suffix, while 0 stays a bare "0".
std::string WithWan(std::int64_t score) {
  return score > 0 ? std::to_string(score) + Language::Text("Common", "Wan") : std::to_string(score);
}

class SmallGridCell : public GridCell {
 protected:
  void CreateChild() override {
    GridCell::CreateChild();
    SetScale(BossBattleInjureRankingRender::kCellScale);
  }
};

}  // namespace

// Keeps the placeholder's position and width because OnFlush places the award strip anew from
// them. Without the placeholder no award list exists, and the row still shows its texts.
void BossBattleInjureRankingRender::CreateChild() {
  BuildFromLayout();
  engine::Node* ph = FindNode("ph_injure_awards");
  if (!ph) return;
  ph_x_ = ph->GetPosition().x;
  ph_y_ = ph->GetPosition().y;
  ph_w_ = ph->GetContentSize().width;
  award_list_ = std::make_unique<ListView>();
  award_list_->Create(this, ph_x_, ph_y_, ph_w_, ph->GetContentSize().height, MakeRenderFactory<SmallGridCell>(),
                      ListView::Direction::Horizontal, 2);
  award_list_->SetItemsInterval(kCellGap);
  // The strip is lower than its cells: they stand out of it, unclipped.
  if (award_list_->GetView()) award_list_->GetView()->SetClippingEnabled(false);
}

void BossBattleInjureRankingRender::OnFlush() {
  const auto* row = GetDataAs<FubenRankEntry>();
  if (!row) return;
  SetName("injure_rank_row_" + std::to_string(GetIndex()));
  // The colour follows the row's place in the list, not the rank stored in the entry. An index
  // without a colour leaves the texts' present colour alone.
  const std::optional<engine::Color3B> colour = FubenPlaceColour(GetIndex());
  const FubenRankRole& r = row->role_data;
  auto set = [&](std::string_view name, const std::string& text) {
    if (auto* t = FindNode<engine::Text>(name)) {
      t->SetString(text);
      if (colour) t->SetTextColor(*colour);
    }
  };
  set("txt_my_ranking", std::to_string(r.rank));
  set("txt_name", r.player_name);
  set("txt_jifen", r.rankType == FubenRankTypeEnum::Battle_Boss ? WithWan(r.score) : std::to_string(r.score));
  // The texts are already filled here, so a row without an award list loses only its awards.
  if (!award_list_) return;
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(row->item_data);
  award_list_->SetDataList(items);
  // The cells are drawn scaled down, so the strip offset needs the scaled width. The position is
  // computed from the stored ph_x_, not from the view's present one, so repeated flushes don't add
  // up: with ph_x_ 100 and an offset of 20 it is 120 each time.
  const double cell_w = BaseCell::kSize * kCellScale;
  if (award_list_->GetView())
    award_list_->GetView()->SetPosition(ph_x_ + StripOffset(ph_w_, cell_w, kCellGap, static_cast<int>(items.size())),
                                        ph_y_);
}

BossBattleInjureRankView::BossBattleInjureRankView() : XuiBaseView(ViewName::BossBattleInjureRank) {
  is_async_load = false;
  can_penetrate = true;
  texture_path_list = {"res/xui/rankinglist.png", "res/xui/spring_act.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 4, {0}}};
}

BossBattleInjureRankView::~BossBattleInjureRankView() = default;

void BossBattleInjureRankView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  engine::Node* layout = GetNode("layout_injure_rank");
  if (layout) {
    // Docked at the right edge, vertically centred: its lower left corner 315 left of the right
    // edge and 175 below the middle of the screen.
    engine::GameScene* scene = engine::GameScene::Current();
    // Without a running scene a 1136 by 640 screen is assumed, which puts the corner at 821, 145.
    const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
    PlaceOnScreen(layout, {screen.width - 315, screen.height / 2 - 175});
  }
  if (auto* bg = GetNode<engine::ImageView>("img_injure_bg")) bg->SetTouchEnabled(true);
  // The list's own placeholder carries the row template.
  list_ = MakeLayoutList<BossBattleInjureRankingRender>(*this, layout, "ph_injure_list", "ph_injure_list",
                                                        {.name = "injure_rank_list", .interval = 3, .z = 10});
  if (!list_) return;
  list_->JumpToTop();
}

void BossBattleInjureRankView::OpenCallBack() { PlaySound(); }

void BossBattleInjureRankView::CloseCallBack() { PlaySound(); }

void BossBattleInjureRankView::ShowIndexCallBack(int /*tab*/) { Refresh(); }

void BossBattleInjureRankView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { Refresh(); }

void BossBattleInjureRankView::ReleaseCallBack() { list_.reset(); }

// An unset ranking type also differs from Battle_Boss, so until such a ranking is stored this
// returns early and leaves the window's contents as they are.
void BossBattleInjureRankView::Refresh() {
  FubenData* data = FubenData::Instance;
  if (!data || data->GetCurRankingType() != FubenRankTypeEnum::Battle_Boss) return;
  if (list_) list_->SetDataList(data->GetRankingList(FubenRankTypeEnum::Battle_Boss));
  // A rank of 0 or below means unranked and shows the NoRank text; the score is written either
  // way.
  const auto [rank, score] = data->GetMyRankingData();
  if (auto* t = GetNode<engine::Text>("txt_1"))
    t->SetString(rank > 0 ? std::to_string(rank) : Language::Text("Arena", "NoRank"));
  if (auto* t = GetNode<engine::Text>("txt_2")) t->SetString(WithWan(score));
}
