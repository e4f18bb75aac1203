#pragma once
// A list cell: a layout node with the row it shows. Derived cells build their children in
// CreateChild (once, before the first flush) and draw `data` in OnFlush. Cells are reference
// counted nodes, so a cell removed inside its own callback lives until the callback returns,
// and lists hand removed cells to the NodeCleaner.
#include <algorithm>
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
  // Set by the list that owns the cell once the cell shows its entry of the list's rows; any
  // later SetData clears it (the cell then shows a row the list does not hold).
  void MarkListRow() { list_row_ = true; }
  bool ShowsListRow() const { return list_row_; }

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
  bool list_row_ = false;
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
// The same over rows the caller holds in its own form: same(cell data, i) tells whether a cell's
// data equals row i, and on_keep(i, cell) hears of each cell kept for row i while the cell is at
// hand. A template, so a typed refill compares without a call through a pointer.
struct NoKeepHook {
  void operator()(std::size_t /*row*/, const BaseRender& /*cell*/) const {}
};
template <class Same, class OnKeep = NoKeepHook>
bool MatchCellsToRows(std::vector<engine::RefPtr<BaseRender>>& cells, std::size_t row_count, const Same& same,
                      std::vector<char>& kept, const OnKeep& on_keep = {}) {
  kept.assign(row_count, 0);
  const std::size_t n = cells.size();
  if (n == 0 || row_count == 0 || !cells.front()->DrawsFromRowAlone()) return false;
  // How far past the last match a row is looked for: a few rows inserted or removed together.
  constexpr std::size_t kLook = 8;
  const std::size_t m = std::min(row_count, n);
  std::vector<engine::RefPtr<BaseRender>> placed(n);
  bool moved = false;
  std::size_t next = 0;  // the old place after the last match
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t k = next; k < std::min(n, next + kLook); ++k) {
      // A taken cell's old place is empty.
      if (!cells[k] || !same(cells[k]->data, i)) continue;
      placed[i] = std::move(cells[k]);
      kept[i] = 1;
      on_keep(i, *placed[i]);
      moved = moved || k != i;
      next = k + 1;
      break;
    }
  }
  // The other rows take the cells left in their old order; the rest go to the end.
  std::size_t from = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (placed[i]) continue;
    while (!cells[from]) ++from;
    moved = moved || from != i;
    placed[i] = std::move(cells[from++]);
  }
  cells = std::move(placed);
  return moved;
}

// A typed refill's match: the cells as MatchCellsToRows leaves them and, per row, the entry of
// the old list its kept cell still shows (ShowsListRow), or kNoEntry.
inline constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);
template <class Same>
bool MatchCellsToEntries(std::vector<engine::RefPtr<BaseRender>>& cells, std::size_t row_count, const Same& same,
                         std::vector<char>& kept, std::vector<std::size_t>& entry) {
  entry.assign(row_count, kNoEntry);
  return MatchCellsToRows(cells, row_count, same, kept, [&entry](std::size_t i, const BaseRender& cell) {
    if (cell.ShowsListRow() && cell.GetIndex() > 0) entry[i] = static_cast<std::size_t>(cell.GetIndex() - 1);
  });
}

// The list a typed refill leaves: a row whose kept cell still shows its old entry takes that
// entry over, equal to the row since the cell's data is; the other rows are copied in. So an
// unchanged row is neither copied nor compared again.
template <class Rows>
std::vector<std::any> RowsAfterMatch(const Rows& rows, const std::vector<std::size_t>& entry,
                                     std::vector<std::any>& old) {
  std::vector<std::any> out;
  out.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t from = i < entry.size() ? entry[i] : kNoEntry;
    if (from < old.size() && old[from].has_value()) {
      out.push_back(std::move(old[from]));
    } else {
      out.emplace_back(rows[i]);
    }
  }
  return out;
}

// Whether a cell's data equals row i of rows (a vector, a deque: any container indexed by place).
template <class Rows>
auto SameRowAtOf(const Rows& rows) {
  return [&rows](const std::any& cell, std::size_t i) {
    const auto* x = std::any_cast<typename Rows::value_type>(&cell);
    return x && *x == rows[i];
  };
}

// Takes a cell out of its list: it leaves the scene now and is dropped at the end of the frame,
// since the caller may be inside one of the cell's own callbacks.
void DiscardCell(engine::RefPtr<BaseRender> cell);
