#include "game/guild/guild_child_view/guild_red_envelope_views.h"

#include <algorithm>
#include <climits>

#include "config/table.h"
#include "engine/platform/utf8.h"
#include "game/chat/chat_filter.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {

std::optional<std::int64_t> Global(std::string_view key) { return GuildData::GetGlobalInt(key); }
std::int64_t GoldMin() { return Global("redBagYuanBaoMin").value_or(0); }
int NumMin() { return static_cast<int>(std::clamp<std::int64_t>(Global("redBagCountMin").value_or(0), 0, INT_MAX)); }
int NumMax() { return static_cast<int>(std::clamp<std::int64_t>(Global("redBagCountMax").value_or(0), 0, INT_MAX)); }
std::optional<int> KeypadMin(std::string_view key) {
  std::optional<std::int64_t> v = Global(key);
  if (!v) return std::nullopt;
  return static_cast<int>(std::clamp<std::int64_t>(*v, INT_MIN, INT_MAX));
}

int ToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT_MAX)); }

}  // namespace

GuildRedEnVelopeView::GuildRedEnVelopeView() : GuildSoundPopup(ViewName::GuildRedEnVelope, 16) {}

void GuildRedEnVelopeView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  engine::Node* root = GetNode("layout_guild_red_panel");
  if (!edit_box_) {
    std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_red_edit");
    if (ph && root) {
      edit_box_ = engine::EditBox::Create({ph->w, ph->h}, ResPath::GetCommon("img9_9"));
      edit_box_->SetName("red_remark_edit");
      edit_box_->SetAnchorPoint({0, 0});
      edit_box_->SetPosition(ph->x, ph->y);
      edit_box_->SetFontSize(24);
      edit_box_->SetMaxLength(static_cast<int>(std::max(ph->w - 10, 1.0)));
      edit_box_->SetListener([this](engine::EditBox*, engine::EditBox::Event e) { OnRemarkEvent(e); });
      root->AddChild(edit_box_, 2);
    }
  }
  remark_.clear();
  gold_ = GoldMin();
  num_ = NumMin();
  for (engine::RefPtr<NumKeypad>* pad : {&gold_keypad_, &num_keypad_}) {
    if (*pad || !root) continue;
    *pad = NumKeypad::Create();
    (*pad)->SetName(pad == &gold_keypad_ ? "red_gold_keypad" : "red_num_keypad");
    (*pad)->SetPosition(root->GetContentSize().width / 2, root->GetContentSize().height / 2);
    (*pad)->SetVisible(false);
    root->AddChild(*pad, 100);
  }
  if (gold_keypad_) gold_keypad_->SetOkCallBack([this](int n) { OnGoldKeypad(n); });
  if (num_keypad_) num_keypad_->SetOkCallBack([this](int n) { OnNumKeypad(n); });
  auto on = [this](std::string_view name, std::function<void()> fn) {
    XUI::AddClickEventListener(GetNode(name), [fn = std::move(fn)](engine::Node*) { fn(); });
  };
  on("img9_send_total_gold", [this] { OpenGoldKeypad(); });
  on("img9_send_num", [this] { OpenNumKeypad(); });
  on("btn_send_red_envelope", [this] { OnSend(); });
  on("btn_add_gold", [this] { AddGold(1); });
  on("btn_sub_gold", [this] { AddGold(-1); });
  on("btn_add_num", [this] { AddNum(1); });
  on("btn_sub_num", [this] { AddNum(-1); });
  on("btn_close_red_panel", [] {
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::GuildRedEnVelope);
  });
  ShowValues();
  const std::int64_t vip = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0;
  if (engine::Node* notice = GetNode("vip_limit")) notice->SetVisible(vip < kVipNoticeBelow);
}

void GuildRedEnVelopeView::ShowIndexCallBack(int /*tab*/) { Flush(); }

void GuildRedEnVelopeView::ShowValues() {
  const std::string gold = std::to_string(gold_.value_or(GoldMin()));
  if (auto* t = GetNode<engine::Text>("lbl_send_total_gold")) t->SetString(gold);
  if (auto* t = GetNode<engine::Text>("txt_had_num")) t->SetString(gold);
  if (auto* t = GetNode<engine::Text>("lbl_send_num"))
    t->SetString(num_ ? std::to_string(*num_) : std::to_string(Global("MinRedPacketCount").value_or(0)));
}

void GuildRedEnVelopeView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (auto* t = GetNode<engine::Text>("lbl_send_total_gold"))
    t->SetString(FormatText(Language::Text("Guild", "Min_gold"), GoldMin()));
  if (auto* t = GetNode<engine::Text>("lbl_send_num"))
    t->SetString(FormatText(Language::Text("Guild", "Min_num"), NumMin(), NumMax()));
  if (remark_.empty()) remark_ = Language::Text("Guild", "RedRemarks");
  ShowRemark(remark_, true);
}

void GuildRedEnVelopeView::ShowRemark(const std::string& text, bool filtered) {
  // The remark is typed text: no tag in it may come alive.
  std::string safe = guild_ui::PlayerText(text);
  if (filtered && ChatFilter::Instance) safe = ChatFilter::Instance->Filter(safe);
  if (auto* r = GetNode<engine::RichText>("label_red_remarks_text")) {
    r->SetVerticalSpace(4);
    RichTextUtil::ParseRichText(r, safe, 19, COLOR3B{0xB4, 0x90, 0x5A});
  }
}

