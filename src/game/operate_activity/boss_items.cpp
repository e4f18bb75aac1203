/*
 * Builds and fills the list rows for the boss hunter groups, the temple bosses, the world-cup
 * goods and the scheduled boss lines. CreateChild makes named child nodes, and OnFlush finds them
 * again by name to write the bound record into them, so the name strings in both must match. When
 * a row has no bound record, its flush returns early and the row keeps its last look. Claim,
 * lottery, refresh and buy clicks end in Claim with an activity id, a group or goods number and an
 * operation number, some only after an Alert is confirmed. The no-longer-ask choices live in the
 * activity data, not in the row.
 */
#include "game/operate_activity/boss_items.h"

#include "config/config_manager.h"
#include "core/action_type.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/boss/boss_data.h"
#include "game/common/award_rows.h"
#include "game/common/name_text.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/boss_atk_income_kind.h"
#include "game/operate_activity/kinds/boss_hunter_kind.h"
#include "game/operate_activity/kinds/defend_city_kind.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/scene/scene.h"
#include "game/shop/shop_data.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using namespace operact_ui;

constexpr int kFaceDown = 4;

// The first award record of a `{award: [...]}` entry as an item; nothing when the entry is
// missing or empty.
std::optional<ItemDataWrapper> FirstAward(const nlohmann::json* entry) {
  const nlohmann::json* list = operact::List(entry, "award");
  if (!list || list->empty()) return std::nullopt;
  // Only the first element is wrapped in a new one-element array, so later records of the entry
  // are neither parsed nor able to affect the result.
  const std::vector<AwardRecord> records = ReadAwardRecords(nlohmann::json::array({(*list)[0]}), "boss hunter award");
  if (records.empty()) return std::nullopt;
  return ItemData::AwardToItem(records.front());
}

// Gives nothing when the config manager, the scene or a string name is missing; the caller then
// leaves the scene label untouched.
std::optional<std::string> SceneName(int scene_id) {
  if (!ConfigManager::Instance) return std::nullopt;
  TablePtr scene = ConfigManager::Instance->GetSceneConfig(scene_id);
  const nlohmann::json* name = operact::Field(scene.get(), "name");
  if (!name || !name->is_string()) return std::nullopt;
  return name->get<std::string>();
}

// An empty item hides the cell without clearing its data; the next flush that brings an item shows
// it again.
void ShowCell(engine::RefPtr<BaseCell>& cell, const std::optional<ItemDataWrapper>& item) {
  if (!cell) return;
  cell->SetVisible(item.has_value());
  if (item) cell->SetData(*item);
}

// Teleports to the boss and closes the window; the server judges any kept id, 0 or below included.
void GoTo(std::optional<int> tele_id, std::string_view window) {
  // Only an absent id stops here, and then the window stays open too. A present id closes the
  // window right after the request, without waiting for an answer.
  if (!tele_id) return;
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(*tele_id);
  if (ViewManager::Instance) ViewManager::Instance->Close(window);
}

}  // namespace

// ---- Boss hunter ----

BossHunterLook OperateActBossHunterRender::Look(int state_1, int state_2) {
  // state_1 drives both buttons. At 0 the award button shows grey with no stamps; at 1 it is lit
  // with its flag and stamp 1; at 2 it gives way to the lottery button, with stamps 1 and 2.
  // state_2 matters only at 2, where it greys the lottery button and adds stamp 3.
  BossHunterLook l;
  l.get_award_shown = state_1 != 2;
  l.get_award_grey = state_1 != 1;
  l.flag = state_1 == 1;
  l.lottery_shown = state_1 == 2;
  l.lottery_grey = state_2 == 2;
  l.stamp1 = state_1 != 0;
  l.stamp2 = state_1 == 2;
  l.stamp3 = state_2 == 2;
  return l;
}

OperateActBossHunterRender::~OperateActBossHunterRender() = default;

