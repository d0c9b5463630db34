#include "gateway/resume_point.h"

#include <cstring>
#include <string>

#include "platform/fixed_text.h"
#include "books/field_text.h"

namespace {
bool sameKey(const ResumePoint& point, const char* key) {
  char cut[sizeof(point.key)];
  platform::copyText(cut, key);  // keys are compared as the slot holds them
  return std::strcmp(point.key, cut) == 0;
}
}  // namespace

ReplayFilters::ReplayFilters() : order_() { reset(); }

void ReplayFilters::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (ResumePoint& point : points_) {
    point.key[0] = '\0';
    point.passed = true;
  }
  order_ = RememberedOrder();
}

void ReplayFilters::arm() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (ResumePoint& point : points_) point.passed = false;
}

void ReplayFilters::clearKey(int kind) {
  if (kind < 0 || kind >= RESUME_KINDS) return;
  std::lock_guard<std::mutex> lock(mutex_);
  points_[kind].key[0] = '\0';
  points_[kind].passed = true;
}

bool ReplayFilters::passed(int kind) const {
  if (kind < 0 || kind >= RESUME_KINDS) return true;
  std::lock_guard<std::mutex> lock(mutex_);
  return points_[kind].passed;
}

bool ReplayFilters::skipLocked(const char* key, ResumePoint& point) {
  if (key == nullptr) key = "";
  if (point.key[0] == '\0') point.passed = true;
  if (point.passed) {
    platform::copyText(point.key, key);
    return false;
  }
  if (sameKey(point, key)) point.passed = true;  // the last record delivered: the next ones are new
  return true;
}

bool ReplayFilters::skipReplayed(const char* key, int kind) {
  if (kind < 0 || kind >= RESUME_KINDS) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  return skipLocked(key, points_[kind]);
}

int ReplayFilters::decideLocked(const CThostFtdcOrderField& order) const {
  if (order.FrontID != order_.FrontID || order.SessionID != order_.SessionID ||
      fieldText(order.OrderRef) != order_.OrderRef)
    return 0;
  if (order.VolumeTraded > order_.VolumeTraded) return 2;
  // Only the remembered report itself ends the replay: an earlier report
  // of the same status carries less traded volume.
  if (order.OrderStatus == order_.OrderStatus && order.VolumeTraded == order_.VolumeTraded) return 1;
  if (order.OrderStatus != order_.OrderStatus && (order.OrderStatus == '0' || order.OrderStatus == '5')) return 2;
  return 0;
}

int ReplayFilters::decideReplayedOrder(const CThostFtdcOrderField& order) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return decideLocked(order);
}

void ReplayFilters::rememberLocked(const CThostFtdcOrderField& order) {
  order_.FrontID = order.FrontID;
  order_.SessionID = order.SessionID;
  std::string ref = fieldText(order.OrderRef).substr(0, 13);
  platform::copyText(order_.OrderRef, ref.c_str());
  order_.SequenceNo = order.SequenceNo;
  order_.VolumeTraded = order.VolumeTraded;
  order_.OrderStatus = order.OrderStatus;
}

void ReplayFilters::rememberOrderState(const CThostFtdcOrderField& order) {
  std::lock_guard<std::mutex> lock(mutex_);
  rememberLocked(order);
}

bool ReplayFilters::skipOrder(const CThostFtdcOrderField& order) {
  std::lock_guard<std::mutex> lock(mutex_);
  ResumePoint& point = points_[RESUME_ORDER];
  if (order_.OrderRef[0] == '\0') point.passed = true;
  if (!point.passed) {
    int decision = decideLocked(order);
    if (decision == 0) return true;
    point.passed = true;
    if (decision == 1) return true;
  }
  rememberLocked(order);
  return false;
}

bool ReplayFilters::orderReplayPassed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return points_[RESUME_ORDER].passed || order_.OrderRef[0] == '\0';
}

bool ReplayFilters::skipTrade(const CThostFtdcTradeField& trade) {
  std::string key = fieldText(trade.TradeID) + fieldText(trade.OrderSysID) + fieldText(trade.ExchangeID);
  std::lock_guard<std::mutex> lock(mutex_);
  return skipLocked(key.c_str(), points_[RESUME_TRADE]);
}
