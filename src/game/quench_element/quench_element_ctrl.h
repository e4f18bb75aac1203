#pragma once
// Element quench: the quench request, the quench window, and the HUD tip that a replaced item
// lost its quench level. The server answers a quench with the item's new record.
#include <memory>

#include "game/common/alert.h"
#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/common/view_ptr.h"
#include "game/common/item_series.h"
#include "game/quench_element/quench_element_data.h"
#include "runtime/singleton_slot.h"

class QuenchElementView;

class QuenchElementCtrl : public BaseController, public Singleton<QuenchElementCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[QuenchElementCtrl]:Attempt to create singleton twice!";

  QuenchElementCtrl();
  ~QuenchElementCtrl() override;

  // CSReqUpQuenchElementLv {series, lv}.
  void SendUpQuenchElementLv(const ItemSeries& series, int lv);
  QuenchElementData* Data() const { return data_.get(); }
  QuenchElementView* GetView() const { return view_.get(); }

  // Raises the tip afresh for the item; a tap opens the alert naming it and withdraws the tip.
  void OnShowTips(const ItemDataWrapper& item);
  Alert* GetAlert() { return alert_.get(); }

 private:
  std::unique_ptr<QuenchElementData> data_;
  ViewPtr<QuenchElementView> view_;
  ViewPtr<Alert> alert_;
};