void OperateActBossHunterRender::CreateChild() {
  RowBg(*this, kW, kH);
  model_ = std::make_unique<ModelAnimate>(
      this, engine::Vec2{kW / 2, kH - 150}, 0.7, kFaceDown, FrameTime::Stand,
      [](int model, int dir) { return ResPath::GetMonsterAnimPath(model, "stand", dir); });
  Label(this, "txt_boss_name", 20, kW / 2, kH - 24);
  Label(this, "txt_boss_scene", 18, kW / 2, kH - 50);
  // The three stamps stand at a quarter, half and three quarters of the width, and stay hidden
  // until a flush reads the group's states.
  for (int i = 1; i <= 3; ++i)
    Image(this, "img_stamp_" + std::to_string(i), ResPath::GetCommon("stamp_20"), kW / 4 * i, kH - 110, 8)
        ->SetVisible(false);
  normal_cell_ = Cells(this, 1, 16, 96, 0, "normal_item_").front();
  normal_cell_->SetScale(0.7);
  lottery_cell_ = Cells(this, 1, kW - 76, 96, 0, "lottery_item_").front();
  lottery_cell_->SetScale(0.7);
  // This button and btn_lottery share one position, so exactly one of them may be visible; Look
  // ensures that by testing state_1 against 2 for both.
  auto get = Btn(this, "btn_get_award", kW / 2, 70, Language::Text("OperateActivity", "Claim"));
  Image(get.get(), "img_remind_flag", ResPath::GetMainui("remind_flag"), 124, 46, 5)->SetVisible(false);
  // The title starts empty because OnFlush writes it with the group's current price.
  Btn(this, "btn_lottery", kW / 2, 70, "");
  Btn(this, "btn_go", 60, 24, Language::Text("OperateActivity", "BossHunterGo"))->SetContentSize({100, 40});
  Btn(this, "btn_refresh", kW - 60, 24, Language::Text("OperateActivity", "BossHunterRefresh"))
      ->SetContentSize({100, 40});
  XUI::AddClickEventListener(GetChildByName("btn_get_award"), [this](engine::Node*) { OnGetAward(); });
  XUI::AddClickEventListener(GetChildByName("btn_lottery"), [this](engine::Node*) { OnLottery(); });
  XUI::AddClickEventListener(GetChildByName("btn_go"), [this](engine::Node*) { OnGo(); });
  XUI::AddClickEventListener(GetChildByName("btn_refresh"), [this](engine::Node*) { OnRefresh(); });
}

// List positions count from 1 here, so this reads the count of the first record under key, which
// is "cost" for the lottery and "refreshCost" for the refresh.
std::int64_t OperateActBossHunterRender::Price(const char* key) const {
  const auto* cfg = GetDataAs<nlohmann::json>();
  return operact::Int(operact::At(operact::List(cfg, key), 1), "count");
}

