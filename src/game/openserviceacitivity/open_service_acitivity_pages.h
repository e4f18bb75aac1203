#pragma once
// The open-server window's pages and their cells: gift ladders, the races, the daily ranks, the
// charge investment, fashion, boss arrival, guild siege, guild red packets, red-bag rain and
// treasure hunt.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/accordion.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

// Shows the awards in the cells of a pane, `columns` to a row (0: all in one row); a first row of
// fewer than 4 is centred, a fuller one starts at the left edge.
void ShowOpenServerAwards(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<AwardRecord>& awards,
                          std::size_t columns = 0);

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

// One ladder in the gift page's list (a pointer into the model's ladders): its picture steps
// with the gift to buy next, and a stamp marks a gift on sale.
class GiftRender : public LayoutCell {
 public:
  explicit GiftRender(nlohmann::json layout) : LayoutCell(std::move(layout), {150, 90}) {}
  const char* Kind() const override { return "GiftRender"; }
  // The picture of a ladder whose next gift is at `position`: steps 1 to 4, then stays on 4.
  static std::string StepPicture(int gift_type, int position);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}
};

// The gift ladders: a list of the ladders on offer today, the next gift of the selected one and
// its buy button. A plain page, hosted by the open-server window and by the offers window.
class OpenServiceAcitivityGiftPage : public TabPage {
 public:
  static constexpr double kSelectDelay = 0.1;
  static constexpr int kGiftCells = 8;
  static constexpr int kEffectId = 113;
  static constexpr double kJumpHeight = 18;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // One ladder back or on, within the list; the new one scrolls to the left edge.
  void MoveLeft();
  void MoveRight();
  // The ladder selected (list position) and its gift type; they outlive refreshes.
  int GetSelectedPosition() const { return select_index_; }
  int GetGiftType() const { return gift_type_; }
  ListView* GetList() const { return list_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetAwardCells() const { return cells_; }

 private:
  void Refresh();
  void OnSelectGift(BaseRender* cell, int index);
  void DrawAwards();
  void SelectAt(int position);
  void OnClickBuy();
  XuiBaseView* view_ = nullptr;
  int gift_type_ = 1;
  int select_index_ = 1;
  std::unique_ptr<ListView> list_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<engine::Node> effect_;
  PageEvents events_;
  TimerHandle select_timer_;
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

// The race page the seven race tabs share: the race's rewards, the player's level in it, the
// race gift ladder, level refining and the jump to the race's daily rank.
class OpenServiceLevelAthleticPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  int GetActType() const { return cur_ty_; }
  ListView* GetList() const { return list_.get(); }
  ListView* GetGiftList() const { return gift_list_.get(); }
  // The rewards as shown: display rank high first, then reward position.
  static std::vector<AthleticReward> SortedRewards(int act_type);
  // The daily-rank row a race jumps to: (sub-tab position, button title); nothing for a type
  // without a row.
  static std::optional<std::pair<int, std::string>> JumpRow(int act_type);
  void OnOpenSerLvAthleticDataChange(int act_type);
  void FlushGiftInfo(int act_type);

 private:
  void OnJump();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ListView> gift_list_;
  PageEvents events_;
  int cur_ty_ = OPEN_ATHLETICS_TYPE::Pet;
};

// A page of one fixed race's rewards only, in a layout of its own.
class OpenServiceSingleAthleticPage : public TabPage {
 public:
  OpenServiceSingleAthleticPage(int act_type, const EventId<>& event, std::string prefix, double spacing)
      : act_type_(act_type), event_(event), prefix_(std::move(prefix)), spacing_(spacing) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  int GetActType() const { return act_type_; }

 private:
  void Fill();
  int act_type_;
  const EventId<>& event_;
  std::string prefix_;
  double spacing_;
  std::unique_ptr<ListView> list_;
  PageEvents events_;
};

class OpenServiceDiamondAthleticPage : public OpenServiceSingleAthleticPage {
 public:
  OpenServiceDiamondAthleticPage();
};

class OpenServiceSealbeadAthleticPage : public OpenServiceSingleAthleticPage {
 public:
  OpenServiceSealbeadAthleticPage();
};

class OpenServiceWingAthleticPage : public OpenServiceSingleAthleticPage {
 public:
  OpenServiceWingAthleticPage();
};

// ---- daily ranks ----

// One rank position: the band covering it and who holds it.
struct AthleticRankRow {
  int rank = 0;
  std::string rankCondDesc;
  std::vector<AwardRecord> awards;
  std::optional<AthleticRankEntry> rank_info;
};

class OpenSevrAthleticRankItem : public LayoutCell {
 public:
  explicit OpenSevrAthleticRankItem(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 90}) {}
  const char* Kind() const override { return "OpenSevrAthleticRankItem"; }
  const ListView* GetCells() const { return cells_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
};

class RoleDisplay;

class OpenServiceAthleticRankPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  int GetRankType() const { return cur_ty_; }
  // One row per rank from 1 to the last band's end; none without bands.
  static std::vector<AthleticRankRow> Rows(int rank_type);
  // The smallest rank of the rows that has a holder; the last rank when none has, 0 without rows.
  static int TopRank(const std::vector<AthleticRankRow>& rows);
  // Whether the sub-tab at a position is refused today (its type's window does not hold).
  static bool CheckTabModel(int position);
  // A value shown as stage and level: v > 0 is stage (v - 1) / 10 + 1, level (v - 1) % 10 + 1.
  static std::pair<std::int64_t, std::int64_t> StageAndLevel(std::int64_t value);
  void ChangeToIndex(int position);
  RoleDisplay* GetRoleDisplay() const { return top_ ? top_->display.get() : nullptr; }
  ScrollTabbar* GetSubBar() const { return tabbar_.get(); }
  struct TopPlayer {
    std::unique_ptr<RoleDisplay> display;
    ScopedNotify pending;
    ~TopPlayer();
  };

