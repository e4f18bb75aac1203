/*
 * Builds and runs the extra panes of the chat window: private conversations, the rolling horn
 * strip, the top icon bar and the channel mask settings. Their widgets and indices live in panes_,
 * while conversations, queued horn records and mask flags stay in ChatData, so a pane can be
 * rebuilt from the model. Private conversations are numbered from 1, and content_lists must keep
 * the same order as the model's conversations. Picking, clicking or closing a conversation sets
 * cur_index and then goes through UpdatePrivateView, which brings header, messages, input target
 * and unread marks into line. ReleasePanes drops the widgets, and the null checks throughout let
 * calls arrive before building or after release.
 */
#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "engine/text.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_view.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/role_head_cell.h"
#include "game/common/xui.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/role/role_data.h"
#include "game/society/society_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {
constexpr std::size_t kPrivateNameChars = 12;
constexpr int kPaneZOrder = 40;
// Distance moved per tick; with a tick each 0.01 s this is nominally 300 units a second.
constexpr double kRollStep = 3;
constexpr double kRollInterval = 0.01;
// InitSetting clears and refreshes the hook of each channel listed here. Keep it in step with the
// button table there, or a channel gets a hook without a button or the reverse.
constexpr int kMaskChannels[] = {CHANNEL_TYPE::WORLD, CHANNEL_TYPE::TEAM, CHANNEL_TYPE::GUILD, CHANNEL_TYPE::SYSTEM};

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// A sex missing from the table falls back to the male entry. The fallback is evaluated even when
// the lookup succeeds, so SEX_COLOR must always hold GameEnum::MALE.
SexColour SexOf(int sex) { return SEX_COLOR.Find(sex).value_or(*SEX_COLOR.Find(GameEnum::MALE)); }

// Null while there is no chat controller; callers test the result before using it.
ChatData* Model() { return ChatCtrl::Instance ? &ChatCtrl::Instance->Data() : nullptr; }

void ErrorRemind(std::string_view key) { SysMsgCtrl::Float(Language::Text("Chat", key)); }
}  // namespace

// ---- Cells ----

