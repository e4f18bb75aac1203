#pragma once
// A list cell: a layout node with the row it shows. Derived cells build their children in
// CreateChild (once, before the first flush) and draw `data` in OnFlush. Cells are reference
// counted nodes, so a cell removed inside its own callback lives until the callback returns,
// and lists hand removed cells to the NodeCleaner.
#include <any>
#include <cstddef>
#include <functional>
#include <vector>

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

  // A cell drawn from its row alone (not from its place in the list, nor from state that may
  // change while it shows) answers true: a list handed an equal row again may then move the
  // cell with its row instead of drawing it anew.
  virtual bool DrawsFromRowAlone() const { return false; }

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

// Whether two rows are equal; lists know it for row types with ==.
using SameRowFn = bool (*)(const std::any& a, const std::any& b);
template <class T>
bool SameRowOf(const std::any& a, const std::any& b) {
  const T* x = std::any_cast<T>(&a);
  const T* y = std::any_cast<T>(&b);
  return x && y && *x == *y;
}

// Reorders `cells` so that each of the first rows.size() places holds, where one exists, a cell
// of DrawsFromRowAlone that already shows an equal row (kept[i] is then true and the cell needs
// no drawing); the other rows take the remaining cells in their old order, and cells left over
// go to the end. Rows are looked for near where the previous match was found, so an insertion,
// a removal or a shift costs one comparison a row. Answers whether any cell changed place.
bool MatchCellsToRows(std::vector<engine::RefPtr<BaseRender>>& cells, const std::vector<std::any>& rows, SameRowFn same,
                      std::vector<char>& kept);
// The same over rows the caller holds in its own form: whether a cell's data equals row i.
using SameRowAt = std::function<bool(const std::any& cell_data, std::size_t row)>;
bool MatchCellsToRows(std::vector<engine::RefPtr<BaseRender>>& cells, std::size_t rows, const SameRowAt& same,
                      std::vector<char>& kept);

// The list a typed refill leaves after MatchCellsToRows: a kept row takes over the entry its
// cell was drawn from in the old list (its cell's old index), the other rows are copied in, so an
// unchanged row is not copied again.
template <class T>
std::vector<std::any> RowsAfterMatch(const std::vector<T>& rows, const std::vector<engine::RefPtr<BaseRender>>& cells,
                                     const std::vector<char>& kept, std::vector<std::any>& old) {
  std::vector<std::any> out;
  out.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < kept.size() && kept[i] && i < cells.size()) {
      const std::size_t from = static_cast<std::size_t>(cells[i]->GetIndex() - 1);
      const T* was = from < old.size() ? std::any_cast<T>(&old[from]) : nullptr;
      if (was && *was == rows[i]) {
        out.push_back(std::move(old[from]));
        continue;
      }
    }
    out.emplace_back(rows[i]);
  }
  return out;
}

template <class T>
SameRowAt SameRowAtOf(const std::vector<T>& rows) {
  return [&rows](const std::any& cell, std::size_t i) {
    const T* x = std::any_cast<T>(&cell);
    return x && *x == rows[i];
  };
}

// Takes a cell out of its list: it leaves the scene now and is dropped at the end of the frame,
// since the caller may be inside one of the cell's own callbacks.
void DiscardCell(engine::RefPtr<BaseRender> cell);