void OperateActBossHunterRender::OnFlush() {
  const auto* cfg = GetDataAs<nlohmann::json>();
  const OperateActivityData* d = Data();
  // The row's index is the group number. Without config or server data for that group nothing is
  // redrawn.
  const BossHunterGroup* g = d ? d->Kind<OpBossHunterKind>().GetBossHunterInfo(index) : nullptr;
  if (!cfg || !g) return;
  // Server indexes outside their lists hide only their own cell.
  ShowCell(normal_cell_, FirstAward(operact::At(operact::List(cfg, "award"), g->normal_i < 1 ? 0 : g->normal_i)));
  // Two steps pick the lottery prize: extra_i chooses the pool and extra_j the item in it, so 2
  // and 3 mean the third item of the second pool. Values below 1 become 0, which matches no entry,
  // and a missing pool leaves no item either, so the cell hides.
  const nlohmann::json* pool = operact::At(operact::List(cfg, "circleAward"), g->extra_i < 1 ? 0 : g->extra_i);
  ShowCell(lottery_cell_, FirstAward(operact::At(operact::List(pool, "items"), g->extra_j < 1 ? 0 : g->extra_j)));
  const nlohmann::json* boss = operact::At(operact::List(cfg, "boss"), g->idx < 1 ? 0 : g->idx);
  // The flush ends here without a boss entry, so everything below, buttons and stamps included,
  // keeps its earlier state; the two prize cells are already updated.
  if (!boss) return;
  const nlohmann::json* tele = operact::Field(boss, "teleId");
  // Assigned on each pass, also to nothing, so a boss without a numeric teleId does not inherit
  // the previous boss's destination and OnGo does nothing for it.
  tele_id_ =
      tele && tele->is_number() ? std::optional<int>(static_cast<int>(operact::Int(boss, "teleId"))) : std::nullopt;
  if (const std::optional<std::string> scene = SceneName(static_cast<int>(operact::Int(boss, "sceneId"))))
    SetText(*this, "txt_boss_scene", FormatText(Language::Text("OperateActivity", "BossHunterMapName"), *scene));
  if (const std::optional<MonsterRecord> m =
          BossData::GetMosterRecord(static_cast<int>(operact::Int(boss, "bossId")))) {
    SetText(*this, "txt_boss_name", DelNumByString(m->name));
    if (model_) model_->Show(m->modelid);
  }
  const BossHunterLook l = Look(g->state_1, g->state_2);
  ShowNode(*this, "btn_get_award", l.get_award_shown);
  XUI::SetLayoutImgsGrey(GetChildByName("btn_get_award"), l.get_award_grey);
  // The flag is a child of the button, not of the row, so it is looked up on the button and
  // disappears along with it.
  if (engine::Node* get = GetChildByName("btn_get_award")) ShowNode(*get, "img_remind_flag", l.flag);
  ShowNode(*this, "btn_lottery", l.lottery_shown);
  XUI::SetLayoutImgsGrey(GetChildByName("btn_lottery"), l.lottery_grey);
  ShowNode(*this, "img_stamp_1", l.stamp1);
  ShowNode(*this, "img_stamp_2", l.stamp2);
  ShowNode(*this, "img_stamp_3", l.stamp3);
  if (auto* b = Child<engine::Button>(*this, "btn_lottery"))
    b->SetTitleText(FormatText(Language::Text("OperateActivity", "BossHunterBtnTxt1"), Price("cost")));
}

// Operation 1 takes the group's award; the same activity id uses 2 for the lottery and 4 for the
// refresh.
void OperateActBossHunterRender::OnGetAward() {
  if (!GetDataAs<nlohmann::json>()) return;
  Claim(ID::BOSS_HUNTER, index, 1);
}

void OperateActBossHunterRender::OnGo() {
  if (!tele_id_) return;
  GoTo(tele_id_, ViewName::OperateActivity);
}

// Stored on the shared kind data, so a tick in one group's refresh prompt silences that prompt for
// the other groups as well.
void OperateActBossHunterRender::SetIsNolongerTip(bool ticked) {
  if (OperateActivityData* d = Data()) d->Kind<OpBossHunterKind>().bossHunterRenderTips = ticked;
}

// The lottery prompt has its own flag, so silencing it leaves the refresh prompt active.
void OperateActBossHunterRender::SetIsNolongerTip2(bool ticked) {
  if (OperateActivityData* d = Data()) d->Kind<OpBossHunterKind>().bossHunterRenderTips2 = ticked;
}

void OperateActBossHunterRender::OnLottery() {
  OperateActivityData* d = Data();
  if (!GetDataAs<nlohmann::json>() || !d) return;
  const int group = index;
  // Once the player has ticked the box, the click claims at once and no Alert is made or opened.
  if (d->Kind<OpBossHunterKind>().bossHunterRenderTips2) {
    Claim(ID::BOSS_HUNTER, group, 2);
    return;
  }
  // The Alert is made on the first click that needs it and then reused. The check box setup is
  // needed once, while the text and OK action below are renewed on each click to match the row's
  // present group and price.
  if (!lottery_alert_) {
    lottery_alert_ = MakeView<Alert>();
    lottery_alert_->SetShowCheckBox(true);
    lottery_alert_->SetCheckBoxFunc([this](bool ticked) { SetIsNolongerTip2(ticked); });
  }
  lottery_alert_->SetLableString(FormatText(Language::Text("OperateActivity", "BossHunterAlert"), Price("cost")));
  // The group is captured by value, so confirming draws for the group shown at the click even if
  // the row's index changes meanwhile.
  lottery_alert_->SetOkFunc([group] { Claim(ID::BOSS_HUNTER, group, 2); });
  lottery_alert_->Open();
}

