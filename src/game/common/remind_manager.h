#pragma once
// The red-dot registry.

class RemindManager {
 public:
  RemindManager();
  ~RemindManager();
  RemindManager(const RemindManager&) = delete;
  RemindManager& operator=(const RemindManager&) = delete;

  static RemindManager* Instance;
};
