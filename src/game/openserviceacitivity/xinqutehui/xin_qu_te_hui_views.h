#pragma once
// The new-server offers window and the new-server boss tracker, as far as the open-server
// controller drives them: registered by name, the tracker keeping the scene or link it follows.
#include <optional>

#include "game/common/xui_base_view.h"

struct XinQuTeHuiTrackLink;

class XinQuTeHuiView : public XuiBaseView {
 public:
  XinQuTeHuiView();
};

class XinQuTeHuiTrackBossView : public XuiBaseView {
 public:
  XinQuTeHuiTrackBossView();
  ~XinQuTeHuiTrackBossView() override;
  // The scene (or teleport link) whose living bosses the tracker lists.
  void UpdataBossData(const XinQuTeHuiTrackLink& link);
  int GetTrackedSceneId() const { return scene_id_; }

 private:
  int scene_id_ = 0;
  int monster_id_ = 0;
};
