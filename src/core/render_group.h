#pragma once
// Render-group numbers of the game scene, drawn and hit-tested in ascending order. The scene
// object groups are world groups (moved by the camera); the UI groups are screen groups.
// GRQ_SCENE_OBJ + 1 (automatic effects) and + 3 (floating combat texts) are groups of their own.
inline constexpr int GRQ_GROUND = 5;  // the map's ground, under everything of the world
inline constexpr int GRQ_SHADOW = 10;
inline constexpr int GRQ_SCENE_OBJ = 20;
inline constexpr int GRQ_BLOCK = 30;
inline constexpr int GRQ_UI = 100;
inline constexpr int GRQ_UI_UP = 110;

// Every group the stage creates, with whether the camera moves it.
struct RenderGroupInfo {
  int number;
  bool world;
};
inline constexpr RenderGroupInfo kRenderGroups[] = {
    {GRQ_GROUND, true},        {GRQ_SHADOW, true}, {GRQ_SCENE_OBJ, true}, {GRQ_SCENE_OBJ + 1, true},
    {GRQ_SCENE_OBJ + 3, true}, {GRQ_BLOCK, true},  {GRQ_UI, false},       {GRQ_UI_UP, false},
};
