/*
 * Draws the guild boss damage ranking, the tip announcing an opened boss, and two rank reward
 * ladders that share a base class. Each window builds its nodes on the first load and fills them
 * at every flush from GuildData, TumotaData or the config tables. The boss index of the tip and
 * the boss id of the damage ladder are not looked up here but arrive as flush parameters. The
 * ladder base handles loading, flushing and the player's own rank, while its subclasses supply the
 * reward tiers.
 */
#include "game/guild/guild_child_view/guild_boss_views.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/name_text.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/guild_data.h"
#include "game/other/other_data.h"
#include "game/tumota/tumota_ctrl.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

// The first value flushed under the key (flush lists arrive keyed from "1"), 0 without one.
int FirstFlushValue(const json& param_t, std::string_view key) {
  const json* v = FindMember(&param_t, key);
  if (!v) return 0;
  // Two shapes are accepted: under the key "bossId", both [5] and {"1": 5} give 5. An empty array,
  // an object without "1" or an unreadable value gives 0.
  const json* first = v->is_array() ? (v->empty() ? nullptr : &(*v)[0]) : FindMember(v, "1");
  return first ? LooseNumberAs<int>(*first, key).value_or(0) : 0;
}

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

using node_util::SetText;

// The centred anchor matters because the toggles flip the image with a scale of -1: mirrored about
// its centre, the button stays where it is.
engine::RefPtr<engine::Button> MakeToggle(const char* name, const char* image) {
  auto b = engine::Button::Create(ResPath::GetFuben(image));
  b->SetName(name);
  b->SetContentSize({56, 56});
  b->SetAnchorPoint({0.5, 0.5});
  return b;
}

}  // namespace

// ---- damage ranking ----

GuildBossRankingView::GuildBossRankingView() : XuiBaseView(ViewName::GuildBossRanking) {
  is_modal = false;
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 2, {0}}};
}

GuildBossRankingView::~GuildBossRankingView() = default;

void GuildBossRankingView::LoadCallBack(int, int loaded_times) {
  // Placed before the guard, so the ranking list is hidden on repeated loads too, while everything
  // below is built once.
  if (engine::Node* list_panel = GetNode("layout_rankinglist")) list_panel->SetVisible(false);
  if (loaded_times > 1) return;
  engine::Node* list_panel = GetNode("layout_rankinglist");
  rank_list_ = MakeLayoutList(*this, list_panel, "ph_boss_rank_list", MakeRenderFactory<GuildBossRankingRender>(),
                              {.name = "list_boss_rank", .interval = 10, .margin = 3});
  if (engine::Node* mine = GetNode("layout_my_rank")) {
    std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_boss_rank_awards");
    // Without the placeholder no cell is made. OnFlush copes with that because it loops over the
    // cells that exist, not over the rewards.
    for (int i = 0; i < kRewardCells && ph; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("boss_rank_award_" + std::to_string(i));
      cell->SetAnchorPoint({0.5, 0.5});
      cell->SetScale(0.8);
      // The placeholder is cut into equal slots and each cell is centred in its own. Three slots
      // over a width of 300, for instance, would have their centres at 50, 150 and 250 from the
      // left edge.
      cell->SetPosition(ph->x + ph->w * (i + 0.5) / kRewardCells, ph->y + ph->h / 2);
      mine->AddChild(cell, 2);
      reward_cells_.push_back(cell);
    }
  }
  if (engine::Node* data = GetNode("layout_data")) {
    toggle_list_ = MakeToggle("btn_toggle_list", "btn_down_bg_1");
    const engine::Size s = data->GetContentSize();
    // The anchor is the button's centre, so 34 from the corner is half its size of 56, which is
    // 28, plus a margin of 6.
    toggle_list_->SetPosition(s.width - 34, s.height - 34);
    data->AddChild(toggle_list_, 5);
    XUI::AddClickEventListener(toggle_list_.get(), [this](engine::Node*) { OnToggleList(); });
  }
  if (engine::Node* ranking = GetNode("layout_my_ranking")) {
    toggle_panel_ = MakeToggle("btn_toggle_panel", "btn_dow_1");
    // Right of the screen centre by the data panel's width, at mid height.
    engine::Node* data = GetNode("layout_data");
    // Needs both the root and the data panel; if either is missing, the ranking node keeps the
    // place its layout gave it. With a root of 1136 by 640, a data panel 200 wide and a ranking
    // node 60 high, it lands at (768, 290).
    if (engine::Node* root = GetNode("layout_guild_boss_rank"); root && data) {
      const engine::Size r = root->GetContentSize();
      ranking->SetPosition(r.width / 2 + data->GetContentSize().width,
                           (r.height - ranking->GetContentSize().height) / 2);
    }
    toggle_panel_->SetPosition(ranking->GetContentSize().width / 2, ranking->GetContentSize().height / 2);
    ranking->AddChild(toggle_panel_, 5);
    XUI::AddClickEventListener(toggle_panel_.get(), [this](engine::Node*) { OnTogglePanel(); });
  }
  // The toggles work from these flags and not from the nodes' visibility, so the flags must match
  // the freshly built state: list hidden, data panel shown, arrows not flipped.
  list_pressed_ = panel_pressed_ = false;
}

