/*
 * Stores product records by ProductID behind one mutex and hands out copies, so callers never
 * touch a record outside the lock. addProduct fills the book until a call flagged as last closes
 * it; after that, additions are ignored, while setMaxMarginSideAlgorithm still works on the
 * products held.
 */
#include "books/product_book.h"

#include <cstring>

#include "platform/fixed_text.h"

data_Product& getDataProduct() {
  static data_Product* book = new data_Product();
  return *book;
}

data_Product::~data_Product() {
  for (auto& entry : products_) delete entry.second;
}

void data_Product::addProduct(const char* productId, bool last, const char* name) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (complete_) return;
  // Set before the id is checked, so a last call without a product also closes the book; a valid
  // last product is still added.
  if (last) complete_ = true;
  if (productId == nullptr || productId[0] == '\0') return;
  ProductRecord probe{};
  platform::copyText(probe.ProductID, productId);  // at most 30 bytes and the terminator
  // The first record of a product wins.
  if (products_.count(probe.ProductID) != 0) return;
  ProductRecord* record = new ProductRecord(probe);
  platform::copyText(record->name, name);
  products_.emplace(record->ProductID, record);
}

void data_Product::setMaxMarginSideAlgorithm(const char* productId) {
  if (productId == nullptr) return;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = products_.find(productId);
  if (it != products_.end()) it->second->MaxMarginSideAlgorithm = '1';
}

bool data_Product::findProduct(const char* productId, ProductRecord& out) const {
  if (productId == nullptr) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = products_.find(productId);
  if (it == products_.end()) return false;
  out = *it->second;
  return true;
}

bool data_Product::isComplete() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return complete_;
}

std::size_t data_Product::size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return products_.size();
}
