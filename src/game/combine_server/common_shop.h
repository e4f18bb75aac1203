#pragma once
// Common shop ids, shared with the server (and the dev server's scenarios): the three shops that
// share the common-shop messages.
namespace enCommonShop {
inline constexpr int enCommonShop_CombineShop = 1;
inline constexpr int enCommonShop_CrossDiamondPataShop = 2;
inline constexpr int enCommonShop_MoHunMiBaoShop = 3;
}  // namespace enCommonShop