// The ranking list and the player's own rank panel take turns, driven by one flag. The list
// returns to its top on each toggle, so it reopens at the first rank.
void GuildBossRankingView::OnToggleList() {
  list_pressed_ = !list_pressed_;
  if (engine::Node* n = GetNode("layout_rankinglist")) n->SetVisible(list_pressed_);
  if (engine::Node* n = GetNode("layout_my_rank")) n->SetVisible(!list_pressed_);
  if (toggle_list_) toggle_list_->SetScaleY(list_pressed_ ? -1 : 1);
  if (rank_list_) rank_list_->JumpToTop();
}

// The list's toggle button is a child of the data panel and disappears with it. list_pressed_ is
// left alone, so the list keeps its open or closed state for when the panel returns.
void GuildBossRankingView::OnTogglePanel() {
  panel_pressed_ = !panel_pressed_;
  if (engine::Node* n = GetNode("layout_data")) n->SetVisible(!panel_pressed_);
  if (toggle_panel_) toggle_panel_->SetScaleX(panel_pressed_ ? -1 : 1);
}

void GuildBossRankingView::OpenCallBack() { PlaySound(); }
void GuildBossRankingView::CloseCallBack() { PlaySound(); }

void GuildBossRankingView::OnFlush(const nlohmann::json&, int) {
  GuildData* d = GuildData::Instance;
  if (!d) return;
  const std::vector<GuildBossRank>& list = d->GetBossRankingData();
  if (rank_list_) rank_list_->SetDataList(list);
  SetText(*this, "txt_first_ranking",
          list.empty() ? "" : FormatText(Language::Text("Guild", "BossFirstRanking"), list.front().role_name));
  // Rank 0 means unranked, and a missing rank is treated the same way.
  const int mine = d->GetMyContent().first.value_or(0);
  SetText(*this, "txt_my_ranking",
          mine == 0 ? Language::Text("Guild", "WeiShangBang") : FormatText(Language::Text("Guild", "MyRanking"), mine));
  const std::vector<GuildAwardItem> rewards = d->GetRewardData();
  for (std::size_t i = 0; i < reward_cells_.size(); ++i) {
    // A reward equal to a default GuildAwardItem counts as an empty slot. Such slots, and cells
    // beyond the last reward, are cleared so that nothing from an earlier flush stays visible.
    if (i < rewards.size() && rewards[i] != GuildAwardItem{}) {
      ItemDataWrapper item;
      item.item_id = rewards[i].item_id;
      item.num = rewards[i].num;
      item.is_bind = rewards[i].is_bind;
      reward_cells_[i]->SetData(item);
    } else {
      reward_cells_[i]->ClearData();
    }
  }
}

