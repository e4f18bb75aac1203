#pragma once
// The window registry: windows register here when they are constructed.

class ViewManager {
 public:
  ViewManager();
  ~ViewManager();
  ViewManager(const ViewManager&) = delete;
  ViewManager& operator=(const ViewManager&) = delete;

  static ViewManager* Instance;
};
