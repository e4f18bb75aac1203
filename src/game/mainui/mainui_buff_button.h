#pragma once
// The buff button of the head bar and of the HP/MP bar: the "state_pref" icon on a round frame
// with the number of the main role's shown buff groups; a click opens the main role's buff tip.
#include <cstdint>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"

class MainuiBuffButton {
 public:
  // Shown with an empty count until the first buff change.
  explicit MainuiBuffButton(const std::string& name_prefix);

  engine::Button* GetView() const { return btn_.get(); }
  engine::Text* GetCount() const { return count_.get(); }
  // For a buff change of that object: only the main role's counts.
  void OnObjBuffChange(std::int64_t obj_id);
  static void OpenMainRoleBuffTip();

 private:
  engine::RefPtr<engine::Button> btn_;
  engine::RefPtr<engine::Text> count_;
};
