/*
 * Draws the group-order rows, the two-tab page that lists them and the window of friends to
 * invite. Each row kind builds its named nodes in CreateChild and later finds them again by the
 * same names in OnFlush, so a name changed in one place must change in the other. The page's
 * Refresh copies both order lists from the activity data into the list views, once at InitPage and
 * again on each PIN_DAN_DATA_CHANGE event. A click on an invite button opens the friends window
 * and hands it the friends as JSON, written by FriendsParam and read back by that window's
 * OnFlush.
 */
#include "game/back_stage_activity/back_stage_group_order_pages.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/group_order_kind.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/society/society_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

constexpr int kZ = 10;

// Suffixes count from 1, so SlotName("btn_join_", 2) gives "btn_join_2", while cells_ and the
// vector from Joined count from 0.
std::string SlotName(const char* prefix, int i) { return prefix + std::to_string(i); }

// The discount step of a member count (capped at the last step); nothing without steps.
const BsPinDanDiscount* StepOf(const BsPinDanGiftCfg& gift, std::size_t members) {
  // The zero check comes first because members is unsigned and the -1 below would wrap around.
  // With three steps, 2 members give percent_back[1] and 5 members give min(5, 3) - 1, the last
  // entry [2]. The pointer leads into gift's own vector and must not outlive it.
  if (gift.percent_back.empty() || members == 0) return nullptr;
  return &gift.percent_back[std::min(members, gift.percent_back.size()) - 1];
}

}  // namespace

// ---- Order cells ----

void BsPinDanRowBase::BuildCommon() {
  RowBg(*this, kW, kH);
  // Cells stand at x 14, 110 and 206. DrawCommon later hides those the gift has no award for.
  for (int i = 0; i < 3; ++i) {
    auto c = engine::MakeRef<BaseCell>();
    c->Build();
    c->SetName(SlotName("ph_vip_cell_", i + 1));
    c->SetPosition(14 + i * kCellGap, kH - 96);
    AddChild(c.get(), 5);
    cells_.push_back(c);
  }
  Label(this, "txt_name_1", 20, 150, kH - 14);
  auto price = engine::MakeRef<engine::Layout>();
  price->SetName("layout_price");
  price->SetPosition({14, 8});
  AddChild(price.get(), 3);
  Label(price.get(), "txt_price", 18, 130, 16);
  // Takes the same position as layout_price, so the OnFlush of each row kind must leave only one
  // of the two visible.
  auto disc = engine::MakeRef<engine::Layout>();
  disc->SetName("layout_discount_info");
  disc->SetPosition({14, 8});
  AddChild(disc.get(), 3);
  Image(disc.get(), "img_discount", "", 40, 16);
  Label(disc.get(), "txt_back_money", 18, 180, 16);
  Image(this, "img_nodiscount", ResPath::GetOperateActsRes("no_discount"), 90, 24, 3)->SetVisible(false);
  Rich(this, "txt_start_player", 420, kH - 14);
  auto members = engine::MakeRef<engine::Layout>();
  members->SetName("layout_info_container");
  members->SetPosition({290, 0});
  AddChild(members.get(), 3);
  // Slots sit 90 apart inside the container, at row x 290, 380 and 470. DrawCommon and both
  // OnFlush methods look them up through these 1-based names.
  for (int i = 1; i <= kSlots; ++i) {
    auto slot = engine::MakeRef<engine::Layout>();
    slot->SetName(SlotName("layout_joined_info_", i));
    slot->SetPosition({(i - 1) * 90.0, 0});
    members->AddChild(slot.get(), 1);
    Image(slot.get(), SlotName("img_head_", i), ResPath::GetRoleHead("head_icon_0"), 45, 110);
    Label(slot.get(), SlotName("txt_member_", i), 16, 45, 66);
  }
}

