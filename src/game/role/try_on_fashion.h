#pragma once
// Putting one look on a role display by its fashion kind, for the windows that preview an award
// on the role: the display goes back to its origin and facing first, then the kind's part takes
// the id. Parts put on before stay on, so several looks can be worn together.
class RoleDisplay;

// How far a mount try-on lowers the display, to make room for the mount under the role.
inline constexpr double kTryOnMountDrop = 140;

// False (and nothing put on) for a kind without a part.
bool TryOnFashion(RoleDisplay& display, int fashion_type, int model);