void ChatPrivateObjItem::CreateChild() {
  // Children are added from back to front: the background comes first, and the unread number
  // follows the badge because both sit at the same point. Name and level share x = 100, 18 above
  // and 18 below the middle of the row.
  SetContentSize({width_, DEF_H});
  auto bg = engine::ImageView::Create(ResPath::GetCommon("img9_102"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({width_, DEF_H});
  bg->SetAnchorPoint({0, 0});
  AddChild(bg);
  head_ = RoleHeadCell::New(false);
  head_->SetAnchorPoint({0.5, 0.5});
  head_->SetPosition(46, DEF_H / 2);
  head_->SetClickEnabled(true);
  head_->RemoveMenuEntry(RoleHeadCell::kPrivateChatEntry);  // the row is that chat already
  AddChild(head_);
  name_ = engine::Text::Create("", 22);
  name_->SetName("lbl_private_name");
  name_->SetAnchorPoint({0, 0.5});
  name_->SetPosition(100, DEF_H / 2 + 18);
  AddChild(name_);
  level_ = engine::Text::Create("", 22);
  level_->SetName("lbl_private_level");
  level_->SetTextColor({255, 255, 0});
  level_->SetAnchorPoint({0, 0.5});
  level_->SetPosition(100, DEF_H / 2 - 18);
  AddChild(level_);
  badge_ = engine::ImageView::Create(ResPath::GetMainui("remind_flag"));
  badge_->SetName("img_private_unread");
  badge_->SetPosition(width_ - 20, DEF_H - 20);
  AddChild(badge_);
  unread_ = engine::Text::Create("", 18);
  unread_->SetName("lbl_private_unread");
  unread_->SetPosition(width_ - 20, DEF_H - 20);
  AddChild(unread_);
}

// Leaves the row as it was when it has no data. Badge and number are shown or hidden together, so
// a count of 0 shows neither.
void ChatPrivateObjItem::OnFlush() {
  const ChatPrivateObj* obj = GetDataAs<ChatPrivateObj>();
  if (!obj) return;
  name_->SetString(obj->username);
  name_->SetTextColor(Colour(SexOf(obj->sex).colour));
  level_->SetString(RoleData::GetLevelString(obj->level));
  head_->SetRoleInfo(obj->role_id, obj->username, obj->prof, false, obj->sex, 0);
  const bool unread = obj->unread_num > 0;
  badge_->SetVisible(unread);
  unread_->SetVisible(unread);
  unread_->SetString(std::to_string(obj->unread_num));
}

// The explicit z-orders keep the background at the bottom, the picture over it and the caption on
// top. The centre anchor means that whoever places the icon gives its middle, not its corner.
void ChatViewIcon::CreateChild() {
  SetContentSize({kSize, kSize});
  SetAnchorPoint({0.5, 0.5});
  bg_ = engine::ImageView::Create();
  bg_->SetPosition(kSize / 2, kSize / 2);
  AddChild(bg_);
  icon_ = engine::ImageView::Create();
  icon_->SetPosition(kSize / 2, kSize / 2);
  AddChild(icon_, 1);
  word_ = engine::ImageView::Create();
  word_->SetPosition(kSize / 2, 15);
  AddChild(word_, 2);
}

// Like the other setters, builds the children first, so it can be called on a fresh icon whose
// image pointers are not set yet.
void ChatViewIcon::SetIcon(const std::string& path) {
  Build();
  icon_->LoadTexture(path);
}
void ChatViewIcon::SetImgBg(const std::string& path) {
  Build();
  bg_->LoadTexture(path);
}
void ChatViewIcon::SetWord(const std::string& path) {
  Build();
  word_->LoadTexture(path);
}
void ChatViewIcon::SetImgWordPos(double x, double y) {
  Build();
  word_->SetPosition(x, y);
}
void ChatViewIcon::SetImgIconPos(double x, double y) {
  Build();
  icon_->SetPosition(x, y);
}
void ChatViewIcon::SetImgBgIsVisible(bool on) {
  Build();
  bg_->SetVisible(on);
}

// ---- Horn pop-up ----

void ChatView::OpenTransmitPop(int type) {
  if (transmit_pop_) transmit_pop_->OpenTransmitPop(type);
}

// ---- Private pane ----

void ChatView::InitPrivate() {
  // Indices and message lists start afresh even if the layout lacks the pane. Each widget below is
  // made only if its placeholder exists, which is why the other methods test for null.
  panes_.cur_index = 0;
  panes_.touch_index = 0;
  panes_.content_lists.clear();
  if (engine::Node* close = GetNode("btn_closecurrent")) close->SetVisible(false);
  engine::Node* pane = GetNode("layout_private");
  if (!pane) return;
  pane->SetLocalZOrder(kPaneZOrder);
  if (const auto at = GetPlaceholder("ph_private_name")) {
    panes_.name_edit = engine::EditBox::Create({at->w, at->h}, ResPath::GetCommon("img9_9"));
    panes_.name_edit->SetName("edit_private_name");
    // Placeholders give a corner and a size while the widget is anchored at its centre, hence the
    // added halves: x = 100 with w = 200 puts the centre at 200.
    panes_.name_edit->SetAnchorPoint({0.5, 0.5});
    panes_.name_edit->SetPosition(at->x + at->w / 2, at->y + at->h / 2);
    panes_.name_edit->SetFontSize(CHAT_FONT_SIZE);
    panes_.name_edit->SetPlaceHolder(Language::Text("Chat", "PleaseInputName"));
    panes_.name_edit->SetListener([](engine::EditBox* box, engine::EditBox::Event event) {
      ChatData::ExamineEditTextNum(box, kPrivateNameChars, event);
    });
    pane->AddChild(panes_.name_edit);
  }
  if (const auto at = GetPlaceholder("ph_private_header")) {
    panes_.header = engine::RichText::Create();
    panes_.header->SetName("rich_private_header");
    panes_.header->SetAnchorPoint({0.5, 0.5});
    panes_.header->SetPosition(at->x + at->w / 2, at->y + at->h / 2);
    pane->AddChild(panes_.header);
  }
  if (const auto at = GetPlaceholder("ph_private_obj_list")) {
    const double width = at->w;
    panes_.obj_list = std::make_unique<ListView>();
    // The row factory is kept and called later, so it captures the width by value rather than the
    // placeholder, which is gone once this block ends.
    panes_.obj_list->Create(
        pane, at->x, at->y, at->w, at->h,
        [width] { return engine::RefPtr<BaseRender>(engine::MakeRef<ChatPrivateObjItem>(width)); },
        ListView::Direction::Vertical, 5);
    panes_.obj_list->SetItemsInterval(5);
    panes_.obj_list->SetMargin(1);
    if (engine::ListView* view = panes_.obj_list->GetView()) view->SetName("private_obj_list");
    panes_.obj_list->SetSelectCallBack([this](BaseRender* row, int index) { OnClickListView(row, index); });
  }
  XUI::AddClickEventListener(GetNode("btn_add"), [this](engine::Node*) { OnAddChat(); });
  XUI::AddClickEventListener(GetNode("btn_closecurrent"), [this](engine::Node*) { CloseCurrentPrivate(); });
  XUI::AddClickEventListener(GetNode("btn_friendprivate"), [this](engine::Node*) { OpenFriendList(); });
}

// Only asks the controller to add the named partner; no conversation is made here. A failed
// channel rule also discards the typed name.
void ChatView::OnAddChat() {
  if (!ChatData::ExamineChannelRule(CHANNEL_TYPE::PRIVATE)) {
    if (panes_.name_edit) panes_.name_edit->SetText("");
    return;
  }
  const std::string name = panes_.name_edit ? panes_.name_edit->GetText() : std::string();
  // A missing edit box also gives an empty name, so this return is what makes the unchecked use of
  // name_edit below valid.
  if (name.empty()) {
    ErrorRemind("AddPrivate");
    return;
  }
  panes_.name_edit->SetText("");
  if (ChatCtrl::Instance) ChatCtrl::Instance->AddPrivateRequset(name);
}

void ChatView::OpenFriendList() {
  if (!ChatData::ExamineChannelRule(CHANNEL_TYPE::PRIVATE) || !SocietyCtrl::Instance) return;
  SocietyCtrl::Instance->OpenFriendListView(CHANNEL_TYPE::ALL,
                                            [this](const SocietyRole& friend_role) { OnPickFriend(friend_role); });
}

void ChatView::OnPickFriend(const SocietyRole& friend_role) {
  ChatData* data = Model();
  if (!data) return;
  // An existing conversation is reused, keeping its messages; only a friend without one gets a new
  // record filled from the friend's data.
  if (!data->GetPrivateObjByRoleId(friend_role.role_id)) {
    ChatPrivateObj obj = ChatData::CreatePrivateObj();
    obj.role_id = friend_role.role_id;
    obj.username = friend_role.name;
    obj.sex = friend_role.sex;
    obj.prof = friend_role.prof;
    obj.level = friend_role.level;
    data->AddPrivateObj(obj.role_id, obj);
  }
  // Looked up after the possible insertion, so the index is right for old and new conversations
  // alike. The reload is needed because a new partner has no row yet.
  panes_.cur_index = data->GetPrivateIndex(friend_role.role_id);
  UpdatePrivateView(true);
}

// Brings the whole pane into line with cur_index. With reload the partner rows are rebuilt from
// the model; without it only the current row is refreshed, which is enough when just the selection
// changed.
void ChatView::UpdatePrivateView(bool reload) {
  ChatData* data = Model();
  if (!data) return;
  const int count = static_cast<int>(data->GetPrivateObjCount());
  // With no choice made yet, the first conversation becomes current; with no conversations the
  // index stays 0 and the blank branch below runs.
  if (panes_.cur_index == 0 && count > 0) panes_.cur_index = 1;
  bool created = false;
  // Gives each conversation a message list. The loop ends only because CreateContentListView adds
  // an entry on every call, even when it cannot make a view.
  while (static_cast<int>(panes_.content_lists.size()) < count) {
    CreateContentListView();
    created = true;
  }
  // New lists share one area, so all but the current must be hidden here; the visibility update at
  // the end is skipped when touch_index already equals cur_index.
  if (created) UpdateContentVisible();
  engine::Node* close = GetNode("btn_closecurrent");
  if (ChatPrivateObj* obj = data->GetPrivateObjByIndex(panes_.cur_index)) {
    if (close) close->SetVisible(true);
    UpdatePrivateRich(obj->sex, obj->username);
    if (input_) input_->SetPrivateTarget(obj->role_id, obj->username);
    // A conversation found at cur_index has a list at cur_index - 1, thanks to the loop above and
    // to CloseCurrentPrivate removing both together.
    if (ChatListView* list = panes_.content_lists[static_cast<std::size_t>(panes_.cur_index - 1)].get())
      list->SetDataList(std::vector<ChatMsgPtr>(obj->msg_list.begin(), obj->msg_list.end()));
    // Showing a conversation counts as reading it. The count must be cleared before the rows are
    // refreshed or copied below, or the badge would show the old number.
    obj->unread_num = 0;
    data->RemPrivateUnreadMsg(obj->role_id);
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdatePrivateTip();
    if (panes_.obj_list && !reload)
      if (BaseRender* row = panes_.obj_list->GetItemAt(panes_.cur_index)) row->SetData(*obj);
  } else {
    if (close) close->SetVisible(false);
    UpdatePrivateRich(std::nullopt, {});
    if (input_) input_->SetPrivateTarget(0, {});
  }
  // The rows must be in place before ChangeToIndex below, so that the index refers to the new
  // list.
  if (reload && panes_.obj_list) {
    std::vector<ChatPrivateObj> rows;
    for (std::int64_t role_id : data->GetPrivateObjList())
      if (const ChatPrivateObj* obj = data->GetPrivateObjByRoleId(role_id)) rows.push_back(*obj);
    panes_.obj_list->SetDataList(rows);
  }
  // Equal indices mean the choice came from a click on that row, so it needs no selecting from
  // here. After a close or a pick from the friend list they can differ, and the row is then
  // selected by code.
  if (panes_.touch_index != panes_.cur_index) {
    if (panes_.obj_list && panes_.cur_index > 0) panes_.obj_list->ChangeToIndex(panes_.cur_index);
    UpdateContentVisible();
  }
}

void ChatView::OnClickListView(BaseRender* /*row*/, int index) {
  // Set before UpdatePrivateView so that it sees touch_index equal to cur_index and does not
  // select the row a second time. For a click on row 3 with 1 current, both are 3 by the time it
  // runs.
  panes_.touch_index = index;
  if (index != panes_.cur_index) {
    panes_.cur_index = index;
    UpdatePrivateView(false);
  }
  UpdateContentVisible();
}

void ChatView::CloseCurrentPrivate() {
  ChatData* data = Model();
  if (!data) return;
  // The record and its message list are both removed at the old cur_index, before that index is
  // adjusted, which keeps the two sequences parallel.
  data->RemovePrivateObjByIndex(panes_.cur_index);
  // Text typed for the closed partner must not carry over to the conversation that becomes current
  // next.
  data->ClearInput();
  if (engine::EditBox* edit = input_ ? input_->GetInputEdit() : nullptr) edit->SetText("");
  RemoveContentListView(panes_.cur_index);
  // The next conversation moves into the freed place, so the index drops only when the last one
  // was closed. Closing 2 of 3 keeps index 2, now the former third; closing 3 of 3 gives 2;
  // closing the only one gives 0.
  if (!data->GetPrivateObjByIndex(panes_.cur_index)) panes_.cur_index = std::max(0, panes_.cur_index - 1);
  // Zero differs from any valid index, which forces UpdatePrivateView to select the row and
  // refresh visibility even though cur_index may be unchanged.
  panes_.touch_index = 0;
  UpdatePrivateView(true);
  ErrorRemind("CloseCurrentPrivate");
}

void ChatView::CreateContentListView() {
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_private_content");
  engine::Node* pane = GetNode("layout_private");
  auto list = std::make_unique<ChatListView>();
  if (area && pane) {
    if (engine::ListView* view = list->Create(area->x + area->w / 2, area->y + area->h / 2, area->w, area->h))
      pane->AddChild(engine::RefPtr<engine::Node>(view));
  }
  // Added even without a view: the entry keeps the positions matched to the conversations and lets
  // the loop in UpdatePrivateView finish.
  panes_.content_lists.push_back(std::move(list));
}

// Takes an index from 1 and ignores one out of range, such as 0 when nothing is current. The view
// is detached first because the pane holds it as a child and would go on showing it after the
// entry is erased.
void ChatView::RemoveContentListView(int index) {
  if (index < 1 || index > static_cast<int>(panes_.content_lists.size())) return;
  const auto at = panes_.content_lists.begin() + (index - 1);
  if (*at && (*at)->GetView()) (*at)->GetView()->RemoveFromParent();
  panes_.content_lists.erase(at);
}

// Compares position + 1 with cur_index, so an index of 0 hides every list.
void ChatView::UpdateContentVisible() {
  for (std::size_t i = 0; i < panes_.content_lists.size(); ++i)
    if (engine::ListView* view = panes_.content_lists[i] ? panes_.content_lists[i]->GetView() : nullptr)
      view->SetVisible(static_cast<int>(i) + 1 == panes_.cur_index);
}

void ChatView::UpdatePrivateRich(std::optional<int> sex, std::string_view name) {
  if (!panes_.header) return;
  // The partner's name is escaped so that markup characters in it are shown rather than parsed.
  // The blank text replaces whatever header was there before.
  const std::string text = sex && !name.empty() ? FormatText(Language::Text("Chat", "PrivateDesc"), SexOf(*sex).text,
                                                             RichTextUtil::Escape(name))
                                                : std::string("  ");
  RichTextUtil::ParseRichText(panes_.header.get(), text, 25);
}

void ChatView::PrivateReleaseCallBack() {
  panes_.name_edit = nullptr;
  panes_.header = nullptr;
  panes_.content_lists.clear();
  panes_.obj_list.reset();
}

// ---- Horn strip ----

void ChatView::SetComTitleVisible(bool on) {
  // Built on the first call, whether on or off, and kept until ReleasePanes. Without its
  // placeholder or parent nothing is made and the next call tries again.
  if (!panes_.strip) {
    const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_roll_transmit");
    engine::Node* parent = GetNode("layout_chat");
    if (!area || !parent) return;
    panes_.strip = engine::Layout::Create();
    panes_.strip->SetName("layout_roll_transmit");
    // The line starts and ends its run outside the strip, so the part beyond the edges has to be
    // cut off.
    panes_.strip->SetClippingEnabled(true);
    panes_.strip->SetContentSize({area->w, area->h});
    panes_.strip->SetPosition(area->x, area->y);
    panes_.strip->SetVisible(false);
    parent->AddChild(panes_.strip, 20);
    panes_.strip_width = area->w;
    panes_.roll_line = engine::RichText::Create();
    panes_.roll_line->SetName("rich_roll_transmit");
    panes_.roll_line->SetContentSize({800, 24});
    panes_.roll_line->SetAnchorPoint({0, 0.5});
    panes_.roll_line->SetPosition(panes_.strip_width + 1, area->h / 2);
    panes_.roll_line->SetVisible(false);
    panes_.strip->AddChild(panes_.roll_line);
  }
  // Turning the strip off only hides it: a roll under way goes on, and at its end the next record
  // is taken as usual.
  panes_.strip->SetVisible(on);
  if (on) UpdateRollTransmit();
}

void ChatView::UpdateRollTransmit() {
  // Checked before PopTransmit, since a popped record leaves the queue and would be lost if
  // another were still rolling.
  if (panes_.is_rolling || !panes_.roll_line) return;
  ChatData* data = Model();
  const std::optional<ChatMsgInfo> record = data ? data->PopTransmit() : std::nullopt;
  if (!record) return;
  // Names and lines are the shouters' own text.
  const std::string name = RichTextUtil::Escape(record->username);
  // A cross-server horn puts the server id and the Fu text before the name; other horns show the
  // name alone. In both, the coloured part ends before the colon, so the message keeps the default
  // colour.
  const std::string text = record->speaker_type == SPEAKER_TYPE::SPEAKER_TYPE_CROSS
                               ? FormatText("{wordcolor;ffff00;%d%s-%s}:%s", record->server_id,
                                            Language::Text("Login", "Fu"), name, RichTextUtil::Escape(record->content))
                               : FormatText("{wordcolor;ffff00;%s}:%s", name, RichTextUtil::Escape(record->content));
  RichTextUtil::ParseRichText(panes_.roll_line.get(), text);
  panes_.roll_line->SetPosition(panes_.strip_width - 200, panes_.roll_line->GetPosition().y);
  panes_.is_rolling = true;
  panes_.roll_line->SetVisible(true);
  if (!panes_.roll_timer.Active())
    panes_.roll_timer = GlobalTimerQuest::AddRunQuest([this] { UpdateRoll(); }, kRollInterval);
}

void ChatView::UpdateRoll() {
  if (!panes_.roll_line) return;
  double x = panes_.roll_line->GetPosition().x - kRollStep;
  const double width = panes_.roll_line->GetLaidOutSize().width;
  // The run ends well past the left edge, further out for longer lines. For a width of 400 the
  // bound is 400 - 1000 = -600; from x = 400 the line reaches -602 on tick 334 and stops there.
  if (x < kRollLeftBound - 2.5 * width) {
    // The next record starts off the strip's right end, not where an idle strip starts one.
    x = panes_.strip_width + 1;
    // The timer is cancelled and the flag cleared before asking for the next record.
    // UpdateRollTransmit returns at once while is_rolling is set, and a cancel after it would stop
    // the timer it had just started.
    panes_.roll_timer.Cancel();
    panes_.is_rolling = false;
    panes_.roll_line->SetVisible(false);
    UpdateRollTransmit();
  }
  panes_.roll_line->SetPosition(x, panes_.roll_line->GetPosition().y);
}

// ---- Top icons ----

void ChatView::InitTopIcon() {
  engine::Node* parent = GetNode("layout_chat");
  // Does nothing if the bar already exists, so repeated calls add no second set of icons;
  // ReleasePanes clears top_icons to allow a rebuild.
  if (!parent || panes_.top_icons) return;
  panes_.top_icons = engine::Layout::Create();
  panes_.top_icons->SetName("layout_top_icon");
  const engine::Size size = parent->GetContentSize();
  panes_.top_icons->SetContentSize({size.width, ChatViewIcon::kSize});
  panes_.top_icons->SetPosition(0, size.height - ChatViewIcon::kSize);
  parent->AddChild(panes_.top_icons, 30);
  const struct {
    std::string icon, word, bg;
  } rows[] = {
      {ResPath::GetMainui("horn_1"), ResPath::GetChat("word_smallhorn"), ResPath::GetCommon("bg_106")},
      {ResPath::GetChat("img_chat_setting"), ResPath::GetChat("word_chatsetting"), ResPath::GetCommon("bg_120")},
      {ResPath::GetChat("img_blacklist"), ResPath::GetChat("word_blacklist"), ResPath::GetCommon("bg_120")},
  };
  for (int i = 0; i < 3; ++i) {
    auto icon = engine::MakeRef<ChatViewIcon>();
    icon->Build();
    icon->SetName("chat_top_icon_" + std::to_string(i + 1));
    icon->SetImgBg(rows[i].bg);
    icon->SetIcon(rows[i].icon);
    icon->SetWord(rows[i].word);
    // Positions are icon centres: 0 for the first, then 700 and 800.
    icon->SetPosition(i == 0 ? 0 : 600 + 100 * i, ChatViewIcon::kSize / 2);
    // The number passed on counts from 1, so the order of rows decides what OnRightIconClick does
    // for each icon.
    XUI::AddClickEventListener(icon.get(), [this, i](engine::Node*) { OnRightIconClick(i + 1); });
    panes_.top_icons->AddChild(icon);
    panes_.icons.push_back(icon);
  }
}

void ChatView::OnRightIconClick(int i) {
  if (i == 1) OpenTransmitPop(TransmitType::xiaolaba);
  else if (i == 3 && ChatCtrl::Instance) ChatCtrl::Instance->OpenBlacklistView();
}

// ---- Mask pane ----

void ChatView::InitSetting() {
  // Hidden first because ShowIsPingbi leaves a hook untouched when its channel has no record. The
  // node name contains the channel's number, so the layout depends on the CHANNEL_TYPE values.
  for (const int channel : kMaskChannels)
    if (engine::Node* hook = GetNode("img_hook_" + std::to_string(channel))) hook->SetVisible(false);
  // Over the lists, taking the touches that reach it.
  if (engine::Node* pane = GetNode("layout_setting")) {
    pane->SetTouchEnabled(true);
    pane->SetLocalZOrder(kPaneZOrder);
  }
  for (const int channel : kMaskChannels) ShowIsPingbi(channel);
  XUI::AddClickEventListener(GetNode("btn_close_setting"), [this](engine::Node*) { CloseSetting(); });
  const std::pair<const char*, int> buttons[] = {{"btn_maskworld", CHANNEL_TYPE::WORLD},
                                                 {"btn_maskteam", CHANNEL_TYPE::TEAM},
                                                 {"btn_maskguild", CHANNEL_TYPE::GUILD},
                                                 {"btn_masksystem", CHANNEL_TYPE::SYSTEM}};
  // The channel is captured through an initialiser because C++17 does not allow a structured
  // binding to be captured by name.
  for (const auto& [name, channel] : buttons)
    XUI::AddClickEventListener(GetNode(name), [this, channel = channel](engine::Node*) { MaskChannelMsg(channel); });
}

// Only hides the pane; there is nothing to save, as MaskChannelMsg applies each choice at once.
void ChatView::CloseSetting() {
  if (engine::Node* pane = GetNode("layout_setting")) pane->SetVisible(false);
}

// Flips the flag in the channel's own record and then redraws the hook from it, so the mark
// follows the model and a second press undoes the first.
void ChatView::MaskChannelMsg(int channel) {
  ChatData* data = Model();
  ChatChannel* record = data ? data->GetChannel(channel) : nullptr;
  if (!record) return;
  record->is_pingbi = !record->is_pingbi;
  ShowIsPingbi(channel);
}

// Shows the stored flag without changing it; with no record for the channel the hook stays as it
// is.
void ChatView::ShowIsPingbi(int channel) {
  ChatData* data = Model();
  const ChatChannel* record = data ? data->GetChannel(channel) : nullptr;
  engine::Node* hook = record ? GetNode("img_hook_" + std::to_string(channel)) : nullptr;
  if (hook) hook->SetVisible(record->is_pingbi);
}

void ChatView::ReleasePanes() {
  PrivateReleaseCallBack();
  // The roll is stopped before its line is dropped. is_rolling must be cleared too, or
  // UpdateRollTransmit would refuse to start after a rebuild. A record still rolling has already
  // left the queue and is not shown again.
  panes_.roll_timer.Cancel();
  panes_.roll_line = nullptr;
  panes_.strip = nullptr;
  panes_.is_rolling = false;
  panes_.icons.clear();
  panes_.top_icons = nullptr;
}
