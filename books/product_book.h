#pragma once
#include <map>
#include <mutex>
#include <string>

struct ProductRecord {
  char ProductID[31];
  char name[21];
  char MaxMarginSideAlgorithm;  // '1': the larger-side margin rule, else 0
};
static_assert(sizeof(ProductRecord) == 53, "ProductRecord layout");

// The process-wide book of futures products; frozen once an instrument
// query has ended.
class data_Product {
 public:
  data_Product() = default;
  virtual ~data_Product();
  data_Product(const data_Product&) = delete;
  data_Product& operator=(const data_Product&) = delete;

  void addProduct(const char* productId, bool last, const char* name);
  // Marks the product's instruments as using the larger-side margin rule.
  void setMaxMarginSideAlgorithm(const char* productId);
  // A copy of the product record; false when the product is unknown.
  bool findProduct(const char* productId, ProductRecord& out) const;
  bool isComplete() const;
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  bool complete_ = false;
  std::map<std::string, ProductRecord*> products_;
};

data_Product& getDataProduct();
