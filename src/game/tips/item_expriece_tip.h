#pragma once
// The trial-equipment tip: a trial item expired in the first open-server days; both its close
// button and its text lead to the gift page of the open-server activity window. It has no window
// name: the bag opens it itself.
#include "game/common/xui_base_view.h"

class ItemExprieceTip : public XuiBaseView {
 public:
  // The trial equipment ids, the last open-server day the tip may appear, and the batch-use
  // level defined beside them.
  static constexpr int kFirstTrialItem = 1301;
  static constexpr int kLastTrialItem = 1309;
  static constexpr int OpenDay_limit = 7;
  static constexpr int PiLiangShiYongLevel = 60;
  static bool IsTrialItem(int item_id) { return item_id >= kFirstTrialItem && item_id <= kLastTrialItem; }

  ItemExprieceTip();

  void SetData(int item_id);
  int GetData() const { return data; }

  void CloseSelf();
  void OpenServerView();
  void EnterBossFuBen() {}

 protected:
  void LoadCallBack(int tab, int loaded_times) override;

 private:
  int data = 0;
};
