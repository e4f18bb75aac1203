/*
 * Joins the pet model, its windows, the server messages and the main UI. The constructor builds
 * the model and views first, then registers message handlers, red-dot checks, unlock rules and a
 * one-second timer. A message that carries state is stored in the model before dots and icons are
 * refreshed, because the checks read the model and not the message. Requests only send; the model
 * changes when a server message is handled. The static requests go through the singleton and do
 * nothing without it. Adverts start either from a role attribute change or from the timer, and
 * both ways end in OpenAdvert.
 */
#include "game/pet/pet_ctrl.h"

#include <string>

#include "config/named_tables.h"
#include "core/login_event_type.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/compose_ctrl.h"
#include "game/compose/compose_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"
#include "game/guide/guide_hooks.h"
#include "game/login/agent_pay.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/pet/pet_event_type.h"
#include "game/pet/pet_gift_bag.h"
#include "game/pet/pet_view.h"
#include "game/pet/pet_zulin_view.h"
#include "game/pet/spirit_ty_end_view.h"
#include "game/pet/spirit_ty_start_view.h"
#include "game/pet/pretty_gift/pet_pretty_gift_view.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "pet.pb.h"
#include "runtime/format_text.h"
#include "runtime/fun_open_rules.h"
#include "runtime/script_globals.h"

namespace {

// Position i holds the name for gift group i + 1, so the order must follow the group numbers: a
// purchase in group 3 refreshes kGiftReminds[2].
constexpr std::string_view kGiftReminds[] = {RemindName::PetGift1, RemindName::PetGift2, RemindName::PetGift3,
                                             RemindName::PetGift4, RemindName::PetGift5, RemindName::PetGift6,
                                             RemindName::PetGift7, RemindName::PetGift8, RemindName::PetGift9};

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
bool SimpleMode() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }
bool CanShow(std::string_view view) { return ViewManager::Instance && ViewManager::Instance->CanShowUi(view); }
// True only for the change that passes the threshold: with threshold 10, going from 9 to 12
// counts, but 10 to 11 does not. A threshold that could not be read is never crossed.
bool Crossed(std::optional<std::int64_t> threshold, std::int64_t old_value, std::int64_t value) {
  return threshold && old_value < *threshold && value >= *threshold;
}

// A missing table, a missing key and an unreadable value all give nullopt, which UpdatePetAdverts
// takes as a reason to show nothing.
std::optional<int> SkillConfigInt(std::string_view key) {
  TablePtr t = PetData::GetPetSkillCfg();
  if (!t || !t->is_object()) return std::nullopt;
  auto it = t->find(key);
  return it == t->end() ? std::nullopt : ReadInt(*it);
}

// For requests without fields to fill. The call goes through the singleton, so it is dropped
// quietly when there is no controller.
template <class Msg>
void SendEmpty() {
  if (!PetCtrl::Instance) return;
  PetCtrl::Instance->SendProtocol(PetCtrl::Instance->NewProtocol<Msg>());
}

}  // namespace

