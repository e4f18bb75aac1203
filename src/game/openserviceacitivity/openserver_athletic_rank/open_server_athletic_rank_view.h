#pragma once
// The stand-alone daily athletic rank's window: the reward of each rank with its holder, the
// player's own value, where to raise it and the time left until midnight. Nothing opens it yet.
#include <memory>
#include <string>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

// One rank: its reward cells, crown or number, and its holder or the least value to reach it.
class OpenSerAthleticRankRender : public LayoutCell {
 public:
  explicit OpenSerAthleticRankRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 90}) {}
  const char* Kind() const override { return "OpenSerAthleticRankRender"; }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }
  ListView* GetCells() const { return cells_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
  engine::RefPtr<engine::ImageView> crown_;
  double ph_x_ = 0, ph_y_ = 0, ph_w_ = 0;
  bool filled_ = false;
};

class OpenServerAthleticRankView : public XuiBaseView {
 public:
  OpenServerAthleticRankView();
  ~OpenServerAthleticRankView() override;
  ListView* GetList() const { return list_.get(); }
  // The day whose titles show: the open-server day, at most the table's days (1 at least).
  static int ShownDay();
  static std::string DayTitle();
  void FlushTime();
  // Redraws the ranking from the model, as a flush does.
  void FlushRanking() { Flush(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  TimerHandle timer_;
};
