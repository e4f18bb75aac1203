#pragma once
// The hub window's today page (today's cross activities in order, their rewards and times) and
// its land-war page (opening time, requirement and rewards). Their buttons teleport and close.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"

// One card of the today list; id 99 is the filler that closes the list.
struct CrossTodayEntry {
  int id = 0;
  int index = 0;
  std::vector<AwardRecord> showAwards;
  std::string timeText;
  bool noshow = false;
  int state = 0;
  int sortIndex = 0;
};

class CrossActivityPage : public TabPage {
 public:
  static constexpr int kFillerId = 99;
  static constexpr int kTeleId = 332;
  static constexpr int kRewardCells = 8;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The rows in row order with the filler, shown rows only, highest sort index first.
  static std::vector<CrossTodayEntry> TodayList(const CrossActivityData& data);
  void OnSelect(int position);
  int GetSelectIndex() const { return nowSelectIndex; }
  ListView* GetList() const { return list_.get(); }
  BaseCell* GetRewardCell(int n) const;
  engine::RichText* GetMessage() const { return message_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<engine::RichText> message_;
  std::array<engine::RefPtr<BaseCell>, kRewardCells> cells_{};
  int nowSelectIndex = 1;
};

// The land-war opening as the page draws it.
struct ZongHengDaLuTimeLine {
  std::string text;
  std::string colour;  // "00ff00" inside the opening on an open day, else "ff0000"
};

class CrossZongHengDaLuPage : public TabPage {
 public:
  static constexpr int kRewardCells = 15;
  static constexpr int kCellsPerRow = 8;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // From the open day, the opening {{h1, m1}, {h2, m2}} and the server clock; minutes compared,
  // the start in, the end out.
  static ZongHengDaLuTimeLine TimeLine(int open_server_day, int open_day, std::array<int, 4> opening, int hour,
                                       int minute);
  // Every guide row's awards, the first of each award id kept.
  static std::vector<AwardRecord> RewardList();
  void ShowRewards();
  BaseCell* GetRewardCell(int n) const;

 private:
  XuiBaseView* view_ = nullptr;
  std::array<engine::RefPtr<BaseCell>, kRewardCells> cells_{};
  engine::RefPtr<engine::Layout> touch_layer_;
};