PetCtrl::PetCtrl() {
  // An object that did not become the singleton stays empty: no model, no views and no bindings
  // that could answer twice.
  if (Instance != this) return;
  // The message handlers use data_ without a null check, so the model has to exist before any of
  // them is registered.
  data_ = std::make_unique<PetData>();
  view_ = MakeView<PetView>();
  gift_bag_ = MakeView<PetGiftBag>();
  pretty_gift_view_ = MakeView<PetPrettyGiftView>();
  adverts_view_ = MakeView<GiftBagAdverts>();
  zulin_view_ = MakeView<PetZuLin>();
  spirit_ty_start_view_ = MakeView<SpiritTyStartView>();
  spirit_ty_end_view_ = MakeView<SpiritTyEndView>();
  RegisterAllProtocols();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([](std::string_view) { return CheckUpLv(); }, RemindName::PetLvUp);
    rm->RegisterCheckRemind([](std::string_view) { return CheckUpLv2(); }, RemindName::SpiritLvUp);
    rm->RegisterCheckRemind([](std::string_view) { return CheckJiangYaoUpLv(); }, RemindName::PetGodWeapon);
    rm->RegisterCheckRemind([](std::string_view) { return CheckPetSkin(); }, RemindName::PetSkin);
    rm->RegisterCheckRemind([](std::string_view) { return CheckPetZulin(); }, RemindName::PetZuLin);
    for (std::string_view name : kGiftReminds)
      rm->RegisterCheckRemind([](std::string_view n) { return GetPrettyGiftRemind(n); }, name);
  }
  // The subscription is made once, here, so RoleData must already exist; otherwise this controller
  // hears of no level, gold or recharge change.
  if (RoleData::Instance)
    attr_notify_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old) { RoleDataChangeCallback(key, value, old); });
  Bind(ComposeEventType::COMPOSE_UPDATE, [this](int, bool) { DoRemind(RemindName::PetGodWeapon); });
  Bind(OtherEventType::PASS_DAY, [this] { OnPassDay(); });
  // CheckUpLv compares the bag count with the price, so gaining or spending the level item can
  // switch the dot either way. Other items are ignored.
  Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
    if (c.item_id == PetData::kLevelItem) DoRemind(RemindName::PetLvUp);
  });
  // An idle player in the pet guides gets the pet raised for them.
  for (int guide : {26, 27, 28, 34}) AttachGuideAction(guide, [this] { UpGradePetlevel(); });
  // The rules look up PetData::Instance on each call instead of keeping a pointer, so they answer
  // false whenever there is no model.
  FunOpenRules::Set("Pet:pet_spirit", [] { return PetData::Instance && PetData::Instance->IsPetLvFull(); });
  FunOpenRules::Set(ViewName::PetPrettyGift,
                    [] { return PetData::Instance && PetData::Instance->IsPetPrettyGiftIconShow(); });
  FunOpenRules::Set(ViewName::PetZuLin, [] { return PetData::Instance && PetData::Instance->IsShowPetZuLinIcon(); });
  GuideConditions::Set(ClientGuideConditionType::PetLev, [](const ClientGuideCondition& c) {
    return GuideConditions::Compared(c, PetData::Instance ? PetData::Instance->GetPetLv() : 0);
  });
  UpdatePetAdverts();
  daily_online_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { UpdatePetAdverts(); }, 1));
}

PetCtrl::~PetCtrl() {
  // The guide condition belongs to the live controller. An object that is not the instance must
  // leave it alone, or the running one would lose its pet level condition.
  if (Instance != this) return;
  GuideConditions::Clear(ClientGuideConditionType::PetLev);
}

void PetCtrl::RegisterAllProtocols() {
  REGISTER_PROTOCOL(SCGetPetSpiritInfo, OnGetPetSpiritInfo);
  REGISTER_PROTOCOL(SCGetPetData, OnGetPetData);
  REGISTER_PROTOCOL(SCGetPetFashionData, OnGetPetFashionData);
  REGISTER_PROTOCOL(SCGetSpiritData, OnGetSpiritData);
  REGISTER_PROTOCOL(SCGetPetFashionContent, OnGetPetFashionContent);
  REGISTER_PROTOCOL(SCGetCheapGiftInfo, OnGetCheapGiftInfo);
  REGISTER_PROTOCOL(SCGetCheapGiftBuyIss, OnGetCheapGiftBuyIss);
  REGISTER_PROTOCOL(SCLostSpiritTiYan, OnLostSpiritTiYan);
  REGISTER_PROTOCOL(SCPetSkinTimeData, OnPetSkinTimeData);
  REGISTER_PROTOCOL(SCPetSkillData, OnPetSkillData);
  REGISTER_PROTOCOL(SCPetPrettyGiftInfoIss, OnPetPrettyGiftInfoIss);
  REGISTER_PROTOCOL(SCBuyPetPrettyGiftIss, OnBuyPetPrettyGiftIss);
}

void PetCtrl::DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

void PetCtrl::UpdateIcon(std::string_view view) {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(view);
}

// The level dots are first judged on what the model holds now, and again when a pet or spirit
// message is stored. The requests bring the pet, both kinds of gift pack and the skin times up to
// date after login.
void PetCtrl::OnRecvMainRoleInfo() {
  GetNowPetDataReq();
  DoRemind(RemindName::PetLvUp);
  DoRemind(RemindName::SpiritLvUp);
  GetCheapGiftReq();
  DoRemind(RemindName::PetGodWeapon);
  GetPetPrettyGiftInfoReq();
  GetPetSkinTimeReq();
}

