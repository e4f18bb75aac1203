#pragma once
// The account and main-role records.

class GameVoManager {
 public:
  GameVoManager();
  ~GameVoManager();
  GameVoManager(const GameVoManager&) = delete;
  GameVoManager& operator=(const GameVoManager&) = delete;

  static GameVoManager* Instance;
};
