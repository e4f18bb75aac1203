#include "game/pet/pet_gift_bag.h"

#include <string>

#include "config/table.h"
#include "engine/widgets.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

PetGiftBag::PetGiftBag() : XuiBaseView(ViewName::PetGiftBag) {
  is_modal = true;
  config_tab = {XuiConfigEntry{"pet_gift_ui_cfg", 1, {0}}};
}

void PetGiftBag::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_pet_gift_close"), [this](engine::Node*) { Close(); });
}

void PetGiftBag::OnFlush(const nlohmann::json& param_t, int) {
  if (!param_t.is_object()) return;
  auto it = param_t.find("show_skill_buy");
  if (it == param_t.end() || !it->is_object()) return;
  const int index = LooseInt<int>(*it, "index");
  if (index <= 0) return;
  skill_buy_index_ = index;
  if (auto* book = GetNode<engine::ImageView>("img_pet_gift_book"))
    book->LoadTexture(ResPath::GetPetGift("skill_book_" + std::to_string(index)));
}
