#pragma once
// The hallow window: the row of hallows and the selected one's pane (pictures, attributes and
// their fighting power, the activate button and, for the first hallow, the timed reward's
// claims left, claim button and countdown).
#include <memory>
#include <optional>

#include "engine/anim_sprite.h"
#include "game/common/alert.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"

class HallowView : public XuiBaseView {
 public:
  HallowView();
  ~HallowView() override;

  void OnClickActivate();
  void OnClickGetReward();
  int GetSelectIndex() const { return select_index_; }
  ListView* GetList() const { return list_.get(); }
  NumberBar* GetPowerBar() const { return power_.get(); }
  Alert* GetAlert() const { return alert_.get(); }
  int GetEffectId() const { return effect_id_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SelectHallow(int index);
  void FlushPane();
  void FlushCountDown();
  void ApplyTaskGuide();

  std::unique_ptr<ListView> list_;
  engine::RefPtr<NumberBar> power_;
  engine::RefPtr<engine::AnimSprite> effect_;
  ViewPtr<Alert> alert_;
  int select_index_ = 1;
  std::optional<int> guide_index_;
  int effect_id_ = 0;
  bool count_down_emptied_ = false;
};