void GuildBossRankingView::ReleaseCallBack() {
  rank_list_.reset();
  // LoadCallBack appends to this vector, so it has to be empty before the window is built again;
  // otherwise the old cells would come first and take the rewards.
  reward_cells_.clear();
  toggle_list_ = toggle_panel_ = nullptr;
}

// ---- boss opened tip ----

GuildBossRefreshTipsView::GuildBossRefreshTipsView() : XuiBaseView(ViewName::GuildBossRefreshTipsView) {
  is_modal = false;
  is_async_load = false;
  root_node_off_pos = {360, 60};
  config_tab = {XuiConfigEntry{"guild_ui_cfg", 21, {0}}};
}

GuildBossRefreshTipsView::~GuildBossRefreshTipsView() = default;

void GuildBossRefreshTipsView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (engine::Node* pane = GetNode("itemPane_tip")) {
    std::optional<XuiPlaceholder> ph = GetPlaceholder("itemCell");
    for (int i = 0; i < 2; ++i) {
      auto cell = engine::MakeRef<GuildBossRefreshTipsItemCell>();
      cell->Build();
      cell->SetName("boss_tip_item_" + std::to_string(i));
      // The second item sits kItemGap to the right of the first. Without a placeholder the pair
      // starts at the pane's origin.
      cell->SetPosition((ph ? ph->x : 0) + i * kItemGap, ph ? ph->y : 0);
      pane->AddChild(cell, 1);
      items_.push_back(cell);
    }
  }
  XUI::AddClickEventListener(GetNode("goBtn"), [this](engine::Node*) { OnGo(); });
  XUI::AddClickEventListener(GetNode("btn_boss_tip_close"), [this](engine::Node*) { Close(); });
}

void GuildBossRefreshTipsView::OpenCallBack() { PlaySound(); }
void GuildBossRefreshTipsView::CloseCallBack() { PlaySound(); }
void GuildBossRefreshTipsView::ShowIndexCallBack(int) { Flush(); }

void GuildBossRefreshTipsView::OnFlush(const nlohmann::json& param_t, int) {
  boss_index = FirstFlushValue(param_t, "bossIndex");
  TablePtr cfg = NamedTables::Get("GuildBossConfig");
  const json* rows = FindMember(cfg.get(), "boss");
  const json* row = nullptr;
  // boss_index is matched against each row's bossIdx, not used as an array position, and the first
  // match wins. A row lacking bossIdx reads as -1, so it cannot match the 0 that a missing flush
  // value gives.
  if (rows && rows->is_array())
    for (const json& r : *rows)
      if (LooseInt<int>(r, "bossIdx", -1) == boss_index) {
        row = &r;
        break;
      }
  if (!row) {
    if (engine::logging::FirstTime("GuildBossTip " + std::to_string(boss_index)))
      Log("[GuildBossRefreshTipsView] no boss row at position ", boss_index);
    return;
  }
  const json* monsters = FindMember(row, "monsters");
  // The first monster stands for the whole boss: its id leads to the name, the background picture
  // and the reward tiers. A row without monsters goes on with id 0.
  const json* first = monsters && monsters->is_array() && !monsters->empty() ? &(*monsters)[0] : nullptr;
  const int monster_id = first ? LooseInt<int>(*first, "monsterId") : 0;
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(monster_id);
  SetText(*this, "bossNameText", m ? DelNumByString(m->name) : "");
  if (auto* bg = GetNode<engine::ImageView>("bossBg"); bg && m)
    bg->LoadTexture(ResPath::GetBigPainting("boss_refresh_tips_bg_" + std::to_string(m->modelid), true));
  // Only the awards of the first damage tier are shown, and no more than there are item cells: of
  // five awards, two appear. Unused cells receive an empty value, which replaces what a former
  // flush put there.
  const std::vector<GuildRewardTier> tiers = GuildData::GetBossHurtTiers(monster_id);
  const std::vector<ItemDataWrapper> items =
      tiers.empty() ? std::vector<ItemDataWrapper>{} : ItemData::AwardsToItems(tiers.front().awards);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i < items.size()) {
      items_[i]->SetData(GuildBossTipItem{items[i], false});
    } else {
      items_[i]->SetData(std::any());
    }
  }
}

