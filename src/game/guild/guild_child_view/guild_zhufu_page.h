#pragma once
// The blessing tab: the current level's attributes and power, the next level's, its cost
// against the role's contribution, a viewer paging through every level's goddess with her
// drops, the day's goddess calls, and the upgrade button. The server grants each level.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/guild/cell/guild_zhufu_cells.h"
#include "game/guild/guild_pages.h"
#include "runtime/event_system.h"

class GuildZhuFuPage : public GuildPage {
 public:
  static constexpr int kDropCells = 4;
  static constexpr double kDropGap = 85;

  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnFlushZhuFuView();
  void UpdataNS(int page);
  void SetNSCallTime();
  void OnTurnLeft();
  void OnTurnRight();
  void OnUpLv();
  // Where the page number sits for a page: further left by 5 for each digit.
  static double PageNumberX(int page);

  int GetSelectIndex() const { return selectIndex; }
  int GetMaxPage() const { return maxPage; }
  NumberBar* GetPageNumber() const { return mn_num_.get(); }
  NumberBar* GetPower() const { return role_cap_.get(); }
  ListView* GetNowList() const { return now_attr_list_.get(); }
  ListView* GetNextList() const { return next_attr_list_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetDropCells() const { return show_cell_; }
  engine::AnimSprite* GetGoddess() const { return monster_display_.get(); }

 private:
  int selectIndex = 1;
  int maxPage = 0;
  engine::RefPtr<engine::AnimSprite> monster_display_;
  engine::RefPtr<NumberBar> mn_num_, role_cap_;
  std::unique_ptr<ListView> now_attr_list_, next_attr_list_;
  std::vector<engine::RefPtr<BaseCell>> show_cell_;
  ScopedBinding callTime_Change_;
};
