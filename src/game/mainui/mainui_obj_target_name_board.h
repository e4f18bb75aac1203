#pragma once
// HUD part: the target list, the roles near the main role and the scene's bosses (all, or only
// those the attack mode lets it attack); a tap selects the row's object. It shows while the skill
// bar's target list is open. Rows are named target_row_<obj_id>.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/mainui/mainui_part.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

// The row shown when nothing can be listed.
struct TargetPlaceholder {
  bool isNot = true;
};

// One row; its data is an object id or the placeholder.
class MainuiObjTargetNameBoardItem : public BaseRender {
 public:
  static constexpr double FIX_WIDTH = 280;
  static constexpr double kHeight = 46;
  engine::RichText* GetText() const { return text_.get(); }
  const char* Kind() const override { return "MainuiObjTargetNameBoardItem"; }
  // The row's text for the object (escaped where it is a player's).
  static std::vector<engine::RichSegment> RowText(std::int64_t obj_id);
  static std::vector<engine::RichSegment> PlaceholderText();
  // The title before a boss's name in square brackets, from its monster record; "" for none.
  static std::string BossTitle(const nlohmann::json& record);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::RichText> text_;
  std::any temp_data;
  bool has_temp_ = false;
};

class MainuiObjTargetNameBoard : public MainuiPart {
 public:
  static constexpr double kCheckDelay = 0.2;
  static constexpr int kRoleReach = 11;  // tiles, exclusive, on the larger axis
  static constexpr int kCampBossScene = 199;
  static constexpr int kSelectAll = 1;
  static constexpr int kSelectCanKill = 2;

  explicit MainuiObjTargetNameBoard(MainuiView* view) : MainuiPart(view) {}
  ~MainuiObjTargetNameBoard() override { MainuiObjTargetNameBoard::DeleteMe(); }

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void OnToggle(bool flag);
  void OnMainRolePosChange();
  void OnDelayCheckPos();
  void CheckVisible();
  void SetVisible(bool flag);
  void OnSelectAll();
  void OnSelectCanKill();
  void OnSelectObj();
  void OnClose();
  void RoleDataChangeCallback(int key);

  MainuiMultiLayout* GetLayout() const { return mt_layout_root.get(); }
  ListView& GetListView() { return obj_list_view; }
  // Object ids of the rows, in order; empty for the placeholder.
  std::vector<std::int64_t> ListedIds() const;

  bool is_visible = false;
  int seletcType = kSelectAll;
  std::vector<std::any> obj_list;
  TimerHandle delay_check_handler;

 private:
  void OnRowTapped(BaseRender* cell);
  std::unique_ptr<MainuiMultiLayout> mt_layout_root;
  ListView obj_list_view;
  engine::RefPtr<engine::Button> check_all_, check_can_kill_, close_btn_;
  ScopedNotify attr_token_;
};
