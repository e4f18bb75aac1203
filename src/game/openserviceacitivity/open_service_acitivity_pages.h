#pragma once
// The open-server window's pages and their cells: gift ladders, the races, the daily ranks, the
// charge investment, fashion, boss arrival, guild siege, guild red packets, red-bag rain and
// treasure hunt.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

// Shows the awards in the cells of a pane, centred while fewer than 4, from the left otherwise.
void ShowOpenServerAwards(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<AwardRecord>& awards);

// Unbinds its events on destruction and on Reset.
class PageEvents {
 public:
  ~PageEvents() { Reset(); }
  void Add(EventHandle h) { handles_.push_back(h); }
  void Reset();

 private:
  std::vector<EventHandle> handles_;
};

// ---- gift ladders ----

// One ladder in the gift page's list (a pointer into the model's ladders).
class GiftRender : public LayoutCell {
 public:
  explicit GiftRender(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 80}) {}
  const char* Kind() const override { return "GiftRender"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}
};

// The gift ladders: a list of the ladders on offer today, the next gift of the selected one and
// its buy button. A plain page, hosted by the open-server window and by the offers window.
class OpenServiceAcitivityGiftPage : public TabPage {
 public:
  static constexpr double kSelectDelay = 0.1;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // The ladder selected (list position), 0 for none.
  int GetSelectedPosition() const { return list_ ? list_->GetCurSelectIndex() : 0; }
  ListView* GetList() const { return list_.get(); }
  void ShowJumpAction();

 private:
  void FlushGift();
  void OnClickBuy();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  PageEvents events_;
  TimerHandle select_timer_;
  int pending_select_ = 0;
};

// ---- races ----

// One reward of a race.
class OpenSevrAthleticAwardItem : public LayoutCell {
 public:
  explicit OpenSevrAthleticAwardItem(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 100}) {}
  ~OpenSevrAthleticAwardItem() override;
  const char* Kind() const override { return "OpenSevrAthleticAwardItem"; }
  void SetTimerCountDown();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
  TimerHandle timer_;
};

// The race page the seven race tabs share: the race's rewards, the player's level in it and the
// race gift ladder.
class OpenServiceLevelAthleticPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  int GetActType() const { return act_type_; }
  ListView* GetList() const { return list_.get(); }
  // The rewards as shown: display rank high first, then reward position.
  static std::vector<AthleticReward> SortedRewards(int act_type);

 private:
  void Flush();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::vector<engine::RefPtr<BaseCell>> gift_cells_;
  PageEvents events_;
  int act_type_ = 0;
};

// ---- daily ranks ----

class OpenSevrAthleticRankItem : public LayoutCell {
 public:
  explicit OpenSevrAthleticRankItem(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 90}) {}
  const char* Kind() const override { return "OpenSevrAthleticRankItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

struct AthleticRankRow {
  int from = 0;
  int to = 0;
  std::string name;  // the holder of the band's first rank, "" when none
  std::vector<AwardRecord> awards;
};

class OpenServiceAthleticRankPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  int GetRankType() const { return rank_type_; }
  // The bands of the type's table entry with their holders; no rows without bands.
  static std::vector<AthleticRankRow> Rows(int rank_type);
  // Whether the type's own window holds today (a sub-tab of a type not running is refused).
  static bool TypeOpenToday(int rank_type);
  struct TopPlayer;

 private:
  void SelectType(int position);
  void Flush();
  void ShowTopPlayer();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<TabbarTwo> sub_bar_;
  std::unique_ptr<ListView> list_;
  std::shared_ptr<TopPlayer> top_;
  PageEvents events_;
  TimerHandle timer_;
  int rank_type_ = 0;
};

// ---- charge investment ----

struct ChargeInvestOptionRow {
  int period = 0;
  int option = 0;
  std::int64_t need_cost = 0;
  std::int64_t rate = 0;
  int is_invest = 0;
  bool period_running = false;
};

class ChargeInvestBtnCell : public LayoutCell {
 public:
  explicit ChargeInvestBtnCell(nlohmann::json layout) : LayoutCell(std::move(layout), {400, 80}) {}
  const char* Kind() const override { return "ChargeInvestBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class ChargeInvestRewardCell : public LayoutCell {
 public:
  explicit ChargeInvestRewardCell(nlohmann::json layout) : LayoutCell(std::move(layout), {400, 50}) {}
  const char* Kind() const override { return "ChargeInvestRewardCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

struct ChargeInvestDayRow {
  int day = 0;
  std::int64_t amount = 0;
  std::int64_t claimed = 0;
};

class OpenServiceChargeInvestPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // Sub-tabs of periods not running today draw grey (they stay selectable).
  static bool PeriodRunning(int period);
  int GetPeriod() const { return period_; }
  TabbarTwo* GetSubBar() const { return sub_bar_.get(); }

 private:
  void Flush();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<TabbarTwo> sub_bar_;
  std::unique_ptr<ListView> list_;
  PageEvents events_;
  int period_ = 0;
};

// ---- the smaller tabs ----

// A tab showing a description, a row of awards and a button leading to another window.
class OpenServerLinkPage : public TabPage {
 public:
  OpenServerLinkPage(std::string layout, std::string go_button)
      : layout_(std::move(layout)), go_(std::move(go_button)) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

 protected:
  virtual void OnGo() = 0;
  virtual std::vector<AwardRecord> Awards() const { return {}; }
  virtual void Refresh() {}
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  PageEvents events_;

 private:
  std::string layout_, go_;
};

class OpenServiceAcitivityBossPage : public OpenServerLinkPage {
 public:
  OpenServiceAcitivityBossPage() : OpenServerLinkPage("layout_boss_arrive", "boss_btn_go") {}

 protected:
  void OnGo() override;
  std::vector<AwardRecord> Awards() const override;
};

class OpenServiceAcitivityLcZbPage : public OpenServerLinkPage {
 public:
  OpenServiceAcitivityLcZbPage() : OpenServerLinkPage("layout_lc_zb", "lczb_btn_go") {}

 protected:
  void OnGo() override;
  std::vector<AwardRecord> Awards() const override;
  void Refresh() override;
};

class OpenServerGuildCell : public LayoutCell {
 public:
  explicit OpenServerGuildCell(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 60}) {}
  const char* Kind() const override { return "OpenServerGuildCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

struct GuildPackRow {
  int pos = 0;
  std::string guild;  // "" while no guild holds the day
};

class OpenServerGuildPackPage : public OpenServerLinkPage {
 public:
  OpenServerGuildPackPage() : OpenServerLinkPage("layout_guild_pack", "guildpack_btn_go") {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  static std::vector<GuildPackRow> Rows();

 protected:
  void OnGo() override;
  void Refresh() override;

 private:
  std::unique_ptr<ListView> list_;
};

class OpenServerRedBagRainPage : public OpenServerLinkPage {
 public:
  OpenServerRedBagRainPage() : OpenServerLinkPage("layout_redbag_rain", "redbag_btn_go") {}

 protected:
  void OnGo() override;
};

class OpenServerXunBaoPage : public OpenServerLinkPage {
 public:
  OpenServerXunBaoPage() : OpenServerLinkPage("layout_xunbao", "xunbao_btn_go") {}

 protected:
  void OnGo() override;
  std::vector<AwardRecord> Awards() const override;
};

class OpenServiceAcitivityFashionPage : public OpenServerLinkPage {
 public:
  OpenServiceAcitivityFashionPage() : OpenServerLinkPage("layout_limit_fashion", "btn_go") {}

 protected:
  void OnGo() override;
};
