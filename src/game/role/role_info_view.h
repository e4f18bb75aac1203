#pragma once
// The role information widget that inspection and ranking windows embed: the worn equipment of
// a role record in item cells, its name texts and a gold button that switches the host's
// background.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/xui.h"

struct BrowseRoleRecord;

class RoleInfoView {
 public:
  using BgCallBack = std::function<void(bool on)>;
  // The slots shown, in cell order.
  static constexpr int kSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

  RoleInfoView() = default;
  ~RoleInfoView() { DeleteMe(); }
  RoleInfoView(const RoleInfoView&) = delete;
  RoleInfoView& operator=(const RoleInfoView&) = delete;

  // Builds record 1 of the layout over the placeholder's rectangle; false (logged) without it.
  bool CreateViewByUIConfig(const XuiPlaceholder& placeholder, std::string_view layout, bool simple);
  engine::Node* GetView() const { return root_.get(); }
  const std::vector<engine::Text*>& GetTextNodes() const { return texts_; }
  void SetBgCallBack(BgCallBack fn) { bg_callback_ = std::move(fn); }
  void SetRoleData(const BrowseRoleRecord& record);
  BaseCell* GetEquipCell(int slot) const;
  engine::Button* GetGoldBtn() const { return gold_btn_; }
  // The gold-equipment mode (1 on); the widget has no gold pieces to show yet.
  void SetShowGoldEq(int mode) { show_gold_eq_ = mode; }
  int GetShowGoldEq() const { return show_gold_eq_; }
  bool IsGoldOn() const { return gold_on_; }
  void DeleteMe();
  // The emblem of a worn god-equipment slot, by its place in the slot list (0 the first).
  static std::string GetEquipBg(int index);

 private:
  engine::RefPtr<engine::Node> root_;
  XuiNodeList nodes_;
  std::vector<engine::Text*> texts_;
  std::map<int, engine::RefPtr<BaseCell>> cells_;
  engine::Button* gold_btn_ = nullptr;
  bool gold_on_ = false;
  int show_gold_eq_ = 0;
  BgCallBack bg_callback_;
};
