/*
 * Draws the rows of the group-buy, pray-tree and win-record lists and sends the requests their
 * buttons make. CreateChild builds the child nodes under fixed names; OnFlush reads the row's
 * record, finds those nodes again by name and refreshes them, so a name must match in both places.
 * A row without a record of its type returns early from flushes and clicks. Clicks go to the
 * activity controller, through Req or through its confirm and preview windows, and the rows do not
 * change their own records: a new state shows with the next flush.
 */
#include "game/operate_activity/group_draw_items.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/common/rgb_colour.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/operate_activity/kinds/group_purchase_kind.h"
#include "game/operate_activity/kinds/pin_dan_qiang_gou_kind.h"
#include "game/operate_activity/kinds/super_group_purchase_kind.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/society/society_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "runtime/saturating.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using namespace operact_ui;

// Falls back to the key itself when the language table has no entry n, so a missing text shows as
// its key instead of a blank.
std::string Entry(std::string_view key, int n) {
  return Language::Get("OperateActivity", key, n).value_or(std::string(key));
}

// Pairs the award with its item config; ItemData::Config can come back empty, as the null checks
// on it below show, so stdItem must not be relied on.
ItemDataWrapper Wrap(const GiveGiftItem& g) {
  ItemDataWrapper w;
  w.item_id = g.item_id;
  w.num = g.num;
  w.is_bind = g.is_bind;
  w.stdItem = ItemData::Config(g.item_id);
  return w;
}

// Anchored at the middle of its left edge, so x is where the text starts and y is its centre line.
// The parent holds the node, which is why callers may drop the returned reference and look the
// node up by name later.
engine::RefPtr<engine::RichText> RichLine(engine::Node* parent, std::string_view name, double x, double y) {
  auto rich = engine::MakeRef<engine::RichText>();
  rich->SetName(std::string(name));
  rich->SetAnchorPoint({0, 0.5});
  rich->SetPosition({x, y});
  parent->AddChild(rich.get(), 2);
  return rich;
}

// Does nothing while there is no controller. The command id is looked up from the activity id, and
// the three trailing arguments stay unset except for the group-order invite.
void Req(int act_id, int award_index, int oper_type, std::optional<std::int64_t> dindan_id = std::nullopt,
         std::optional<std::int64_t> role_id = std::nullopt, std::optional<int> join_type = std::nullopt) {
  if (OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(act_id), act_id,
                                                    award_index, oper_type, std::nullopt, dindan_id, role_id,
                                                    join_type);
}

// A price struck through in red.
void OldPrice(engine::Node& row, std::string_view node, const std::string& text) {
  // The text goes in first because the width of the line is measured from it at the end.
  SetText(row, node, text);
  auto* t = Child<engine::Text>(row, node);
  if (!t) return;
  t->SetTextColor({COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b});
  // The line is named after its price node, so later flushes find and resize the same line instead
  // of stacking a new one.
  const std::string strike = std::string(node) + "_strike";
  auto* line = Child<engine::ImageView>(row, strike);
  if (!line) {
    auto img = Image(&row, strike, ResPath::GetCommon("line_red"), t->GetPosition().x, t->GetPosition().y, 5);
    img->SetScale9Enabled(true);
    // The raw pointer outlives img because the row holds the image as its child.
    line = img.get();
  }
  // At least 20 wide, so a very short price still gets a visible line: a 12 wide text gets 20, a
  // 45 wide one gets 45.
  line->SetContentSize({std::max(20.0, t->GetContentSize().width), 2});
}

}  // namespace

// Keeps up to 14 significant digits and drops trailing zeros: 3.0 gives "3" and 2.50 gives "2.5".
// From 1e14 upwards the result switches to exponent form, and infinities and NaN give "0".
std::string NumText(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14g", v);
  return buf;
}

// An item without a config is coloured white.
std::string ItemColourHex(int item_id) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  return ColourHexFirstSix(cfg ? cfg->color : 0xffffffu);
}

