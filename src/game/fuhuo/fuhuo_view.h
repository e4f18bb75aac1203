#pragma once
// The revive window: the killer, the seconds to the automatic return, the on-the-spot cost and
// the two revive buttons. It has no window name: FuhuoCtrl opens and closes it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/alert.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/consign/consign_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class FuhuoView : public XuiBaseView {
 public:
  static constexpr double FONTSIZE = 25;
  static constexpr int FUHUO_ITEM = 682;
  static constexpr double kCostFontSize = 22;
  // The window's root stands this far below the screen's middle after a flush.
  static constexpr double kRootBelowMiddle = 130;
  // With lost items the root stands 50 below the middle, raised 90 and then 180 more for the
  // second and third pane shown.
  static constexpr double kRootBelowMiddleWithPanes = 50;
  static constexpr double kPaneRaise[3] = {0, 90, 180};
  static constexpr double kPaneStep = 170;
  static constexpr double kCellGap = 11;
  // A suit family whose lost items go to the hunji pane.
  static constexpr int kHunJiFamily = 12;

  FuhuoView();

  // The items a lost-item list names for the death at `death_time`: every record from that
  // second to one second after it, in list order.
  static std::vector<int> LostItems(const std::vector<ConsignRecordInfo>& list, std::int64_t death_time);
  // x of a row of n cells in the drop list's placeholder: centred below five cells, else at the
  // placeholder's left.
  static double DropListX(double ph_x, double ph_w, int n, double cell_w);
  // x of a row of n cells in a pane of that width: centred while the row is narrower, else at
  // the pane's left.
  static double PaneListX(double pane_w, int n, double cell_w);
  static double RowWidth(int n, double cell_w);

  // Stores the name (empty for none) and flushes.
  void SetKillerName(std::string name);
  const std::string& GetKillerName() const { return killer_name_; }
  void FuhuoCallback() { Close(); }
  bool IsCountingDown() const { return countdown_.Active(); }
  // The lost-item lists: the drop pane's, the cuiyuan pane's and the hunji pane's.
  ListView* GetDropList() const { return drop_list_.get(); }
  ListView* GetCuiYuanList() const { return cuiyuan_list_.get(); }
  ListView* GetHunJiList() const { return hunji_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  // Writes the seconds left where this window shows them.
  virtual void ShowSecondsLeft(int seconds);
  // The killer text, made valid and escaped.
  std::string SafeKillerName() const;

 private:
  void OnTick();
  void RefreshCost();
  void RefreshButtons();
  void MakeLostItemLists();
  void OnRecordDrop();
  void OnRecordCuiYuan();
  void FillPaneList(ListView* list, engine::Node* pane, const std::vector<int>& items);
  void RestackPanes();
  void PutRoot(double y_from_middle);

  std::string killer_name_;
  TimerHandle countdown_;
  ScopedNotify bag_token_;
  ScopedBinding drop_binding_;
  ScopedBinding cuiyuan_binding_;
  std::unique_ptr<ListView> drop_list_;
  std::unique_ptr<ListView> cuiyuan_list_;
  std::unique_ptr<ListView> hunji_list_;
  double cell_w_ = 0;
  double cell_h_ = 0;
};

// The same window without buttons, cost or lost items, for the crystal war and cross-server PVP:
// the killer (rich_nobtn_tips: a layout table names each node once), the seconds left and
// shortcuts to growth windows.
class FuhuoNoBtnView : public FuhuoView {
 public:
  static constexpr double kTipCentreX = 435;
  static constexpr double kTipTop = 365;
  static constexpr int kGoldItem = 26900;

  struct Shortcut {
    const char* image;
    const char* view;
    const char* tab;  // "" for none
  };
  static constexpr Shortcut kShortcuts[] = {
      {"btn_equip", "Equipment", "equipment_strength"},
      {"btn_appearance", "Appearance", "upgrade_jinjie"},
      {"btn_ride", "Mount", "mount_huanhua"},
      {"btn_peri", "Peri", ""},
      {"btn_card", "Card", "card_yewai"},
  };
  static constexpr double kHeadWidth = 130;

  FuhuoNoBtnView();
  // The first head shown at the scroll view's left.
  int GetFirstShown() const { return first_shown_; }
  // The purchase question, made only when the shop prices item 26900; no control opens it.
  Alert* GetBuyAlert() const { return buy_alert_.get(); }
  // The shop's gold price of an item; the shop mirrors no prices yet.
  static std::optional<std::int64_t> GetItemGold(int item_id);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ShowSecondsLeft(int seconds) override;

 private:
  void Scroll(int by);
  void OnClickShortcut(const Shortcut& s);

  int first_shown_ = 0;
  ViewPtr<Alert> buy_alert_;
};
