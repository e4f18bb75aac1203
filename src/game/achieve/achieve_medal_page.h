#pragma once
// The medal tab: the worn medal's step and stars, its current and next attributes, the cost of
// the next level against the achievement points, a five-step preview, and the activate and
// upgrade buttons (the server decides both).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/common/base_cell.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/compose/compose_data.h"
#include "runtime/event_system.h"
#include "runtime/runner.h"
#include "runtime/scoped_notify.h"

// A row of the step preview.
struct MedalStepRow {
  FurnaceStepCfg config;
  std::string desc;
  int level = 0;  // the compose level the row's item shows
};

class MedalItemRender : public LayoutCell {
 public:
  explicit MedalItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {300, 90}) {}
  const char* Kind() const override { return "MedalItemRender"; }
  BaseCell* GetItemCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

class AchieveMedalPage : public TabPage {
 public:
  static constexpr int kStars = 10;
  static constexpr int kAttrLines = 4;
  static constexpr int kPreviewRows = 5;
  static constexpr double kFloatRange = 20;
  static constexpr int kBtnEffect = 30;
  static constexpr int kMedalEffect = 47;
  static constexpr int kBackEffect = 48;

  AchieveMedalPage();
  ~AchieveMedalPage() override;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // What the cost shows for the next level's cost and the points held.
  struct CostShow {
    double percent = 0;
    std::string text;
    bool glow = false;
  };
  static CostShow Cost(const std::optional<std::vector<ComposeConsume>>& cost, std::int64_t points);
  // The steps the preview shows for a table of `length` steps and the medal's step (0 without
  // a medal): first and last, counted from 1; last below first when the table is empty.
  static std::pair<int, int> PreviewSteps(int length, int step);
  // The picture's next offset from its rest and direction (+1 up) after one frame.
  static std::pair<double, int> FloatStep(double offset, int dir);

  void OnClickActive();
  void OnClickUpgrade();
  ListView* GetStepList() const { return step_list_.get(); }
  bool IsSetUp() const { return view_ != nullptr; }

 private:
  class Floater : public RunObj {
   public:
    explicit Floater(AchieveMedalPage& page) : page_(page) {}
    void Update(double now, double elapsed) override;

   private:
    AchieveMedalPage& page_;
  };

  void Refresh();
  void FlushAttrs(int level);
  void FlushStars(int star);
  void FlushCost(int level);
  void FlushPreview(std::optional<int> level);
  void Float();

  XuiBaseView* view_ = nullptr;
  engine::RefPtr<engine::AnimSprite> btn_effect_;
  engine::RefPtr<engine::AnimSprite> medal_effect_;
  engine::RefPtr<engine::AnimSprite> back_effect_;
  engine::Node* pic_ = nullptr;
  double rest_y_ = 0;
  int float_dir_ = 1;
  std::unique_ptr<Floater> floater_;
  std::unique_ptr<ListView> step_list_;
  ClientCommonButtonDic::Token guide_token_;
  ScopedNotify equip_token_;
  ScopedBinding attr_binding_;
};