// The player is recognised by name, as the records carry no role id here. Before the main role is
// known, the player's own name gets the colour of the others.
std::string RecordNameColour(std::string_view player_name) {
  const GameVoManager* vo = GameVoManager::Instance;
  const bool own = vo && vo->HasMainRoleVo() && vo->GetMainRoleVo().name == player_name;
  return own ? "CCCCCC" : "FFFF00";
}

// ---- Win records ----

std::optional<std::string> RecordRender::LineText(const WinRecord& r) {
  // Both the item's name and its colour come from the config, so without one there is no line and
  // OnFlush leaves the text untouched.
  ItemConfigPtr cfg = ItemData::Config(r.item_id);
  if (!cfg) return std::nullopt;
  const std::string name_colour = RecordNameColour(r.player_name);
  const std::string item_colour = ItemColourHex(r.item_id);
  // The argument order must match the placeholders of the "Txt" entry, where the name colour is
  // used three times and the item colour twice. The player and item names are escaped because the
  // result is parsed as rich text, and a markup character in a name would otherwise be read as
  // markup.
  return FormatText(Language::Text("OperateActivity", "Txt"), name_colour, name_colour,
                    RichTextUtil::Escape(r.player_name), name_colour, Language::Text("OperateActivity", "Prefix"),
                    item_colour, RichTextUtil::Escape(cfg->name), r.item_id, item_colour, r.num);
}

void RecordRender::CreateChild() {
  SetContentSize({kW, kH});
  RichLine(this, "rich_record", 4, kH / 2);
}

void RecordRender::OnFlush() {
  const WinRecord* r = GetDataAs<WinRecord>();
  if (!r) return;
  const std::optional<std::string> text = LineText(*r);
  if (!text) return;
  if (auto* rich = Child<engine::RichText>(*this, "rich_record")) RichTextUtil::ParseRichText(rich, *text, 20);
}

// Needs no item config, so unlike the win record it has a line for whatever record it gets.
std::string JvBaoRecordRender::LineText(const JvBaoRecordLine& r) {
  const std::string c = RecordNameColour(r.player_name);
  return FormatText(Language::Text("OperateActivity", "JvBaoTxt"), c, c, RichTextUtil::Escape(r.player_name), c,
                    r.cost_money, r.get_money);
}

void JvBaoRecordRender::CreateChild() {
  SetContentSize({kW, kH});
  RichLine(this, "rich_record", 4, kH / 2);
}

void JvBaoRecordRender::OnFlush() {
  const JvBaoRecordLine* r = GetDataAs<JvBaoRecordLine>();
  if (!r) return;
  if (auto* rich = Child<engine::RichText>(*this, "rich_record")) RichTextUtil::ParseRichText(rich, LineText(*r), 18);
}

// ---- Pray-tree pool row ----

OperateActPrayYBPoolRender::~OperateActPrayYBPoolRender() {
  // The cell is missing if the row dies before CreateChild has run.
  if (cell_) cell_->RemoveFromParent();
}