 private:
  void Refresh();
  void FlushTime();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ScrollTabbar> tabbar_;
  std::unique_ptr<ListView> list_;
  std::shared_ptr<TopPlayer> top_;
  PageEvents events_;
  TimerHandle timer_;
  int cur_ty_ = OPENSERVER_DAILY_RANK_TYPE::Elf;
};

// ---- charge investment ----

// A group row (an option of the shown period) or one of its child rows (a return).
struct ChargeInvestOptionRow {
  int period = 0;
  int option = 0;
  std::int64_t needRecharge = 0;  // still missing for the period
  std::int64_t needCost = 0;
  std::int64_t shouyi_rate = 0;
  int is_invest = 0;
  bool period_past = false;  // the period began before today
};

// One day of an option's returns: its title, two amounts and two rates.
struct ChargeInvestChildRow {
  std::string name;
  std::pair<int, int> gold_num;
  std::pair<int, int> shouyi_rate2;
};

class ChargeInvestBtnCell : public AccordionItemRender {
 public:
  ChargeInvestBtnCell(nlohmann::json group_layout, nlohmann::json child_layout, bool child)
      : group_layout_(std::move(group_layout)), child_layout_(std::move(child_layout)) {
    is_child = child;
  }
  const char* Kind() const override { return "ChargeInvestBtnCell"; }
  engine::Node* FindNode(std::string_view name) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  nlohmann::json group_layout_, child_layout_;
  XuiNodeList nodes_;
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

// One day of the return list: what is due, what is left of it, and its state text.
struct ChargeInvestDayRow {
  int day = 0;
  std::int64_t all_shouyi = 0;
  std::int64_t haveNum = 0;
  int state = 0;  // 1-5
  bool red = false;
};

class Accordion;

class OpenServiceChargeInvestPage : public TabPage {
 public:
  OpenServiceChargeInvestPage();
  ~OpenServiceChargeInvestPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void SelectTabCallback(int position);
  // Whether a period has begun by today.
  static bool PeriodBegun(int period);
  // The option rows of a period with their return rows.
  static std::vector<std::pair<ChargeInvestOptionRow, std::vector<ChargeInvestChildRow>>> OptionRows(int period);
  // The rows of the return list from the table's first day to its last.
  static std::vector<ChargeInvestDayRow> ReturnRows();
  int GetPeriod() const { return nowSelectIndex_; }
  TabbarTwo* GetSubBar() const { return tabbar_.get(); }
  Accordion* GetList() const { return btn_list_.get(); }

 private:
  void UpdateDataList();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<Accordion> btn_list_;
  PageEvents events_;
  int nowSelectIndex_ = 1;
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
  // How many award cells the page shows, and how many stand in one row.
  virtual int CellCount() const;
  virtual int Columns() const { return CellCount(); }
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
  int CellCount() const override { return 4; }
};

// One award row of the guild siege: up to three items at the row's cell placeholders.
class OpenSerGuildFightAward : public BaseRender {
 public:
  OpenSerGuildFightAward(nlohmann::json layout, engine::Size size) : layout_(std::move(layout)), size_(size) {}
  const char* Kind() const override { return "OpenSerGuildFightAward"; }
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  nlohmann::json layout_;
  engine::Size size_;
  XuiNodeList nodes_;
  XuiPhList phs_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// The first guild siege: its date, description and the three award rows (taking part, the
// winning guild's leader, its members).
class OpenServiceAcitivityLcZbPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json&) override {}
  void DeleteMe() override;
  OpenSerGuildFightAward* GetAwardRow(int k) const;

 private:
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<OpenSerGuildFightAward>> rows_;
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
  std::int64_t count = 0;  // the packet's amount
  // None until the server's first list; "" while no guild holds the day.
  std::optional<std::string> guild;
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
  // The rain page only tells: it has no button.
  OpenServerRedBagRainPage() : OpenServerLinkPage("layout_redbag_rain", "") {}

 protected:
  void OnGo() override {}
};

class OpenServerXunBaoPage : public OpenServerLinkPage {
 public:
  OpenServerXunBaoPage() : OpenServerLinkPage("layout_xunbao", "xunbao_btn_go") {}
  void InitPage(XuiBaseView* view) override;

 protected:
  void OnGo() override;
  std::vector<AwardRecord> Awards() const override;
  int CellCount() const override { return 12; }
  int Columns() const override { return 6; }
};

class OpenServiceAcitivityFashionPage : public OpenServerLinkPage {
 public:
  OpenServiceAcitivityFashionPage() : OpenServerLinkPage("layout_limit_fashion", "btn_go") {}

 protected:
  void OnGo() override;
};
