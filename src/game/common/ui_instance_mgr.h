#pragma once
// UI highlight effects and the shared pop-up menu of actions on a player.
//
// The circling highlight is a child of the highlighted node: a light turning around the node's
// centre, gone with the node or with DelCircleEffect. The menu shows one button per entry,
// labelled by entry n of the `Common` text list `CustomMenuList` (menu index 0 is entry 1) unless
// the entry brings its own caption; a
// tap closes the menu and runs the action the owning feature registered for that index.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

struct CustomMenuEntry {
  CustomMenuEntry(int index = 0, std::string caption = {})  // NOLINT: a bare index is an entry
      : menu_index(index), label(std::move(caption)) {}
  int menu_index;
  std::string label;  // its own caption; empty takes the list's entry
};

class UiInstanceMgr : public Singleton<UiInstanceMgr, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[UiInstanceMgr]:Attempt to create singleton twice!";
  static constexpr std::string_view kCircleEffectName = "circle_effect";
  static constexpr double kCircleTurnSeconds = 1.5;
  static constexpr std::string_view kMenuName = "custom_menu";
  static constexpr int kMenuZOrder = 900;  // over the windows in the UI root
  // Gets the record the menu was opened with.
  using MenuAction = std::function<void(const std::any& record)>;

  UiInstanceMgr();
  ~UiInstanceMgr();
  UiInstanceMgr(const UiInstanceMgr&) = delete;
  UiInstanceMgr& operator=(const UiInstanceMgr&) = delete;

  // The image circles the node's centre moved by offset, `margin` points beyond half the
  // node's longer side, at z over the node's other children. A node holds one highlight: a
  // second call replaces the first.
  void AddCircleEffect(engine::Node* node, engine::Vec2 offset, std::string image, double margin, int z);
  void DelCircleEffect(engine::Node* node);
  static engine::Node* GetCircleEffect(const engine::Node* node);

  // One action per menu index; a later registration replaces the earlier one, and dropping
  // the token removes it.
  [[nodiscard]] ScopedNotify RegisterCustomMenuAction(int menu_index, MenuAction action);
  // Replaces an open menu. Entries without a label are left out (logged once); without any
  // entry left nothing opens.
  void OpenCustomMenu(const std::vector<CustomMenuEntry>& entries, std::any record);
  void CloseCustomMenu();
  // The open menu's root in the UI root, or null.
  engine::Node* GetCustomMenu() const { return menu_.get(); }
  // The open menu's button of a menu index, or null.
  engine::Node* GetCustomMenuButton(int menu_index) const;

 private:
  struct Actions;
  void OnMenuButton(int menu_index);

  std::shared_ptr<Actions> actions_;
  engine::RefPtr<engine::Node> menu_;
  std::map<int, engine::Node*> menu_buttons_;
  std::any menu_record_;
};