// Lists the members other than the opener, in their stored order. The pointers lead into
// o.info_list, so the result is valid only while o lives unchanged. An order without a list gives
// an empty vector.
std::vector<const BsPinDanMemberRec*> BsPinDanRowBase::Joined(const BsPinDanOrderRec& o) {
  std::vector<const BsPinDanMemberRec*> out;
  if (o.info_list)
    for (const BsPinDanMemberRec& m : *o.info_list)
      if (m.is_beginner == 0) out.push_back(&m);
  return out;
}

const BsPinDanGiftCfg* BsPinDanRowBase::DrawCommon(const BsPinDanOrderRec& o) {
  const BackStageActivityData* d = Data();
  // Without a gift the row keeps whatever it showed before, and callers must stop on the null
  // result.
  const BsPinDanGiftCfg* gift = d ? d->Kind<BsGroupOrderKind>().GetPinDanQiangGouOneGiftCfg(o.gift_type) : nullptr;
  if (!gift) return nullptr;
  // A gift with two awards hides the third cell, and awards past the last cell are not shown. The
  // size check also guards the index on the next line.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < gift->awards.size());
    if (i < gift->awards.size()) cells_[i]->SetData(gift->awards[i]);
  }
  SetText(*this, "txt_name_1", gift->gift_name);
  if (engine::Node* price = GetChildByName("layout_price")) SetText(*price, "txt_price", std::to_string(gift->price));
  // The opener's name is escaped so that characters in it are not read as rich text markup. An
  // order without an opener writes an empty string, which clears the name left by an earlier
  // order.
  if (auto* r = Child<engine::RichText>(*this, "txt_start_player"))
    RichTextUtil::ParseRichText(
        r, o.beginner.empty() ? std::string() : FormatText(Lang("PinDanBeginner"), RichTextUtil::Escape(o.beginner)),
        18);
  const std::vector<const BsPinDanMemberRec*> joined = Joined(o);
  engine::Node* members = GetChildByName("layout_info_container");
  // Goes through the empty slots too, so that a redrawn row keeps no name or head of its previous
  // order. With one joined member, slot 1 gets that player's name and the head for their sex,
  // while slots 2 and 3 get an empty name and head_icon_0.
  for (int i = 1; members && i <= kSlots; ++i) {
    engine::Node* slot = members->GetChildByName(SlotName("layout_joined_info_", i));
    if (!slot) continue;
    const BsPinDanMemberRec* m =
        i <= static_cast<int>(joined.size()) ? joined[static_cast<std::size_t>(i - 1)] : nullptr;
    SetText(*slot, SlotName("txt_member_", i), m ? m->player_name : std::string());
    if (auto* head = Child<engine::ImageView>(*slot, SlotName("img_head_", i)))
      head->LoadTexture(ResPath::GetRoleHead(m ? "head_icon_" + std::to_string(m->sex) : "head_icon_0"));
  }
  return gift;
}

void BackStagePinDanRender::CreateChild() {
  BuildCommon();
  // Lies over the area of the member slots. OnFlush shows either this button or the slot
  // container, depending on whether the order has a member list.
  Btn(this, "btn_pindan", kW - 80, kH / 2, Lang("PinDanOpen"));
  XUI::AddClickEventListener(GetChildByName("btn_pindan"), [this](engine::Node*) { OnOpenOrder(); });
  engine::Node* members = GetChildByName("layout_info_container");
  for (int i = 1; members && i <= kSlots; ++i) {
    engine::Node* slot = members->GetChildByName(SlotName("layout_joined_info_", i));
    if (!slot) continue;
    // Invite and join share one spot in the slot, and OnFlush shows at most one of them. Neither
    // handler is told the slot number: a click in any slot acts on the row's whole order.
    auto invite = Btn(slot, SlotName("btn_invite_", i), 45, 26, Lang("Invite"));
    invite->SetContentSize({84, 40});
    XUI::AddClickEventListener(invite.get(), [this](engine::Node*) { OnInvite(); });
    auto join = Btn(slot, SlotName("btn_join_", i), 45, 26, Lang("PinDanJoin"));
    join->SetContentSize({84, 40});
    XUI::AddClickEventListener(join.get(), [this](engine::Node*) { OnJoin(); });
  }
}

