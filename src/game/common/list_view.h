#pragma once
// A scrolling list of cells of one cell class, one cell per row of the data list. Rows and
// cells are addressed from 1. Replacing the data never calls the selection callback; a tap on a
// cell (or SelectIndex) does.
#include <any>
#include <concepts>
#include <functional>
#include <vector>

#include "engine/list_view.h"
#include "game/common/base_render.h"

// Puts `node` over the far end of the view (the bottom of a vertical one, the right of a
// horizontal one), above the scrolled content and outside it, so it stays put as the content
// scrolls; `held` keeps it, and a mask held before leaves. A null node only removes the old one.
void AttachTailMask(engine::ScrollView* view, engine::RefPtr<engine::Node>& held, engine::RefPtr<engine::Node> node);

class ListView {
 public:
  enum class Direction { Vertical, Horizontal };
  using SelectCallBack = std::function<void(BaseRender* cell, int index)>;

  ListView() = default;
  ~ListView();
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;

  // Makes the view under the parent (which may be null: add GetView() later).
  void Create(engine::Node* parent, double x, double y, double w, double h, RenderFactory factory,
              Direction direction = Direction::Vertical, int z = 0);
  engine::ListView* GetView() const { return view_.get(); }
  void SetSelectCallBack(SelectCallBack fn) { select_callback_ = std::move(fn); }

  // Cells are reused in order; surplus cells leave at the end of the frame. A selection whose
  // row still exists stays marked.
  void SetDataList(std::vector<std::any> list);
  // Rows of a type with == move a cell of DrawsFromRowAlone that already shows an equal row
  // to that row's place instead of drawing a cell anew.
  // Such rows are compared as they are given and a kept one is not copied again.
  // Rows come in any container indexed by place (a vector, a deque).
  template <class Rows>
  requires requires(const Rows& r) { r[r.size() - 1]; }
  void SetDataList(const Rows& rows) {
    using T = typename Rows::value_type;
    if constexpr (std::equality_comparable<T>) {
      same_row_ = &SameRowOf<T>;
      if (view_ && factory_) {
        std::vector<std::size_t> entry;
        const bool moved = MatchCellsToEntries(cells_, rows.size(), SameRowAtOf(rows), kept_, entry);
        std::vector<std::any> old = std::move(data_list_);
        data_list_ = RowsAfterMatch(rows, entry, old);
        ApplyRows(moved);
        return;
      }
      data_list_.assign(rows.begin(), rows.end());
    } else {
      SetRows(std::vector<std::any>(rows.begin(), rows.end()), nullptr);
    }
  }
  const std::vector<std::any>& GetDataList() const { return data_list_; }

  // Marks row i and calls the callback with (cell, i); a row out of range does nothing.
  void SelectIndex(int i);
  // Marks row i only.
  void ChangeToIndex(int i);
  // 0 when nothing is selected.
  int GetCurSelectIndex() const { return cur_index_; }
  void CancelSelect();

  void SetSelectItemToTop(int i);
  void SetSelectItemToLeft(int i) { SetSelectItemToTop(i); }
  void JumpToTop();
  // The far end: the bottom of a vertical list, the right of a horizontal one.
  void JumpToBottom();
  // After every fill and every requested layout the view jumps to that end.
  enum class JumpEnd { None, Top, Bottom };
  void SetJumpDirection(JumpEnd end) { jump_end_ = end; }

  // A cell whose size changed as it drew asks for this. Inside a fill the list lays out once,
  // when the fill ends (never per cell); outside one, at once.
  void RequestLayout();
  // The layout passes this list ran (fills and requests).
  int GetLayoutCount() const { return layouts_; }
  // Halts a running scroll where it stands.
  void StopAutoScroll();

  int GetCount() const { return static_cast<int>(data_list_.size()); }
  BaseRender* GetItemAt(int i) const;
  std::vector<BaseRender*> GetAllItems() const;

  // Display settings.
  void SetItemsInterval(double n);
  // Room between the view's edge and the first (and last) row; kept by every fill and layout.
  void SetMargin(double n);
  // Cells are made at once; the count is kept for layouts that set it.
  void SetDelayCreateCount(int n) { delay_create_count_ = n; }
  // An overlay at the far end of the view (a fade mask), above the rows.
  void SetTailMaskImg(engine::RefPtr<engine::Node> node);
  // Empty cells fill the list up to n rows.
  void SetMinCount(int n);

 private:
  void SetRows(std::vector<std::any> list, SameRowFn same);
  void Rebuild();
  // After the match (`moved`: cells changed places): the cells for the rows, drawn where not kept.
  void ApplyRows(bool moved);
  void OnTapped(int zero_based);
  void Layout();

  engine::RefPtr<engine::ListView> view_;
  RenderFactory factory_;
  Direction direction_ = Direction::Vertical;
  std::vector<std::any> data_list_;
  SameRowFn same_row_ = nullptr;
  std::vector<char> kept_;  // per row: its cell already shows it
  std::vector<engine::RefPtr<BaseRender>> cells_;
  engine::RefPtr<engine::Node> tail_mask_;
  SelectCallBack select_callback_;
  int cur_index_ = 0;
  int min_count_ = 0;
  int delay_create_count_ = 0;
  JumpEnd jump_end_ = JumpEnd::None;
  bool filling_ = false;
  int layouts_ = 0;
};
