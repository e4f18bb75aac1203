#pragma once
// The hub's race page and its tier row, the ranking panel's tier row, the new charge and spend
// ranking pages, boss attack income and the world-cup boss, and the win-record row.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/view_ptr.h"
#include "game/common/alert.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// The plain award cell serves both frameworks under its two names.
using BackStageGiveGiftAwarRender = OperateGiveGiftAwarRender;

// One race tier: three award cells, the icon, places left or the top-1 holder with the time
// until the top-1 reward is given (re-armed every 60 seconds by the row), the stamp and the claim.
class BackStageSportsItem : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  static constexpr int kCells = 3;
  static constexpr double kCountdownRearm = 60;
  ~BackStageSportsItem() override;
  const char* Kind() const override { return "BackStageSportsItem"; }
  void OnFetchClicked();
  void SetTimerCountDown();
  bool IsCountdownRunning() const { return timer_.Active(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void ShowCountdown(std::int64_t left);

  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<engine::ImageView> icon_;
  engine::RefPtr<engine::Text> time_text_;
  engine::RefPtr<engine::Text> fetch_text_;
  // The seconds the countdown texts show (0: they are empty), so a re-arm within the same
  // second writes nothing.
  std::int64_t shown_left_ = 0;
  TimerHandle timer_;
};

// One ranking tier: the entry condition, the rank range, the icon, the award cells centred in an
// 80-high container, and the description.
class BackStageSportsRankItem : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  static constexpr double kCell = 80;
  static constexpr double kPitch = 82;
  const char* Kind() const override { return "BackStageSportsRankItem"; }
  // An empty list removes the cells: a reused row never shows another tier's awards.
  void SetAwardCells(const std::vector<ItemDataWrapper>& awards);
  engine::Layout* GetCellsContainer() const { return container_.get(); }
  std::size_t CellCount() const { return cells_.size(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Layout> container_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<engine::ImageView> icon_;
};

// The page every race tab shares.
class BackStageSportsActPage : public ActivityPage {
 public:
  ~BackStageSportsActPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnExpSportsDataChange();
  ListView* GetList() const { return list_.get(); }
  int GetLastActId() const { return last_act_id_; }

 private:
  void FlushRemainTime();
  int SelectedAct() const;

  ActivitySetWindow* view_ = nullptr;
  int last_act_id_ = 1;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  TimerHandle timer_;
};

// The new charge (or spend) ranking: special award, rank rows, the least amount, the player's
// rank and amount, and the claim.
class BackStageActNewChargeRankPage : public ActivityPage {
 public:
  BackStageActNewChargeRankPage() : BackStageActNewChargeRankPage(true) {}
  ~BackStageActNewChargeRankPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  bool IsTimerRunning() const { return timer_.Active(); }
  NumberBar* GetNumberBar() const { return number_.get(); }
  ListView* GetSpecialList() const { return special_list_.get(); }
  ListView* GetRankList() const { return rank_list_.get(); }

 protected:
  explicit BackStageActNewChargeRankPage(bool charge);

 private:
  void ShowMyData();
  void FlushRemainTime();
  void OnClaim();
  int ActId() const;

  bool charge_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> special_list_;
  std::unique_ptr<ListView> rank_list_;
  engine::RefPtr<NumberBar> number_;
  ScopedBinding binding_;
  TimerHandle timer_;
};

class BackStageActNewSpendRankPage : public BackStageActNewChargeRankPage {
 public:
  BackStageActNewSpendRankPage() : BackStageActNewChargeRankPage(false) {}
};

// One boss of boss attack income: its name, next appearance and awards.
class BackStageBossAtkItem : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 120;
  const char* Kind() const override { return "BackStageBossAtkItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

class BackStageActBossAtkIncomePage : public ActivityPage {
 public:
  ~BackStageActBossAtkIncomePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  void FlushRemainTime();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  TimerHandle timer_;
};

// One world-cup goods: the item, purchases left, the price, the name and the buy (after a
// confirmation).
class BackStageActWorldCupBossRender : public BaseRender {
 public:
  static constexpr double kW = 270;
  static constexpr double kH = 150;
  ~BackStageActWorldCupBossRender() override;
  const char* Kind() const override { return "BackStageActWorldCupBossRender"; }
  void OnBuy();
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  ViewPtr<Alert> alert_;
};

// Where the boss of the world-cup page was seen.
struct WorldCupBossScene {
  std::string name;
  int x = 0;
  int y = 0;
};

// What the two frameworks' world-cup boss pages read from their own models.
struct WorldCupBossTraits {
  const EventId<>* event;
  RenderFactory (*cells)();
  double cell_w;
  // The schedule record's configuration; nothing without one.
  const nlohmann::json* (*config)();
  std::optional<WorldCupBossScene> (*scene)();
  // Fills the list with the framework's goods rows.
  void (*fill)(ListView& list);
};

class WorldCupBossPage : public ActivityPage {
 public:
  WorldCupBossPage(ActivitySource source, const WorldCupBossTraits& traits) : src_(source), traits_(traits) {}
  ~WorldCupBossPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  void ShowData();
  void FlushRemainTime();

  ActivitySource src_;
  const WorldCupBossTraits& traits_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  TimerHandle timer_;
};

class BackStageActWorldCupBossPage : public WorldCupBossPage {
 public:
  static const WorldCupBossTraits kTraits;
  BackStageActWorldCupBossPage()
      : WorldCupBossPage({ActFramework::BackStage, BACK_STAGE_ACT_ID::WORLD_CUP_BOSS}, kTraits) {}
};

// One win record of a draw: who won which item and how many.
struct BsWinRecord {
  std::string player_name;
  int item_id = 0;
  int num = 0;
};

class BackStageRecordRender : public BaseRender {
 public:
  static constexpr double kW = 400;
  static constexpr double kH = 30;
  const char* Kind() const override { return "BackStageRecordRender"; }
  // The markup the row renders, or nothing when the item has no configuration.
  static std::optional<std::string> LineText(const BsWinRecord& r);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
