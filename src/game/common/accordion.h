#pragma once
// A list of groups, each with child rows that a click on the group row shows or hides.
// Groups and children count from 1. Replacing the data never calls the select callback.
#include <any>
#include <functional>
#include <vector>

#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"

struct AccordionRow {
  std::any data;
  std::vector<std::any> child;
};

class AccordionItemRender : public BaseRender {
 public:
  bool IsChild() const { return is_child; }
  // The group the row belongs to (its own number for a group row).
  int GetGroupIndex() const { return group_index; }
  bool IsExpanded() const { return is_expanded; }
  const char* Kind() const override { return "AccordionItemRender"; }

  bool is_child = false;
  int group_index = 0;
  bool is_expanded = false;  // group rows
};

class Accordion {
 public:
  using SelectCallBack = std::function<void(AccordionItemRender* item)>;
  // Makes one row; group rows and child rows may be of different classes.
  using RowFactory = std::function<engine::RefPtr<AccordionItemRender>(bool is_child)>;
  // Rows made knowing the list's width.
  using SizedRowFactory = std::function<engine::RefPtr<AccordionItemRender>(double width, bool is_child)>;

  Accordion() = default;
  ~Accordion();
  Accordion(const Accordion&) = delete;
  Accordion& operator=(const Accordion&) = delete;

  void Create(engine::Node* parent, double x, double y, double w, double h, RowFactory factory, int z = 0);
  void Create(engine::Node* parent, double x, double y, double w, double h, SizedRowFactory factory, int z = 0);
  engine::ScrollView* GetView() const { return view_.get(); }

  // Every group starts collapsed and no row is selected. Rows of the same number of groups and
  // children as shown are drawn into the rows there.
  void SetData(std::vector<AccordionRow> rows);
  // New data for the rows in place: groups keep their expansion and the selection stays on its
  // (group, child) when both still exist. A different number of rows builds them afresh.
  void SetUpdataData(std::vector<AccordionRow> rows);
  // The numbers SelectChild finds the groups by, in group order; without them a group's
  // number is its position.
  void SetGroupKeys(std::vector<int> keys) { keys_ = std::move(keys); }
  void SetItemsInterval(double n);
  void SetChildrenInterval(double n);
  // Called for a touched child row (and for SetSelectChildIndex).
  void SetTreeItemSelectCallBack(SelectCallBack fn) { select_callback_ = std::move(fn); }
  // Called for a touched group row, after its expansion changed.
  void SetGroupSelectCallBack(SelectCallBack fn) { group_callback_ = std::move(fn); }
  // Called with the group row whenever a group opens or closes.
  void SetExpandCallBack(SelectCallBack fn) { expanded_callback_ = std::move(fn); }
  void SetCollapseCallBack(SelectCallBack fn) { collapsed_callback_ = std::move(fn); }

  void SetExpand(int group, bool expanded);
  bool IsExpand(int group) const;
  // Expands the group, marks the child and calls the callback.
  void SetSelectChildIndex(int group, int child);
  // The same for the group whose key is group_key; a key no group has takes the first group,
  // and a position the group lacks its first child.
  void SelectChild(int group_key, int child_pos);
  // The position of the selected child when it is in that group; 0 otherwise.
  int GetSelectChildIndex(int group) const;
  AccordionItemRender* GetSelectedItem() const { return selected_; }
  // The group position holding that key; 0 when none does.
  int FindGroupByKey(int key) const;

  AccordionItemRender* GetGroupItem(int group) const;
  AccordionItemRender* GetChildItem(int group, int child) const;
  int GetGroupCount() const { return static_cast<int>(groups_.size()); }

 private:
  struct Group {
    engine::RefPtr<AccordionItemRender> row;
    std::vector<engine::RefPtr<AccordionItemRender>> children;
  };
  bool SameShape(const std::vector<AccordionRow>& rows) const;
  void Fire(const SelectCallBack& fn, AccordionItemRender* row);
  void OnRowClicked(AccordionItemRender* row);
  void Layout();
  std::vector<engine::RefPtr<BaseRender>> VisibleRows() const;

  engine::RefPtr<TapScrollView> view_;
  RowFactory factory_;
  std::vector<Group> groups_;
  SelectCallBack select_callback_, group_callback_, expanded_callback_, collapsed_callback_;
  std::vector<int> keys_;
  double items_interval_ = 0;
  double children_interval_ = 0;
  AccordionItemRender* selected_ = nullptr;
};