void PetCtrl::OnPassDay() {
  // The same key gates gift group 7 in GetPetPrettyGiftTabShow, so a new day can bring the icon up
  // without any server message. Before that day, or with the key missing, nothing is refreshed.
  const std::optional<int> open = PetData::GiftConfigInt("longzhuashouopenday");
  if (open && OpenDay() >= *open) UpdateIcon(ViewName::PetPrettyGift);
}

// ---- handlers: store and fire, then red dots and icons ----

void PetCtrl::OnGetPetSpiritInfo(const SCGetPetSpiritInfo& msg) {
  // Storing comes first: the checks below read the pet level, the spirit level and the skin masks
  // from the model.
  data_->UpdatePetSpiritData(msg);
  DoRemind(RemindName::PetLvUp);
  DoRemind(RemindName::SpiritLvUp);
  UpdateIcon(ViewName::PetPrettyGift);
  DoRemind(RemindName::PetZuLin);
  DoRemind(RemindName::PetSkin);
}

void PetCtrl::OnGetPetData(const SCGetPetData& msg) {
  data_->UpdatePetData(msg);
  DoRemind(RemindName::PetLvUp);
}

void PetCtrl::OnGetPetFashionData(const SCGetPetFashionData& msg) {
  // This message replaces the masks of active and activatable skins, which are what both checks
  // below compare.
  data_->UpdatePetFashionData(msg);
  DoRemind(RemindName::PetZuLin);
  DoRemind(RemindName::PetSkin);
}

void PetCtrl::OnGetSpiritData(const SCGetSpiritData& msg) {
  data_->UpdateSpiritData(msg);
  DoRemind(RemindName::SpiritLvUp);
}

void PetCtrl::OnGetPetFashionContent(const SCGetPetFashionContent& msg) { data_->UpdatePetFashionContent(msg); }

void PetCtrl::OnGetCheapGiftInfo(const SCGetCheapGiftInfo& msg) {
  data_->SetPetGiftBagData(msg);
  UpdateIcon(ViewName::PetGiftBag);
}

void PetCtrl::OnGetCheapGiftBuyIss(const SCGetCheapGiftBuyIss& msg) {
  data_->SetPetGiftBagIssData(msg);
  UpdateIcon(ViewName::PetGiftBag);
}

void PetCtrl::OnLostSpiritTiYan(const SCLostSpiritTiYan&) {
  // On a cross server the window is skipped, and nothing is remembered here to open it later.
  if (Globals().IS_ON_CROSSSERVER) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::SpiritTyEnd);
}

void PetCtrl::OnPetSkinTimeData(const SCPetSkinTimeData& msg) {
  data_->SetPetSkinGuoQiTime(msg);
  // SetPetSkinGuoQiTime stores without firing, so the event has to come from here.
  // SetPetFenShenSkillState, used by the next handler, fires the same event itself.
  Fire(PetEventType::PET_DATA_UPDATE);
}

void PetCtrl::OnPetSkillData(const SCPetSkillData& msg) { data_->SetPetFenShenSkillState(msg); }

void PetCtrl::OnPetPrettyGiftInfoIss(const SCPetPrettyGiftInfoIss& msg) {
  data_->SetPetPrettyGiftData(msg);
  // Group 0 and index 0 say that the whole gift table was replaced; a single purchase passes its
  // own group and index instead.
  Fire(PetEventType::PET_GIFT_DATA_CHANGE, 0, 0);
  for (std::string_view name : kGiftReminds) DoRemind(name);
  UpdateIcon(ViewName::PetPrettyGift);
}

void PetCtrl::OnBuyPetPrettyGiftIss(const SCBuyPetPrettyGiftIss& msg) {
  data_->UpdatePetPrettyGiftData(msg);
  Fire(PetEventType::PET_GIFT_DATA_CHANGE, msg.group(), msg.index());
  // The group comes from the message, so it is checked before it indexes the nine names. A group
  // outside 1 to 9 still fires the event and refreshes the icon.
  if (msg.group() >= 1 && msg.group() <= 9) DoRemind(kGiftReminds[msg.group() - 1]);
  UpdateIcon(ViewName::PetPrettyGift);
}

// ---- requests ----

void PetCtrl::GetNowPetDataReq() { SendEmpty<CSGetPetReq>(); }

void PetCtrl::ChangePetState(int state) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSSetPetStateReq>();
  req.set_pet_state(state);
  Instance->SendProtocol(req);
}

