#pragma once
// The revive window: the killer, the seconds to the automatic return, the on-the-spot cost and
// the two revive buttons. It has no window name: FuhuoCtrl opens and closes it.
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class FuhuoView : public XuiBaseView {
 public:
  static constexpr double FONTSIZE = 25;
  static constexpr int FUHUO_ITEM = 682;
  static constexpr double kCostFontSize = 22;
  // The window's root stands this far below the screen's middle after a flush.
  static constexpr double kRootBelowMiddle = 130;

  FuhuoView();

  // Stores the name (empty for none) and flushes.
  void SetKillerName(std::string name);
  const std::string& GetKillerName() const { return killer_name_; }
  void FuhuoCallback() { Close(); }
  bool IsCountingDown() const { return countdown_.Active(); }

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

  std::string killer_name_;
  TimerHandle countdown_;
  ScopedNotify bag_token_;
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

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ShowSecondsLeft(int seconds) override;

 private:
  void Scroll(int by);
  void OnClickShortcut(const Shortcut& s);

  int first_shown_ = 0;
};
