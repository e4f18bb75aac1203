#pragma once
// The cross-server divine-demon hall window: one card per hall with its boss, when it is up
// again or that it was killed, up to three drops for the role, the circle needed and enter.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/single_page_view.h"
#include "runtime/timer_quest.h"

class BossShenMoRender : public LayoutCell {
 public:
  static constexpr int kCells = 3;
  explicit BossShenMoRender(nlohmann::json layout) : LayoutCell(std::move(layout), {280, 440}) {}
  ~BossShenMoRender() override;
  const char* Kind() const override { return "BossShenMoRender"; }
  bool IsCounting() const { return timer_.Active(); }
  void Tick();
  void OnClickEnter();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
  TimerHandle timer_;
};

class BossShenMoDian : public SinglePageView {
 public:
  static constexpr double kCardSpacing = 10;
  BossShenMoDian();
  ~BossShenMoDian() override;
  ListView* GetList() const { return list_.get(); }
  BossShenMoRender* GetCard(int index) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};