void BackStagePinDanRender::OnFlush() {
  const BsPinDanOrderRec* o = GetDataAs<BsPinDanOrderRec>();
  if (!o) return;
  // Set before the gift lookup, so the row is named after its type even when no configuration is
  // found and nothing is drawn.
  SetName("pindan_row_" + std::to_string(o->gift_type));
  const BsPinDanGiftCfg* gift = DrawCommon(*o);
  if (!gift) return;
  // Counts every entry of the list, the opener's included, whereas Joined leaves the opener out.
  // The discount depends on this count and the slots on the other.
  const std::size_t count = o->info_list ? o->info_list->size() : 0;
  // One entry alone earns no step here even if percent_back has an entry for it. Two entries use
  // percent_back[1].
  const BsPinDanDiscount* step = count >= 2 ? StepOf(*gift, count) : nullptr;
  // Exactly one of the three price nodes is visible: the plain price for a player outside the
  // order, the discount for one inside with a step, and the no-discount image for one inside
  // without.
  ShowNode(*this, "layout_price", !o->is_self_in);
  ShowNode(*this, "layout_discount_info", o->is_self_in && step);
  // Without a step (one member, or no steps configured) the member pays the full price.
  ShowNode(*this, "img_nodiscount", o->is_self_in && !step);
  engine::Node* disc = GetChildByName("layout_discount_info");
  if (disc) {
    // A step with discount 0 loads an empty path instead of a "discount_0" image.
    if (auto* img = Child<engine::ImageView>(*disc, "img_discount"))
      img->LoadTexture(step && step->discount > 0
                           ? ResPath::GetOperateActsRes("discount_" + std::to_string(step->discount))
                           : std::string());
    // Shows what is left to pay rather than the reduction: a price of 100 with a disCountNum of 20
    // gives "80".
    SetText(*disc, "txt_back_money", step ? std::to_string(SaturatingSub(gift->price, step->disCountNum)) : "");
  }
  // Slots after the joined members are empty. With one joined, slots 2 and 3 offer an invite to a
  // player who is in the order and a join to one who is not.
  const std::size_t joined = Joined(*o).size();
  engine::Node* members = GetChildByName("layout_info_container");
  for (int i = 1; members && i <= kSlots; ++i) {
    engine::Node* slot = members->GetChildByName(SlotName("layout_joined_info_", i));
    if (!slot) continue;
    const bool empty = static_cast<std::size_t>(i) > joined;
    ShowNode(*slot, SlotName("btn_invite_", i), empty && o->is_self_in);
    ShowNode(*slot, SlotName("btn_join_", i), empty && !o->is_self_in);
  }
  // The test is whether a list exists, not whether it has entries: an empty but present list still
  // shows the slots and hides the open button.
  ShowNode(*this, "btn_pindan", !o->info_list);
  ShowNode(*this, "layout_info_container", o->info_list.has_value());
}

void BackStagePinDanRender::OnOpenOrder() {
  const BsPinDanOrderRec* o = GetDataAs<BsPinDanOrderRec>();
  const BackStageActivityData* d = Data();
  // A missing order or missing activity data also ends up as a null gift, so the single gift check
  // below covers all three.
  const BsPinDanGiftCfg* gift =
      o && d ? d->Kind<BsGroupOrderKind>().GetPinDanQiangGouOneGiftCfg(o->gift_type) : nullptr;
  if (!gift || !Ctrl()) return;
  // The first argument tells the request apart: 1 opens an order, while OnJoin passes 3. The
  // remaining arguments are the same in both.
  Ctrl()->OpenConfirmJoinAlert(1, o->dindan_id, gift->price, o->gift_type);
}

