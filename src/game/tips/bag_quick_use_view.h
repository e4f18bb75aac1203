#pragma once
// The quick-use window: the bag items marked for quick use, each with its use button, and a
// button that uses them all. Its owner builds and opens it.
#include <memory>

#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/scoped_notify.h"

// One quick-use stack: the cell, the name in the item colour and the use button.
class QuickUseRender : public BaseRender {
 public:
  const char* Kind() const override { return "QuickUseRender"; }
  void OnClickUseHandler();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_;
  engine::RefPtr<engine::Button> use_;
};

class BagQuickUseView : public XuiBaseView {
 public:
  BagQuickUseView();
  ~BagQuickUseView() override;

  void ItemDataChangeCallback();
  void OnClickAllUseHandler();
  ListView* GetList() const { return quick_use_list.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> quick_use_list;
  ScopedNotify bag_token_;
};
