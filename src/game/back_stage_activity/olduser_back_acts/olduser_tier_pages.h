#pragma once
// The reward ladders of the returning-player and active-player windows: add-up recharge, login
// days with make-up, the promote acts' thresholds (one page for the seven), callback and friend
// charge. A page lists one cell per tier in configuration order, brings the first claimable tier
// to the top a moment after its data, and shows the act's time left until it runs out.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// A tier cell: its award list, state stamp, claim button and, where the ladder has one, a digit
// bar over `ph_numbar`.
class OldUserTierCell : public LayoutCell {
 public:
  explicit OldUserTierCell(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 110}) {}
  virtual void GetReward() = 0;
  NumberBar* GetNumberBar() const { return bar_.get(); }

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  // The digit images' folder prefix; none for a ladder without a bar.
  virtual std::string DigitRoot() const { return {}; }
  void SetAwards(const std::vector<ItemDataWrapper>& awards);
  void SetBar(std::int64_t n);

 private:
  std::unique_ptr<ListView> cells_;
  engine::RefPtr<NumberBar> bar_;
};

class OldUserBackAddupChargeItem : public OldUserTierCell {
 public:
  using OldUserTierCell::OldUserTierCell;
  const char* Kind() const override { return "OldUserBackAddupChargeItem"; }
  void GetReward() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  std::string DigitRoot() const override;
};

class BackStageActOldUserBackLoginRender : public OldUserTierCell {
 public:
  using OldUserTierCell::OldUserTierCell;
  const char* Kind() const override { return "BackStageActOldUserBackLoginRender"; }
  void GetReward() override;
  void MakeUpClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class BackStageActOldUserPromoteAbilityRender : public OldUserTierCell {
 public:
  using OldUserTierCell::OldUserTierCell;
  const char* Kind() const override { return "BackStageActOldUserPromoteAbilityRender"; }
  void GetReward() override;
  // The progress text of a tier as it goes into the rich text; empty when it cannot be told.
  static std::string ProgressText(int act_id, std::int64_t cond);

 protected:
  void OnFlush() override;
};

class BackStageActOldUserCallbackRender : public OldUserTierCell {
 public:
  using OldUserTierCell::OldUserTierCell;
  const char* Kind() const override { return "BackStageActOldUserCallbackRender"; }
  void GetReward() override;

 protected:
  void OnFlush() override;
  std::string DigitRoot() const override;
  // The cells' names: the two ladders show side by side in one window.
  virtual std::string_view Stem() const { return "callback"; }
};

class BackStageActOldUserFriendChargeRender : public BackStageActOldUserCallbackRender {
 public:
  using BackStageActOldUserCallbackRender::BackStageActOldUserCallbackRender;
  const char* Kind() const override { return "BackStageActOldUserFriendChargeRender"; }
  void GetReward() override;

 protected:
  std::string_view Stem() const override { return "friendcharge"; }
};

// What the five pages share: the list, the data event, the 1-second time and the pending scroll.
class OldUserTierPage : public ActivityPage {
 public:
  ~OldUserTierPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  bool TimerRunning() const { return timer_.Active(); }
  // The row a pending scroll will bring to the top; nothing when none is pending.
  std::optional<int> PendingScrollRow() const { return scroll_.PendingRow(); }

 protected:
  // The act the page shows now (the promote page's follows the window's selection).
  virtual int ActId() const = 0;
  virtual std::string_view Stem() const = 0;
  virtual const EventId<>& DataEvent() const = 0;
  virtual bool AsksData() const { return false; }
  virtual std::unique_ptr<ListView> MakeList(engine::Node* parent) = 0;
  // Fills the list; the position of the first claimable tier (1 when none is), nothing when the
  // model holds no record (the list keeps what it showed).
  virtual std::optional<int> Fill() = 0;
  virtual void OnInit() {}
  virtual void OnDelete() {}
  virtual void FlushTexts() {}
  void OnDataChange();
  void FlushTime();
  std::string Node(std::string_view suffix) const;

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;

 private:
  // Scrolls a row to the top 0.2 s after a fill; a second fill meanwhile schedules nothing.
  class Scroll {
   public:
    void Ask(ListView* list, int row);
    void Cancel() { timer_.Cancel(); }
    std::optional<int> PendingRow() const { return timer_.Active() ? std::optional<int>(row_) : std::nullopt; }

   private:
    TimerHandle timer_;
    int row_ = 0;
  };
  ScopedBinding binding_;
  TimerHandle timer_;
  Scroll scroll_;
};

class BackStageOldUserBackAddupChargePage : public OldUserTierPage {
 public:
  void OnClickCharge();

 protected:
  int ActId() const override;
  std::string_view Stem() const override { return "addupcharge"; }
  const EventId<>& DataEvent() const override;
  bool AsksData() const override { return true; }
  std::unique_ptr<ListView> MakeList(engine::Node* parent) override;
  std::optional<int> Fill() override;
  void OnInit() override;
  void FlushTexts() override;
};

class BackStageOldUserBackLoginPage : public OldUserTierPage {
 protected:
  int ActId() const override;
  std::string_view Stem() const override { return "login"; }
  const EventId<>& DataEvent() const override;
  std::unique_ptr<ListView> MakeList(engine::Node* parent) override;
  std::optional<int> Fill() override;
};

// One object for the seven promote acts: the window's selected act is the one it shows.
class BackStageOldUserPromoteAbilityPage : public OldUserTierPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;

 protected:
  int ActId() const override;
  std::string_view Stem() const override { return "promote_ability"; }
  const EventId<>& DataEvent() const override;
  std::unique_ptr<ListView> MakeList(engine::Node* parent) override;
  std::optional<int> Fill() override;
};

class BackStageOldUserCallbackPage : public OldUserTierPage {
 protected:
  int ActId() const override;
  std::string_view Stem() const override { return "callfriendback"; }
  const EventId<>& DataEvent() const override;
  std::unique_ptr<ListView> MakeList(engine::Node* parent) override;
  std::optional<int> Fill() override;
};

class BackStageOldUserFriendChargePage : public OldUserTierPage {
 public:
  NumberBar* GetMoneyBar() const { return money_.get(); }

 protected:
  int ActId() const override;
  std::string_view Stem() const override { return "comeback"; }
  const EventId<>& DataEvent() const override;
  std::unique_ptr<ListView> MakeList(engine::Node* parent) override;
  std::optional<int> Fill() override;
  void OnInit() override;
  void OnDelete() override;

 private:
  engine::RefPtr<NumberBar> money_;
};
