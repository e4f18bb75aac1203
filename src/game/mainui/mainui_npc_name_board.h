#pragma once
// HUD part: the NPC name board, a column of speech bubbles naming the NPCs next to the main role
// (its tile and the eight around it); a tap walks the role to the NPC and talks to it. It shows
// only while the skill bar's target list is closed.
#include <cstdint>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_view.h"
#include "runtime/timer_quest.h"

// One label; its data is the NPC's object id.
class MainuiNpcNameBoardItem : public BaseRender {
 public:
  static constexpr double FIX_WIDTH = 150;
  static constexpr double kHeight = 32;
  double GetHeight() const { return kHeight; }
  engine::RichText* GetNameText() const { return name_.get(); }
  const char* Kind() const override { return "MainuiNpcNameBoardItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickName();
  engine::RefPtr<engine::RichText> name_;
};

class MainuiNpcNameBoard : public MainuiPart {
 public:
  static constexpr double kCheckDelay = 0.2;
  static constexpr double kReach = 2;  // tiles, exclusive
  static constexpr double kGap = 15;
  static constexpr int kWideSkill = 9;

  explicit MainuiNpcNameBoard(MainuiView* view) : MainuiPart(view) {}
  ~MainuiNpcNameBoard() override { MainuiNpcNameBoard::DeleteMe(); }

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void OnToggle(bool flag);
  void OnMainRolePosChange();
  void OnDelayCheckPos();
  void ShowNpcList(const std::vector<std::int64_t>& list);
  void CheckVisible();
  void UpdatePoint();
  void SetVisible(bool flag);

  MainuiMultiLayout* GetLayout() const { return mt_layout_root.get(); }
  const std::vector<engine::RefPtr<MainuiNpcNameBoardItem>>& GetItems() const { return npc_item_list; }

  bool is_visible = true;
  std::vector<std::int64_t> show_list;
  std::vector<engine::RefPtr<MainuiNpcNameBoardItem>> npc_item_list;
  TimerHandle delay_check_handler;
  double show_point_1_x = 0, show_point_1_y = 182;
  double show_point_2_x = 0, show_point_2_y = 290;

 private:
  std::unique_ptr<MainuiMultiLayout> mt_layout_root;
};
