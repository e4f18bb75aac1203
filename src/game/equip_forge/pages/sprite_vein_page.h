#pragma once
// The sprite-vein tab: twelve positions (14-25) raised one at a time, ten stars a step. The
// chosen position's item, step and stars, its attributes now and after the next raise, their
// power and the next raise's cost; the raise sends the chosen position and the server judges.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/equip_forge/cell/sprite_vein_slot_cell.h"
#include "runtime/event_system.h"

class EqpSpritePage : public TabPage {
 public:
  static constexpr int kType = 1;
  static constexpr int kFirstPos = 14;
  static constexpr int kLastPos = 25;
  static constexpr int kStars = 10;
  static constexpr int kUpEffect = 3;

  ~EqpSpritePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnCellClick(SpriteVeinSlotCell* cell);
  // The panel of the chosen position for forge type 1; other types change nothing.
  void FlushPanel(int type, bool effect = false);

  int GetSelectPos() const { return select_pos_; }
  SpriteVeinSlotCell* GetCell(int pos) const;
  engine::ImageView* GetStar(int i) const;
  ListView* GetCurAttrList() const { return cur_attr_list_.get(); }
  ListView* GetNxtAttrList() const { return nxt_attr_list_.get(); }
  NumberBar* GetPowerBar() const { return power_.get(); }
  int GetEffectPlays() const { return effect_plays_; }
  int GetCostItemId() const { return cost_item_id_; }

 private:
  void CreateViewElement();
  void InitEvent();
  void RefreshCell(int pos);
  void OpenCostTip() const;

  XuiBaseView* view = nullptr;
  int select_pos_ = kFirstPos;
  SpriteVeinSlotCell* select_cell_ = nullptr;
  std::map<int, engine::RefPtr<SpriteVeinSlotCell>> cells_;
  std::array<engine::ImageView*, kStars> stars_{};
  std::unique_ptr<ListView> cur_attr_list_, nxt_attr_list_;
  engine::RefPtr<NumberBar> power_;
  engine::RefPtr<engine::AnimSprite> play_eff_;
  std::vector<ScopedBinding> bindings_;
  int cost_item_id_ = 0;
  int effect_plays_ = 0;
};
