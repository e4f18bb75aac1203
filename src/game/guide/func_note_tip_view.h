/*
 * Declares the notice window, its two pages and their cells. The window owns both pages by value
 * and drives them through the same three calls: InitPage once the layout is loaded, UpdateData on
 * each flush, DeleteMe on release. The pages own the lists and cells they create, but hold only
 * plain pointers to the widgets that come from the window's layout.
 */
#pragma once
// The notice window: what opens soon, and what is open with its ways forward and its reward.
#include <memory>
#include <optional>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "game/guide/func_note_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// Named ahead because the pages take a pointer to the window, while the window needs the complete
// page types for its members.
class FuncNoteTipView;

// A column for one entry still to open. CreateChild builds the empty widgets and OnFlush fills
// them from the FuncNoteCfg handed to the cell. The getters return null until CreateChild has run.
class FuncNoteSoonOpenTipCell : public BaseRender {
 public:
  static constexpr double kWidth = 195;
  static constexpr double kHeight = 460;
  const char* Kind() const override { return "FuncNoteSoonOpenTipCell"; }
  engine::RichText* GetDesc() const { return desc_.get(); }
  engine::ScrollView* GetMsgPane() const { return msg_pane_.get(); }
  engine::Layout* GetCirclePane() const { return circle_pane_.get(); }
  NumberBar* GetCircleBar() const { return circle_bar_.get(); }
  NumberBar* GetLevelBar() const { return level_bar_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::ImageView> icon_, name_pic_;
  engine::RefPtr<engine::ScrollView> msg_pane_;
  engine::RefPtr<engine::RichText> desc_;
  engine::RefPtr<engine::Layout> circle_pane_, level_pane_;
  engine::RefPtr<NumberBar> circle_bar_, level_bar_;
};

// A row for one reached entry. Its flag depends on live achievement data, so it is correct only as
// of the last flush.
class FuncNoteOpenTipCell : public BaseRender {
 public:
  static constexpr double kWidth = 230;
  static constexpr double kHeight = 90;
  const char* Kind() const override { return "FuncNoteOpenTipCell"; }
  engine::ImageView* GetNewMark() const { return new_mark_.get(); }
  engine::ImageView* GetFlag() const { return flag_.get(); }
  engine::ImageView* GetBg() const { return bg_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;

 private:
  engine::RefPtr<engine::ImageView> bg_, sel_bg_, icon_, name_pic_, new_mark_, flag_;
};

class FuncNoteSoonOpenTipPage {
 public:
  void InitPage(FuncNoteTipView* view);
  void UpdateData();
  void DeleteMe();
  GridScroll* GetGrid() const { return grid_.get(); }

 private:
  std::unique_ptr<GridScroll> grid_;
};

// Holds the selection for two lists that behave as one: at most one entry is current, whichever
// list it came from.
class FuncNoteOpenTipPage {
 public:
  void InitPage(FuncNoteTipView* view);
  void UpdateData();
  void DeleteMe();
  // The selected entry: both lists pass their rows, then one is chosen.
  void FlushListsAndSelect();
  void ShowSelected();
  void OnClickGo();
  void OnClickReward();
  const std::optional<FuncNoteCfg>& GetSelected() const { return selected_; }
  ListView* GetSystemList() const { return system_list_.get(); }
  ListView* GetRegionList() const { return region_list_.get(); }
  engine::Button* GetRewardButton() const { return btn_reward_; }
  engine::Node* GetGiftPane() const { return gift_pane_; }
  engine::RichText* GetMessage() const { return msg_.get(); }
  BaseCell* GetItemCell() const { return item_cell_.get(); }

 private:
  // The index counts from 1; one outside the list leaves the current entry unchanged.
  void Select(ListView* list, ListView* other, int index);

  FuncNoteTipView* view_ = nullptr;
  std::unique_ptr<ListView> system_list_, region_list_;
  engine::RefPtr<engine::RichText> msg_;
  // Not owned, and null when the layout lacks the node, so check before use. The same holds for
  // the gift pane and the two buttons.
  engine::ScrollView* msg_pane_ = nullptr;
  engine::RefPtr<BaseCell> item_cell_;
  engine::Node* gift_pane_ = nullptr;
  engine::Button* btn_go_ = nullptr;
  engine::Button* btn_reward_ = nullptr;
  // A copy rather than a pointer into a list, because each refresh replaces the rows.
  std::optional<FuncNoteCfg> selected_;
  // Pending while a claimable row waits to be selected. Its callback uses both lists, so it must
  // be cancelled before they go.
  TimerHandle select_timer_;
  ScopedBinding achieve_binding_;
};

class FuncNoteTipView : public XuiBaseView {
 public:
  FuncNoteTipView();
  ~FuncNoteTipView() override;

  FuncNoteSoonOpenTipPage& GetSoonOpenPage() { return soon_open_page_; }
  FuncNoteOpenTipPage& GetOpenPage() { return open_page_; }
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  void RemindChange(const std::string& name, int num);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  FuncNoteSoonOpenTipPage soon_open_page_;
  FuncNoteOpenTipPage open_page_;
  std::unique_ptr<TabbarTwo> tabbar_;
  // Built around the tab bar above and lent to the base class and the view manager as a plain
  // pointer until release.
  std::unique_ptr<TabbarFunUi> tabbar_fun_ui_;
  ScopedBinding remind_binding_;
};
