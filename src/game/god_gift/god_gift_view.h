#pragma once
// The divine gift's draw window: the nine buffs on a carousel of five cells that turns slowly
// while idle, spins after a draw and slows until the drawn buff stands in the middle, the
// recharge, lifetime-recharge and draws-left texts, and the draw, recharge and browse buttons.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "game/common/layout_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

// Which buffs the carousel has seen held while it read live states; shared by every cell and
// kept for the run, so a release does not forget them.
struct GodGiftCellStates {
  std::array<int, 9> stateList{};
};

struct GodGiftCellRow {
  int vip_index = 0;  // the buff, 1 to 9
};

class GodGiftCell : public LayoutCell {
 public:
  explicit GodGiftCell(nlohmann::json layout);
  ~GodGiftCell() override;
  const char* Kind() const override { return "GodGiftCell"; }
  static GodGiftCellStates& States();
  // The first attribute of the buff's row as the cell shows it, doubled on the double day;
  // empty when the row is missing or nothing is left for the role's profession.
  static std::string AttrText(int buff, bool doubled);
  // Whether today is the first double day of the table.
  static bool IsDoubleDay();
  void UpdateData();
  void UpdateState();
  int Buff() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  static std::string FormatAttrText(int buff, bool doubled);
  EventHandle day_evt_ = 0;
  EventHandle attr_evt_ = 0;
};

class GodGiftView : public XuiBaseView {
 public:
  static constexpr int kSlots = 5;
  static constexpr int kMiddleSlot = 3;
  static constexpr double kIdleStep = 1.5;
  struct Slot {
    engine::Vec2 pos;
    double scale;
    int opacity;
    int z;
  };
  static constexpr std::array<Slot, kSlots> kSlotTable = {{{{41, 0}, 0.9, 153, 1},
                                                           {{20, 59}, 0.95, 200, 9},
                                                           {{0, 118}, 1, 255, 10},
                                                           {{20, 177}, 0.95, 200, 9},
                                                           {{41, 236}, 0.9, 153, 1}}};

  GodGiftView();
  ~GodGiftView() override;

  // The buff slot k (1 to 5) shows around `now_page` on the ring of nine.
  static int BuffAtSlot(int now_page, int slot);
  void SetVipItemData();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void ClickLuckDraw();
  void CheckShowItem();
  void UpdataGodGiftData();

  int GetNowPage() const { return nowPage; }
  double GetAnimationTime() const { return animation_time; }
  bool QuestRuns() const { return flush_timer_quest.Active(); }
  // The cells by slot, 1 to 5.
  GodGiftCell* GetCellAtSlot(int slot) const;

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitPage();
  void SetPage();
  void StartStepping(double interval);
  void StopTimers();
  void EndResultDisplay();

  int maxPage = 9;
  int nowPage = 1;
  bool turnLeft = true;
  double animation_time = 0.3;
  std::vector<engine::RefPtr<GodGiftCell>> show_cell;
  TimerHandle flush_timer_quest;
  TimerHandle delay_timer, delay_timer1, delay_timer2, delay_timer3;
  EventHandle data_evt_ = 0;
  EventHandle attr_evt_ = 0;
};
