#pragma once
// The prompted gift bags' two windows: the HUD strip (a button with the time left and a red dot
// that drops down the list of bags) and the bag window (one bag's rewards, diamonds and price,
// with a button that buys it or fetches its reward).
#include <array>
#include <memory>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "game/prompt_giftbag/prompt_gift_bag_data.h"
#include "runtime/timer_quest.h"

// One bag of the strip's list; its row is the shared bag entry.
class PromptGiftBagCell : public LayoutCell {
 public:
  explicit PromptGiftBagCell(nlohmann::json layout) : LayoutCell(std::move(layout), {220, 60}) {}
  ~PromptGiftBagCell() override;
  const char* Kind() const override { return "PromptGiftBagCell"; }
  void FlushCd();
  // Makes the cell's bag the current one and opens the bag window.
  void OnClickCell();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  TimerHandle cd_;
};

class PromptGiftBagMainUiView : public XuiBaseView {
 public:
  static constexpr int kLayoutEntry = 23;

  PromptGiftBagMainUiView();
  ~PromptGiftBagMainUiView() override;

  void UpdatePaneShow();
  void ClickBtn();
  void OnClickCloseBtn();
  ListView* GetList() const { return list_.get(); }
  // The bags shown, in shown order: fetchable ones and offers with time left, by end.
  static std::vector<PromptGiftBagEntryPtr> ShownBags(const std::vector<PromptGiftBagEntryPtr>& list);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::vector<PromptGiftBagEntryPtr> kept_;
  std::unique_ptr<ListView> list_;
  TimerHandle refresh_;
  EventHandle data_evt_ = 0;
};

class PromptGiftBagView : public XuiBaseView {
 public:
  static constexpr int kCells = 8;
  static constexpr double kJumpHeight = 28;
  // How much higher bag 3's rewards sit, over its pedestal.
  static constexpr double kPedestalLift = 40;
  static constexpr int kPedestalBag = 3;

  PromptGiftBagView();
  ~PromptGiftBagView() override;

  void FlushCd();
  void ClickBuyBtn();
  void ClickGetBtn();
  void SelectTabCallback(int tab) { ChangeToIndex(tab); }
  BaseCell* GetCell(int i) const { return i >= 1 && i <= kCells ? cells_[i - 1].get() : nullptr; }
  NumberBar* GetPriceBar() const { return price_bar_.get(); }
  bool CountDownRuns() const { return cd_.Active(); }
  int GetBagIndex() const { return bag_idx_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void Refresh();

  int bag_idx_ = 0;
  PromptGiftBagEntryPtr entry_;
  std::array<engine::RefPtr<BaseCell>, kCells> cells_;
  engine::RefPtr<NumberBar> price_bar_;
  // itemPane's place in the layout, before a bag moves it.
  engine::Vec2 pane_home_{};
  TimerHandle cd_;
  EventHandle data_evt_ = 0;
};
