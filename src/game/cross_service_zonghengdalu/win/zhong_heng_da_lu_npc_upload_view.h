#pragma once
// The ore hand-in NPC's dialog: the ore gathered, a hand-in button and a go-mining link that
// hands in first and then walks to the mine.
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class ZhongHengDaLuNpcUploadView : public XuiBaseView {
 public:
  ZhongHengDaLuNpcUploadView();
  ~ZhongHengDaLuNpcUploadView() override;

  void OnUpload();
  void OnGoMining();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void UpdateCount();
  ScopedBinding binding_;
};
