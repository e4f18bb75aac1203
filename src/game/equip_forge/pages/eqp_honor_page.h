#pragma once
// The honour page of the honour window: the points against the next threshold, the grade's
// emblem and stars, the current and next ladder steps' attributes, and the four honour items
// usable from the page. Every step comes from the server's attributes; the page asks nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class EqpHonorPage : public TabPage {
 public:
  static constexpr std::array<int, 4> kAwardItems = {2052, 2053, 2054, 2055};
  static constexpr std::array<int, 10> WangZheRank = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  static constexpr int kTopRow = 33;
  static constexpr int kRuleProperty = 13;
  // The ways list shows where items of this type come from.
  static constexpr int kWayItemType = 20;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override;

  // The progress text and percentage for p points against the threshold list.
  struct Progress {
    std::string text;
    double percent = 0;
  };
  static Progress GetProgress(std::int64_t points);
  // The ladder row (ClientHonorStepStar position) of a grade and star; 0 off the ladder.
  static int LadderRow(int grade, int star);
  // (grade, star, title value) of ladder row i; nothing off the ladder.
  struct LadderStep {
    int grade = 0;
    int star = 0;
    int value = 0;
  };
  static std::optional<LadderStep> LadderAt(int row);
  // The step's attributes for the role's profession, as lines.
  static std::vector<RoleData::AttrStr> StepAttrs(int grade, int star);

  int cishu = 1;
  std::array<std::int64_t, 4> counts{};
  BaseCell* GetAwardCell(int k) const;
  NumberBar* GetPowerBar() const { return power_.get(); }
  NumberBar* GetStarBar() const { return star_bar_.get(); }
  NumberBar* GetWangZheBar() const { return wangzhe_bar_.get(); }
  ListView* GetShopList() const { return shop_list_.get(); }
  ListView* GetWayList() const { return way_list_.get(); }

 private:
  void FillAwards();
  void FillShop();
  void OnAwardPressed(int k);
  void FillLines(int side, const std::vector<RoleData::AttrStr>& rows, bool zero_values);
  void SetText(const std::string& name, const std::string& text);
  void Show(const std::string& name, bool on);

  XuiBaseView* view_ = nullptr;
  engine::RefPtr<NumberBar> star_bar_;
  engine::RefPtr<NumberBar> wangzhe_bar_;
  engine::RefPtr<NumberBar> power_;
  std::array<engine::RefPtr<BaseCell>, 4> cells_;
  std::unique_ptr<ListView> shop_list_;
  std::unique_ptr<ListView> way_list_;
  EventHandle attr_event_ = 0;
  EventHandle property_event_ = 0;
  EventHandle shop_event_ = 0;
  ScopedNotify bag_token_;
};
