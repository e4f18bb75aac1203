/*
 * Does two separate jobs: it hangs a turning light on a node, found again by its child name, and
 * runs one pop-up menu whose buttons lead to registered actions. OpenCustomMenu builds the nodes
 * under the UI root and keeps the record; a button's tap goes through OnMenuButton, which closes
 * the menu and passes that record to the action stored for the index. The actions are kept apart
 * from the menu, so closing it leaves them registered. Both jobs take their nodes out through
 * Discard, which copes with being called from a node's own callback.
 */
#include "game/common/ui_instance_mgr.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/action.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/node_cleaner.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"

namespace {
constexpr double kMenuButtonW = 160;
constexpr double kMenuButtonH = 56;
constexpr double kMenuGap = 8;
constexpr double kMenuPadding = 16;

// Takes a node out of the scene; inside one of its own callbacks the node cleaner drops it at
// the frame's end.
void Discard(engine::RefPtr<engine::Node> node) {
  // Null is an ordinary case: CloseCustomMenu passes an empty menu_ when no menu is open.
  if (!node) return;
  if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) {
    cleaner->Add(std::move(node));
  } else {
    node->RemoveFromParent();
  }
}
}  // namespace

// The registered actions, held by shared pointer because the tokens given out are built from the
// same object. Each registration has its own id, and a token removes by id, not by menu index.
struct UiInstanceMgr::Actions : NotifyCoreBase {
  struct Entry {
    std::uint64_t id = 0;
    MenuAction fn;
  };
  std::map<int, Entry> by_index;
  // The last id given out. It is raised before use, so the first registration gets 1.
  std::uint64_t last = 0;

  void Remove(std::uint64_t id) override {
    // A replaced registration's id is no longer in the map, so its token removes nothing. If index
    // 3 is registered with id 1 and again with id 2, dropping the first token leaves the second
    // action in place.
    std::erase_if(by_index, [id](const auto& e) { return e.second.id == id; });
  }
};

UiInstanceMgr::UiInstanceMgr() : actions_(std::make_shared<Actions>()) {}

// The menu's click listeners capture `this`, so an open menu is closed with the manager.
UiInstanceMgr::~UiInstanceMgr() { CloseCustomMenu(); }

void UiInstanceMgr::AddCircleEffect(engine::Node* node, engine::Vec2 offset, std::string image, double margin, int z) {
  if (!node) return;
  DelCircleEffect(node);
  const engine::Size size = node->GetContentSize();
  auto holder = engine::Node::Create();
  holder->SetPosition(size.width / 2 + offset.x, size.height / 2 + offset.y);
  auto light = engine::Sprite::Create(std::move(image));
  // The light sits off the holder's origin, so turning the holder carries it round in a circle.
  // For a 100 x 60 node with margin 5 the radius is 100 / 2 + 5 = 55.
  light->SetPosition(std::max(size.width, size.height) / 2 + margin, 0);
  holder->AddChild(light);
  node->AddChild(holder, z, std::string(kCircleEffectName));
  holder->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(kCircleTurnSeconds, 360)));
}

void UiInstanceMgr::DelCircleEffect(engine::Node* node) {
  if (engine::Node* effect = GetCircleEffect(node)) {
    // The turn repeats forever, so it is stopped here and does not run on while the node waits in
    // the cleaner.
    effect->StopAllActions();
    Discard(engine::RefPtr<engine::Node>(effect));
  }
}

// Looks at direct children only and answers the first with the effect's name, or null for a null
// node.
engine::Node* UiInstanceMgr::GetCircleEffect(const engine::Node* node) {
  if (!node) return nullptr;
  for (const auto& child : node->GetChildren())
    if (child->GetName() == kCircleEffectName) return child.get();
  return nullptr;
}

ScopedNotify UiInstanceMgr::RegisterCustomMenuAction(int menu_index, MenuAction action) {
  // An empty action registers nothing and leaves an earlier action for the index in place.
  if (!action) return {};
  const std::uint64_t id = ++actions_->last;
  actions_->by_index.insert_or_assign(menu_index, Actions::Entry{id, std::move(action)});
  return ScopedNotify(actions_, id);
}

