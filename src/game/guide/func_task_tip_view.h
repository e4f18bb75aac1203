#pragma once
// A small panel of what to do next for the role's current tasks or level.
#include "engine/text.h"
#include "game/common/xui_base_view.h"

class FuncTaskTipView : public XuiBaseView {
 public:
  FuncTaskTipView();
  engine::RichText* GetText() const { return text_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  engine::RefPtr<engine::RichText> text_;
};
