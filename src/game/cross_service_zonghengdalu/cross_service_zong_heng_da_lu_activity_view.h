#pragma once
// The land-war activity window: the camp and the personal activity guides on two tabs, the camp
// tab's red dot while a land-war rank gift can be claimed; and the picture cell of both guides.
#include <vector>

#include "game/common/base_render.h"
#include "game/common/layout_cell.h"
#include "game/common/tab_pages_view.h"
#include "runtime/event_system.h"

class CrossServiceZongHengDaLuActivityCell : public LayoutCell {
 public:
  explicit CrossServiceZongHengDaLuActivityCell(nlohmann::json row_layout)
      : LayoutCell(std::move(row_layout), {300, 90}) {}
  const char* Kind() const override { return "CrossServiceZongHengDaLuActivityCell"; }
  // The painting of a guide entry: the empty slot's for id 99, else the entry's `picBg`.
  static std::string PicturePath(int id, int pic_bg);

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class CrossServiceZongHengDaLuActivityView : public TabPagesView {
 public:
  static const std::vector<int>& Tabs();
  CrossServiceZongHengDaLuActivityView();
  ~CrossServiceZongHengDaLuActivityView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushRemind();
  ScopedBinding remind_binding_;
};
