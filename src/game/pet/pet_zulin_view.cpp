/*
 * Sells three numbered skins, singly or together, for channel money and lets a paid one be
 * activated. The first load wires the buttons, fills in prices and effects, creates the models and
 * then sets the button states; after that, two pet events refresh the states and a flush refreshes
 * the models. Skin numbers run from 1 to 3 in node names and configuration lookups, while the
 * arrays and the state queries count from 0. Prices are read from configuration again at the
 * moment of purchase, and both kinds of purchase end in the same payment helper.
 */
#include "game/pet/pet_zulin_view.h"

#include <algorithm>
#include <limits>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/game_math.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/common/award_rows.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/number_bar.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/login/agent_pay.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/pet/page/pet_skin_page.h"
#include "game/pet/pet_ctrl.h"
#include "game/pet/pet_data.h"
#include "game/pet/pet_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr std::string_view kPayRefusal = "充值操作失败！";

// Builds the layout's node names, for example "btn_zulin_buy" and 2 give "btn_zulin_buy_2".
std::string Numbered(std::string_view name, int i) { return std::string(name) + "_" + std::to_string(i); }

// Only the first extra award counts as the bonus; an empty list or a record without a count gives
// 0.
int Bonus(const std::vector<AwardRecord>& extra) { return extra.empty() ? 0 : extra.front().count.value_or(0); }

// Cost and bonus as diamonds shown: neither side below 0, the sum without overflow.
std::int64_t Diamonds(int cost, int bonus) { return static_cast<std::int64_t>(std::max(cost, 0)) + std::max(bonus, 0); }

// A missing text entry becomes an empty title.
std::string BtnText(int entry) { return Language::Get("Pet", "ZuLinBtnText", entry).value_or(""); }

// The channel payment of a price in diamonds; a price that is no whole yuan sells nothing.
void Pay(int cost, std::string_view what) {
  const std::optional<std::int64_t> yuan = PetSkinPage::YuanPrice(cost);
  // The upper bound protects the narrowing to int in the AgentPay call below.
  if (!yuan || *yuan > std::numeric_limits<int>::max()) {
    Log("[PetZuLin] ", what, " has no price");
    SysMsgCtrl::Float(kPayRefusal);
    return;
  }
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  const std::string role_name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  // The order is refused unless role, name and server are all known. A missing manager yields 0
  // and an empty name, so it ends here too.
  if (role_id <= 0 || role_name.empty() || server_id <= 0) {
    SysMsgCtrl::Float(kPayRefusal);
    return;
  }
  AgentPay(role_id, role_name, static_cast<int>(*yuan), server_id);
}

}  // namespace

PetZuLin::PetZuLin() : XuiBaseView(ViewName::PetZuLin) {
  is_modal = true;
  texture_path_list = {"res/xui/pet.png"};
  config_tab = {XuiConfigEntry{"pet_zulin_ui_cfg", 1, {0}}};
}

PetZuLin::~PetZuLin() = default;

std::string PetZuLin::EndDateText() {
  OpenServiceAcitivityData* open = OpenServiceAcitivityData::Instance;
  const std::optional<std::int64_t> day1 = open ? open->GetOpenSerTimeWithZeroClock() : std::nullopt;
  if (!day1) return {};
  // Day 1 plus 7 days is day 8: a server opened on the 1st of a month shows the 8th.
  const DateTable d = OpenServiceAcitivityData::GetDateTable(*day1, kEndDay - 1);
  return FormatText(Language::Text("Pet", "PetZuLinActivityExplain"), d.year, d.month, d.day);
}

// Serves both the displayed price and the payment, so the two come from the same row. No table,
// list or object row gives no offer, while a row without a cost gives an offer costing 0.
std::optional<PetZuLin::Offer> PetZuLin::AllBuyOffer() {
  const TablePtr cfg = NamedTables::Get("NewHeroConfig");
  const nlohmann::json* list = cfg ? FindMember(*cfg, "fashionAllBuy") : nullptr;
  const nlohmann::json* row = list ? At1(*list, 1) : nullptr;
  if (!row || !row->is_object()) return std::nullopt;
  Offer offer;
  offer.cost = FieldInt<int>(*row, "cost").value_or(0);
  if (const nlohmann::json* extra = FindMember(*row, "extraAward"))
    offer.bonus = Bonus(ReadAwardRecords(*extra, "NewHeroConfig fashionAllBuy extraAward"));
  return offer;
}

