#pragma once
// The rune model as far as other windows read it before the rune feature lands: the role's
// rune state, empty until the server's rune messages are mirrored.
class RuneData {
 public:
  struct MyRuneData {
    int runeData = 0;
  };
  static MyRuneData GetMyRuneData() { return {}; }
};
