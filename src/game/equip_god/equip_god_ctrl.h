#pragma once
// God equipment: the model, the window and the suit tip; the upgrade request of one worn piece
// and the server's answer as an event.
#include <memory>
#include <string_view>

#include "equip_god.pb.h"
#include "game/common/base_controller.h"
#include "game/common/item_series.h"
#include "game/common/view_ptr.h"
#include "game/equip_god/equip_god_data.h"
#include "runtime/singleton_slot.h"

class EquipGodView;
class SuitTip;

class EquipGodCtrl : public BaseController, public Singleton<EquipGodCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EquipGodCtrl] Attemp to create a singleton twice !";

  EquipGodCtrl();
  ~EquipGodCtrl() override;

  void SendUpLevelReq(const ItemSeries& series);
  void OnUplevelGodEquipResult(const SCUplevelGodEquipResult& msg);

  EquipGodView* GetView() const { return view_.get(); }
  SuitTip* GetSuitTip() const { return suit_tip_.get(); }

 private:
  std::unique_ptr<EquipGodData> data_;
  ViewPtr<EquipGodView> view_;
  ViewPtr<SuitTip> suit_tip_;
};
