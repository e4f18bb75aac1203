#pragma once
// The attack-mode menu of the head bar and of the HP/MP bar: one row per mode of the list chosen
// at the first click, over a transparent layer that hides the menu on a touch outside. Picking
// a row asks the server through MainuiCtrl (after the newbie-protection confirmation where it
// applies); the owner's button changes only on the server's answer.
#include <map>
#include <string>
#include <vector>

#include "game/common/alert.h"
#include "game/common/base_render.h"
#include "game/common/view_ptr.h"

// One row: the mode picture, its text in the mode's colour, a separator along the top, and the
// highlight drawn over them while selected. Anchored at its top-left corner.
class MainuiAtkModeRender : public BaseRender {
 public:
  static constexpr const char* kHighlightName = "atk_mode_select";

  void Create(double width, double height, int mode, std::string text);
  int GetAtkMode() const { return atk_mode; }
  bool CanSelect() const { return true; }
  engine::ImageView* GetHighlight() const { return highlight_.get(); }
  engine::Text* GetDesc() const { return desc_text_.get(); }
  const char* Kind() const override { return "MainuiAtkModeRender"; }

  int atk_mode = 0;
  std::string desc;
  double width = 0;
  double height = 0;

 protected:
  void CreateChild() override;
  void OnFlush() override {}
  void OnSelectChange(bool selected) override;
  // The highlight is the row's only selection mark.
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> highlight_;
  engine::RefPtr<engine::Text> desc_text_;
};

class MainuiAtkModeMenu {
 public:
  // Where the menu hangs from its button, and which cross-server scenes have lists of their own.
  enum class Kind { HeadBar, HpMpBar };
  static constexpr double kWidth = 290;
  static constexpr double kRowStep = 36;
  static constexpr double kRowWidth = 310;
  static constexpr double kRowHeight = 35;
  static constexpr int kNewbieBuffType = 93;

  // The modes of the menu, top to bottom.
  static std::vector<int> ModeList(Kind kind, bool on_cross_server, int scene_id);
  // The row text of a mode (the language list AttackModeText by mode value).
  static std::string ModeText(int mode);
  // The main role carries the newbie protection.
  static bool HasNewbieProtection();

  // `name_prefix` names the rows "<prefix>atk_mode_row_<mode>".
  MainuiAtkModeMenu(Kind kind, std::string name_prefix);
  ~MainuiAtkModeMenu();
  MainuiAtkModeMenu(const MainuiAtkModeMenu&) = delete;
  MainuiAtkModeMenu& operator=(const MainuiAtkModeMenu&) = delete;

  // A click on the button at `button_pos` (in `parent`'s space): builds the menu at the first
  // one, flips it afterwards, then refreshes the marks.
  void OnClickAttackMode(engine::Node* parent, engine::Vec2 button_pos, int z);
  void OnSelectAttackMode(MainuiAtkModeRender* row);
  // Stores the mode shown and refreshes the marks.
  void SetAttackMode(int mode);
  // While the menu is shown: the row of the mode shown is marked, every other one not.
  void FlushAttackSelectState();
  void Hide();
  bool IsShown() const;
  void DeleteMe();

  engine::Node* GetLayout() const { return layout_atk_mode.get(); }
  Alert* GetModeAlert() const { return mode_alert.get(); }
  const std::vector<int>& GetModes() const { return modes_; }

  int atk_mode = 0;
  engine::RefPtr<engine::Layout> layout_atk_mode;
  std::map<int, engine::RefPtr<MainuiAtkModeRender>> atk_mode_item_list;
  ViewPtr<Alert> mode_alert;

 private:
  void Build(engine::Node* parent, engine::Vec2 button_pos, int z);
  void Send(int mode);

  Kind kind_;
  std::string name_prefix_;
  std::vector<int> modes_;
};