void OperateActPrayYBPoolRender::CreateChild() {
  RowBg(*this, kW, kH);
  // front() relies on Cells returning the one cell asked for; OnFlush then uses cell_ without a
  // check, so CreateChild must run before the first flush.
  cell_ = Cells(this, 1, 10, 10, 0).front();
  cell_->SetVisible(true);
  // Everything right of the cell stays inside the row, which is as wide as the page's list.
  Label(this, "txt_pray_cnt", 18, 180, kH - 20);
  Label(this, "txt_vip_cond", 18, 180, kH - 44);
  // The stamp sits at nearly the same spot as the fetch button and starts hidden until a flush
  // finds the award fetched.
  Image(this, "img_fetched", ResPath::GetCommon("stamp_20"), 180, 28, 6)->SetVisible(false);
  Btn(this, "btn_fetch", 180, 26, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_fetch"), [this](engine::Node*) { OnFetchClicked(); });
}

void OperateActPrayYBPoolRender::OnFlush() {
  const PrayPoolRow* r = GetDataAs<PrayPoolRow>();
  if (!r) return;
  cell_->SetData(Wrap(r->award));
  SetText(*this, "txt_pray_cnt", FormatText(Language::Text("OperateActivity", "PrayAllCnt"), r->buy_cnt));
  SetText(*this, "txt_vip_cond", FormatText(Language::Text("OperateActivity", "VipCond"), r->vip_lv));
  ShowNode(*this, "img_fetched", r->state == PRAY_MONEY_TREE_FETCH_STATE::FETCHED);
  // The button stays visible but grey in states other than CAN, so a fetched row shows the stamp
  // together with the grey button.
  XUI::SetLayoutImgsGrey(GetChildByName("btn_fetch"), r->state != PRAY_MONEY_TREE_FETCH_STATE::CAN);
}

// The request names the row by its position in the list, not by a field of the record, so
// reordering the rows would change which award is asked for.
void OperateActPrayYBPoolRender::OnFetchClicked() { Req(ID::PRAY_MONEY_TREE, index, 2); }

// ---- Group orders ----

void PinDanRowBase::BuildCommon() {
  // Builds the part that open and finished orders share. The start, invite and join buttons are
  // added by OperActPinDanRender alone, after this call, because it looks up layout_members made
  // here.
  RowBg(*this, kW, kH);
  cells_ = Cells(this, 3, 20, kH - 100, 96);
  Label(this, "txt_gift_name", 22, 150, kH - 18);
  auto price = engine::MakeRef<engine::Layout>();
  price->SetName("layout_price");
  price->SetPosition({20, 10});
  AddChild(price.get(), 2);
  Label(price.get(), "txt_price", 20, 120, 16);
  auto disc = engine::MakeRef<engine::Layout>();
  disc->SetName("layout_discount");
  // Same place as layout_price: the flushes show at most one of the two, so they can overlap.
  disc->SetPosition({20, 10});
  AddChild(disc.get(), 2);
  Image(disc.get(), "img_discount", ResPath::GetOperateActsRes("discount_1"), 40, 16);
  Label(disc.get(), "txt_refund", 20, 180, 16);
  Image(this, "img_no_discount", ResPath::GetOperateActsRes("no_discount"), 90, 26, 3)->SetVisible(false);
  RichLine(this, "rich_beginner", 320, kH - 18);
  auto members = engine::MakeRef<engine::Layout>();
  members->SetName("layout_members");
  members->SetPosition({320, 0});
  AddChild(members.get(), 2);
  for (int i = 1; i <= kSlots; ++i) {
    // Columns are 100 apart inside layout_members: slot 1 is centred at 50, slot 2 at 150.
    // OperActPinDanRender::CreateChild repeats this sum to put its buttons under the heads, so
    // change both together.
    const double x = 50 + (i - 1) * 100;
    const std::string n = std::to_string(i);
    Image(members.get(), "img_head_" + n, ResPath::GetRoleHead("head_icon_0"), x, 90);
    Label(members.get(), "txt_member_" + n, 16, x, 50);
  }
}

// Leaves out the one who began the order, who is shown in rich_beginner instead, and keeps the
// list's order. The pointers lead into o.info_list, so they last only as long as that order stays
// alive and unchanged.
std::vector<const PinDanMember*> PinDanRowBase::Joined(const PinDanOrder& o) {
  std::vector<const PinDanMember*> out;
  for (const PinDanMember& m : o.info_list)
    if (m.is_beginner == 0) out.push_back(&m);
  return out;
}

// Draws the gift, the beginner and the member slots, and returns the gift for the caller's own
// price work. Null means the gift type has no config or there is no activity data; nothing has
// been drawn then.
const PinDanGift* PinDanRowBase::DrawCommon(const PinDanOrder& o) {
  const OperateActivityData* d = Data();
  const PinDanGift* gift = d ? d->Kind<OpPinDanQiangGouKind>().GetPinDanQiangGouOneGiftCfg(o.gift_type) : nullptr;
  if (!gift) return nullptr;
  // Takes at most three awards, one for each cell of BuildCommon; the min keeps the end iterator
  // inside a shorter list.
  std::vector<ItemDataWrapper> first(gift->awards.begin(),
                                     gift->awards.begin() + std::min<std::size_t>(3, gift->awards.size()));
  ShowItems(cells_, first);
  SetText(*this, "txt_gift_name", gift->gift_name);
  SetText(*this, "txt_price", FormatText(Language::Text("OperateActivity", "PinDanPrice"), gift->price));
  // Without a beginner an empty text is still parsed, which clears the line a reused row may hold
  // from its last order.
  const std::string beginner = o.beginner.empty() ? std::string()
                                                  : FormatText(Language::Text("OperateActivity", "PinDanBeginner"),
                                                               RichTextUtil::Escape(o.beginner));
  if (auto* rich = Child<engine::RichText>(*this, "rich_beginner")) RichTextUtil::ParseRichText(rich, beginner, 18);
  engine::Node* members = GetChildByName("layout_members");
  const std::vector<const PinDanMember*> joined = Joined(o);
  for (int i = 1; members && i <= kSlots; ++i) {
    const std::string n = std::to_string(i);
    // Slot i shows joined[i - 1]. With two joined members slots 1 and 2 get a name and a head by
    // sex, and further slots get an empty name and head_icon_0.
    const PinDanMember* m = i <= static_cast<int>(joined.size()) ? joined[static_cast<std::size_t>(i - 1)] : nullptr;
    SetText(*members, "txt_member_" + n, m ? m->player_name : std::string());
    if (auto* head = Child<engine::ImageView>(*members, "img_head_" + n))
      head->LoadTexture(m ? ResPath::GetRoleHead("head_icon_" + std::to_string(m->sex))
                          : ResPath::GetRoleHead("head_icon_0"));
  }
  return gift;
}

void OperActPinDanRender::CreateChild() {
  BuildCommon();
  Btn(this, "btn_start", kW - 150, kH / 2 - 20, Language::Text("OperateActivity", "PinDanStart"));
  XUI::AddClickEventListener(GetChildByName("btn_start"), [this](engine::Node*) { OnStart(); });
  engine::Node* members = GetChildByName("layout_members");
  for (int i = 1; members && i <= kSlots; ++i) {
    const double x = 50 + (i - 1) * 100;
    const std::string n = std::to_string(i);
    // Invite and join share one spot under the head, and OnFlush shows at most one of them per
    // slot. Neither click passes the slot number, as both act on the order as a whole.
    auto invite = Btn(members, "btn_invite_" + n, x, 20, Language::Text("OperateActivity", "PinDanInvite"));
    invite->SetContentSize({90, 40});
    XUI::AddClickEventListener(invite.get(), [this](engine::Node*) { OnInvite(); });
    auto join = Btn(members, "btn_join_" + n, x, 20, Language::Text("OperateActivity", "PinDanJoin"));
    join->SetContentSize({90, 40});
    XUI::AddClickEventListener(join.get(), [this](engine::Node*) { OnJoin(); });
  }
}

void OperActPinDanRender::OnFlush() {
  const PinDanOrder* o = GetDataAs<PinDanOrder>();
  if (!o) return;
  SetName("pindan_row_" + std::to_string(o->gift_type));
  const PinDanGift* gift = DrawCommon(*o);
  // OnStart and OnJoin check this flag before they use price_, so a click cannot offer the price
  // of a gift drawn earlier.
  has_price_ = gift != nullptr;
  if (!gift) {
    // A reused row must not keep the last bag's buttons and price.
    for (const char* node : {"layout_price", "layout_discount", "img_no_discount", "btn_start", "layout_members"})
      ShowNode(*this, node, false);
    return;
  }
  price_ = gift->price;
  const std::size_t count = o->info_list.size();
  // Three cases that exclude one another: an outsider sees the price, a member who is still alone
  // sees the no-discount mark, and a member of an order of two or more sees the discount.
  ShowNode(*this, "layout_price", !o->is_self_in);
  ShowNode(*this, "layout_discount", o->is_self_in && count >= 2);
  ShowNode(*this, "img_no_discount", o->is_self_in && count == 1);
  std::string refund;
  if (count >= 2 && !gift->percent_back.empty()) {
    // Tiers are picked by head count, with the beginner counted, and the last tier serves larger
    // orders. With three tiers, 2 people give index 1, and 5 people give min(5, 3) - 1 = 2. The
    // refund is the price less the tier's disCountNum: 100 and 80 give 20. The checks above keep
    // the index from running below 0 on an empty list.
    const PinDanDiscount& tier = gift->percent_back[std::min(count, gift->percent_back.size()) - 1];
    refund =
        FormatText(Language::Text("OperateActivity", "PinDanRefund"), SaturatingSub(gift->price, tier.disCountNum));
    // A discount of 0 asks for no picture, so the one already loaded stays.
    if (tier.discount > 0)
      if (auto* img = Child<engine::ImageView>(*GetChildByName("layout_discount"), "img_discount"))
        img->LoadTexture(ResPath::GetOperateActsRes("discount_" + std::to_string(tier.discount)));
  }
  // Set even when empty, so that the refund of an earlier order does not remain.
  if (engine::Node* disc = GetChildByName("layout_discount")) SetText(*disc, "txt_refund", refund);
  engine::Node* members = GetChildByName("layout_members");
  const std::size_t joined = Joined(*o).size();
  for (int i = 1; members && i <= kSlots; ++i) {
    // Slots fill from the left. An order with its beginner and one other has joined = 1, so slot 1
    // is taken and slot 2 is empty: a member sees invite there, an outsider sees join.
    const bool empty = static_cast<std::size_t>(i) > joined;
    const std::string n = std::to_string(i);
    ShowNode(*members, "btn_invite_" + n, empty && o->is_self_in);
    ShowNode(*members, "btn_join_" + n, empty && !o->is_self_in);
  }
  // An order with nobody in it offers the start button; from the first person on, the member slots
  // take its place.
  ShowNode(*this, "btn_start", count == 0);
  ShowNode(*this, "layout_members", count > 0);
}

void OperActPinDanRender::OnStart() {
  const PinDanOrder* o = GetDataAs<PinDanOrder>();
  // Without a drawn gift there is no price to confirm, so the click is ignored.
  if (!o || !has_price_ || !OperateActivityCtrl::Instance) return;
  OperateActivityCtrl::Instance->OpenConfirmJoinAlert(1, o->dindan_id, price_, o->gift_type);
}

void OperActPinDanRender::OnJoin() {
  const PinDanOrder* o = GetDataAs<PinDanOrder>();
  // Joining also needs an existing order, so an order id below 0 is turned away here, while
  // OnStart lets it through.
  if (!o || !has_price_ || o->dindan_id < 0 || !OperateActivityCtrl::Instance) return;
  OperateActivityCtrl::Instance->OpenConfirmJoinAlert(3, o->dindan_id, price_, o->gift_type);
}

void OperActPinDanRender::OnInvite() {
  const PinDanOrder* o = GetDataAs<PinDanOrder>();
  // With nobody in the order there is nothing to invite a friend to.
  if (!o || o->info_list.empty()) return;
  const std::vector<SocietyRole> friends =
      SocietyData::Instance ? SocietyData::Instance->GetFriendList() : std::vector<SocietyRole>{};
  if (friends.empty()) {
    SysMsgCtrl::Float(Language::Text("OperateActivity", "PinDanNoFriend"));
    return;
  }
  nlohmann::json list = nlohmann::json::array();
  for (const SocietyRole& f : friends) {
    // Searches the whole member list, not Joined, so a friend who began the order is marked as in
    // it too.
    const bool in = std::any_of(o->info_list.begin(), o->info_list.end(),
                                [&f](const PinDanMember& m) { return m.role_id == f.role_id; });
    // These keys are read back by FriendPinDanView::FriendsOf, so rename them in both places. The
    // order id travels in each entry because the pop-up's rows send it with their invite.
    list.push_back({{"role_id", f.role_id}, {"name", f.name}, {"is_in", in}, {"dindan_id", o->dindan_id}});
  }
  if (!ViewManager::Instance) return;
  // The window is opened first and gets its list through the flush that follows, since "data" is
  // the parameter its OnFlush waits for.
  ViewManager::Instance->Open(ViewName::FriendPinDan);
  ViewManager::Instance->FlushView(ViewName::FriendPinDan, 0, "data", nlohmann::json{{"list", list}});
}

// No buttons here: this row shows an order and offers no action on it.
void OperActMyPinDanRender::CreateChild() { BuildCommon(); }

void OperActMyPinDanRender::OnFlush() {
  const PinDanOrder* o = GetDataAs<PinDanOrder>();
  if (!o) return;
  const PinDanGift* gift = DrawCommon(*o);
  if (!gift) return;
  ShowNode(*this, "layout_price", false);
  ShowNode(*this, "img_no_discount", false);
  const std::size_t count = o->info_list.size();
  std::string refund;
  // Here a single person already gets the first tier, min(1, size) - 1 = 0, where the open order's
  // row waits for two.
  if (count >= 1 && !gift->percent_back.empty()) {
    const PinDanDiscount& tier = gift->percent_back[std::min(count, gift->percent_back.size()) - 1];
    refund =
        FormatText(Language::Text("OperateActivity", "PinDanRefund"), SaturatingSub(gift->price, tier.disCountNum));
    if (auto* img = Child<engine::ImageView>(*GetChildByName("layout_discount"), "img_discount"))
      img->LoadTexture(ResPath::GetOperateActsRes("discount_" + std::to_string(tier.discount)));
  }
  if (engine::Node* disc = GetChildByName("layout_discount")) SetText(*disc, "txt_refund", refund);
  ShowNode(*this, "layout_discount", count >= 1);
  // A finished order's empty slot shows the common head.
  engine::Node* members = GetChildByName("layout_members");
  const std::size_t joined = Joined(*o).size();
  // Must run after DrawCommon, which has just given these empty slots the role head; this replaces
  // it with the common one. With one joined member the loop starts at slot 2.
  for (int i = static_cast<int>(joined) + 1; members && i <= kSlots; ++i)
    if (auto* head = Child<engine::ImageView>(*members, "img_head_" + std::to_string(i)))
      head->LoadTexture(ResPath::GetCommon("head_icon_0"));
  ShowNode(*this, "layout_members", count > 0);
}

// ---- Invite pop-up rows ----

void FriendPinDanRender::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_friend_name", 20, 20, kH / 2, {0, 0.5});
  // Shares its spot with the invite button below. OnFlush fills this text for a friend who is in
  // the order and shows the button for one who is not.
  Label(this, "txt_friend_state", 20, kW - 90, kH / 2);
  Btn(this, "btn_invite", kW - 90, kH / 2, Language::Text("OperateActivity", "PinDanInvite"));
  XUI::AddClickEventListener(GetChildByName("btn_invite"), [this](engine::Node*) { OnInvite(); });
}

