#pragma once
// The guild activity page: the guild task with the contribution ranking, and the guild boss
// cards with opening, entering and the running fight's countdown.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include "game/guild/cell/guild_activity_cells.h"
#include "game/guild/guild_pages.h"
#include "game/tumota/tumota_rank.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class GuildActivityPage : public GuildPage {
 public:
  static constexpr int kContributionRank = 18;
  static constexpr int kRankRows = 11;
  static constexpr int kTaskTab = 1, kBossTab = 2;

  ~GuildActivityPage() override;
  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Element 1 of the task rule table; nothing when it is missing.
  static TablePtr GetTaskConfig();
  // The first open-server day of the guild tasks.
  static int TaskOpenDay();
  // The contribution rank r needs along the ladder of {rank bound, contribution} pairs.
  static std::int64_t NeedContribution(int rank, const nlohmann::json& rank_cond);
  // Ranks 1 to 11, filled from the entries of those ranks.
  static std::vector<GuildContributionRow> ContributionRows(const std::vector<TumotaRankRow>& entries,
                                                            const nlohmann::json& rank_cond);
  // The boss cards and the position selected by default.
  struct Cards {
    std::vector<GuildBossCardEntry> entries;
    int default_pos = 1;
  };
  static Cards BossCards(const nlohmann::json& boss_rows, int open_day, int guild_level, int clearance, int state,
                         int running);
  // What the boss panel shows for a card.
  struct Panel {
    bool open_btn = false, open_enabled = false, enter_btn = false, need_text = false, message_text = false,
         open_hint = false, countdown = false;
    bool count_line = true;
    int left = 0;  // openings left
  };
  static Panel BossPanel(const GuildBossCardEntry& card, int state, int openings_left, bool leader);

  void FlushPageView();
  void FlushTaskPane();
  void FlushContributionPane();
  void FlushMyRankData();
  void FlushBossPane(bool select_default);
  void FlushBossState();
  void FlushBossReward();
  void SelectItemCallback(int position);
  void OnGotoKillBoss();
  void OnOpenBoss();

  int open_index = 0;
  int GetSelectTab() const { return tabbar_ ? tabbar_->GetCurSelectIndex() : 0; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  const GuildBossCardEntry* GetSelectBoss() const { return select_boss_ ? &*select_boss_ : nullptr; }
  ListView* GetBossList() const { return item_list_.get(); }
  ListView* GetTaskList() const { return task_list_.get(); }
  ListView* GetContributionList() const { return contribution_list_.get(); }
  std::optional<int> GetTeleId() const { return tele_id_; }
  const std::array<engine::RefPtr<BaseCell>, 4>& GetBossShowCells() const { return boss_show_cells_; }
  const std::array<engine::RefPtr<BaseCell>, 2>& GetTaskCells(int which) const {
    return which == 1 ? show_cell1_ : show_cell2_;
  }
  // One tick of the running fight's countdown.
  void CountDownTick();

 private:
  void OnTabSelect(int index);
  void FillCells(std::array<engine::RefPtr<BaseCell>, 2>& cells, const nlohmann::json* awards);
  void StopCountDown();

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> item_list_, task_list_, contribution_list_;
  std::array<engine::RefPtr<BaseCell>, 4> boss_show_cells_;
  std::array<engine::RefPtr<BaseCell>, 2> show_cell1_, show_cell2_;
  engine::RefPtr<engine::AnimSprite> btn_eff_;
  std::optional<int> tele_id_;
  std::optional<GuildBossCardEntry> select_boss_;
  TimerHandle timer_;
  ScopedBinding boss_state_, goto_num_, task_back_, rank_change_, my_rank_change_;
};
