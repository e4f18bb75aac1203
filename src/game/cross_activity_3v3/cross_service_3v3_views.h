#pragma once
// The cross 3v3's windows: the main window (tier bar, attempts, sign-up or cancel, attempt
// purchase), the line-up window (both teams for ten seconds) and the result window (outcome,
// score bar, reward, ten seconds).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/progress_bar.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/cross_activity_3v3/cross_service_3v3_data.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;

// One reward of the showcase grid.
class CrossService3v3ItemCell : public BaseRender {
 public:
  const char* Kind() const override { return "CrossService3v3ItemCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

// One player of a line-up.
class CrossService3v3JoInCell : public LayoutCell {
 public:
  explicit CrossService3v3JoInCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {300, 90}) {}
  const char* Kind() const override { return "CrossService3v3JoInCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<NumberBar> fight_;
};

// A player's line of a match ranking: name, kills and deaths; a type-1 line is coloured and its
// first place wears the MVP picture. No window of the client shows it.
struct Cross3v3RankRow {
  std::string player_name;
  std::int64_t killNum = 0;
  std::int64_t dieNum = 0;
  int type = 0;
  int rank = 0;
};

class CrossService3v3RankCell : public BaseRender {
 public:
  static constexpr const char* kNameColour = "a7a58c";
  static constexpr const char* kKillColour = "00ff00";
  static constexpr const char* kDieColour = "ff0000";
  static constexpr const char* kPlainColour = "8e8586";
  const char* Kind() const override { return "CrossService3v3RankCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> name_, kill_, die_;
  engine::RefPtr<engine::ImageView> mvp_;
};

class CrossService3v3View : public XuiBaseView {
 public:
  static constexpr int kAwardSlots = 4;
  static constexpr int kShownMax = 6;

  // What the tier part shows for a score.
  struct TierShow {
    int tier = 0;
    std::int64_t target = 0;
    double percent = 0;
    std::string percent_text;
    std::string name;
    std::string gift;
    bool top = false;
    std::vector<AwardRecord> awards;
  };
  static TierShow Tier(std::int64_t score);
  // Price of the next purchase with `bought` made today; nothing when today's are used up.
  static std::optional<std::int64_t> NextPrice(int bought);

  CrossService3v3View();
  ~CrossService3v3View() override;

  Alert* GetBuyAlert() const { return buy_alert_.get(); }
  GridScroll* GetShowGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushTier();
  void FlushEnrol();
  void FlushMatching();
  void OnGo();
  void BuyAttempt();

  std::unique_ptr<GridScroll> grid_;
  std::array<engine::RefPtr<BaseCell>, kAwardSlots> slots_{};
  engine::RefPtr<engine::RichText> exp_text_;
  ProgressBar bar_;
  ViewPtr<Alert> buy_alert_;
  ScopedBinding data_binding_, pipei_binding_;
  ScopedNotify attr_notify_;
};

class CrossService3v3JoInView : public XuiBaseView {
 public:
  static constexpr int kSeconds = 10;
  CrossService3v3JoInView();
  ~CrossService3v3JoInView() override;
  int GetCount() const { return cdTime; }
  ListView* GetMyTeamList() const { return my_list_.get(); }
  ListView* GetOtherTeamList() const { return other_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  void Tick();
  int cdTime = 0;
  TimerHandle timer_;
  engine::RefPtr<NumberBar> digits_;
  std::unique_ptr<ListView> my_list_, other_list_;
  std::array<engine::RefPtr<engine::RichText>, 3> messages_{};
  ScopedBinding team_binding_;
};

class CrossService3v3RankView : public XuiBaseView {
 public:
  static constexpr int kSeconds = 10;
  // "text3" for state 1, "text4" for 2, "text5" for any other.
  static std::string TitleImage(int state);
  // The reward of `Awards`[giftState][state] of CrossMutilArenaCfg; nothing (logged once) when
  // either index is outside the table.
  static std::optional<std::vector<AwardRecord>> Reward(int gift_state, int state);

  CrossService3v3RankView();
  ~CrossService3v3RankView() override;
  int GetCount() const { return cdTime; }
  ProgressBar& GetBar() { return bar_; }
  BaseCell* GetRewardSlot() const { return reward_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  void Tick();
  int cdTime = 0;
  TimerHandle timer_;
  engine::RefPtr<BaseCell> reward_;
  ProgressBar bar_;
  ScopedBinding result_binding_;
};
