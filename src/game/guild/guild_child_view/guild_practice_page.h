#pragma once
// Guild practice: three practice types of six slots each, raised with guild contribution; the
// third type opens with the practice book, bought from the book pane.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/common_struct.h"
#include "game/guild/cell/guild_practice_render.h"
#include "game/guild/guild_pages.h"
#include "runtime/event_system.h"

class GuildPracticePage : public GuildPage {
 public:
  static constexpr int kUpEffect = 413;
  static constexpr double kEffectX = 500, kEffectY = 300;
  static constexpr int kBookAttrKey = 15;

  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void Refresh(bool play = false);
  void SelectSlot(int type, int idx);
  void OnClickUpgrade();
  void OnClickBuy();

  // Every slot's attributes at its level in the practice data, summed.
  static std::vector<AttrRecord> TotalAttrs();

  // The two condition lines of a level row, whether all are met, the cost and whether the
  // upgrade area shows.
  struct UpgradeShow {
    std::vector<std::pair<std::string, bool>> lines;  // text, met
    bool met = true;
    bool has_row = false;
    bool show_upgrade = false;
    std::int64_t cost = 0;
    bool remind = false;
  };
  static UpgradeShow ShowUpgrade(int type, int idx, const guild_practice::Context& c);

  int GetSelectType() const { return select_type_; }
  int GetSelectIdx() const { return select_idx_; }
  bool IsBookPaneShown() const;
  engine::AnimSprite* GetUpEffect() const { return up_effect_.get(); }
  ListView* GetTypeList() const { return type_list_.get(); }
  ListView* GetCurList() const { return cur_list_.get(); }
  ListView* GetNextList() const { return next_list_.get(); }
  NumberBar* GetPowerBar() const { return power_.get(); }

 private:
  void SetUpBookPane();
  void ShowBookPane(bool on);

  int select_type_ = guild_practice::kFirstType;
  int select_idx_ = 1;
  engine::RefPtr<engine::AnimSprite> up_effect_;
  engine::RefPtr<NumberBar> power_, book_power_, price_;
  std::unique_ptr<ListView> type_list_, cur_list_, next_list_;
  std::unique_ptr<GridScroll> book_grid_;
  ScopedBinding click_change_, data_back_, attr_change_;
};