// The tip closes in either case; when the activity tab may not be shown, closing is all that
// happens.
void GuildBossRefreshTipsView::OnGo() {
  ViewManager* vm = ViewManager::Instance;
  if (vm && vm->CanShowUi(ViewName::Guild, TabIndex::guild_activity)) {
    // The link waits with an "all" (the page reads it only beside one); the opening's show step
    // carries both to the page in one flush, and a tab already shown takes them on the next frame.
    vm->FlushView(ViewName::Guild, TabIndex::guild_activity, "link_open", json{{"open_index", 2}});
    vm->FlushView(ViewName::Guild, TabIndex::guild_activity);
    vm->Open(ViewName::Guild, TabIndex::guild_activity);
  }
  Close();
}

void GuildBossRefreshTipsView::ReleaseCallBack() { items_.clear(); }

// ---- rank reward ladders ----

GuildRankRewardView::GuildRankRewardView(std::string_view view_name, int layout, int rank_type, Names names)
    : XuiBaseView(view_name), rank_type_(rank_type), names_(names) {
  // rank_type_ selects whose ranking supplies the player's own rank, and names_ says which nodes
  // of the chosen layout hold the list, the rank text and the close button. That lets both ladders
  // share the code below despite their different layouts.
  is_modal = true;
  is_async_load = true;
  config_tab = {XuiConfigEntry{"guild_ui_cfg", layout, {0}}};
}

GuildRankRewardView::~GuildRankRewardView() = default;

void GuildRankRewardView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // Bound before the pane is checked, so the window can still be closed when the pane is missing
  // and no list is built.
  XUI::AddClickEventListener(GetNode(names_.close), [this](engine::Node*) { Close(); });
  engine::Node* pane = GetNode(names_.pane);
  if (!pane) return;
  const engine::Size s = pane->GetContentSize();
  list_ = std::make_unique<ListView>();
  list_->Create(pane, 0, 0, s.width, s.height, Cells());
  if (list_->GetView()) list_->GetView()->SetName("list_rank_reward");
  list_->JumpToTop();
  // Only for subclasses that ask for it. The event carries a rank type, and changes to other
  // rankings are ignored. Just the own-rank text is redrawn, since the tiers do not depend on the
  // player's rank.
  if (RedrawsOnRankChange())
    rank_change_ = ScopedBinding(GlobalEventSystem::Bind(TumotaEvent::MyRankDataChange, [this](int type) {
      if (type == rank_type_) DrawMyRank();
    }));
}

void GuildRankRewardView::OpenCallBack() { PlaySound(); }
void GuildRankRewardView::CloseCallBack() { PlaySound(); }
void GuildRankRewardView::ShowIndexCallBack(int) { Flush(); }

// The tiers are asked for anew from the parameters of this very flush, and no boss id is kept in
// between. A flush meant for the damage ladder therefore has to carry "bossId".
void GuildRankRewardView::OnFlush(const nlohmann::json& param_t, int) {
  if (list_) {
    list_->SetDataList(Tiers(param_t));
    if (JumpOnFlush()) list_->JumpToTop();
  }
  DrawMyRank();
}

void GuildRankRewardView::DrawMyRank() {
  auto* rich = GetNode<engine::RichText>(names_.my_rank);
  if (!rich) return;
  // Without TumotaData the rank is 0, which selects the fixed text at entry 2. Any other rank is
  // formatted into entry 1, so rank 5 puts 5 into that text.
  const int rank = TumotaData::Instance ? TumotaData::Instance->GetMyRankDataByType(rank_type_).my_rank : 0;
  const std::string text = rank == 0 ? Language::Get("Guild", "ContributionRankText", 2).value_or("")
                                     : FormatText(Language::Get("Guild", "ContributionRankText", 1).value_or(""), rank);
  RichTextUtil::ParseRichText(rich, text, 22, COLOR3B::WHITE);
  XUI::RichTextSetCenter(rich);
}