void BackStagePinDanRender::OnJoin() {
  const BsPinDanOrderRec* o = GetDataAs<BsPinDanOrderRec>();
  const BackStageActivityData* d = Data();
  const BsPinDanGiftCfg* gift =
      o && d ? d->Kind<BsGroupOrderKind>().GetPinDanQiangGouOneGiftCfg(o->gift_type) : nullptr;
  // The order may be read here because a non-null gift implies a non-null o, so the gift test has
  // to stay first. A negative dindan_id ends the join, a condition OnOpenOrder does not have.
  if (!gift || o->dindan_id < 0 || !Ctrl()) return;
  Ctrl()->OpenConfirmJoinAlert(3, o->dindan_id, gift->price, o->gift_type);
}

void BackStagePinDanRender::OnInvite() {
  const BsPinDanOrderRec* o = GetDataAs<BsPinDanOrderRec>();
  if (!o) return;
  // Without a SocietyData instance the list is empty, and the player gets the same no-friend
  // message as one who has no friends.
  const std::vector<SocietyRole> friends =
      SocietyData::Instance ? SocietyData::Instance->GetFriendList() : std::vector<SocietyRole>{};
  if (friends.empty()) {
    SysMsgCtrl::Float(Lang("PinDanNoFriend"));
    return;
  }
  std::vector<BsPinDanFriend> list;
  for (const SocietyRole& f : friends) {
    // Compares with the full member list rather than Joined, so a friend who opened the order is
    // marked as in it too.
    const bool in = o->info_list && std::any_of(o->info_list->begin(), o->info_list->end(),
                                                [&f](const BsPinDanMemberRec& m) { return m.role_id == f.role_id; });
    // The values are positional and must follow the field order of BsPinDanFriend. Every friend
    // carries the same dindan_id, that of this row's order.
    list.push_back({f.name, f.role_id, in, o->dindan_id});
  }
  if (!ViewManager::Instance) return;
  // The window is opened before it is flushed, and the view is then fetched by name because it may
  // be null. The "all" key is the one the window's OnFlush looks for.
  ViewManager::Instance->Open(ViewName::FriendPinDan2);
  if (XuiBaseView* v = ViewManager::Instance->GetView(ViewName::FriendPinDan2))
    v->Flush(0, "all", BackStageFriendPinDanView::FriendsParam(list));
}

void BackStageMyPinDanRender::CreateChild() { BuildCommon(); }

void BackStageMyPinDanRender::OnFlush() {
  const BsPinDanOrderRec* o = GetDataAs<BsPinDanOrderRec>();
  if (!o) return;
  const BsPinDanGiftCfg* gift = DrawCommon(*o);
  if (!gift) return;
  const std::size_t count = o->info_list ? o->info_list->size() : 0;
  // Unlike BackStagePinDanRender, there is no minimum of two: a single entry already takes
  // percent_back[0] when steps are configured.
  const BsPinDanDiscount* step = StepOf(*gift, count);
  ShowNode(*this, "layout_price", false);
  ShowNode(*this, "img_nodiscount", false);
  // The discount layout is the only price node in use here and stays visible without a step, when
  // it carries the full price.
  ShowNode(*this, "layout_discount_info", true);
  if (engine::Node* disc = GetChildByName("layout_discount_info")) {
    // A finished order always shows its step's image, grade 0 included.
    if (auto* img = Child<engine::ImageView>(*disc, "img_discount"))
      img->LoadTexture(step ? ResPath::GetOperateActsRes("discount_" + std::to_string(step->discount)) : std::string());
    // A price of 100 shows "80" with a disCountNum of 20, and "100" when there is no step.
    SetText(*disc, "txt_back_money",
            std::to_string(step ? SaturatingSub(gift->price, step->disCountNum) : gift->price));
  }
  engine::Node* members = GetChildByName("layout_info_container");
  const std::size_t joined = Joined(*o).size();
  // Must run after DrawCommon, which has just put the GetRoleHead placeholder into the empty
  // slots. This replaces it with the GetCommon texture. One joined member starts the loop at slot
  // 2, and three or more skip it.
  for (int i = static_cast<int>(joined) + 1; members && i <= kSlots; ++i)
    if (engine::Node* slot = members->GetChildByName(SlotName("layout_joined_info_", i)))
      if (auto* head = Child<engine::ImageView>(*slot, SlotName("img_head_", i)))
        head->LoadTexture(ResPath::GetCommon("head_icon_0"));
}

