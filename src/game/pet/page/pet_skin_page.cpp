/*
 * Builds a pet window page that lists skins with their state, shows the chosen skin's model,
 * attributes and time left, and offers wear, buy or claim for it. InitPage creates the lists and
 * hooks up buttons and events, and UpdateData then fills the page and picks the first row. Pet
 * events lead to SetSkinData, which rebuilds the rows, while a tap on a row goes through
 * SelectItemListCallback; both end up in BtnVisChange for the buttons. These methods share
 * select_skin_id, its row copy skin_data, and sign, which tells whether the selected skin is the
 * worn one. DeleteMe puts all of this back to its empty state.
 */
#include "game/pet/page/pet_skin_page.h"

#include <algorithm>
#include <limits>

#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/button_glow.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/login/agent_pay.h"
#include "game/other/other_data.h"
#include "game/pet/pet_ctrl.h"
#include "game/pet/pet_data.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

using json = nlohmann::json;

namespace {

// Shown both when a skin has no usable price and when the role details for a payment are
// incomplete.
constexpr std::string_view kPayRefusal = "充值操作失败！";

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Only the first award entry counts as the bonus; an empty list or an entry without a count gives
// 0.
int Bonus(const PetSkinCfg& skin) { return skin.extraAward.empty() ? 0 : skin.extraAward.front().count.value_or(0); }

std::vector<RoleData::AttrStr> Lines(const std::vector<CfgAttr>& list) {
  return RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(list));
}

}  // namespace

// ---- cells ------------------------------------------------------------------------------------

void SkinNameRender::CreateChild() {
  BuildFromLayout();
  // The selection frame lies between the background and the text.
  for (std::string_view name : {"skin_cell_text", "active_remind"})
    if (engine::Node* n = FindNode(name)) n->SetLocalZOrder(100);
}

// An active skin shows as active whatever its opening day says; the days-to-open text appears only
// for an inactive skin with days left, and all others read as not active.
void SkinNameRender::OnFlush() {
  const PetSkinRow* row = GetDataAs<PetSkinRow>();
  if (!row) return;
  std::string state;
  if (row->active == 1) state = Language::Text("Pet", "HadActive");
  else if (row->open > 0) state = FormatText(Language::Text("Pet", "OpenDayTimeText"), row->open);
  else state = Language::Text("Pet", "NoActive");
  if (auto* bg = FindNode<engine::ImageView>("skin_cell_bg"))
    bg->LoadTexture(ResPath::GetPet(row->active == 1 ? "skin_active_bg" : "skin_normal_bg"));
  if (auto* text = FindNode<engine::Text>("skin_cell_text")) {
    text->SetString(FormatText(Language::Text("Pet", "StateFmt"), row->name, state));
    text->SetTextColor(Colour(Str2C3b(row->color)));
  }
  if (engine::Node* dot = FindNode("active_remind")) dot->SetVisible(row->remind);
}

// If the image can't be made, the method logs and returns before select_effect is assigned.
void SkinNameRender::CreateSelectEffect() {
  auto frame = engine::ImageView::Create(ResPath::GetPet("skin_select_bg"));
  if (!frame) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  // Nine-slice scaling stretches only the middle of the image, so the frame can take the cell's
  // size without distorting its corners.
  frame->SetScale9Enabled(true);
  frame->SetCapInsets(kSelectInsets);
  frame->SetName("skin_select_bg");
  frame->SetContentSize(GetContentSize());
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(GetContentSize().width / 2, GetContentSize().height / 2);
  // Layer 50 keeps the frame below the text and the reminder dot, which CreateChild raised to 100.
  // Without the layout root, the frame hangs on the cell itself.
  engine::Node* root = FindNode("layout_skin_cell");
  (root ? root : static_cast<engine::Node*>(this))->AddChild(frame, 50);
  select_effect = frame;
}

// name_ and value_ hold node names rather than texts, which is how PetSkinAttrItem2 reuses this
// method with a different layout.
void PetSkinAttrItem::OnFlush() {
  const RoleData::AttrStr* line = GetDataAs<RoleData::AttrStr>();
  if (!line) return;
  if (auto* t = FindNode<engine::Text>(name_)) t->SetString(line->type_str + ":");
  if (auto* t = FindNode<engine::Text>(value_)) t->SetString(line->value_str);
}

