#pragma once
// The strengthen tab: the ten ring slots turning so the next slot to raise sits at the marked
// place, the ring's attributes now and after the next raise, the power, the cost, the suit
// panel, the member-bonus mark and the privilege-card jump. It sends only the raise request.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/common_data_manager.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/equip_forge/cell/strengthen_slot_cell.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class EqpForgeStrengthPage : public TabPage {
 public:
  static constexpr int kType = 2;
  static constexpr int kRingSize = 10;
  static constexpr int kSuitStep = kRingSize * 5;  // ring levels per suit level
  static constexpr int kCostItem = 2073;
  static constexpr int kMemberType = 2;
  static constexpr int kPrivcardJump = 7;
  static constexpr int kSuccessEffect = 3;
  static constexpr int kHopEffect = 61;
  static constexpr int kRaiseSound = 30;

  ~EqpForgeStrengthPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void UpdateAllSlotCellData(int type, bool answer = false);
  void UpdataProps();
  void UpdataPrivcardRemind();
  void OnClickTaoZhuanBtn();

  // The slot the next raise goes to.
  static int NextSlot();
  // The tables' attributes without the member-bonus share while the member kind is not active.
  static std::vector<CfgAttr> MemberFilter(std::vector<CfgAttr> list);

  StrengthenSlotCell* GetSlotCell(int pos) const;
  // Which position sits at the marked place; nothing before the first layout.
  std::optional<int> GetMarkedPos() const { return nowSelectEqPos; }
  int GetMoveEqPosNum() const { return moveEqPosNum; }
  int GetHopsTurned() const { return hops_turned_; }
  int GetSuccessEffectPlays() const { return success_plays_; }
  ListView* GetCurAttrList() const { return cur_equip_attr_list.get(); }
  ListView* GetNxtAttrList() const { return next_equip_attr_list.get(); }
  NumberBar* GetPowerBar() const { return role_cap.get(); }
  NumberBar* GetSuitNumBar() const { return strengthLv_num.get(); }
  bool IsBtnEffectOn() const;

 private:
  void CreateViewElement();
  void InitEvent();
  // False when nothing was to be done (the ring already shows the current slot).
  bool SetEqPos();
  void Hop();
  void PlaceCells(bool animate);
  void SetBtnEffec(bool on);
  void ClickJumpPrivcard();

  XuiBaseView* view = nullptr;
  std::map<int, engine::RefPtr<StrengthenSlotCell>> slots_t;
  std::array<engine::Vec2, kRingSize> eqPos{};
  std::map<int, int> old_lv_rec;
  std::optional<int> nowSelectEqPos;
  int nowSelectEqLv = 0;
  int moveEqPosNum = 0;
  std::optional<int> compare_suit_lv;
  std::unique_ptr<ListView> cur_equip_attr_list, next_equip_attr_list;
  std::unique_ptr<ListView> cur_suit_attr_list, nxt_suit_attr_list;
  engine::RefPtr<NumberBar> role_cap, strengthLv_num;
  engine::RefPtr<engine::AnimSprite> play_eff, successEff;
  engine::RefPtr<engine::Node> btn_eff, privcard_btn_eff;
  engine::RefPtr<engine::Layout> dismiss_layer_;
  std::vector<ScopedBinding> bindings_;
  ScopedNotify bag_token_;
  int hops_turned_ = 0;
  int success_plays_ = 0;
};
