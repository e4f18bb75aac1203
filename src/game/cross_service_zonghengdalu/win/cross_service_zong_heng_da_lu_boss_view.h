#pragma once
// The land war's boss window: one tab, the land war's boss page.
#include "game/common/tab_pages_view.h"

class CrossServiceZongHengDaLuBossRarePage;

class CrossServiceZongHengDaLuBossView : public TabPagesView {
 public:
  CrossServiceZongHengDaLuBossView();
  ~CrossServiceZongHengDaLuBossView() override;
  CrossServiceZongHengDaLuBossRarePage* GetBossPage() const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
};
