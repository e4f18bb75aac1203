#pragma once
// Common shop ids, shared with the server (and the dev server's scenarios).
namespace enCommonShop {
inline constexpr int enCommonShop_CrossDiamondPataShop = 7;
}  // namespace enCommonShop
