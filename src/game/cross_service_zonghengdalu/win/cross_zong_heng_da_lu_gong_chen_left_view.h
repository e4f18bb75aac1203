#pragma once
// The siege target window: the other camps as buttons, fallen camps disabled, one camp marked
// as the recommended target; a click walks to that camp's city.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

struct GongChenCampEntry {
  std::string name;
  int id = 0;
  bool kill = false;
  int targetId = 0;
};

class CrossZongHengDaLuGongChenBtnCell : public BaseRender {
 public:
  static constexpr int kTargetEffect = 370;
  engine::Button* GetButton() const { return btn_.get(); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClick();
  engine::RefPtr<engine::Button> btn_;
  engine::RefPtr<engine::AnimSprite> effect_;
};

class CrossZongHengDaLuGongChenLeftView : public XuiBaseView {
 public:
  static constexpr double kPaneShift = 260;
  // Where the panel stands while the HUD left pane is slid in.
  static constexpr double kPaneX = 420;

  CrossZongHengDaLuGongChenLeftView();
  ~CrossZongHengDaLuGongChenLeftView() override;

  // The entries for the player's camp against the camp and camp-rank records: the recommended
  // target (0 for none) in each, the own camp and ids of 0 or below left out.
  static std::vector<GongChenCampEntry> BuildEntries(std::int64_t camp);
  const std::vector<GongChenCampEntry>& GetEntries() const { return entries_; }
  GridScroll* GetGrid() const { return grid_.get(); }
  engine::Node* GetPanel() const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  std::unique_ptr<GridScroll> grid_;
  std::vector<GongChenCampEntry> entries_;
  std::vector<ScopedBinding> bindings_;
  engine::RefPtr<engine::Layout> click_layer_;
};
