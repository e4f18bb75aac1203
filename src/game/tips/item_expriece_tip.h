#pragma once
// The trial-equipment tip: a trial item expired in the first open-server days; both its close
// button and its text lead to the gift page of the open-server activity window. The bag opens it
// by name.
#include "game/common/xui_base_view.h"

// The batch-use level, defined beside the trial-equipment entries (the bag controller's).
inline constexpr int PiLiangShiYongLevel = 60;

class ItemExprieceTip : public XuiBaseView {
 public:
  ItemExprieceTip();

  void SetData(int item_id);
  int GetData() const { return data; }

  void CloseSelf();
  void OpenServerView();
  void EnterBossFuBen() {}

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int tab, int loaded_times) override;

 private:
  int data = 0;
};