// Follows the same path as OnLottery, with its own flag, Alert and price key, and operation 4.
void OperateActBossHunterRender::OnRefresh() {
  OperateActivityData* d = Data();
  if (!GetDataAs<nlohmann::json>() || !d) return;
  const int group = index;
  if (d->Kind<OpBossHunterKind>().bossHunterRenderTips) {
    Claim(ID::BOSS_HUNTER, group, 4);
    return;
  }
  if (!refresh_alert_) {
    refresh_alert_ = MakeView<Alert>();
    refresh_alert_->SetShowCheckBox(true);
    refresh_alert_->SetCheckBoxFunc([this](bool ticked) { SetIsNolongerTip(ticked); });
  }
  refresh_alert_->SetLableString(
      FormatText(Language::Text("OperateActivity", "RefreshBossHunterAlert"), Price("refreshCost")));
  refresh_alert_->SetOkFunc([group] { Claim(ID::BOSS_HUNTER, group, 4); });
  refresh_alert_->Open();
}

// ---- Ancient temple ----

void OperateAcientTempleItem::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_temple_boss", 20, 20, kH / 2, {0, 0.5});
  Label(this, "txt_temple_count", 20, kW - 20, kH / 2, {1, 0.5});
}

void OperateAcientTempleItem::OnFlush() {
  const AcientTempleRow* r = GetDataAs<AcientTempleRow>();
  if (!r) return;
  const int monster = static_cast<int>(operact::Int(&r->cfg, "monsterId"));
  TablePtr m = ConfigManager::Instance ? ConfigManager::Instance->GetMonsterConfig(monster) : nullptr;
  // A monster missing from the config leaves the name label as it was, while the count below is
  // still handled on its own.
  if (m)
    SetText(*this, "txt_temple_boss",
            FormatText(Language::Get("OperateActivity", "AcientTempleTxts", 1).value_or(""),
                       operact::Str(m.get(), "name"), operact::Int(m.get(), "level")));
  // rest_cnt is optional, and while it is absent the count label is not written. The total falls
  // back to 10 if the config has no totalCount, so a rest of 3 is then shown against 10.
  if (r->rest_cnt)
    SetText(*this, "txt_temple_count",
            FormatText(Language::Get("OperateActivity", "AcientTempleTxts", 2).value_or(""), *r->rest_cnt,
                       operact::Int(&r->cfg, "totalCount", 10)));
}

// ---- World-cup goods ----

void OperateActWorldCupBossRender::CreateChild() {
  RowBg(*this, kW, kH);
  cell_ = Cells(this, 1, 14, kH / 2 - 40, 0).front();
  // Visibility is set once here because OnFlush only changes the cell's data.
  cell_->SetVisible(true);
  Label(this, "txt_name", 20, 110, kH - 24, {0, 0.5});
  Label(this, "txt_rest", 18, 110, kH / 2, {0, 0.5});
  Label(this, "txt_price", 18, 110, 24, {0, 0.5});
  Btn(this, "btn_buy", kW - 60, 24, Language::Text("OperateActivity", "Buy"))->SetContentSize({90, 40});
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { BuyShopItem(); });
}

void OperateActWorldCupBossRender::OnFlush() {
  const WorldCupBossGoods* g = GetDataAs<WorldCupBossGoods>();
  if (!g) return;
  cell_->SetData(g->award);
  SetText(*this, "txt_rest", FormatText(Language::Text("Common", "RestCount"), g->rest_cnt));
  SetText(*this, "txt_price", std::to_string(operact::Int(&g->consume, "count")));
  // Name and colour both come from the item config; without it they stay unchanged, though the
  // rest count and price above are already written.
  if (ItemConfigPtr cfg = ItemData::Config(g->award.item_id)) {
    SetText(*this, "txt_name", cfg->name);
    if (auto* t = Child<engine::Text>(*this, "txt_name")) {
      const COLOR3B c = Str2C3b(ColourHexFirstSix(cfg->color));
      t->SetTextColor({c.r, c.g, c.b});
    }
  }
}