void FriendPinDanRender::OnFlush() {
  const PinDanFriend* f = GetDataAs<PinDanFriend>();
  if (!f) return;
  SetName("friend_pindan_" + std::to_string(f->role_id));
  SetText(*this, "txt_friend_name", f->name);
  SetText(*this, "txt_friend_state", f->is_in ? Language::Text("OperateActivity", "PinDanJoined") : std::string());
  ShowNode(*this, "btn_invite", !f->is_in);
}

void FriendPinDanRender::OnInvite() {
  const PinDanFriend* f = GetDataAs<PinDanFriend>();
  if (!f) return;
  // Order and friend both come from the row's record, so the request does not depend on which
  // order row opened the pop-up.
  Req(ID::PINGDAN_QIANGGOU, 1, 2, f->dindan_id, f->role_id, 0);
}

// ---- Super group purchase ----

void SuperGroupChosenItem::CreateChild() {
  RowBg(*this, kW, kH);
  cell_ = Cells(this, 1, 14, kH - 96, 0).front();
  cell_->SetVisible(true);
  Label(this, "txt_item_name", 20, 110, kH - 20, {0, 0.5});
  Label(this, "txt_rest_buy", 18, 110, kH - 48, {0, 0.5});
  Label(this, "txt_now_price", 18, 110, kH - 76, {0, 0.5});
  Label(this, "txt_old_price", 18, 200, kH - 76, {0, 0.5});
  Btn(this, "btn_buy", kW - 80, 28, Language::Text("OperateActivity", "Buy"));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnBuy(); });
}

