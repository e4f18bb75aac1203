#include "game/sysmsg/sys_msg_ctrl.h"

#include <algorithm>
#include <utility>

#include "config/named_tables.h"
#include "engine/action.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "game/common/err_num_callbacks.h"
#include "game/common/rich_text_util.h"

SysMsgCtrl::~SysMsgCtrl() {
  errors_.clear();
  top_right_.clear();
  if (layer_) layer_->RemoveFromParent();
}

engine::Node* SysMsgCtrl::GetFloatLayer() {
  if (!layer_) {
    layer_ = engine::Node::Create();
    layer_->SetName("sys_msg_float_layer");
    if (engine::GameScene* scene = engine::GameScene::Current()) scene->GetGroup(kFloatGroup)->AddChild(layer_);
  }
  return layer_.get();
}

void SysMsgCtrl::ErrorRemind(std::string_view text, bool /*flag*/) {
  engine::Size screen = engine::GameScene::Current() ? engine::GameScene::Current()->GetScreenSize() : engine::Size{1136, 640};
  Float(errors_, text, {screen.width / 2, screen.height / 2}, {0.5, 0.5});
}

void SysMsgCtrl::Float(std::string_view text) {
  if (Instance) Instance->ErrorRemind(text);
  else Log("SysMsgCtrl: no instance to float \"", text, "\"");
}

void SysMsgCtrl::FloatingTopRightText(std::string_view text) {
  engine::Size screen = engine::GameScene::Current() ? engine::GameScene::Current()->GetScreenSize() : engine::Size{1136, 640};
  Float(top_right_, text, {screen.width - 20, screen.height - 120}, {1, 0.5});
}

bool SysMsgCtrl::OnErrNum(int err_num) {
  if (std::optional<std::string> text = ErrorInfoText(err_num)) ErrorRemind(*text);
  return ErrNumCallbacks::Get().Dispatch(err_num);
}

std::optional<std::string> SysMsgCtrl::ErrorInfoText(int err_num) {
  TablePtr table = NamedTables::Get(kErrorInfoTable);
  if (!table || !table->is_object()) return std::nullopt;
  std::optional<std::string> text = FieldText(*table, std::to_string(err_num));
  if (text && text->empty()) return std::nullopt;
  return text;
}

void SysMsgCtrl::Float(std::vector<Floating>& list, std::string_view text, engine::Vec2 base, engine::Vec2 anchor) {
  if (text.empty()) return;
  while (static_cast<int>(list.size()) >= kMaxShown) Drop(list, list.front().node.get());
  // Older texts make room upwards.
  for (Floating& f : list) f.node->SetPositionY(f.node->GetPosition().y + kLineStep);

  auto node = engine::RichText::Create();
  RichTextUtil::ParseRichText(node.get(), text, kFontSize, COLOR3B::WHITE);
  node->SetAnchorPoint(anchor);
  node->SetPosition(base);
  GetFloatLayer()->AddChild(node);
  node->RunAction(engine::Sequence::Create({engine::DelayTime::Create(kFloatSeconds * 0.6),
                                            engine::Spawn::Create({engine::MoveBy::Create(kFloatSeconds * 0.4, {0, 40}),
                                                                   engine::FadeTo::Create(kFloatSeconds * 0.4, 0)})}));
  engine::RichText* raw = node.get();
  std::vector<Floating>* owner = &list;
  Floating f{node, TimerHandle()};
  f.remove = GlobalTimerQuest::AddDelayTimer([this, owner, raw] { Drop(*owner, raw); }, kFloatSeconds);
  list.push_back(std::move(f));
}

void SysMsgCtrl::Drop(std::vector<Floating>& list, engine::RichText* node) {
  auto it = std::find_if(list.begin(), list.end(), [node](const Floating& f) { return f.node.get() == node; });
  if (it == list.end()) return;
  engine::RefPtr<engine::RichText> keep = it->node;
  // A timer callback may be what is running: the handle is released, not cancelled mid-call.
  it->remove = TimerHandle();
  list.erase(it);
  if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) {
    cleaner->Add(keep);
  } else {
    keep->RemoveFromParent();
  }
}

std::vector<engine::RichText*> SysMsgCtrl::Nodes(const std::vector<Floating>& list) {
  std::vector<engine::RichText*> out;
  for (const Floating& f : list) out.push_back(f.node.get());
  return out;
}

std::vector<engine::RichText*> SysMsgCtrl::GetErrorTexts() const { return Nodes(errors_); }
std::vector<engine::RichText*> SysMsgCtrl::GetTopRightTexts() const { return Nodes(top_right_); }
