#include "books/margin_side_book.h"

#include <algorithm>
#include <memory>

namespace {
void recompute(MarginSideRecord& r) {
  r.LargerMargin = std::max(r.LongPositionMargin, r.ShortPositionMargin);
  r.LongIsLarger = r.ShortPositionMargin > r.LongPositionMargin ? 0 : 1;
  if (r.LongOrderMargin < 0.1 && r.ShortOrderMargin < 0.1)
    r.ExtraMargin = 0;
  else
    r.ExtraMargin = std::max(r.LongOrderMargin + r.LongPositionMargin, r.ShortOrderMargin + r.ShortPositionMargin) -
                    r.LargerMargin;
}
}  // namespace

data_Margin_MaxSize::~data_Margin_MaxSize() {
  for (auto& entry : records_) delete entry.second;
}

MarginSideRecord& data_Margin_MaxSize::recordLocked(const char* productId) {
  const std::string key = productId != nullptr ? productId : "";
  auto it = records_.find(key);
  if (it != records_.end()) return *it->second;
  std::unique_ptr<MarginSideRecord> record(new MarginSideRecord());
  records_.emplace(key, record.get());
  return *record.release();
}

void data_Margin_MaxSize::changeOrderMargin(const char* productId, char side, double& oldExtra, double& newExtra,
                                            double oldValue, double newValue) {
  std::lock_guard<std::mutex> lock(mutex_);
  MarginSideRecord& r = recordLocked(productId);
  oldExtra = r.ExtraMargin;
  (side == '0' ? r.LongOrderMargin : r.ShortOrderMargin) += newValue - oldValue;
  recompute(r);
  newExtra = r.ExtraMargin;
}

void data_Margin_MaxSize::changePositionMargin(const char* productId, char side, double& oldLarger,
                                               double& newLarger, double& oldExtra, double& newExtra,
                                               double oldValue, double newValue) {
  std::lock_guard<std::mutex> lock(mutex_);
  MarginSideRecord& r = recordLocked(productId);
  oldLarger = r.LargerMargin;
  oldExtra = r.ExtraMargin;
  (side == '0' ? r.LongPositionMargin : r.ShortPositionMargin) += newValue - oldValue;
  recompute(r);
  newLarger = r.LargerMargin;
  newExtra = r.ExtraMargin;
}

void data_Margin_MaxSize::getMarginTotals(const char* productId, double& longTotal, double& shortTotal) const {
  longTotal = shortTotal = 0;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = records_.find(productId != nullptr ? productId : "");
  if (it == records_.end()) return;
  longTotal = it->second->LongOrderMargin + it->second->LongPositionMargin;
  shortTotal = it->second->ShortOrderMargin + it->second->ShortPositionMargin;
}

std::map<std::string, MarginSideRecord> data_Margin_MaxSize::snapshot() const {
  std::map<std::string, MarginSideRecord> out;
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& entry : records_) out.emplace(entry.first, *entry.second);
  return out;
}