void SuperGroupChosenItem::OnFlush() {
  const GroupPurchaseItem* r = GetDataAs<GroupPurchaseItem>();
  if (!r) return;
  cell_->SetData(Wrap({r->item_id, r->num, r->is_bind}));
  ItemConfigPtr cfg = ItemData::Config(r->item_id);
  // An item without a config gets an empty name, which also clears the name a reused row had
  // before.
  SetText(*this, "txt_item_name", cfg ? cfg->name : std::string());
  SetText(*this, "txt_rest_buy", FormatText(Entry("GroupPurchaseTexts", 4), r->rest_buy_time));
  SetText(*this, "txt_now_price", std::to_string(r->now_price));
  OldPrice(*this, "txt_old_price", std::to_string(r->old_price));
  // The button is disabled once no purchases are left; OnBuy itself does not check the count
  // again.
  EnableNode(*this, "btn_buy", r->rest_buy_time > 0);
}

void SuperGroupChosenItem::OnBuy() {
  const GroupPurchaseItem* r = GetDataAs<GroupPurchaseItem>();
  if (!r) return;
  // Sends the number stored in the record, so the request stays right whatever place the item has
  // in the list.
  Req(ID::SUPER_GROUP_PURCHASE, r->idx, 1);
}

int SuperGroupPurchaseAwardRender::FillPercent(std::int64_t bought, std::int64_t need) {
  return WholePercent(bought, need);
}