// ---- the page ---------------------------------------------------------------------------------

std::vector<PetSkinRow> PetSkinPage::SkinRows() {
  std::vector<PetSkinRow> rows;
  const PetData* pet = PetData::Instance;
  // Without OtherData the server counts as open for 0 days.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  for (const PetSkinCfg& skin : PetData::GetPetSkinCfg()) {
    const int id = skin.id;
    PetSkinRow row;
    row.skin_id = id;
    row.name = skin.name;
    // The state queries count skins from 0 while config ids start at 1, so skin 3 is asked for as
    // 2. The same shift is needed wherever these queries are called.
    const bool active = pet && pet->GetPetSkinActiveState(id - 1);
    row.active = active ? 1 : 0;
    row.color = active ? "00ff00" : "6f6f6f";
    // The reminder is for skins that can be activated but aren't yet, so it goes out once the skin
    // is active.
    row.remind = !active && pet && pet->GetPetSkinCanActiveState(id - 1);
    row.open = CountLeft(skin.openDay, day);
    // A lastDay of -1 marks a permanent skin; this flag later decides between the buy and claim
    // buttons and the wear button of a timed skin.
    row.forever = skin.lastDay == -1;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Counting from 1 matches the list's own indices and lets callers test the result directly in an
// if. For rows with ids 1, 2 and 5, looking up 5 gives 3, and the row itself is then rows[2].
int PetSkinPage::PositionOf(const std::vector<PetSkinRow>& rows, int skin_id) {
  for (std::size_t k = 0; k < rows.size(); ++k)
    if (rows[k].skin_id == skin_id) return static_cast<int>(k) + 1;
  return 0;
}

// The result is empty both for a cost of 0 or less and for one whose conversion gives no positive
// yuan amount, so callers need only one check.
std::optional<std::int64_t> PetSkinPage::YuanPrice(int cost) {
  if (cost <= 0) return std::nullopt;
  const std::int64_t yuan = ItemData::DiamondToRmbYuan(cost);
  if (yuan <= 0) return std::nullopt;
  return yuan;
}

std::optional<std::int64_t> PetSkinPage::RateBadge(int cost, int bonus) {
  if (cost <= 0) return std::nullopt;
  // The bonus is widened first so that the sum can't overflow an int, and the division drops the
  // remainder: cost 100 with bonus 250 gives 350 / 100 = 3. The check above keeps a zero cost out
  // of the divisor.
  return (static_cast<std::int64_t>(bonus) + cost) / cost;
}

// DeleteMe must run before view is assigned, because it clears view. Running it first also lets
// the page be initialised again without keeping old lists or bindings.
void PetSkinPage::InitPage(XuiBaseView* v) {
  DeleteMe();
  view = v;
  if (!view) return;
  engine::Node* left = Find("layout_skin_left");
  skin_list_ = MakeLayoutList<SkinNameRender>(*view, left, "ph_skin_list", "ph_skin_cell",
                                              {.name = "pet_skin_list", .interval = 10, .margin = 2, .z = 10});
  if (skin_list_)
    skin_list_->SetSelectCallBack([this](BaseRender*, int index) {
      // List indices start at 1, so the range is checked before index - 1 is used. The pointer
      // form of any_cast gives null for an entry of another type instead of throwing.
      const auto& rows = skin_list_->GetDataList();
      if (index < 1 || index > static_cast<int>(rows.size())) return;
      const auto* row = std::any_cast<PetSkinRow>(&rows[static_cast<std::size_t>(index - 1)]);
      if (row) SelectItemListCallback(row->skin_id);
    });
  engine::Node* right = Find("layout_skin_right");
  total_list_ = MakeLayoutList<PetSkinAttrItem>(*view, right, "ph_skin_total_attr", "ph_skin_total_item",
                                                {.name = "pet_skin_total_attr", .z = 10});
  attr_list_ = MakeLayoutList<PetSkinAttrItem2>(*view, right, "ph_skin_attr", "ph_skin_attr_item",
                                                {.name = "pet_skin_attr", .z = 10});
  ShowButtonGlow(Find("pet_btn_lingqu"), glow_, true);
  select_skin_id = -1;
  if (auto* link = view->GetNode<engine::Text>("txt_petskin_way")) link->SetUnderline(true);
  if (auto* rich = view->GetNode<engine::RichText>("explain_text"))
    RichTextUtil::ParseRichText(rich, Language::Text("Pet", "SkinExplainText"));
  XUI::AddClickEventListener(Find("pet_btn_huanhua"), [this](engine::Node*) { OnClickWear(); });
  XUI::AddClickEventListener(Find("pet_btn_buy"), [this](engine::Node*) { BuyPetSkin(); });
  // Activation is requested only while a skin is selected; the button itself is shown or hidden by
  // BtnVisChange.
  XUI::AddClickEventListener(Find("pet_btn_lingqu"), [this](engine::Node*) {
    if (PetCtrl::Instance && select_skin_id > 0) PetCtrl::Instance->ActivePetSkinReq(select_skin_id);
  });
  XUI::AddClickEventListener(Find("skin_btn_explain"), [this](engine::Node*) { Show("layout_skin_explain", true); });
  XUI::AddClickEventListener(Find("skin_explain_close"), [this](engine::Node*) { Show("layout_skin_explain", false); });
  XUI::AddClickEventListener(Find("txt_petskin_way"), [this](engine::Node*) { OnClickWay(); });
  // All three pet events rerun the same refresh. The handlers capture this, so DeleteMe has to
  // replace the bindings when the page goes.
  pet_spirit_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_SPIRIT_DATA_UPDATE, [this] { SetSkinData(); }));
  pet_data_binding_ = ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_DATA_UPDATE, [this] { SetSkinData(); }));
  fashion_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_FASHION_UPDATE, [this] { SetSkinData(); }));
}

