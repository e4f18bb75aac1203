#pragma once
// The land-war activity window: the camp and the personal activity guides on two tabs, the camp
// tab's red dot while a land-war rank gift can be claimed; and the picture cell of both guides.
#include <vector>

#include "engine/widgets.h"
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

// A schedule row's painting with a go button that leads nowhere; no window or page of the land
// war uses it.
class CrossServiceZongHengDaLuItemCell : public BaseRender {
 public:
  const char* Kind() const override { return "CrossServiceZongHengDaLuItemCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::Button> go_;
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