// This prompt has no check box, so each purchase is confirmed. An item without config still opens
// it, with an empty name.
void OperateActWorldCupBossRender::BuyShopItem() {
  const WorldCupBossGoods* g = GetDataAs<WorldCupBossGoods>();
  if (!g) return;
  ItemConfigPtr cfg = ItemData::Config(g->award.item_id);
  const int idx = g->idx;
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(FormatText(Language::Text("OperateActivity", "CostAlertContent"),
                                    operact::Int(&g->consume, "count"), ShopData::GetMoneyTypeName(3),
                                    ItemColourHex(g->award.item_id), cfg ? cfg->name : std::string(), g->award.num));
  // idx is a copy, so OK buys the goods named in the prompt even if the row is given another
  // record before the player answers.
  alert_->SetOkFunc([idx] { Claim(ID::WORLD_CUP_BOSS, idx, 1); });
  alert_->Open();
}

// ---- Boss lines ----

void OperateBossAtkItem::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_boss_name", 20, 20, kH - 20, {0, 0.5});
  Label(this, "txt_refresh", 18, 20, kH - 48, {0, 0.5});
  awards_ = std::make_unique<ListView>();
  // Starting at x 180 with width kW - 200, the list ends 20 short of the row's right edge,
  // matching the left margin of the labels.
  awards_->Create(this, 180, 10, kW - 200, 80, MakeRenderFactory<OperateGiveGiftAwarRender>(),
                  ListView::Direction::Horizontal, 3);
  awards_->SetItemsInterval(4);
  if (awards_->GetView()) awards_->GetView()->SetName("list_boss_awards");
}

// The text comes from the activity data object, so it is empty while that object does not exist.
std::string OperateBossAtkItem::RefreshText(const DefendCityLine& line) const {
  OperateActivityData* d = Data();
  return d ? d->Kind<OpBossAtkIncomeKind>().GetBossAtkIncomeRefreshTime(line.mob_time_list) : std::string();
}

void OperateBossAtkItem::OnFlush() {
  const DefendCityLine* l = GetDataAs<DefendCityLine>();
  if (!l) return;
  SetText(*this, "txt_boss_name", l->name);
  SetText(*this, "txt_refresh", RefreshText(*l));
  if (awards_) awards_->SetDataList(l->awards);
}

void OperateDefendCityItem::CreateChild() {
  // The base must build its children first, since the lines below look up its two labels and move
  // them from x 20 to 120 to make room for the boss head.
  OperateBossAtkItem::CreateChild();
  Image(this, "img_boss_head", ResPath::GetBossHead("boss_icon_1"), 60, kH / 2 - 10, 3);
  if (engine::Node* n = GetChildByName("txt_boss_name")) n->SetPosition({120, kH - 20});
  if (engine::Node* n = GetChildByName("txt_refresh")) n->SetPosition({120, kH - 48});
}

void OperateDefendCityItem::OnFlush() {
  const DefendCityLine* l = GetDataAs<DefendCityLine>();
  if (!l) return;
  // The base fills the name, refresh text and awards; only the head picture is added here, so icon
  // 3 loads "boss_icon_3" over the initial picture.
  OperateBossAtkItem::OnFlush();
  if (auto* img = Child<engine::ImageView>(*this, "img_boss_head"))
    img->LoadTexture(ResPath::GetBossHead("boss_icon_" + std::to_string(l->icon)));
}

// Uses the defend-city schedule text, a static function that, unlike the base version, does not
// need the activity data object.
std::string OperateDefendCityItem::RefreshText(const DefendCityLine& line) const {
  return OpDefendCityKind::GetDefendCityRefreshTime(line.mob_time_list);
}
