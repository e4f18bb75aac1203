/*
 * Shows the player's and the camp's land war figures and, for each of the two, either the rank
 * reward with its claim button or a text naming what is still needed. Opening the window asks the
 * controller for the role figures and the reward state, and two events bring the answers in: one
 * redraws the eight text lines, the other the reward halves. CampPart and PlayerPart decide what a
 * half shows, and FlushPart draws it for either half through node names that differ just in the
 * prefix.
 */
#include "game/cross_service_zonghengdalu/win/cross_zong_heng_da_lu_team_left_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/ranked_cross.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {

constexpr double kLineFont = 21;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

CrossServiceZongHengDaLuCtrl* Ctrl() { return CrossServiceZongHengDaLuCtrl::Instance; }

// A missing table or key gives 0, and with a threshold of 0 CampPart lets any score that is not
// negative qualify.
int Need(const char* key) {
  TablePtr cfg = NamedTables::Get("CrossCampLandConfig");
  return cfg && cfg->is_object() && cfg->contains(key) ? ReadInt((*cfg)[key]).value_or(0) : 0;
}

// Gives the awards of the first tier that holds the rank. No value means that no tier matched or
// the key is missing, which differs from a tier with an empty award list.
std::optional<std::vector<AwardRecord>> TierAwards(const char* key, int rank) {
  TablePtr cfg = NamedTables::Get("CrossCampLandConfig");
  if (!cfg || !cfg->is_object() || !cfg->contains(key)) return std::nullopt;
  for (const RankTier& t : ReadRankTiers((*cfg)[key], key, true))
    if (TierHolds(t, rank)) return t.awards;
  return std::nullopt;
}

}  // namespace

// The score must reach the threshold, not pass it: with a need of 100, a score of 99 gives the
// text and 100 gives the awards for the rank.
CrossZongHengDaLuTeamLeftView::Part CrossZongHengDaLuTeamLeftView::CampPart(std::int64_t team_score, int team_rank) {
  if (team_score < Need("CampRankAwardNeed")) return {true, std::nullopt};
  return {false, TierAwards("CampRankAward", team_rank)};
}

// Rank 0 stands for unranked and gives the text. Unlike CampPart, no score is compared here.
CrossZongHengDaLuTeamLeftView::Part CrossZongHengDaLuTeamLeftView::PlayerPart(int rank) {
  if (rank == 0) return {true, std::nullopt};
  return {false, TierAwards("PlayerRankAward", rank)};
}

CrossZongHengDaLuTeamLeftView::CrossZongHengDaLuTeamLeftView() : XuiBaseView(ViewName::CrossZongHengDaLuTeamLeftView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/cross_activity.png", "res/xui/skill.png"};
  config_tab = {XuiConfigEntry{"cross_zonghendalu_ui_cfg", 8, {0}}};
}

CrossZongHengDaLuTeamLeftView::~CrossZongHengDaLuTeamLeftView() = default;

// n counts from 1, and team picks the camp's cells over the player's own. Null comes back out of
// range, or when that half's pane was missing at load.
BaseCell* CrossZongHengDaLuTeamLeftView::GetCell(bool team, int n) const {
  if (n < 1 || n > kCells) return nullptr;
  return (team ? team_cells_ : my_cells_)[static_cast<std::size_t>(n - 1)].get();
}

