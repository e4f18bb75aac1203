#pragma once
// The open-server free give: four track buttons, the selected track's seven day awards with their
// stamps, its progress toward the track's target, its paid gift bag, and the time left until the
// midnight that ends the event.
#include <array>
#include <cstdint>
#include <string>

#include "engine/ref.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

#include "game/common/layout_cell.h"

class BaseCell;
class OpenServerFreeGiveRender;
struct FreeGiveTrackCfg;
struct FreeGiveTrackState;

// A day slot: its day picture and stamps, built from the window's slot template.
class FreeGiveDaySlot : public LayoutCell {
 public:
  explicit FreeGiveDaySlot(nlohmann::json layout) : LayoutCell(std::move(layout), {100, 130}) {}
  const char* Kind() const override { return "FreeGiveDaySlot"; }
  engine::Node* Part(std::string_view name) const { return IsBuilt() ? FindNode(name) : nullptr; }
  bool Shows(std::string_view name) const {
    engine::Node* n = Part(name);
    return n && n->IsVisible();
  }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void CreateSelectEffect() override {}
};

class OpenServerFreeGiveView : public XuiBaseView {
 public:
  static constexpr int kDays = 7;
  static constexpr int kGiftCells = 2;
  static constexpr double kGiftStep = 85;

  OpenServerFreeGiveView();
  ~OpenServerFreeGiveView() override;

  // What a day slot shows for day k in state s on activity day a.
  struct DaySlotShow {
    bool modal = false, fetched = false, expired = false, remind = false, grey_day = false;
    bool operator==(const DaySlotShow&) const = default;
  };
  static DaySlotShow DaySlot(int k, int s, int activity_day);
  // The progress text of a track: the language entry filled with its colour and counts.
  static std::string ProgressText(int act_type, const FreeGiveTrackCfg& cfg, const FreeGiveTrackState& state,
                                  int activity_day, std::int64_t diamonds_per_yuan);
  // Seconds until the midnight that ends day `last_day`, never below 0.
  static std::int64_t GiftBagSecondsLeft(int last_day, int open_server_day, int seconds_since_midnight);

  int SelectedTrack() const { return act_type_; }
  void OnFreeGiveSclectCallBack(int act_type);
  void UpdateRightPane();
  void FlushGiftBagCd();
  bool CountDownRuns() const { return cd_timer_.Active(); }
  OpenServerFreeGiveRender* TrackButton(int act_type) const;
  // The day slot k (1..7) and its item cell.
  FreeGiveDaySlot* DaySlotNode(int k) const;
  BaseCell* DayCell(int k) const;
  BaseCell* GiftCell(int i) const;

  void ClickGetDayAwardBtn();
  void ClickBuyBtn();
  void ClickGetBtn();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTracks();
  void CreateDaySlots();
  void FlushDays(const FreeGiveTrackCfg* cfg, const FreeGiveTrackState* state);
  void FlushGift(const FreeGiveTrackCfg* cfg, const FreeGiveTrackState* state);

  int act_type_ = 1;
  std::array<engine::RefPtr<OpenServerFreeGiveRender>, 4> tracks_;
  std::array<engine::RefPtr<FreeGiveDaySlot>, kDays> day_slots_;
  std::array<engine::RefPtr<BaseCell>, kDays> day_cells_;
  std::array<engine::RefPtr<BaseCell>, kGiftCells> gift_cells_;
  TimerHandle cd_timer_;
  EventHandle change_evt_ = 0;
};
