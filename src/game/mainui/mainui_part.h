#pragma once
// One HUD part: made by the root view with the view as argument, given the root multi-layout
// once through Init, and torn down through DeleteMe in creation order. Bindings made with Bind
// are released in DeleteMe (and at destruction, whichever comes first).
#include <string>
#include <utility>
#include <vector>

#include "game/mainui/mainui_multi_layout.h"
#include "runtime/event_system.h"

class MainuiView;

class MainuiPart {
 public:
  explicit MainuiPart(MainuiView* view) : view_(view) {}
  virtual ~MainuiPart() = default;
  MainuiPart(const MainuiPart&) = delete;
  MainuiPart& operator=(const MainuiPart&) = delete;

  virtual void Init(MainuiMultiLayout* root) { root_ = root; }
  virtual void DeleteMe() { bindings_.clear(); }
  // The menu transition's hooks; parts without a transition keep these empty.
  virtual void ChangeShowState(bool /*show_menu*/) {}
  virtual void ChangeShowStateComoplete(bool /*show_menu*/) {}

  MainuiView* GetView() const { return view_; }
  MainuiMultiLayout* GetRoot() const { return root_; }

 protected:
  template <class... Args, class F>
  void Bind(const EventId<Args...>& id, F&& fn) {
    bindings_.emplace_back(GlobalEventSystem::Bind(id, std::forward<F>(fn)));
  }

  MainuiView* view_ = nullptr;
  MainuiMultiLayout* root_ = nullptr;

 private:
  std::vector<ScopedBinding> bindings_;
};
