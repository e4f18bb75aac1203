#pragma once
// HUD part: on a cross server, the left tracker area lists the cross activities starting within
// half an hour or running now, polled once a second; a row's tap teleports towards its activity.
// The pane shows on the cross continent only and slides out on its arrow.
#include <memory>
#include <optional>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

class MainuiCrossserverGuideItemReander : public BaseRender {
 public:
  static constexpr double kWidth = 264;
  static constexpr double kHeight = 52;
  const char* Kind() const override { return "MainuiCrossserverGuideItemReander"; }
  // The rows carry no task, so no tutorial step points at them.
  bool CompareGuideData(int /*task_id*/) const { return false; }
  engine::Node* GetGuideView() const { return guide_node_.get(); }
  // The teleport of a row's activity; nothing for an activity without one.
  static std::optional<int> TeleportOf(int act_id);
  void OnRowClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Layout> guide_node_;
  engine::RefPtr<engine::ImageView> title_icon_;
  engine::RefPtr<engine::RichText> desc_;
};

class MainuiCrossserverGuide : public MainuiPart {
 public:
  static constexpr engine::Size kSize{325, 260};
  static constexpr double kListW = 266;
  static constexpr double kListH = 200;
  static constexpr double kTop = 160;  // below the top edge
  static constexpr double kSlide = MainuiCrossserverGuideItemReander::kWidth;
  static constexpr double kSlideSeconds = 0.2;
  static constexpr int kGuideScene = 159;

  explicit MainuiCrossserverGuide(MainuiView* view);
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void Poll();
  void OnArrowClick();
  void OnSceneLoading(int scene_id);
  // 200, or what one to three rows need.
  static double ListHeight(std::size_t rows);

  MainuiMultiLayout* GetPane() const { return pane_.get(); }
  ::ListView* GetList() { return &list_; }
  engine::Button* GetArrow() const { return arrow_.get(); }
  const std::vector<CrossGuideRow>& GetRows() const { return rows_; }
  bool IsArrowPressed() const { return arrow_pressed_; }

 private:
  void ShowRows(std::vector<CrossGuideRow> rows);
  void SchedulePoll(double seconds);

  std::unique_ptr<MainuiMultiLayout> pane_;
  ::ListView list_;
  engine::RefPtr<engine::Button> arrow_;
  engine::Vec2 shown_pos_{}, hidden_pos_{};
  bool arrow_pressed_ = true;
  std::vector<CrossGuideRow> rows_;
  TimerHandle poll_;
};
