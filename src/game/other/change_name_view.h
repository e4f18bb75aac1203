#pragma once
// The rename window: a name box and a confirm that sends the rename with the card the opener
// chose. The server's SCForceRename closes it.
#include "game/common/item_series.h"
#include "game/common/xui_base_view.h"

class ChangeNameView : public XuiBaseView {
 public:
  ChangeNameView();

  // The rename card the request names; the opener sets it.
  ItemSeries item_series;

  void OnClickConfirm();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void CloseCallBack() override;
};
