#pragma once
// What the first-charge and free first-charge windows share: their award cells with the pulse
// over each, the window sound on opening and closing, and a flush on every tab shown.
#include <string_view>
#include <vector>

#include "game/charge/charge_first_render.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class ChargeFirstWindow : public XuiBaseView {
 public:
  // Cell i from 1, null outside the cells made.
  ChargeFirstCell* GetCell(int i) const;

 protected:
  using XuiBaseView::XuiBaseView;

  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }

  // A cell at each placeholder `<ph_prefix>1` .. `<ph_prefix><count>` on `page`, named
  // `<name_prefix>i`, with its pulse; placeholders the layout lacks are skipped.
  void MakeCells(engine::Node* page, std::string_view ph_prefix, std::string_view name_prefix, int count);
  // Unbinds the data event and lets the cells and effects go.
  void ReleaseCells();

  std::vector<engine::RefPtr<ChargeFirstCell>> cells_;
  std::vector<engine::RefPtr<engine::Node>> effects_;
  EventHandle data_evt_ = 0;
};
