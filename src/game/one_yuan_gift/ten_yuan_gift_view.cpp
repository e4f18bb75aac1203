/*
 * Shows the ten-yuan gift: a title effect, a list of the title's attributes and one control chosen
 * by the buy state. The first load takes the title and its attributes from the cached config;
 * later updates only switch the controls. Buying goes to the charge call with the configured
 * price, while claiming goes through OneYuanGiftCtrl. Release drops the event binding, the list
 * and the effect together.
 */
#include "game/one_yuan_gift/ten_yuan_gift_view.h"

#include <string>
#include <utility>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/welfare_event_type.h"
#include "game/one_yuan_gift/one_yuan_gift_ctrl.h"
#include "game/one_yuan_gift/one_yuan_gift_data.h"
#include "game/role/role_data.h"
#include "game/tips/tips_ctrl.h"
#include "game/title/title_data.h"
#include "runtime/format_text.h"

namespace {
using node_util::Show;
}  // namespace

void TenYuanAttrRender::OnFlush() {
  const auto* attr = GetDataAs<RoleData::AttrStr>();
  // Without data of the expected type the row keeps its previous text.
  if (!attr) return;
  // Type 9 is in the special set, so its name and value both use ff8533; a type outside it uses
  // a8a58b for the name and feffe6 for the value.
  const bool special = SPECIAL_COLOR_PROPERTY_M.contains(attr->type);
  line_ = FormatText(Language::Text("EquipForge", "StrengthenAttr"), special ? kSpecialColour : "a8a58b",
                     attr->type_str, special ? kSpecialColour : "feffe6", attr->value_str);
  // line_ is set before the node is looked up, so GetLine gives the text even when the layout has
  // no rich_txt.
  if (auto* rich = FindNode<engine::RichText>("rich_txt")) RichTextUtil::ParseRichText(rich, line_, 20);
}

TenYuanGiftView::TenYuanGiftView() : XuiBaseView(ViewName::TenYuanGiftView) {
  is_modal = true;
  texture_path_list = {"res/xui/one_yuan_gift.png"};
  config_tab = {XuiConfigEntry{"one_yuan_gift_ui_cfg", 2, {0}}};
}

TenYuanGiftView::~TenYuanGiftView() = default;

void TenYuanGiftView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("layout_click_eff_pane"), [this](engine::Node*) { ClickEff(); });
  XUI::AddClickEventListener(GetNode("btn_buy"), [this](engine::Node*) { ClickBtnBuy(); });
  XUI::AddClickEventListener(GetNode("btn_get"), [this](engine::Node*) { ClickBtnGet(); });
  data_evt_ = GlobalEventSystem::Bind(WelfareEventType::TEN_YUAN_GIFT_CHANGE, [this] { UpdateData(); });

  const TenYuanGiftCfg& cfg = GetOneYuanGiftConfig().tenGiftCfg;
  // The effect needs its holder, and the title_eff_ check keeps a second one from being created
  // over the first.
  if (engine::Node* holder = GetNode("title_modal"); holder && !title_eff_) {
    // A title without an effect id leaves the holder empty, and the rest of the window still
    // loads.
    if (std::optional<int> eff = TitleData::GetTitleEffId(cfg.titleId)) {
      title_eff_ = HandleRenderUnit::CreateEffect({}, holder, 1000, FrameTime::Effect);
      const AnimPath path = ResPath::GetEffectUiAnimPath(*eff);
      title_eff_->SetAnimation(path.path, path.name, engine::kMaxLoops, FrameTime::Effect);
      title_eff_->SetVisible(true);
      title_eff_->SetPosition(0, 0);
    }
  }
  const std::optional<XuiPlaceholder> cell = GetPlaceholder("ph_attr_cell");
  // The list needs both placeholders: one gives its area, the other the size and template of a
  // row. If either is missing, attr_list_ stays null and GetAttrList returns null.
  if (std::optional<XuiPlaceholder> list = GetPlaceholder("ph_attr_list"); list && cell) {
    attr_list_ = std::make_unique<GridScroll>();
    // Two columns, with the row height passed as one more than the template's: a template 30 high
    // gives 31.
    attr_list_->Create(GetNode("layout_ten_yuan_gift"), list->x, list->y, list->w, list->h, 2, cell->w, cell->h + 1,
                       LayoutRowFactory<TenYuanAttrRender>(cell->template_node));
    attr_list_->SetDataList(RoleData::FormatRoleAttrStr(cfg.titleAttr));
    int i = 0;
    // Names count from 1 in list order, so the first row is ten_yuan_attr_1.
    for (BaseRender* r : attr_list_->GetAllItems()) r->SetName("ten_yuan_attr_" + std::to_string(++i));
  }
}

void TenYuanGiftView::ShowIndexCallBack(int tab) { Flush(tab); }

void TenYuanGiftView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { UpdateData(); }

void TenYuanGiftView::UpdateData() {
  if (!IsLoaded()) return;
  // A missing model counts as not bought. The three states exclude each other, and a value outside
  // 0 to 2 hides all three controls.
  const int state = OneYuanGiftData::Instance ? OneYuanGiftData::Instance->GetTenYuanGiftBuyState() : 0;
  Show(GetNode("btn_buy"), state == 0);
  Show(GetNode("btn_get"), state == 1);
  Show(GetNode("buy_state"), state == 2);
}

void TenYuanGiftView::ClickBtnBuy() { ChargePayYuan(GetOneYuanGiftConfig().tenGiftCfg.rmb); }

void TenYuanGiftView::ClickBtnGet() {
  if (OneYuanGiftCtrl::Instance) OneYuanGiftCtrl::Instance->SendTenYuanGiftOpReq(1);
}

void TenYuanGiftView::ClickEff() {
  const std::vector<AwardRecord>& awards = GetOneYuanGiftConfig().tenGiftCfg.awards;
  // The empty check must come first, because front() on an empty vector is undefined. An award
  // without an id has no item to show, so the click does nothing.
  if (awards.empty() || !awards.front().id || !TipsCtrl::Instance) return;
  // Only the first configured award gets a tip, whatever else the gift holds.
  ItemDataWrapper item = ItemData::AwardToItem(awards.front());
  TipsCtrl::Instance->OpenItem(item, EquipTip::FROM_NORMAL);
}

void TenYuanGiftView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void TenYuanGiftView::ReleaseCallBack() {
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  // Dropping both lets a later first load build them again, since the effect is only created while
  // title_eff_ is empty.
  attr_list_.reset();
  title_eff_.reset();
}