void SuperGroupPurchaseAwardRender::CreateChild() {
  SetContentSize({kW, kH});
  // The list numbers the cell only after building it: the first tier's pictures stand in until the
  // flush, as there are no pictures of a tier 0.
  const std::string first = std::to_string(std::max(index, 1));
  // The dark picture lies at depth 0 and the light bar at depth 1 on the same centre, so the light
  // one covers the dark from the bottom up as the percentage grows.
  Image(this, "img_dark", ResPath::GetOperateActsRes("dark_" + first), kW / 2, kH / 2 + 10, 0);
  bar_ = engine::ProgressTimer::Create(ResPath::GetOperateActsRes("light_" + first));
  bar_->SetName("bar_light");
  bar_->SetType(engine::ProgressTimer::Type::Bar);
  // The bar grows upwards: its fill runs from the bottom edge.
  bar_->SetReverseDirection(true);
  bar_->SetAnchorPoint({0.5, 0.5});
  bar_->SetPosition({kW / 2, kH / 2 + 10});
  bar_->SetPercent(50);
  AddChild(bar_.get(), 1);
  Label(this, "txt_percent", 18, kW / 2, kH / 2 + 10);
  Label(this, "txt_title", 18, kW / 2, 14);
  Image(this, "img_claimed", ResPath::GetCommon("stamp_20"), kW / 2, kH / 2, 6)->SetVisible(false);
  // The whole column takes the touch; there is no separate claim button.
  SetTouchEnabled(true);
  XUI::AddClickEventListener(this, [this](engine::Node*) { OnColumnClick(); });
}