void GuildRedEnVelopeView::AddGold(int sign) {
  const std::int64_t min = GoldMin();
  const std::int64_t now = gold_.value_or(min);
  if (sign > 0) {
    gold_ = std::min<std::int64_t>(now, INT64_MAX - kGoldStep) + kGoldStep;
  } else if (now - kGoldStep >= min) {
    gold_ = now - kGoldStep;
  } else {
    SysMsgCtrl::Float(FormatText(Language::Text("Guild", "SubGoldTip"), min));
    return;
  }
  ShowValues();
}

void GuildRedEnVelopeView::AddNum(int sign) {
  const int min = NumMin(), max = NumMax();
  const int now = num_.value_or(min);
  if (sign > 0) {
    if (now > max - kNumStep) {
      SysMsgCtrl::Float(FormatText(Language::Text("Guild", "AddNumTip"), max));
      return;
    }
    num_ = now + kNumStep;
  } else {
    if (now < min + kNumStep) {
      SysMsgCtrl::Float(FormatText(Language::Text("Guild", "SubNumTip"), min));
      return;
    }
    num_ = now - kNumStep;
  }
  ShowValues();
}

void GuildRedEnVelopeView::OpenGoldKeypad() {
  if (guild_ui::RefuseOnCrossServer() || !gold_keypad_) return;
  const std::int64_t min = GoldMin();
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  gold_keypad_->SetMaxNum(ToInt(gold));
  gold_keypad_->Open(ToInt(!gold_ || *gold_ < min ? min : *gold_));
}

void GuildRedEnVelopeView::OpenNumKeypad() {
  if (guild_ui::RefuseOnCrossServer() || !num_keypad_) return;
  const int min = NumMin();
  num_keypad_->SetMaxNum(NumMax());
  num_keypad_->Open(!num_ || *num_ < min ? min : *num_);
}

void GuildRedEnVelopeView::OnGoldKeypad(int value) {
  if (value > 1) gold_ = value;
  else if (std::optional<int> least = KeypadMin("MinRedPacketMoney")) gold_ = *least;
  else gold_.reset();
  ShowValues();
}

void GuildRedEnVelopeView::OnNumKeypad(int value) {
  if (value > 1) num_ = value;
  else num_ = KeypadMin("MinRedPacketCount");
  ShowValues();
}

void GuildRedEnVelopeView::OnRemarkEvent(engine::EditBox::Event event) {
  if (!edit_box_) return;
  using E = engine::EditBox::Event;
  if (event == E::Began) {
    edited_ = false;
    edit_start_ = remark_;
    ShowRemark(edit_start_, false);
    edit_box_->SetText(edit_start_);
  } else if (event == E::Changed) {
    edited_ = true;
    const std::string& text = edit_box_->GetText();
    if (engine::utf8::Length(text) > PUBLISH_WORD_SIZE) {
      SysMsgCtrl::Float(Language::Text("Guild", "ContentToLong"));
      edit_box_->SetText(engine::utf8::Substr(text, 0, PUBLISH_WORD_SIZE));
    }
  } else if (event == E::Ended) {
    if (edited_) {
      remark_ = edit_box_->GetText();
      ShowRemark(remark_, false);
    } else {
      ShowRemark(remark_, true);
    }
    edit_box_->SetText("");
  }
}

void GuildRedEnVelopeView::OnSend() {
  if (guild_ui::RefuseOnCrossServer()) return;
  const std::int64_t gold_min = GoldMin();
  const int num_min = NumMin();
  if (!gold_ || *gold_ < gold_min) gold_ = gold_min;
  if (!num_ || *num_ < num_min) num_ = num_min;
  GuildCtrl::SendGuildRedEnvelope(*gold_, *num_, remark_);
  remark_ = Language::Text("Guild", "RedRemarks");
  Close();
}

void GuildRedEnVelopeView::ReleaseCallBack() {
  if (edit_box_) edit_box_->RemoveFromParent();
  edit_box_.reset();
  for (engine::RefPtr<NumKeypad>* pad : {&gold_keypad_, &num_keypad_}) {
    if (*pad) (*pad)->RemoveFromParent();
    pad->reset();
  }
  gold_.reset();
  num_.reset();
  remark_.clear();
}

// ---- grabbing ----

GuildRobRedView::GuildRobRedView() : GuildSoundPopup({}, 17) {}

void GuildRobRedView::SetData(int pos) {
  pos_ = pos;
  Flush();
}

void GuildRobRedView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_rob_red_envelope"), [this](engine::Node*) {
    GuildCtrl::GetRedEnvelope(pos_);
    Close();
  });
  XUI::AddClickEventListener(GetNode("btn_rob_red_closeBtn"), [this](engine::Node*) { Close(); });
}

void GuildRobRedView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const GuildRedBag* bag = GuildData::Instance ? GuildData::Instance->GetRedEnvelopeByPos(pos_) : nullptr;
  auto text = [this](std::string_view name, const std::string& s) {
    if (auto* t = GetNode<engine::Text>(name)) t->SetString(s);
  };
  const std::string gold = bag ? std::to_string(bag->remind_gold) : std::string();
  text("txt_had_gold_num", gold);
  text("txt_had_gold", gold);
  text("txt_rob_had_num", bag ? std::to_string(bag->remind_num) : std::string());
  // The sender and the remark are other players' words.
  text("txt_send_role", bag ? guild_ui::PlayerText(bag->role_name) : std::string());
  std::string remark = bag ? guild_ui::PlayerText(bag->red_remarks) : std::string();
  if (ChatFilter::Instance) remark = ChatFilter::Instance->Filter(remark);
  text("red_remarks_text", remark);
}