ModelAnimate* PetZuLin::GetModel(int i) const {
  // Takes the skin number from 1 and answers null outside 1 to 3, so skin 3 is slot 2.
  return i >= 1 && i <= kSkins ? models_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

engine::AnimSprite* PetZuLin::GetBtnEffect(int i) const {
  return i >= 1 && i <= kSkins ? effects_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

void PetZuLin::LoadCallBack(int, int loaded_times) {
  // Listeners, effects and digits are made once; a repeated load would add them a second time.
  if (loaded_times > 1) return;
  // Either event can change what is paid or active, and the states are recomputed from PetData
  // rather than from the event.
  spirit_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_SPIRIT_DATA_UPDATE, [this] { UpdateZuLinBtnState(); }));
  fashion_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_FASHION_UPDATE, [this] { UpdateZuLinBtnState(); }));
  for (int i = 1; i <= kSkins; ++i) {
    // Captures only the number and looks the controller up at the click, so a missing controller
    // makes the click do nothing.
    XUI::AddClickEventListener(GetNode(Numbered("btn_zulin_active", i)), [i](engine::Node*) {
      if (PetCtrl::Instance) PetCtrl::Instance->ActivePetSkinReq(i);
    });
    XUI::AddClickEventListener(GetNode(Numbered("btn_zulin_buy", i)), [this, i](engine::Node*) { Buy(i); });
  }
  // Number 0 stands for the offer of all three in Buy.
  XUI::AddClickEventListener(GetNode("btn_zulin_all"), [this](engine::Node*) { Buy(0); });
  if (auto* date = GetNode<engine::Text>("txt_zulin_time")) date->SetString(EndDateText());
  // Has to come before UpdateZuLinBtnState, which shows or hides the effects created here.
  for (int i = 1; i <= kSkins; ++i) BuildSkin(i);
  ShowModels();
  UpdateZuLinBtnState();
  BuildAllBuy();
}

// Fills in the fixed parts of one skin's panel. A missing row is logged and shown with zero cost
// and bonus, so the panel doesn't keep the layout's sample values.
void PetZuLin::BuildSkin(int i) {
  const std::optional<PetSkinCfg> skin = PetData::GetPetFashionCfg(i);
  if (!skin) Log("[PetZuLin] no lease row ", i);
  const int cost = skin ? skin->cost : 0;
  const int bonus = skin ? Bonus(skin->extraAward) : 0;
  // The badge needs an extra award as well as a rate; without either it's hidden and no texture is
  // loaded.
  const std::optional<std::int64_t> rate =
      skin && !skin->extraAward.empty() ? PetSkinPage::RateBadge(cost, bonus) : std::nullopt;
  if (auto* badge = GetNode<engine::ImageView>(Numbered("img_zulin_rate", i))) {
    badge->SetVisible(rate.has_value());
    if (rate) badge->LoadTexture(ResPath::GetPet("rate_" + std::to_string(*rate)));
  }
  // The value shown is cost plus bonus: 300 and 60 give 360, and a negative part counts as 0.
  if (auto* gold = GetNode<engine::Text>(Numbered("txt_zulin_gold", i)))
    gold->SetString(std::to_string(Diamonds(cost, bonus)));
  if (auto* buy = GetNode<engine::Button>(Numbered("btn_zulin_buy", i)))
    buy->SetTitleText(FormatText(BtnText(1), PetSkinPage::YuanPrice(cost).value_or(0)));
  if (engine::Node* active = GetNode(Numbered("btn_zulin_active", i))) {
    const engine::Size s = active->GetContentSize();
    auto& effect = effects_[static_cast<std::size_t>(i - 1)];
    // Half the button's size puts the effect at its centre. The reference is kept so that the
    // effect can be toggled and later removed.
    effect = HandleRenderUnit::CreateEffect("11", active, 300, std::nullopt, std::nullopt, s.width / 2, s.height / 2);
    if (effect) effect->SetScaleX(0.95);
  }
}