void GuildRankRewardView::ReleaseCallBack() {
  // Replacing the binding with an empty one ends the subscription, whose handler captures this
  // window and must not run after its nodes are gone.
  rank_change_ = ScopedBinding();
  list_.reset();
}

GuildBossHitRewardView::GuildBossHitRewardView()
    : GuildRankRewardView(ViewName::GuildBossHitRewardView, 20, kRankType,
                          {"itemPane_hit", "myRankNum_hit", "btn_hit_reward_close"}) {}

// Asks for the current damage ranking at each opening. Until an answer arrives, the own-rank text
// shows whatever TumotaData already holds.
void GuildBossHitRewardView::OpenCallBack() {
  GuildRankRewardView::OpenCallBack();
  if (TumotaCtrl::Instance) TumotaCtrl::Instance->ReqGetTumotaRankInfo(kRankType);
}

// An empty result is still returned, giving a ladder without rows. The log line is written once
// per boss id, because every flush comes through here.
std::vector<GuildRewardTier> GuildBossHitRewardView::BossTiers(int boss_id) {
  std::vector<GuildRewardTier> out = GuildData::GetBossHurtTiers(boss_id);
  if (out.empty() && engine::logging::FirstTime("GuildBossHitReward " + std::to_string(boss_id)))
    Log("[GuildBossHitRewardView] no damage reward row for boss ", boss_id);
  return out;
}

std::vector<GuildRewardTier> GuildBossHitRewardView::Tiers(const nlohmann::json& param_t) const {
  return BossTiers(FirstFlushValue(param_t, "bossId"));
}

GuildContributionRewardView::GuildContributionRewardView()
    : GuildRankRewardView(ViewName::GuildContributionRewardView, 19, kRankType,
                          {"itemPane", "myRankNum", "btn_gx_reward_close"}) {}

// Makes one row for each rank tier under gxRank.rankAwards, with the awards that apply on the
// given open-server day. A missing table or a rankAwards that is not an array gives no rows.
std::vector<GuildRewardTier> GuildContributionRewardView::DayTiers(int open_day) {
  std::vector<GuildRewardTier> out;
  const json* tiers = FindMember(FindMember(NamedTables::Get("GuildTaskConfig").get(), "gxRank"), "rankAwards");
  if (!tiers || !tiers->is_array()) return out;
  for (const json& t : *tiers) {
    GuildRewardTier tier;
    std::tie(tier.first, tier.last) = GuildData::ReadRankPair(FindMember(&t, "cond"));
    if (const json* sets = FindMember(&t, "awards"); sets && sets->is_array()) {
      for (const json& set : *sets) {
        const auto [from, to] = GuildData::ReadRankPair(FindMember(&set, "openServerDay"));
        // Both day bounds are inclusive and the first matching set wins, so the table order
        // decides between overlapping ranges. With sets for days 1 to 7 and 8 to 14, day 8 takes
        // the second.
        if (from <= open_day && open_day <= to) {
          if (const json* award = FindMember(&set, "award")) tier.awards = ReadAwardRecords(*award, "gxRank.award");
          break;
        }
      }
    }
    // Added even when no set covers the day, so the ladder keeps its rank range and shows it
    // without awards.
    out.push_back(std::move(tier));
  }
  return out;
}

// The flush parameters play no part here; the tiers depend on the open-server day alone, taken as
// 0 while OtherData does not exist.
std::vector<GuildRewardTier> GuildContributionRewardView::Tiers(const nlohmann::json&) const {
  return DayTiers(OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0);
}
