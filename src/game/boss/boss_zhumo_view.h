#pragma once
// The demon-slaying boss window: the next boss of the map the role stands in, its drops and the
// map's progress towards it, paging through the map's bosses and the put-in buttons.
#include <memory>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/model_animate.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

struct ZhuMoBossPage {
  int goToMapId = 0;
  int showIndex = 0;  // position in the map's boss list, from 1
  int bossId = 0;
  int num = 0;  // the boss's threshold of the progress count
};

class ZhuMoBossView : public XuiBaseView {
 public:
  ZhuMoBossView();
  ~ZhuMoBossView() override;
  // The bosses of the map's ZhuMoBossConfig entry in list order; empty without an entry.
  static std::vector<ZhuMoBossPage> BuildPages(int map_id);
  int GetSelectIndex() const { return selectIndex; }
  int GetMaxPage() const { return maxPage; }
  void TurnLeft();
  void TurnRight();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ChoosePage();
  void ShowPage();

  std::vector<ZhuMoBossPage> allConfigArr;
  int selectIndex = 1;
  int maxPage = 0;
  std::unique_ptr<ModelAnimate> monster_display;
  std::vector<engine::RefPtr<BaseCell>> show_cell;
  ScopedBinding bossData_event;
};
