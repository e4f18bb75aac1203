#pragma once
// The help window: one tab per topic (the tab index is the topic type), each listing its rows
// with stars and a button that opens a window or asks for a quick teleport; game masters also
// see when the server opened.
#include <memory>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"

class HelpListItem : public LayoutCell {
 public:
  explicit HelpListItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {640, 80}) {}

  void OnClickGoHandler();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::Button* btn_go_ = nullptr;
  engine::ImageView* bg_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::RichText* star_ = nullptr;
};

class HelpView : public XuiBaseView {
 public:
  static constexpr double kTabSpacing = 6;
  static constexpr int kListZOrder = 99;

  HelpView();
  ~HelpView() override;

  void InitTabbar();
  void SelectTabCallback(int index);
  void CreateHelpList();

  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ScrollTabbar> tabbar_;
  std::unique_ptr<ListView> list_;
};
