#pragma once
// Tab 6 of the charge-welfare window: the daily double gift, one row per grade; one grade may
// be bought a day with real money and then claimed.
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One grade of `gradeCfg`.
struct DailyDoubleGrade {
  int position = 0;  // the grade number, from 1
  int rmb = 0;
  std::int64_t diamond = 0;
  std::vector<AwardRecord> awards;  // today's day-range awards
};

class DailyDoubleGiftBagCell : public BaseRender {
 public:
  static constexpr int kItems = 6;
  static constexpr double kW = 820;
  static constexpr double kH = 120;
  static constexpr double kItemGap = 90;
  const char* Kind() const override { return "DailyDoubleGiftBagCell"; }

  // What a row shows for grade p, with the grade b bought today and its state s.
  struct Show {
    bool buy = false;
    bool get = false;
    bool get_claimed = false;  // titled YiLingQu, greyed and blocked
    bool expired = false;
  };
  static Show Rule(int p, int b, int s);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class ChargeAwardPageSix : public TabPage {
 public:
  static constexpr std::string_view kTable = "DailyDoubleConfig";
  static constexpr double kSpace = 3;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override { Refresh(); }
  void DeleteMe() override;

  void Refresh();
  const std::vector<engine::RefPtr<DailyDoubleGiftBagCell>>& Rows() const { return rows_; }
  // The grades in table order with the awards of the open-server day.
  static std::vector<DailyDoubleGrade> Grades(int open_day);

 private:
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<DailyDoubleGiftBagCell>> rows_;
  EventHandle evt_ = 0;
};