void PetSkinPage::UpdateData(const json& /*param_t*/) {
  if (!view) return;
  if (PetCtrl::Instance) PetCtrl::Instance->GetPetSkinTimeReq();
  Show("layout_skin_explain", false);
  // The rows must be in the list before its first entry can be selected below.
  SetSkinData();
  if (skin_list_) skin_list_->SelectIndex(1);
  if (PetData::Instance) {
    // The lookup is for skin id 1, and the label is left alone when the map has no entry for it.
    const auto& days = PetData::Instance->GetPetSkinGuoQiTime();
    if (auto it = days.find(1); it != days.end())
      SetText("skin_time", std::to_string(it->second) + Language::Text("Pet", "Day"));
  }
  Show("txt_petskin_way", false);
}

void PetSkinPage::DeleteMe() {
  // The event bindings are dropped first, so no refresh is bound any more while the lists and view
  // are cleared.
  pet_spirit_binding_ = ScopedBinding();
  pet_data_binding_ = ScopedBinding();
  fashion_binding_ = ScopedBinding();
  skin_list_.reset();
  total_list_.reset();
  attr_list_.reset();
  model_.reset();
  // The glow is also held by its parent node, so it has to be detached before the page gives up
  // its own reference.
  if (glow_) glow_->RemoveFromParent();
  glow_ = nullptr;
  view = nullptr;
  select_skin_id = -1;
  skin_data.reset();
  sign = false;
}

// Refreshes the page from current pet data without changing which skin is selected. skin_data has
// to be renewed before BtnVisChange, which reads the row's active state from it; otherwise the
// buttons would follow the old state.
void PetSkinPage::SetSkinData() {
  if (!view) return;
  const std::vector<PetSkinRow> rows = SkinRows();
  if (skin_list_) {
    skin_list_->SetDataList(rows);
    // The rebuilt list keeps the selected skin marked, and its row follows the new states.
    if (const int pos = PositionOf(rows, select_skin_id)) {
      skin_list_->ChangeToIndex(pos);
      skin_data = rows[static_cast<std::size_t>(pos - 1)];
    }
  }
  BtnVisChange();
  // The total is built up from active rows only, so a skin that is owned no longer drops out at
  // the next refresh.
  std::vector<CfgAttr> total;
  for (const PetSkinRow& row : rows)
    if (row.active == 1) total = CommonDataManager::AddAttr(total, PetData::GetPetSkinAttrsCfg(row.skin_id));
  const std::vector<RoleData::AttrStr> lines = Lines(total);
  if (!lines.empty() && total_list_) total_list_->SetDataList(lines);
}

