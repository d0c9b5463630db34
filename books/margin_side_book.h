#pragma once
#include <map>
#include <mutex>
#include <string>

// Margins of one product under the larger-side rule: the fund carries the
// larger of the two position margins, plus what open orders add above it.
struct MarginSideRecord {
  double LongOrderMargin;
  double LongPositionMargin;
  double ShortOrderMargin;
  double ShortPositionMargin;
  double ExtraMargin;   // what orders add above the larger side
  double LargerMargin;  // the larger of the two position margins
  char LongIsLarger;    // 1 unless the short position margin is the larger
  char reserved[7];
};
static_assert(sizeof(MarginSideRecord) == 56, "MarginSideRecord layout");

// One margin-side book (the book keeps one for the broker's margins and one
// for the exchange's), keyed by ProductID. Takes only its own mutex.
class data_Margin_MaxSize {
 public:
  data_Margin_MaxSize() = default;
  virtual ~data_Margin_MaxSize();
  data_Margin_MaxSize(const data_Margin_MaxSize&) = delete;
  data_Margin_MaxSize& operator=(const data_Margin_MaxSize&) = delete;

  // Replaces oldValue by newValue in the order margin of the side ('0'
  // long, else short) and gives ExtraMargin before and after.
  void changeOrderMargin(const char* productId, char side, double& oldExtra, double& newExtra, double oldValue,
                         double newValue);
  // The same for the position margin; gives LargerMargin and ExtraMargin
  // before and after.
  void changePositionMargin(const char* productId, char side, double& oldLarger, double& newLarger,
                            double& oldExtra, double& newExtra, double oldValue, double newValue);
  // Order plus position margin of each side; 0 for an unknown product.
  void getMarginTotals(const char* productId, double& longTotal, double& shortTotal) const;
  // Copies of every record, by ProductID.
  std::map<std::string, MarginSideRecord> snapshot() const;

 private:
  MarginSideRecord& recordLocked(const char* productId);

  mutable std::mutex mutex_;
  std::map<std::string, MarginSideRecord*> records_;
};
