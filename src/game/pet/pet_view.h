#pragma once
// The pet window: four tab pages under a tab bar, the spirit tab locked until the pet's top
// level, the four tab red dots; each flush goes to the shown tab's page.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/tab_pages_view.h"
#include "runtime/event_system.h"

class PetView : public TabPagesView {
 public:
  // The tabs in bar order.
  static const std::vector<int>& Tabs();

  PetView();
  ~PetView() override;

  // Refuses the spirit tab's touches while the pet is below its top level.
  void CheckSpriteOpen();
  // Every tab's dot from its reminder, or one tab's from (name, count); other names change nothing.
  void UptateTabbarRemind(std::optional<std::pair<std::string, int>> change = std::nullopt);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  ScopedBinding pet_data_binding_;
  ScopedBinding remind_binding_;
};