// Makes a skin the current one and redraws everything that depends on it. The rows are computed
// afresh, so the decision rests on present states rather than on what the list last showed; an
// unknown id changes nothing.
void PetSkinPage::SelectItemListCallback(int skin_id) {
  if (!view || !skin_list_) return;
  const std::vector<PetSkinRow> rows = SkinRows();
  const int pos = PositionOf(rows, skin_id);
  if (!pos) return;
  const PetSkinRow& row = rows[static_cast<std::size_t>(pos - 1)];
  if (row.open > 0) {
    // Not open yet: the previous selection comes back.
    if (const int back = PositionOf(rows, select_skin_id)) skin_list_->ChangeToIndex(back);
    else skin_list_->CancelSelect();
    return;
  }
  // This copies the row, since rows ends with this call. Both members must be set before
  // BtnVisChange, which does nothing without them.
  skin_data = row;
  select_skin_id = skin_id;
  const bool active = row.active == 1;
  // This first pass looks only at active and forever. BtnVisChange then refines it with the claim
  // state, but it returns early when the skin has no config entry, and in that case these settings
  // stand.
  if (auto* wear = view->GetNode<engine::Button>("pet_btn_huanhua")) {
    XUI::SetButtonEnabled(wear, active);
    wear->SetVisible(active || !row.forever);
  }
  Show("pet_btn_buy", !active && row.forever);
  Show("layout_gold_pay", !active && row.forever);
  BtnVisChange();
  const std::optional<PetSkinCfg> skin = PetData::GetPetSkinOneCfg(skin_id);
  // The model view is created at the first selection that finds its parent and placeholder, then
  // reused, with Show switching the model.
  if (!model_) {
    engine::Node* parent = Find("layout_skin_model");
    const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_skin_model");
    if (parent && ph)
      model_ = std::make_unique<ModelAnimate>(
          parent, engine::Vec2{ph->x, ph->y}, 1.0, GameMath::DirDown, FrameTime::RoleStand,
          [](int model, int dir) { return ResPath::GetMonsterBigAnimPath(model, "stand", dir); });
  }
  if (model_ && skin) model_->Show(skin->modelId);
  if (auto* img = view->GetNode<engine::ImageView>("img_skin_name"))
    img->LoadTexture(ResPath::GetPet("pet_skin_name_" + std::to_string(skin_id)));
  const std::vector<RoleData::AttrStr> lines = Lines(PetData::GetPetSkinAttrsCfg(skin_id));
  if (!lines.empty() && attr_list_) attr_list_->SetDataList(lines);
}

// A day count in the map takes precedence, even for a permanent skin. Without one, an active or
// permanent skin reads as forever and an inactive timed skin as 0 days.
std::string PetSkinPage::DaysLeftText(const PetSkinRow& row) const {
  const std::string day = Language::Text("Pet", "Day");
  if (PetData::Instance) {
    const auto& days = PetData::Instance->GetPetSkinGuoQiTime();
    if (auto it = days.find(row.skin_id); it != days.end()) return std::to_string(it->second) + day;
  }
  if (row.active == 1 || row.forever) return Language::Text("Pet", "Forever");
  return "0" + day;
}

