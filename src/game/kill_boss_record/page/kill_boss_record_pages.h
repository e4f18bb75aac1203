/*
 * Splits the work between page classes, which own a list and its refresh, and cell classes, which
 * draw one row from a plain struct. The window drives the pages through KillBossRecordPage:
 * InitPage first, UpdateData as often as needed, then DeleteMe to give up the widgets, after which
 * InitPage may be called again. The static Build functions make the row structs without needing a
 * widget.
 */
#pragma once
// The kill record window's pages: the two kill-task lists and the devil altar, with their cells.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/number_bar.h"
#include "game/kill_boss_record/kill_boss_record_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

// The window owns its pages through this base type, hence the virtual destructor.
class KillBossRecordPage {
 public:
  virtual ~KillBossRecordPage() = default;
  virtual void InitPage(XuiBaseView* view) = 0;
  virtual void UpdateData() = 0;
  virtual void DeleteMe() = 0;
  ListView* GetList() const { return list_.get(); }

 protected:
  XuiBaseView* view_ = nullptr;
  // Empty before InitPage and after DeleteMe; UpdateData does nothing in that state.
  std::unique_ptr<ListView> list_;
};

struct KillTaskEntry {
  int id = 0;
  // Smaller comes first; BuildEntries works it out from the list position and the task state.
  int sortIdx = 0;
};

// The daily and all-life pages: one behaviour over different task lists and nodes.
class KillBossTaskPage : public KillBossRecordPage {
 public:
  // The page constructors fill this by position, so the order of the fields matters. The pointers
  // are not owned and must outlive the page, as string literals do.
  struct Members {
    bool daily = true;
    const char* list_ph;
    const char* item_ph;
    const char* page_node;
    const char* cell_prefix;
  };
  explicit KillBossTaskPage(Members m) : m_(m) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData() override;
  void DeleteMe() override;
  // Claimable first, then in progress, then fetched, each in list order; held tasks of any other
  // state first of all.
  static std::vector<KillTaskEntry> BuildEntries(const std::vector<int>& list);

 private:
  Members m_;
  ScopedBinding fetch_evt_;
};

class DailyKillBossPage : public KillBossTaskPage {
 public:
  DailyKillBossPage() : KillBossTaskPage({true, "task_list_1", "task_item_1", "page1", "task_list_1_"}) {}
};

class AllLifeKillBossPage : public KillBossTaskPage {
 public:
  AllLifeKillBossPage() : KillBossTaskPage({false, "task_list_2", "task_item_2", "page2", "task_list_2_"}) {}
};

class KillBossTaskRender : public LayoutCell {
 public:
  static constexpr double kAwardStep = 100;
  KillBossTaskRender(nlohmann::json layout, std::string prefix)
      : LayoutCell(std::move(layout), {800, 130}), prefix_(std::move(prefix)) {}
  const char* Kind() const override { return "KillBossTaskRender"; }
  void OnClickGo();
  void OnClickFetch();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  // Put before the row index to name the cell: "task_list_1_" and index 2 give "task_list_1_2".
  std::string prefix_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  // The bare pointers are looked up in CreateChild and not owned here; OnFlush checks each one for
  // null before using it.
  engine::Text* progress_ = nullptr;
  engine::Text* content_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::ImageView* state_ = nullptr;
  engine::ImageView* bg_ = nullptr;
  engine::Button* go_ = nullptr;
  engine::Button* fetch_ = nullptr;
};

// One altar cell's data. Slots past the end of the boss list have awards at most, with consumes,
// config and index empty.
struct DevilAltarSlot {
  int can_fight_value = 0;
  std::vector<ServerAward> awards;
  std::optional<ServerConsume> consumes;
  std::optional<WipeAltarBoss> config;
  std::optional<int> index;
  // Stays 0 when no monster fits the server's age.
  int model_id = 0;
};

class DevilAltarPage : public KillBossRecordPage {
 public:
  static constexpr int kMinSlots = 3;
  void InitPage(XuiBaseView* view) override;
  void UpdateData() override;
  void DeleteMe() override;
  static std::vector<DevilAltarSlot> BuildSlots(const WipeBossCfg& cfg, int open_day);
  void RefreshCountdowns();

 private:
  // Active from InitPage to DeleteMe, firing once a second.
  TimerHandle timer_;
};

class DevilAltarRender : public LayoutCell {
 public:
  static constexpr int kStartNumber = 12539;
  static constexpr double kAwardStep = 89;
  explicit DevilAltarRender(nlohmann::json layout) : LayoutCell(std::move(layout), {280, 420}) {}
  ~DevilAltarRender() override;
  const char* Kind() const override { return "DevilAltarRender"; }
  void OnClickGo();
  void RefreshCountdown();
  NumberBar* GetNumberBar() const { return number_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ModelAnimate> model_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> number_;
  engine::Text* open_day_ = nullptr;
  engine::Text* time_text_ = nullptr;
  engine::Node* no_open_ = nullptr;
  engine::ImageView* need_pic_ = nullptr;
  engine::Text* need_num_ = nullptr;
  engine::Button* go_ = nullptr;
};
