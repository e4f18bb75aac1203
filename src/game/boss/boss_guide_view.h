#pragma once
// The activity boss panel over the scene: the activity's title with its time left and one line
// per boss with its coming countdown; a line walks the role to its boss. Built in code.
#include <memory>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/boss/boss_data.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class GuideBossRender : public BaseRender {
 public:
  static constexpr double Width = 219;
  static constexpr double Height = 52;
  const char* Kind() const override { return "GuideBossRender"; }
  ~GuideBossRender() override;
  // The line's text as it shows now.
  std::string GetShownText() const { return text_ ? text_->GetString() : std::string(); }
  bool HasTimer() const { return timer_.Active(); }
  void OnClickLine();
  void CountdownStep();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  engine::RefPtr<engine::Text> text_;
  TimerHandle timer_;
};

class BossGuideView : public XuiBaseView {
 public:
  static constexpr int kZOrder = -3;
  BossGuideView();
  ListView* GetList() const { return list_.get(); }
  bool IsContentVisible() const;
  void OnClickFold();
  std::string GetTitleText() const { return title_ ? title_->GetString() : std::string(); }
  bool HasTitleTimer() const { return title_timer_.Active(); }
  void OpenMap();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void TitleStep();

  std::unique_ptr<ListView> list_;
  engine::RefPtr<engine::Layout> content_;
  engine::RefPtr<engine::Text> title_;
  TimerHandle title_timer_;
};
