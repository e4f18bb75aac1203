#pragma once
// HUD part: the 3v3 arena's left pane. The upper row shows the player's own team, the lower row
// the enemy team (portrait, name, HP and a revive countdown); one monster icon walks the player
// to the arena monster; a leave button asks before leaving.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/view_ptr.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

struct Cross3v3LeftMember;
struct Cross3v3LeftMonsterRecord;
class Alert;

class MainUiCrossService3v3RoleIcon {
 public:
  MainUiCrossService3v3RoleIcon(engine::Node* parent, int type, const std::string& name);
  void UpdataRoleData(const Cross3v3LeftMember& entry);
  void FlushTime();
  void SetVisible(bool show);
  engine::Layout* GetView() const { return container_.get(); }

 private:
  int type_ = 1;
  int cdTime = 0;
  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::ImageView> head_;
  engine::RefPtr<engine::Text> name_;
  engine::RefPtr<engine::LoadingBar> hp_;
  engine::RefPtr<engine::Text> revive_;
  TimerHandle timer_;
};

class MainUiCrossService3v3MonsterIcon {
 public:
  MainUiCrossService3v3MonsterIcon(engine::Node* parent, const std::string& name);
  void UpdataMonsterData(const Cross3v3LeftMonsterRecord& entry);
  void OnGoToMap();
  void SetVisible(bool show);
  engine::Layout* GetView() const { return container_.get(); }
  std::int64_t GetObjId() const { return obj_id_; }

 private:
  std::int64_t obj_id_ = 0;
  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::ImageView> name_img_;
  engine::RefPtr<engine::LoadingBar> hp_;
};

class MainuiCrossService3v3LeftPane : public MainuiPart {
 public:
  static constexpr int kPerRow = 3;
  static constexpr double kSlotGap = 93;
  explicit MainuiCrossService3v3LeftPane(MainuiView* view);
  ~MainuiCrossService3v3LeftPane() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void SetShow(bool show);
  bool IsShown() const { return container_ && container_->IsVisible(); }
  engine::Layout* GetContainer() const { return container_.get(); }
  void OnBossRefreshChange();
  void ExitFuben();
  Alert* GetLeaveAlert() const { return alert_window_.get(); }

 private:
  engine::RefPtr<engine::Layout> container_;
  std::array<std::unique_ptr<MainUiCrossService3v3RoleIcon>, kPerRow> team1Arr;
  std::array<std::unique_ptr<MainUiCrossService3v3RoleIcon>, kPerRow> team2Arr;
  std::unique_ptr<MainUiCrossService3v3MonsterIcon> monsterPane;
  ViewPtr<Alert> alert_window_;
  bool wanted_ = false;  // shown by its scene, whatever simple mode hides
};
