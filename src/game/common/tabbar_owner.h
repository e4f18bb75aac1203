#pragma once
// A window with a scrolling tab bar that others may reach by the window's name. Several windows
// keep a GetTabbar of their own with other bar types, so the base window has none; a window
// implements this when a registry should show, hide and select its tabs.
class ScrollTabbar;

class TabbarOwner {
 public:
  virtual ScrollTabbar* GetTabbar() = 0;

 protected:
  ~TabbarOwner() = default;
};
