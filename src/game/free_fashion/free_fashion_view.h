#pragma once
// The free-fashion window: tabs 1 to 4 each show a free fashion with its conditions, go buttons,
// claim button and preview; tab 5 the direct-buy fashion with its price, purchase awards, return
// count-down and the buy and claim buttons.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/base_cell.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "game/free_fashion/fashion_gift_config.h"
#include "runtime/timer_quest.h"

class RoleDisplay;

// Digit images for a text of digits ("00" keeps its leading zero), right-aligned on the node.
class FashionDigitBar : public engine::Node {
 public:
  FashionDigitBar(std::string prefix, double space) : prefix_(std::move(prefix)), space_(space) {}
  void SetDigits(const std::string& digits);
  const std::string& GetDigits() const { return digits_; }
  const char* Kind() const override { return "FashionDigitBar"; }

 private:
  std::string prefix_;
  double space_ = 0;
  std::string digits_;
};

class FreeFashionView : public XuiBaseView {
 public:
  static constexpr int kTabs = 5;
  static constexpr int kCondRows = 3;
  static constexpr int kDirectCells = 5;
  // How far left the preview sits when the third condition row shows.
  static constexpr double kPreviewShift = 60;

  FreeFashionView();
  ~FreeFashionView() override;

  // Days as they are, hours, minutes and seconds with two digits; 0 or less is all zero.
  static std::array<std::string, 4> SplitTime(std::int64_t seconds);

  void UpdatePanel();
  void FlushCd();
  void TryOnFashion(const FashionShowModel& showModel);
  void ClickBtnGo(int row);
  void ClickBtnGet();
  void ClickDirectBtnBuy();
  void ClickDirectBtnGet();

  int GetPageIndex() const { return pageIndex; }
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  bool CountDownRuns() const { return flush_timer_quest.Active(); }
  FashionDigitBar* GetTimeBar(int i) const {
    return i >= 0 && i < 4 ? time_bars_[static_cast<std::size_t>(i)].get() : nullptr;
  }
  FashionDigitBar* GetPriceBar() const { return price_bar_.get(); }
  BaseCell* GetAwardCell() const { return award_cell_.get(); }
  BaseCell* GetDirectCell(int i) const {
    return i >= 1 && i <= kDirectCells ? direct_cells_[static_cast<std::size_t>(i - 1)].get() : nullptr;
  }
  RoleDisplay* GetRoleDisplay() const { return free_display_.get(); }
  RoleDisplay* GetDirectDisplay() const { return direct_display_.get(); }
  engine::AnimSprite* GetWeaponSprite() const { return weapon_sprite_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SelectTab(int tab);
  void FillDirectPage();
  void FillFreePage(const FashionAwardRow& row);
  void ShowTime(std::int64_t seconds);
  engine::Node* CondPart(int row, const char* name);

  int pageIndex = 1;
  TimerHandle flush_timer_quest;
  // A late return is asked for once per end the server names.
  OncePerValue<std::int64_t> end_asked_;
  std::unique_ptr<TabbarTwo> tabbar_;
  engine::RefPtr<BaseCell> award_cell_;
  std::array<engine::RefPtr<BaseCell>, kDirectCells> direct_cells_;
  engine::RefPtr<FashionDigitBar> price_bar_;
  std::array<engine::RefPtr<FashionDigitBar>, 4> time_bars_;
  std::unique_ptr<RoleDisplay> free_display_;
  std::unique_ptr<RoleDisplay> direct_display_;
  engine::RefPtr<engine::AnimSprite> weapon_sprite_;
  double preview_x_ = 0;
  EventHandle data_evt_ = 0;
};