void SuperGroupPurchaseAwardRender::OnFlush() {
  const GroupPurchaseTier* t = GetDataAs<GroupPurchaseTier>();
  if (!t) return;
  const OperateActivityData* d = Data();
  // The strip position is known only once the list has placed the cell.
  if (auto* dark = Child<engine::ImageView>(*this, "img_dark"))
    dark->LoadTexture(ResPath::GetOperateActsRes("dark_" + std::to_string(index)));
  if (bar_) bar_->SetTexture(ResPath::GetOperateActsRes("light_" + std::to_string(index)));
  ShowNode(*this, "img_claimed", t->state == 2);
  // The key holds the tier's idx, so repeated flushes log a tier without a positive need just
  // once.
  if (t->buyCnt <= 0 && engine::logging::FirstTime("operact-super-tier-need-" + std::to_string(t->idx)))
    Log("[SuperGroupPurchaseAwardRender] tier ", t->idx, " needs ", t->buyCnt, " purchases: shown full");
  // The total bought is shared by the tiers and each measures it against its own need, so one
  // purchase can move several bars. Without activity data the total counts as 0.
  const int fill =
      FillPercent(d ? d->Kind<OpSuperGroupPurchaseKind>().GetSuperGroupPurchaseAllBuyTime() : 0, t->buyCnt);
  if (bar_) bar_->SetPercent(fill);
  SetText(*this, "txt_percent", std::to_string(fill) + "%");
  SetText(*this, "txt_title", FormatText(Entry("GroupPurchaseTexts", 3), t->buyCnt));
  // The effect is made the first time the tier is claimable and then kept. In other states it is
  // stopped and hidden, ready to be started again by a later flush.
  if (t->state == 1) {
    if (!effect_) {
      effect_ = engine::AnimSprite::Create();
      effect_->SetName("tier_effect");
      effect_->SetPosition(kW / 2, kH / 2);
      AddChild(effect_, 7);
    }
    const AnimPath path = ResPath::GetEffectUiAnimPath(kEffectId);
    effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    effect_->SetVisible(true);
  } else if (effect_) {
    effect_->Stop();
    effect_->SetVisible(false);
  }
}

