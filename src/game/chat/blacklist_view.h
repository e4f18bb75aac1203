#pragma once
// The chat blacklist: a window listing the blocked roles with a check box each, and one that
// blocks a role by name.
#include <memory>
#include <string_view>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/role_head_cell.h"
#include "game/common/xui_base_view.h"

// One blocked role; a tap on its check box chooses it, every refresh clears the choice.
class BlacklistRender : public LayoutCell {
 public:
  explicit BlacklistRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 100}) {}
  void OnChoose();
  bool IsChoose() const { return is_choose_; }
  // The row's parts by name (tests and the autopilot read them).
  using LayoutCell::FindNode;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  bool is_choose_ = false;
  engine::RefPtr<RoleHeadCell> head_;
};

class BlacklistView : public XuiBaseView {
 public:
  BlacklistView();
  ~BlacklistView() override;

  void AddBlackHandler();
  void RemoveBlackHandler();
  void OnClose();
  // Binds a click of the node; a missing handler logs and binds nothing.
  void BtnBindEven(std::string_view node_name, std::function<void()> handler);
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class AddBlacklistView : public XuiBaseView {
 public:
  AddBlacklistView();
  ~AddBlacklistView() override;
  void OnAddBlacklist();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
};