void PetCtrl::UpGradePetlevel() { SendEmpty<CSUpGradePetReq>(); }

void PetCtrl::ActivatePetFashion(int index) {
  auto& req = NewProtocol<CSActivatePetFashionReq>();
  req.set_fashion_index(index);
  SendProtocol(req);
}

void PetCtrl::ChangePetAttackState(int type, int index) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSSetPetFashionAndAttackReq>();
  req.set_type(type);
  req.set_index(index);
  Instance->SendProtocol(req);
}

void PetCtrl::UpGradeSpiritlevel() { SendEmpty<CSUpGradeSpiritReq>(); }

void PetCtrl::SetPetLevelIdShowReq(int tier) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSSetPetLevelIdShowReq>();
  req.set_show_id(tier);
  Instance->SendProtocol(req);
}

void PetCtrl::ActivePetSkinReq(int skin_id) {
  auto& req = NewProtocol<CsActivePetSkinReq>();
  req.set_active_id(skin_id);
  SendProtocol(req);
}

void PetCtrl::SetPetSkinReq(int skin_id) {
  auto& req = NewProtocol<CsSetPetSkinReq>();
  req.set_set_skin_id(skin_id);
  SendProtocol(req);
}

void PetCtrl::GetPetSkinTimeReq() { SendEmpty<CsGetPetSkinTimeReq>(); }
void PetCtrl::GetCheapGiftReq() { SendEmpty<CSGetCheapGiftReq>(); }

void PetCtrl::BuyCheapGiftReq(int idx, int index) {
  auto& req = NewProtocol<CSBuyCheapGiftReq>();
  req.set_idx(idx);
  req.set_index(index);
  SendProtocol(req);
}

void PetCtrl::GetPetPrettyGiftInfoReq() { SendEmpty<CSPetPrettyGiftInfoReq>(); }

void PetCtrl::OperPetPrettyGiftReq(int group, int index) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSOperPetPrettyGiftReq>();
  req.set_group(group);
  req.set_index(index);
  Instance->SendProtocol(req);
}

// ---- the purchase step ----

void PetCtrl::BuyGiftAlert(const std::optional<PetGiftPackCfg>& row, int index) {
  if (!row || !Instance) return;
  PetCtrl& self = *Instance;
  // There is one purchase dialog at a time: a new call replaces the one held in buy_alert_.
  self.buy_alert_ = MakeView<Alert>();
  Alert& alert = *self.buy_alert_;
  alert.zorder = COMMON_CONSTS::ZORDER_MAX;
  alert.SetCloseOnOutside(false);
  alert.SetLableString(FormatText(Language::Text("Pet", "BuyAlert"), row->sItemName));
  alert.SetOkString(Language::Text("Common", "AlertBuy"));
  alert.SetCancelString(Language::Text("Common", "AlertConsider"));
  // A copy, because row is only a reference to the caller's value, which may be gone by the time
  // the player presses the button.
  const PetGiftPackCfg pack = *row;
  alert.SetOkFunc([pack, index] {
    // Cost type 1 is paid with real money through AgentPay; any other type becomes a purchase
    // request to the game server, which needs only the pack's group and index.
    if (pack.costType == 1) {
      GameVoManager* vo = GameVoManager::Instance;
      const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
      const std::string name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
      const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
      // Payment needs a positive price and a complete identity. A missing main role leaves the
      // name empty and a missing GameVoManager leaves both ids 0, so either case ends in the
      // failure message and not in a payment call.
      if (pack.costMoney > 0 && role_id > 0 && !name.empty() && server_id > 0) {
        AgentPay(role_id, name, pack.costMoney, server_id, "充值失败!!!");
        Log("Recharge:", name, " ", role_id, " ", server_id, " ", pack.costMoney);
      } else {
        SysMsgCtrl::Float("充值失败!!!");
      }
    } else {
      OperPetPrettyGiftReq(pack.group, index);
    }
    // This stays the last step, since the dialog holds this callback and its copy of the pack, and
    // both may go with it. Instance is looked up again because the controller may have gone while
    // the dialog was open.
    if (Instance) Instance->buy_alert_.reset();
  });
  alert.SetCancelFunc([] {
    if (Instance) Instance->buy_alert_.reset();
  });
  alert.Open();
}

// ---- red dots ----