// Redraws price, badge and buttons for the selected skin, and settles sign for OnClickWear. It
// needs a selection, its row copy and a config entry, and otherwise leaves the page as it is.
void PetSkinPage::BtnVisChange() {
  if (!view || select_skin_id < 1 || !skin_data) return;
  const std::optional<PetSkinCfg> skin = PetData::GetPetSkinOneCfg(select_skin_id);
  if (!skin) return;
  const int bonus = Bonus(*skin);
  const std::optional<std::int64_t> yuan = YuanPrice(skin->cost);
  if (auto* buy = view->GetNode<engine::Button>("pet_btn_buy"))
    buy->SetTitleText(FormatText(Language::Get("Pet", "ZuLinBtnText", 1).value_or("%d"), yuan.value_or(0)));
  // A skin without an extra award gets no badge at all, although RateBadge would give 1 for a
  // bonus of 0. With cost 100 and bonus 100 the badge image is rate_2.
  const std::optional<std::int64_t> rate = skin->extraAward.empty() ? std::nullopt : RateBadge(skin->cost, bonus);
  if (auto* badge = view->GetNode<engine::ImageView>("rate")) {
    badge->SetVisible(rate.has_value());
    if (rate) badge->LoadTexture(ResPath::GetPet("rate_" + std::to_string(*rate)));
  }
  // Negative amounts count as 0, and the sum is done in 64 bits: cost 100 with bonus 250 shows
  // 350.
  const std::int64_t diamonds = static_cast<std::int64_t>(std::max(skin->cost, 0)) + std::max(bonus, 0);
  SetText("gold_num", std::to_string(diamonds));
  // A missing PetData gives 0, which can't equal the selected id, as that is at least 1 here.
  const int worn = PetData::Instance ? PetData::Instance->GetPetSkinDisplayId() : 0;
  sign = select_skin_id == worn;
  if (auto* wear = view->GetNode<engine::Button>("pet_btn_huanhua"))
    wear->SetTitleText(Language::Get("Pet", "UseSkinState", sign ? 2 : 1).value_or(""));
  const PetSkinRow& row = *skin_data;
  const bool active = row.active == 1;
  auto* wear = view->GetNode<engine::Button>("pet_btn_huanhua");
  if (!active) {
    // An inactive permanent skin offers either claim or buy, never both, depending on this flag.
    // An inactive timed skin offers neither and shows a disabled wear button.
    const bool can_active = PetData::Instance && PetData::Instance->GetPetSkinCanActiveState(select_skin_id - 1);
    if (wear) {
      XUI::SetButtonEnabled(wear, false);
      wear->SetVisible(!row.forever);
    }
    Show("pet_btn_buy", row.forever && !can_active);
    Show("layout_gold_pay", row.forever && !can_active);
    Show("pet_btn_lingqu", row.forever && can_active);
  } else {
    if (wear) {
      XUI::SetButtonEnabled(wear, true);
      wear->SetVisible(true);
    }
    Show("pet_btn_buy", false);
    Show("layout_gold_pay", false);
    Show("pet_btn_lingqu", false);
  }
  SetText("skin_time", DaysLeftText(row));
  SetText("last_time", Language::Text("Pet", row.forever ? "TimeText2" : "TimeText"));
}

// Skin id 0 is the request to take the skin off, sent when the selected skin is the worn one. sign
// must therefore be current, which BtnVisChange sees to.
void PetSkinPage::OnClickWear() {
  if (!PetCtrl::Instance || select_skin_id < 1) return;
  PetCtrl::Instance->SetPetSkinReq(sign ? 0 : select_skin_id);
}

// Starts the payment only once the price and the payer are both known; each refusal ends here with
// a message on screen.
void PetSkinPage::BuyPetSkin() {
  const std::optional<PetSkinCfg> skin = select_skin_id >= 1 ? PetData::GetPetSkinOneCfg(select_skin_id) : std::nullopt;
  const std::optional<std::int64_t> yuan = skin ? YuanPrice(skin->cost) : std::nullopt;
  // AgentPay is given the amount as an int, so a price beyond that range is refused here and the
  // later cast keeps its value.
  if (!yuan || *yuan > std::numeric_limits<int>::max()) {
    // A row without a price in whole yuan sells nothing.
    Log("[PetSkinPage] skin ", select_skin_id, " has no price");
    SysMsgCtrl::Float(kPayRefusal);
    return;
  }
  // Missing role data turns into 0 or an empty name, so one check below covers both absent and
  // incomplete details.
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  const std::string role_name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  if (role_id <= 0 || role_name.empty() || server_id <= 0) {
    SysMsgCtrl::Float(kPayRefusal);
    return;
  }
  AgentPay(role_id, role_name, static_cast<int>(*yuan), server_id);
}

void PetSkinPage::OnClickWay() {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  // The gift view is opened and told which tab to show before the pet window closes.
  vm->Open(ViewName::PetPrettyGift, TabIndex::pet_pretty_gift_7);
  vm->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy",
                json{{"page", 1}, {"index", TabIndex::pet_pretty_gift_7}});
  vm->Close(ViewName::Pet);
}