void CrossZongHengDaLuTeamLeftView::LoadCallBack(int, int loaded_times) {
  // Cells, listeners and bindings are added just once; a second pass would double the cells and
  // the event callbacks.
  if (loaded_times != 1) return;
  for (bool team : {true, false}) {
    engine::Node* pane = GetNode(team ? "teamItemPane" : "myItemPane");
    if (!pane) continue;
    auto& cells = team ? team_cells_ : my_cells_;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName(std::string(team ? "zhdl_team_award_" : "zhdl_my_award_") + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(kCellGap * static_cast<double>(k), 0);
      // Stays hidden until FlushPart has an award for it.
      cell->SetVisible(false);
      pane->AddChild(cell, 5);
      cells[k] = std::move(cell);
    }
  }
  XUI::AddClickEventListener(GetNode("btn1"), [this](engine::Node*) { OnGo(); });
  XUI::AddClickEventListener(GetNode("btn2"), [](engine::Node*) {
    if (ViewManager::Instance)
      ViewManager::Instance->Open(ViewName::CrossServiceZongHengDaLuRankView, TabIndex::zonghengdalu_rank_page3);
  });
  XUI::AddClickEventListener(GetNode("teamGetBtn"), [](engine::Node*) {
    // The request number picks the claim: 2 for the camp's reward, 1 for the player's own.
    // OpenCallBack sends 0, which claims neither.
    if (Ctrl()) Ctrl()->SendZongHengDaLuRankGift(2);
  });
  XUI::AddClickEventListener(GetNode("myGetBtn"), [](engine::Node*) {
    if (Ctrl()) Ctrl()->SendZongHengDaLuRankGift(1);
  });
  XUI::AddClickEventListener(GetNode("zhdl_team_close"), [this](engine::Node*) { Close(); });
  // The two answers are bound apart, so new role figures do not redraw the rewards.
  bindings_.emplace_back(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuRoleDataChange, [this] { FlushRoleLines(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuRankGiftDataChange,
                                                 [this] { FlushRewards(); }));
}

void CrossZongHengDaLuTeamLeftView::OpenCallBack() {
  PlaySound();
  // The sound plays even without a controller; just the requests are skipped.
  if (!Ctrl()) return;
  Ctrl()->SendGetZongHengDaLuRoleData();
  Ctrl()->SendZongHengDaLuRankGift(0);
}

void CrossZongHengDaLuTeamLeftView::CloseCallBack() { PlaySound(); }
void CrossZongHengDaLuTeamLeftView::ShowIndexCallBack(int tab) { Flush(tab); }
// Draws the rewards from the data at hand. The eight role lines are left to the role data event.
void CrossZongHengDaLuTeamLeftView::OnFlush(const nlohmann::json&, int) { FlushRewards(); }

void CrossZongHengDaLuTeamLeftView::FlushRoleLines() {
  const CrossServiceZongHengDaLuData* d = CrossServiceZongHengDaLuData::Instance;
  if (!d || GetLoadedTimes() == 0) return;
  const ZongHengDaLuRoleRecord r = d->GetZongHengDaLuRoleData();
  // The order is fixed by the layout: value i goes to node text(i) with entry i of TeamMessage, so
  // text4 shows junGong and text7 teamMineral. A change here must be made in the texts as well.
  const std::int64_t values[] = {r.junShi,    r.teamRunkNum, r.teamKill,    r.junGong,
                                 r.myRunkNum, r.myKill,      r.teamMineral, r.myMineral};
  for (int i = 1; i <= 8; ++i) {
    auto* t = GetNode<engine::RichText>("text" + std::to_string(i));
    // A missing line is skipped without shifting the others, since the index comes from i.
    if (!t) continue;
    const std::string fmt = Language::Get("ZongHengDalu", "TeamMessage", i).value_or("");
    RichTextUtil::ParseRichText(t, FormatText(fmt, values[i - 1]), kLineFont, COLOR3B::WHITE);
  }
}

void CrossZongHengDaLuTeamLeftView::FlushRewards() {
  const CrossServiceZongHengDaLuData* d = CrossServiceZongHengDaLuData::Instance;
  // The getters below need loaded nodes, and without the data instance there is nothing to draw.
  if (!d || GetLoadedTimes() == 0) return;
  const ZongHengDaLuRankGift g = d->GetZongHengDaLuRankGiftData();
  FlushPart(true, CampPart(g.myTeamScore, g.myTeamRankNum), Need("CampRankAwardNeed"), g.myTeamRankState);
  FlushPart(false, PlayerPart(g.myRankNum), Need("PlayerRankAwardNeed"), g.myRankGiftState);
}

// The prefix builds the node names: "team" leads to teamText, teamPane, teamGetBtn and teamGetPic,
// "my" to the player's ones. Text and pane exclude each other through part.text.
void CrossZongHengDaLuTeamLeftView::FlushPart(bool team, const Part& part, int need, int state) {
  const std::string p = team ? "team" : "my";
  if (auto* t = GetNode<engine::Text>(p + "Text")) {
    t->SetVisible(part.text);
    if (part.text)
      t->SetString(FormatText(Language::Get("ZongHengDalu", "RankJiangLiText", team ? 1 : 2).value_or(""), need));
  }
  if (engine::Node* pane = GetNode(p + "Pane")) pane->SetVisible(!part.text);
  // When the text is shown there are no awards and the pane is hidden, so the cells need no
  // update.
  if (part.awards) {
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(*part.awards);
    auto& cells = team ? team_cells_ : my_cells_;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      if (!cells[k]) continue;
      // Hides the cells beyond the awards; awards beyond the cells are left out.
      cells[k]->SetVisible(k < items.size());
      if (k < items.size()) cells[k]->SetData(items[k]);
    }
  }
  auto* btn = GetNode<engine::Button>(p + "GetBtn");
  engine::Node* pic = GetNode(p + "GetPic");
  // Both are hidden first, so whichever state follows, the button and the claimed picture never
  // show together.
  if (btn) btn->SetVisible(false);
  if (pic) pic->SetVisible(false);
  const ClaimShow show = ClaimControl(state);
  if (show == ClaimShow::Claimed) {
    if (pic) pic->SetVisible(true);
  } else if (btn) {
    btn->SetVisible(true);
    // In a state that is neither claimed nor enabled the button stays visible but dull and without
    // effect, so the player sees that there is something to claim.
    btn->SetEnabled(show == ClaimShow::Enabled);
    btn->SetBright(show == ClaimShow::Enabled);
  }
}

// Walks to the NPC on the floor of the player's own camp. The window closes even if the floor or
// the main role is missing and no walk starts.
void CrossZongHengDaLuTeamLeftView::OnGo() {
  const std::optional<zhdl_cfg::Floor> f = zhdl_cfg::FloorOf(zhdl_cfg::PlayerCamp());
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (f && role) {
    role->SetIsAutoFight(false);
    role->LeaveFor(f->sceneId, f->npcX, f->npcY, MoveEndType::NpcTask, f->npcId);
  }
  Close();
}

void CrossZongHengDaLuTeamLeftView::ReleaseCallBack() {
  // The callbacks capture this, so they are dropped before the cells they would fill.
  bindings_.clear();
  for (auto& c : team_cells_) c = nullptr;
  for (auto& c : my_cells_) c = nullptr;
}
