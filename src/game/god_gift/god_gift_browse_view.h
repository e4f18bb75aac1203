#pragma once
// The divine gift's browse window: the nine buffs of a role record, which are held, which of the
// held ones are doubled, and the first attribute each held buff gives.
#include <string>

#include "game/common/xui_base_view.h"

struct RoleVo;

class GodGiftBrowseView : public XuiBaseView {
 public:
  GodGiftBrowseView();
  ~GodGiftBrowseView() override;

  // Keeps the record (the caller's, which must outlive the window's showing) and opens.
  void SetRoleVoData(const RoleVo* record);
  const RoleVo* GetRoleVoData() const { return role_vo_data; }
  // The attribute text of buff i for a held buff, its first value doubled when doubled.
  static std::string AttrText(int buff, bool doubled);
  void RoleDataChangeCallback(int key);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  engine::Node* Part(int buff, const char* name);

  const RoleVo* role_vo_data = nullptr;
  EventHandle attr_evt_ = 0;
};
