#pragma once
// The pop-up shown when a growth track reaches a new step: the step's model, step image, name
// image and, past step 10, the god mark. It closes only through its close button.
#include "game/common/model_display.h"
#include "game/common/xui_base_view.h"

class ArtifaceUpSuccessView : public XuiBaseView {
 public:
  // How far the name image moves down under the god mark, by page type.
  static int NameShift(int page_type) { return page_type == 4 ? 47 : 30; }

  ArtifaceUpSuccessView();
  ~ArtifaceUpSuccessView() override;
  ModelDisplay* GetModel() const { return model_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void ShowSuccess(const nlohmann::json& params);

  engine::RefPtr<ModelDisplay> model_;
};