int PetCtrl::CheckUpLv() {
  if (!PetData::Instance) return 0;
  const PetRecord& pet = PetData::Instance->GetPetData();
  const std::optional<int> giving = PetData::HeroConfigInt("givingHero");
  // No dot while the config lacks the role level for getting the pet, while the role is below it,
  // or when the pet has no further level to reach.
  if (!giving || RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < *giving || pet.pet_level == PetData::kMaxLevel) return 0;
  // A level that is a multiple of ten has filled its tier, so the next raise is priced by the
  // following row: level 20 in tier 2 reads row 3, while level 23 in tier 3 reads row 3 as well.
  const int tier = pet.pet_level % 10 == 0 ? pet.pet_level_id + 1 : pet.pet_level_id;
  const std::optional<PetTierCfg> row = PetData::GetPetCfg(tier);
  if (!row || row->consume.empty()) return 0;
  // The first consume entry alone decides; further entries in the row are not looked at.
  const ServerConsume& c = row->consume.front();
  const std::int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0;
  return held >= c.count ? 1 : 0;
}

int PetCtrl::CheckUpLv2() {
  if (!PetData::Instance) return 0;
  const int pet_level = PetData::Instance->GetPetLv();
  const int spirit = PetData::Instance->GetSpiritData().spirit_level;
  // The spirit can rise only once the pet is at its top level. With no usable step table
  // GetSpiritMaxLevel is 0, so this line also keeps the dot off then.
  if (pet_level < PetData::kMaxLevel || spirit >= PetData::GetSpiritMaxLevel()) return 0;
  // Steps span ten levels, and a full step is priced by the next one. Spirit 15 gives s = 2 and
  // entry 2; spirit 20 gives s = 2 but entry 3; spirit 0 gives s = 0 and entry 1.
  const int s = (spirit + 9) / 10;
  const int entry = spirit % 10 == 0 ? s + 1 : s;
  const std::vector<PetSpiritStepCfg> steps = PetData::GetSpiritCfg();
  if (entry < 1 || static_cast<std::size_t>(entry) > steps.size() || steps[entry - 1].consume.empty()) return 0;
  const ServerConsume& c = steps[entry - 1].consume.front();
  // Unlike the pet, the spirit is paid in money, so the amount held is found by the consume type
  // and not by an item id.
  const std::int64_t held = RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(c.type) : 0;
  return held >= c.count ? 1 : 0;
}

int PetCtrl::CheckJiangYaoUpLv() {
  // While the pet window may not be shown the dot stays off, whatever ComposeCtrl reports.
  // Otherwise its count is reduced to 0 or 1.
  if (!CanShow(ViewName::Pet)) return 0;
  return ComposeCtrl::CheckUpLvByType(3) > 0 ? 1 : 0;
}

int PetCtrl::CheckPetSkin() {
  if (!PetData::Instance || !CanShow(ViewName::PetZuLin)) return 0;
  for (const PetSkinCfg& skin : PetData::GetPetSkinCfg()) {
    // Bits count from 0 and skin ids from 1, so skin 4 is bit 3. The dot needs a skin that can be
    // activated and is not active yet.
    const int bit = skin.id - 1;
    if (!PetData::Instance->GetPetSkinActiveState(bit) && PetData::Instance->GetPetSkinCanActiveState(bit)) return 1;
  }
  return 0;
}

int PetCtrl::CheckPetZulin() {
  if (!PetData::Instance || !CanShow(ViewName::PetZuLin)) return 0;
  // Looks at skin ids 1 to 3 straight from the masks, without asking whether the table lists them.
  for (int bit = 0; bit < 3; ++bit)
    if (!PetData::Instance->GetPetSkinActiveState(bit) && PetData::Instance->GetPetSkinCanActiveState(bit)) return 1;
  return 0;
}

int PetCtrl::GetPrettyGiftRemind(std::string_view name) {
  return PetData::Instance ? PetData::Instance->GetPetPrettyGiftRemind(name) : 0;
}

// ---- adverts ----

void PetCtrl::OpenAdvert(int index) {
  // Recorded before the view is checked, so the list also holds adverts that were asked for while
  // no pop-up existed.
  opened_adverts_.push_back(index);
  // The pop-up is opened on its object: an advert needs no unlock.
  if (adverts_view_) adverts_view_->Open(index);
}

