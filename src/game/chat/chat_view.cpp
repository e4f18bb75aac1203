#include "game/chat/chat_view.h"

#include <string>
#include <vector>

#include "engine/text.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

namespace {
constexpr int kListZOrder = 10;
}  // namespace

void ChatItemRender::CreateChild() {
  BuildFromLayout();
  rich_name_ = FindNode<engine::RichText>("rich_name");
  rich_content_ = FindNode<engine::RichText>("rich_content");
}

void ChatItemRender::OnFlush() {
  const ChatMsgPtr* row = GetDataAs<ChatMsgPtr>();
  if (!row || !*row) return;
  const ChatMsgInfo& m = **row;
  const std::string colour(CHANNEL_COLOR(m.channel_type));
  if (rich_name_) {
    RichTextUtil::ParseRichText(rich_name_, "{wordcolor;" + colour + ";" + RichTextUtil::Escape(m.username) + "}",
                                CHAT_FONT_SIZE);
  }
  if (rich_content_) {
    // A voice line is a file name, never markup.
    RichTextUtil::ParseRichText(
        rich_content_, m.content_type == CHAT_CONTENT_TYPE::AUDIO ? RichTextUtil::Escape(m.content) : m.content,
        CHAT_FONT_SIZE);
  }
}

ChatView::ChatView() : XuiBaseView(ViewName::Chat) {
  def_index = 1;
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"chat_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  on_flush_ = ScopedBinding(GlobalEventSystem::Bind(ChatEventType::VIEW_FLUSH, [this](const std::string& key) {
    if (IsOpen()) Flush(0, key);
  }));
}

ChatView::~ChatView() = default;

void ChatView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_chat_list");
  engine::Node* parent = GetNode("layout_chat");
  if (area && parent) {
    const nlohmann::json row_layout = GetPlaceholder("ph_chat_item").value_or(XuiPlaceholder{}).template_node;
    list_ = std::make_unique<ListView>();
    list_->Create(
        parent, area->x, area->y, area->w, area->h,
        [row_layout] { return engine::RefPtr<BaseRender>(engine::MakeRef<ChatItemRender>(row_layout)); },
        ListView::Direction::Vertical, kListZOrder);
    if (engine::ListView* view = list_->GetView()) view->SetName("chat_list");
  }
  XUI::AddClickEventListener(GetNode("chat_send_btn"), [this](engine::Node*) { OnClickSend(); });
  if (auto* edit = GetNode<engine::EditBox>("chat_input_edit")) {
    edit->SetMaxLength(CHAT_EDIT_MAX);
    edit->SetPlaceHolder(Language::Text("Chat", "PleaseInput"));
  }
}

void ChatView::OnClickSend() {
  auto* edit = GetNode<engine::EditBox>("chat_input_edit");
  if (!edit) return;
  if (ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, edit->GetText()) != ChatMsgInput::SendResult::Refused) {
    edit->SetText("");
  }
}

void ChatView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  if (!list_ || !ChatData::Instance) return;
  const std::deque<ChatMsgPtr>& all = ChatData::Instance->GetAllList();
  const std::int64_t last = all.empty() ? 0 : all.back()->msg_id;
  if (last == shown_last_ && all.size() == shown_count_) return;
  shown_last_ = last;
  shown_count_ = all.size();
  list_->SetDataList(std::vector<ChatMsgPtr>(all.begin(), all.end()));
}

void ChatView::ReleaseCallBack() {
  ReleasePanes();
  list_.reset();
  shown_last_ = -1;
  shown_count_ = 0;
}