void PetZuLin::BuildAllBuy() {
  const std::optional<Offer> offer = AllBuyOffer();
  all_digits_ = MakeDigitsAt(*this, "ph_zulin_all_num", "layout_zulin_all", ResPath::GetMainuiRoot() + "num_",
                             "zulin_all_digits", NumberBarGravity::Center);
  // Without an offer the digits read 0.
  if (all_digits_) all_digits_->SetNumber(offer ? Diamonds(offer->cost, offer->bonus) : 0);
  if (auto* all = GetNode<engine::Button>("btn_zulin_all"))
    all->SetTitleText(std::to_string(PetSkinPage::YuanPrice(offer ? offer->cost : 0).value_or(0)) + "元");
}

void PetZuLin::ShowModels() {
  for (int i = 1; i <= kSkins; ++i) {
    auto& model = models_[static_cast<std::size_t>(i - 1)];
    // Creation happens once per slot, and later calls only show the configured model again. If the
    // parent or placeholder is missing the slot stays null and the next flush tries again.
    if (!model) {
      engine::Node* parent = GetNode(Numbered("layout_zulin_skin", i));
      const std::optional<XuiPlaceholder> ph = GetPlaceholder(Numbered("ph_zulin_model", i));
      if (!parent || !ph) continue;
      model = std::make_unique<ModelAnimate>(
          parent, engine::Vec2{ph->x, ph->y}, 1.0, GameMath::DirDown, FrameTime::RoleStand,
          [](int id, int dir) { return ResPath::GetMonsterBigAnimPath(id, "stand", dir); });
    }
    if (const std::optional<PetSkinCfg> skin = PetData::GetPetFashionCfg(i)) model->Show(skin->modelId);
  }
}

// Button states aren't touched here; they follow the two pet events.
void PetZuLin::OnFlush(const nlohmann::json&, int) { ShowModels(); }

void PetZuLin::UpdateZuLinBtnState() {
  auto* all = GetNode<engine::Button>("btn_zulin_all");
  // Enabled first and switched off inside the loop, so one taken skin is enough to disable it
  // whatever its position.
  XUI::SetButtonEnabled(all, true);
  const PetData* pet = PetData::Instance;
  for (int i = 1; i <= kSkins; ++i) {
    // The state queries count from 0, so skin 1 asks for 0.
    const bool active = pet && pet->GetPetSkinActiveState(i - 1);
    // Excluding active skins leaves three separate cases: for sale, paid but not activated, and
    // active.
    const bool paid = !active && pet && pet->GetPetSkinCanActiveState(i - 1);
    engine::Node* price = GetNode(Numbered("layout_zulin_price", i));
    auto* btn = GetNode<engine::Button>(Numbered("btn_zulin_active", i));
    if (price) price->SetVisible(!active && !paid);
    if (btn) {
      btn->SetVisible(active || paid);
      // An active skin keeps its button visible as a label, but only a paid one can be pressed.
      XUI::SetButtonEnabled(btn, paid);
      // Entry 3 is the active text and entry 2 the paid one; entry 1 is the price format used in
      // BuildSkin.
      btn->SetTitleText(BtnText(active ? 3 : 2));
    }
    // Once one skin is taken the three cannot be bought together.
    if (active || paid) XUI::SetButtonEnabled(all, false);
    if (engine::AnimSprite* effect = effects_[static_cast<std::size_t>(i - 1)].get()) effect->SetVisible(paid);
  }
}

// Looks the price up again by number, so the amount charged doesn't depend on what the labels
// show. A missing row passes a cost of 0 to Pay.
void PetZuLin::Buy(int i) {
  if (i == 0) {
    const std::optional<Offer> offer = AllBuyOffer();
    Pay(offer ? offer->cost : 0, "the all-three offer");
    return;
  }
  const std::optional<PetSkinCfg> skin = PetData::GetPetFashionCfg(i);
  Pay(skin ? skin->cost : 0, "lease skin " + std::to_string(i));
}

void PetZuLin::ReleaseCallBack() {
  // The subscriptions go first, so no pet event can reach the handlers while the models and
  // effects are being dropped.
  spirit_binding_ = ScopedBinding();
  fashion_binding_ = ScopedBinding();
  for (auto& model : models_) model.reset();
  for (auto& effect : effects_) {
    if (!effect) continue;
    // The parent node holds the effect too, so it's stopped and detached before this reference is
    // given up.
    effect->Stop();
    effect->RemoveFromParent();
    effect = nullptr;
  }
  if (all_digits_) all_digits_->RemoveFromParent();
  // Null marks the digits as gone for GetAllBuyDigits.
  all_digits_ = nullptr;
}
