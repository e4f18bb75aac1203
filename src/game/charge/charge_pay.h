#pragma once
// The recharge buttons' payment: the current role, the main role's name and the real server,
// with the price in whole yuan. A missing value (or a price of 0) floats "充值操作失败！" and pays
// nothing. true when the adapter took it.
bool ChargePayYuan(int yuan);
