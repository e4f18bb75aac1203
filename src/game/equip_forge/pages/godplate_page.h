#pragma once
// The god-plate tab: the ten ring slots raised one level a request in the order the ring gives
// (the server picks the slot), the ring's attributes now and after the next raise, the total
// level, the power with the god-plate suit, the cost, a quick-buy list, the small gift offer,
// the suit window's button, the member-bonus mark and the privilege-card jump.
#include <map>
#include <memory>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/equip_forge/cell/forge_godplate_slot_cell.h"
#include "runtime/event_system.h"

class EqpForgeGodPlatePage : public TabPage {
 public:
  static constexpr int kType = 3;
  static constexpr int kRingSize = 10;
  static constexpr int kCostItem = 2074;
  static constexpr int kMemberType = 3;
  static constexpr int kPrivcardJump = 8;
  static constexpr int kUpEffect = 3;
  static constexpr int kRaiseSound = 30;

  ~EqpForgeGodPlatePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void UpdateAllSlotCellData(int type, bool answer = false);
  void UpdateShop();
  void UpdateGift();
  void UpdataPrivcardRemind();

  ForgeGodPlateSlotCell* GetSlotCell(int pos) const;
  engine::Node* GetLine(int key) const;
  ListView* GetCurAttrList() const { return cur_attr_list.get(); }
  ListView* GetNxtAttrList() const { return nxt_attr_list.get(); }
  ListView* GetShopList() const { return shop_list.get(); }
  ListView* GetGiftList() const { return gift_list.get(); }
  NumberBar* GetPowerBar() const { return role_cap.get(); }
  NumberBar* GetLvNumBar() const { return lv_num_bar.get(); }
  bool IsBtnEffectOn() const { return btn_eff && btn_eff->IsVisible(); }
  // Where the last raise effect played (the cell of the slot just raised), and how often.
  int GetEffectPos() const { return effect_pos_; }
  int GetEffectPlays() const { return effect_plays_; }

 private:
  void CreateViewElement();
  void InitEvent();
  void SetEffect(int effect_id, engine::Vec2 point);

  XuiBaseView* view = nullptr;
  std::map<int, engine::RefPtr<ForgeGodPlateSlotCell>> slots_t;
  std::map<int, engine::Node*> slots_Line;
  std::unique_ptr<ListView> cur_attr_list, nxt_attr_list, shop_list, gift_list;
  engine::RefPtr<NumberBar> lv_num_bar, role_cap;
  engine::RefPtr<engine::AnimSprite> play_eff;
  engine::RefPtr<engine::Node> btn_eff, privcard_btn_eff;
  std::vector<ScopedBinding> bindings_;
  int effect_pos_ = -1;
  int effect_plays_ = 0;
};
