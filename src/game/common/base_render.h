#pragma once
// A list cell: a layout node with the row it shows. Derived cells build their children in
// CreateChild (once, before the first flush) and draw `data` in OnFlush. Cells are reference
// counted nodes, so a cell removed inside its own callback lives until the callback returns,
// and lists hand removed cells to the NodeCleaner.
#include <any>
#include <functional>

#include "engine/widgets.h"

class BaseRender : public engine::Layout {
 public:
  using ClickHandler = std::function<void(BaseRender* cell)>;

  BaseRender();

  // Builds the children when not built yet.
  void Build();
  bool IsBuilt() const { return built_; }
  // Stores the row and draws it.
  void SetData(std::any row);
  const std::any& GetData() const { return data; }
  template <class T>
  const T* GetDataAs() const {
    return std::any_cast<T>(&data);
  }
  // Draws the row again (after a change the cell cannot see).
  void Flush();

  void SetIndex(int i) { index = i; }
  int GetIndex() const { return index; }

  // A change of state builds the selection effect on first use and shows it while selected.
  void SetSelect(bool selected);
  bool IsSelect() const { return is_select; }
  engine::Node* GetSelectEffect() const { return select_effect.get(); }

  // A closed cell of a grid (past its open-cell count); cells that draw a lock override
  // OnOpenChange.
  void SetCellOpen(bool open);
  bool IsCellOpen() const { return is_open; }

  // A disabled cell takes no touch, and OnClick does nothing.
  void SetIsViewEnabled(bool enabled);
  bool IsViewEnabled() const { return is_view_enabled; }
  // Performs the cell's click as a touch would: the owner's handler when it has one (lists
  // select), the node's click listener otherwise.
  void OnClick();
  // Set by the list or grid that owns the cell.
  void SetClickHandler(ClickHandler fn);

  const char* Kind() const override { return "BaseRender"; }

  std::any data;
  int index = 0;
  bool is_select = false;
  bool is_view_enabled = true;
  bool is_open = true;

 protected:
  virtual void CreateChild() {}
  virtual void OnFlush() {}
  virtual void OnSelectChange(bool /*selected*/) {}
  virtual void OnOpenChange(bool /*open*/) {}
  // The default effect: a frame over the whole cell.
  virtual void CreateSelectEffect();

  engine::RefPtr<engine::Node> select_effect;

 private:
  bool built_ = false;
  ClickHandler click_handler_;
};

// Builds one cell of a list's cell class.
using RenderFactory = std::function<engine::RefPtr<BaseRender>()>;

template <class Cell>
RenderFactory MakeRenderFactory() {
  return [] { return engine::RefPtr<BaseRender>(engine::MakeRef<Cell>()); };
}

// Takes a cell out of its list: it leaves the scene now and is dropped at the end of the frame,
// since the caller may be inside one of the cell's own callbacks.
void DiscardCell(engine::RefPtr<BaseRender> cell);