void PetCtrl::RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old_value) {
  if (key == OBJ_ATTR::ACTOR_BIND_GOLD) {
    // The spirit's price is paid in bind gold, so each change of the amount can turn its dot on or
    // off.
    DoRemind(RemindName::SpiritLvUp);
  } else if (key == OBJ_ATTR::CREATURE_LEVEL) {
    if (Crossed(PetData::HeroConfigInt("givingHero"), old_value, value)) UpdateIcon(ViewName::PetGiftBag);
    if (Crossed(PetData::HeroConfigInt("fationOpen"), old_value, value)) UpdateIcon(ViewName::PetZuLin);
    const std::vector<int> levels = PetData::GetGiftAdvertsLevel();
    // Audit and simple mode stop only the adverts; the two icons above have already been
    // refreshed.
    if (levels.empty() || Globals().IS_AUDIT_VERSION || SimpleMode()) return;
    const std::map<int, int>& cheap = data_->GetPetGiftBagData();
    auto cheap_bought = [&cheap](int idx) {
      auto it = cheap.find(idx);
      return !cheap.empty() && it != cheap.end() && it->second != 0;
    };
    // The position in the level list, counted from 1, is the advert index. With levels 10, 20 and
    // 30, a jump from 9 to 21 passes the first two and leaves the third for later.
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      if (!Crossed(levels[i], old_value, value)) continue;
      const bool bought =
          (k == 1 && data_->GetPetPrettyGiftState(1, 1) != 0) || (k == 2 && data_->GetPetPrettyGiftState(2, 1) != 0) ||
          (k == 6 && data_->GetPetPrettyGiftState(3, 1) != 0) || ((k == 4 || k == 5) && cheap_bought(k));
      if (bought) return;
      OpenAdvert(k);
    }
  } else if (key == OBJ_ATTR::ACTOR_BOSS_VALUE) {
    DoRemind(RemindName::PetGodWeapon);
  } else if (key == OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) {
    TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
    const std::optional<int> r = rate ? ReadInt(*rate) : std::nullopt;
    // The threshold is ten times the exchange rate, computed in 64 bits: with a rate of 100, going
    // from 900 to 1000 opens advert 1, and later growth does not open it again.
    if (r && *r > 0 && Crossed(std::int64_t{10} * *r, old_value, value)) OpenAdvert(1);
  }
}

void PetCtrl::UpdatePetAdverts() {
  if (Globals().IS_AUDIT_VERSION || SimpleMode() || OpenDay() > 7 || !data_) return;
  auto drop = [this](int advert) { std::erase(pretty_gift_adverts_, advert); };
  // Advert numbers equal the group for groups 1 and 2, but group 3 is advert 6. A bought pack
  // leaves the list for good, since nothing here puts it back.
  for (int group = 1; group <= 3; ++group)
    if (data_->GetPetPrettyGiftState(group, 1) != 0) drop(group == 3 ? 6 : group);
  const std::map<int, int>& cheap = data_->GetPetGiftBagData();
  if (!cheap.empty()) {
    for (int idx : {5, 4}) {
      auto it = cheap.find(idx);
      if (it != cheap.end() && it->second != 0) drop(idx);
    }
  }
  const std::optional<int> start = SkillConfigInt("SkillGiftBagAdvertsStartLevel");
  const std::optional<int> step = SkillConfigInt("SkillGiftBagAdvertsTime");
  if (!start || !step || *step <= 0 || RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < *start || pretty_gift_adverts_.empty())
    return;
  const std::int64_t online = WelfareData::Instance ? WelfareData::Instance->GetOnlineTime() : 0;
  // Counts whole steps of the configured length, not clock hours: with a step of 3600, 7500
  // seconds online give 2.
  const std::int64_t hour = online / *step;
  if (hour < 1 || hour > 5 || hour <= last_advert_hour_) return;
  // Set before the size check, so the following seconds of the same step do nothing, and a step
  // with no advert left is used up too.
  last_advert_hour_ = static_cast<int>(hour);
  // The step picks a place in what is left of the list. With advert 1 removed the list is 2, 6, 5,
  // 4, so step 1 opens advert 2 and step 5 opens nothing.
  if (static_cast<std::size_t>(hour) <= pretty_gift_adverts_.size())
    OpenAdvert(pretty_gift_adverts_[static_cast<std::size_t>(hour - 1)]);
}