void SuperGroupPurchaseAwardRender::OnColumnClick() {
  const GroupPurchaseTier* t = GetDataAs<GroupPurchaseTier>();
  if (!t) return;
  // One click, two meanings: a claimable tier is claimed by its place in the strip, and a tier in
  // another state opens a preview of its awards.
  if (t->state == 1) {
    Req(ID::SUPER_GROUP_PURCHASE, index, 2);
    return;
  }
  if (OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->OpenAwardPreView(t->awards_t);
}

// ---- Group purchase tiers ----

void GroupPurchaseAwardRender::CreateChild() {
  RowBg(*this, kW, kH);
  cells_ = Cells(this, kCells, 16, 10, 85);
  Label(this, "txt_title", 20, 16, kH - 16, {0, 0.5});
  Btn(this, "btn_claim", kW - 80, kH / 2, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { OnClaim(); });
  Image(this, "img_reached", ResPath::GetCommon("stamp_20"), kW - 80, kH / 2, 6);
  auto need = engine::MakeRef<engine::Layout>();
  need->SetName("layout_need");
  // The layout starts at kW - 150 and its label sits at 70 inside it, which puts the text at kW -
  // 80, the same spot as the button and the stamp. OnFlush shows exactly one of the three.
  need->SetPosition({kW - 150, 0});
  AddChild(need.get(), 2);
  Label(need.get(), "txt_need", 18, 70, kH / 2);
}

void GroupPurchaseAwardRender::OnFlush() {
  const GroupPurchaseTier* t = GetDataAs<GroupPurchaseTier>();
  if (!t) return;
  const OperateActivityData* d = Data();
  ShowNode(*this, "layout_need", t->state == 0);
  ShowNode(*this, "btn_claim", t->state == 1);
  // State values other than 0 and 1 count as reached, so an unexpected one shows the stamp and
  // offers no claim.
  ShowNode(*this, "img_reached", t->state != 0 && t->state != 1);
  if (t->state == 0) {
    // With a need of 10 and 7 bought, text 2 is filled with the missing 3. With 10 or more bought
    // while the state is still 0, text 6 is used, so a zero or negative rest is not shown.
    const std::int64_t bought = d ? d->Kind<OpGroupPurchaseKind>().GetGroupPurchaseAllBuyTime() : 0;
    // Compared before subtracting: the server's counts may sit at either end of their range.
    const std::string text = bought >= t->buyCnt
                                 ? Entry("GroupPurchaseTexts", 6)
                                 : FormatText(Entry("GroupPurchaseTexts", 2), SaturatingSub(t->buyCnt, bought));
    if (engine::Node* need = GetChildByName("layout_need")) SetText(*need, "txt_need", text);
  }
  // Awards beyond kCells are left out because there is no cell for them; a shorter list is taken
  // whole.
  std::vector<ItemDataWrapper> first(t->awards_t.begin(),
                                     t->awards_t.begin() + std::min<std::size_t>(kCells, t->awards_t.size()));
  ShowItems(cells_, first);
  SetText(*this, "txt_title", FormatText(Entry("GroupPurchaseTexts", 3), t->buyCnt));
}

// The tier is named by its row position, so the list must keep the order the request counts in.
void GroupPurchaseAwardRender::OnClaim() { Req(ID::GROUP_PURCHASE, index, 2); }