void UiInstanceMgr::OpenCustomMenu(const std::vector<CustomMenuEntry>& entries, std::any record) {
  // Comes before the entries are checked, so a call that ends up with nothing to show still closes
  // the former menu.
  CloseCustomMenu();
  std::vector<std::pair<int, std::string>> labelled;
  for (const CustomMenuEntry& e : entries) {
    std::optional<std::string> label =
        e.label.empty() ? Language::Get("Common", "CustomMenuList", std::int64_t{e.menu_index} + 1) : e.label;
    if (!label || label->empty()) {
      if (engine::logging::FirstTime("CustomMenuList:" + std::to_string(e.menu_index)))
        Log("UiInstanceMgr:OpenCustomMenu no label for menu index ", e.menu_index);
      continue;
    }
    // Only labelled entries are collected, so a skipped one leaves no gap: the panel's height and
    // the button rows count from this list.
    labelled.emplace_back(e.menu_index, std::move(*label));
  }
  engine::Node* ui_root = XuiBaseView::GetUiRoot();
  if (labelled.empty() || !ui_root) return;

  engine::GameScene* scene = engine::GameScene::Current();
  const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
  // A tap beside the buttons closes the menu and reaches nothing below.
  auto mask = engine::Layout::Create();
  mask->SetContentSize(screen);
  mask->SetTouchEnabled(true);
  mask->AddClickEventListener([this](engine::Node*) { CloseCustomMenu(); });

  const double n = static_cast<double>(labelled.size());
  // Three entries give a height of 3 * 56 + 2 * 8 + 2 * 16 = 216 and a width of 160 + 2 * 16 =
  // 192.
  const engine::Size panel_size{kMenuButtonW + 2 * kMenuPadding,
                                n * kMenuButtonH + (n - 1) * kMenuGap + 2 * kMenuPadding};
  auto panel = engine::ImageView::Create();
  panel->SetScale9Enabled(true);
  panel->LoadTexture(ResPath::GetCommon("bg_alert"));
  panel->SetContentSize(panel_size);
  panel->SetAnchorPoint({0.5, 0.5});
  panel->SetPosition(screen.width / 2, screen.height / 2);
  panel->SetTouchEnabled(true);
  mask->AddChild(panel);

  for (std::size_t k = 0; k < labelled.size(); ++k) {
    const int index = labelled[k].first;
    auto button = engine::Button::Create(ResPath::GetCommon("btn_105"));
    button->SetScale9Enabled(true);
    button->SetContentSize({kMenuButtonW, kMenuButtonH});
    button->SetTitleText(labelled[k].second);
    button->SetName("menu_" + std::to_string(index));
    button->SetAnchorPoint({0.5, 0.5});
    // The centre of the first row, with y counted upwards from the panel's bottom. In a panel 216
    // high it is 216 - 16 - 28 = 172; the next rows are 64 lower each, at 108 and 44, which leaves
    // the padding of 16 below the last.
    const double top = panel_size.height - kMenuPadding - kMenuButtonH / 2;
    button->SetPosition(panel_size.width / 2, top - static_cast<double>(k) * (kMenuButtonH + kMenuGap));
    button->AddClickEventListener([this, index](engine::Node*) { OnMenuButton(index); });
    panel->AddChild(button);
    // When an index is listed twice, emplace keeps the first button for GetCustomMenuButton.
    menu_buttons_.emplace(index, button.get());
  }
  mask->SetName(std::string(kMenuName));
  ui_root->AddChild(mask, kMenuZOrder);
  menu_ = mask;
  menu_record_ = std::move(record);
}

void UiInstanceMgr::CloseCustomMenu() {
  // These are plain pointers to buttons that the menu's nodes own, so they are forgotten before
  // the menu is let go.
  menu_buttons_.clear();
  menu_record_.reset();
  Discard(std::move(menu_));
  menu_ = nullptr;
}

engine::Node* UiInstanceMgr::GetCustomMenuButton(int menu_index) const {
  auto it = menu_buttons_.find(menu_index);
  return it == menu_buttons_.end() ? nullptr : it->second;
}

void UiInstanceMgr::OnMenuButton(int menu_index) {
  // Taken out first, because CloseCustomMenu clears menu_record_. The menu is closed before the
  // action runs, so an action may open a new menu without it being closed afterwards.
  std::any record = std::move(menu_record_);
  CloseCustomMenu();
  auto it = actions_->by_index.find(menu_index);
  if (it == actions_->by_index.end()) {
    if (engine::logging::FirstTime("CustomMenu action:" + std::to_string(menu_index)))
      Log("UiInstanceMgr: no action registered for menu index ", menu_index);
    return;
  }
  // The action may register or drop actions: it runs from a copy.
  MenuAction fn = it->second.fn;
  fn(record);
}