// ---- Page ----

BackStagePinDanQiangGouPage::~BackStagePinDanQiangGouPage() { DeleteMe(); }

void BackStagePinDanQiangGouPage::InitPage(XuiBaseView* view) {
  // Clears the tabs, lists, binding and timer of an earlier InitPage. It also sets view_ to null,
  // so the new view has to be stored afterwards.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (engine::Node* bar = view_->GetNode("layout_pd_tabbar")) {
    std::vector<std::string> titles;
    // Titles are read from index 1, matching the tab numbers 1 and 2 that SelectTab works with.
    for (int i = 1; i <= 2; ++i) titles.push_back(LangAt("BackStageActivity", "PinDanTabGroup", i));
    Tabbar::Style style;
    style.normal = ResPath::GetCommon("toggle_2_normal");
    style.font_size = 18;
    tabbar_ = std::make_unique<Tabbar>();
    tabbar_->CreateWithNameList(
        bar, 0, 0, [this](int i) { SelectTab(i); }, std::move(titles), false, style);
  }
  engine::Node* layout = view_->GetNode("layout_pindan_qianggou");
  // Builds a list for either tab. Both fill the same placeholder and so lie on top of each other,
  // with SelectTab deciding which is seen. The result is null without the placeholder or layout,
  // which is why cur_ and mine_ are tested before each use.
  auto list = [&](const char* item_ph, RenderFactory make, const char* name) -> std::unique_ptr<ListView> {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_pd_qianggou_list");
    if (!ph || !layout) return nullptr;
    (void)item_ph;
    auto l = std::make_unique<ListView>();
    l->Create(layout, ph->x, ph->y, ph->w, ph->h, std::move(make), ListView::Direction::Vertical, kZ);
    l->SetItemsInterval(4);
    l->SetJumpDirection(ListView::JumpEnd::Top);
    if (l->GetView()) l->GetView()->SetName(name);
    return l;
  };
  cur_ = list("ph_pd_qianggou_item", MakeRenderFactory<BackStagePinDanRender>(), "ph_pd_qianggou_list_cur");
  mine_ = list("ph_my_pd_qianggou_item", MakeRenderFactory<BackStageMyPinDanRender>(), "ph_pd_qianggou_list_mine");
  // The callback holds this, so the binding must not outlast the page. DeleteMe drops it, and the
  // destructor calls DeleteMe.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::PIN_DAN_DATA_CHANGE, [this] { Refresh(); }));
  time_.Start(view_, ID::PINGDAN_QIANGGOU, "text_pd_qianggou_time");
  Refresh();
  // Needed even though tab_ starts at 1, because this call is what hides the second list.
  SelectTab(1);
}

void BackStagePinDanQiangGouPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // Rows are not refilled in this method, which is left to Refresh. Without a configuration the
  // description is emptied.
  AskData(ID::PINGDAN_QIANGGOU);
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::PINGDAN_QIANGGOU) : nullptr;
  if (auto* r = view_->GetNode<engine::RichText>("rich_pd_qianggou_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 24, COLOR3B::YELLOW);
  // Each update returns the player to the first tab.
  SelectTab(1);
}

void BackStagePinDanQiangGouPage::SelectTab(int tab) {
  // Any value other than 2 falls back to the first tab, so SelectTab(0) selects 1.
  tab_ = tab == 2 ? 2 : 1;
  // The bar's own click callback leads back into this method. The comparison avoids changing to a
  // tab that the bar already has selected.
  if (tabbar_ && tabbar_->GetCurSelectIndex() != tab_) tabbar_->ChangeToIndex(tab_);
  if (cur_ && cur_->GetView()) cur_->GetView()->SetVisible(tab_ == 1);
  if (mine_ && mine_->GetView()) mine_->GetView()->SetVisible(tab_ == 2);
}

void BackStagePinDanQiangGouPage::Refresh() {
  if (!view_) return;
  time_.Flush();
  const BackStageActivityData* d = Data();
  if (!d) return;
  // An absent list is passed on as an empty one, which clears the rows. Missing activity data
  // returns earlier and leaves them alone.
  if (cur_) cur_->SetDataList(d->Kind<BsGroupOrderKind>().GetCurPinDanList().value_or(std::vector<BsPinDanOrderRec>{}));
  if (mine_)
    mine_->SetDataList(d->Kind<BsGroupOrderKind>().GetMyPinDanList().value_or(std::vector<BsPinDanOrderRec>{}));
}

void BackStagePinDanQiangGouPage::DeleteMe() {
  // The binding and the timer go first so that neither can call into a page that is partly taken
  // down. Repeated calls do no harm, as InitPage and the destructor rely on. A null view_
  // afterwards makes Refresh and UpdateData return at once.
  binding_ = ScopedBinding();
  time_.Cancel();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  cur_.reset();
  mine_.reset();
  view_ = nullptr;
}

// ---- Friends window ----

BackStageFriendPinDanView::BackStageFriendPinDanView() : XuiBaseView(ViewName::FriendPinDan2) {
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"backstage_activity_ui_cfg", kEntry, {0}}};
}

BackStageFriendPinDanView::~BackStageFriendPinDanView() = default;

nlohmann::json BackStageFriendPinDanView::FriendsParam(const std::vector<BsPinDanFriend>& friends) {
  // Starts as an explicit array because a default json value is null. With no friends, null would
  // fail the is_array test in OnFlush and the old rows would stay.
  nlohmann::json list = nlohmann::json::array();
  for (const BsPinDanFriend& f : friends)
    list.push_back({{"role_id", f.role_id}, {"name", f.name}, {"is_in", f.is_in}, {"dindan_id", f.dindan_id}});
  return {{"data", list}};
}

void BackStageFriendPinDanView::LoadCallBack(int /*index*/, int loaded_times) {
  // Only the first load builds the list and attaches the close handler, so a repeated load adds
  // neither twice.
  if (loaded_times > 1) return;
  list_ = MakeLayoutList(*this, GetNode("layout_friend_pindan"), "ph_friend_pindan_list",
                         MakeRenderFactory<BackStageFriendPinDanRender>(),
                         {.name = "ph_friend_pindan_list", .interval = 5, .z = 10});
  if (list_) list_->JumpToTop();
  XUI::AddClickEventListener(GetNode("btn_close_window"), [this](engine::Node*) { Close(); });
}

void BackStageFriendPinDanView::OnFlush(const nlohmann::json& param_t, int /*index*/) {
  // Expects {"all": {"data": [...]}} and leaves the current rows alone for any other shape. The
  // contains tests matter because reading a missing key from a const json object is undefined
  // behaviour.
  if (!list_ || !param_t.is_object() || !param_t.contains("all")) return;
  const nlohmann::json& all = param_t["all"];
  if (!all.is_object() || !all.contains("data") || !all["data"].is_array()) return;
  std::vector<BsPinDanFriend> rows;
  for (const nlohmann::json& r : all["data"]) {
    if (!r.is_object()) continue;
    BsPinDanFriend f;
    // The type is tested before each get, which would throw on a mismatch. A field that is missing
    // or of another type keeps its default: is_in sent as the number 1 is ignored, for example.
    // Entries that are not objects are dropped.
    if (r.contains("name") && r["name"].is_string()) f.name = r["name"].get<std::string>();
    if (r.contains("role_id") && r["role_id"].is_number_integer()) f.role_id = r["role_id"].get<std::int64_t>();
    if (r.contains("is_in") && r["is_in"].is_boolean()) f.is_in = r["is_in"].get<bool>();
    if (r.contains("dindan_id") && r["dindan_id"].is_number_integer()) f.dindan_id = r["dindan_id"].get<std::int64_t>();
    rows.push_back(std::move(f));
  }
  list_->SetDataList(rows);
}
