#include "game/charge_award/charge_award_page_four.h"

#include <algorithm>
#include <utility>

#include "config/named_tables.h"
#include "config/table.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_event.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/role/role_data.h"
#include "engine/text.h"
#include "engine/widgets.h"

namespace {
using nlohmann::json;
constexpr double kCellGap = 100;

using node_util::Show;

}  // namespace

int ChargeAwardPageFour::Price648Yuan() {
  const TablePtr t = NamedTables::Get(kTable);
  const std::int64_t lifetime = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) : 0;
  const json* need = FindMember(t.get(), lifetime > 0 ? "needRechargeNum2" : "needRechargeNum1");
  const std::int64_t diamonds = need ? NumberAs<std::int64_t>(*need, "needRechargeNum").value_or(0) : 0;
  return static_cast<int>(std::clamp<std::int64_t>(ItemData::DiamondToRmbYuan(diamonds), 0, INT32_MAX));
}

void ChargeAwardPageFour::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (engine::Node* pane = view_->GetNode("itemPane_684")) {
    const TablePtr t = NamedTables::Get(kTable);
    const json* awards = FindMember(t.get(), "Awards");
    const std::vector<ItemDataWrapper> items = awards && awards->is_array()
                                                   ? ItemData::AwardsToItems(ReadAwardRecords(*awards, kTable))
                                                   : std::vector<ItemDataWrapper>{};
    const double width = pane->GetContentSize().width;
    const double start = width / 2 - kCellGap * (static_cast<double>(items.size()) - 1) / 2;
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("gift648_cell_" + std::to_string(i + 1));
      cell->SetAnchorPoint({0.5, 0.5});
      cell->SetPosition(start + kCellGap * static_cast<double>(i), pane->GetContentSize().height / 2);
      cell->SetData(items[i]);
      pane->AddChild(cell.get());
      cells_.push_back(cell);
    }
  }
  XUI::AddClickEventListener(view_->GetNode("btnBg_684"), [this](engine::Node*) { OnClickBtn(); });
  evt_ = GlobalEventSystem::Bind(ChargeAwardGiftEvent::Gift648DataBack, [this] { Refresh(); });
}

void ChargeAwardPageFour::UpdateData(const nlohmann::json& /*param_t*/) {
  if (ChargeAwardCtrl::Instance) ChargeAwardCtrl::Instance->Gte648GiftState(0);
  Refresh();
}

void ChargeAwardPageFour::Refresh() {
  if (!view_) return;
  const ChargeAwardData* data = ChargeAwardData::Instance;
  const int state = data ? data->GetGift648State() : 0;
  engine::Node* btn = view_->GetNode("btnBg_684");
  Show(view_->GetNode("getGiftText"), false);
  Show(view_->GetNode("btnText_684_1"), false);
  Show(view_->GetNode("btnText_684_2"), false);
  Show(view_->GetNode("get_648_giftpic"), false);
  Show(btn, true);
  if (auto* bg = view_->GetNode<engine::ImageView>("bg_684"))
    bg->LoadTexture(ResPath::GetBigPainting("648_gift_bg", true));
  if (auto* msg = view_->GetNode<engine::Text>("messageText648"))
    msg->SetString(Language::Get("Charge", "Message648GiftText", 1).value_or(""));
  Show(view_->GetNode("btnText_684_1"), true);
  const bool blocked = !data || data->GetGift648MoneyState() == 0;
  XUI::SetLayoutImgsGrey(view_->GetNode("btnPane_684"), blocked, true);
  if (auto* b = dynamic_cast<engine::Button*>(btn)) b->SetEnabled(!blocked);
  if (auto* price = view_->GetNode<engine::Text>("btnText_684_1"))
    price->SetString(std::to_string(Price648Yuan()) + "元");
  if (state == 1) {
    Show(view_->GetNode("btnText_684_1"), false);
    Show(view_->GetNode("getGiftText"), true);
  } else if (state == 2) {
    Show(view_->GetNode("get_648_giftpic"), true);
    Show(btn, false);
    Show(view_->GetNode("btnText_684_1"), false);
  }
}

void ChargeAwardPageFour::OnClickBtn() {
  const ChargeAwardData* data = ChargeAwardData::Instance;
  if (!data || data->GetGift648MoneyState() == 0) return;  // greyed: blocked
  if (data->GetGift648State() == 0) {
    ChargePayYuan(Price648Yuan());
    return;
  }
  if (ChargeAwardCtrl::Instance) ChargeAwardCtrl::Instance->Gte648GiftState(1);
}

void ChargeAwardPageFour::DeleteMe() {
  GlobalEventSystem::UnBind(std::exchange(evt_, 0));
  for (auto& c : cells_)
    if (c) c->RemoveFromParent();
  cells_.clear();
  view_ = nullptr;
}
