// Parked orders and parked order actions: the session keeps a copy of each
// one the front answers, marks removed ones and shows the host its copy.
#include <memory>
#include <vector>

#include "books/field_text.h"
#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

namespace {
template <typename Record>
Record* appendCopy(std::vector<Record*>& kept, const Record& record) {
  // The unique_ptr frees the copy if push_back throws; after that the vector's raw pointer is the
  // one that keeps it. The caller holds the mutex that guards the vector.
  std::unique_ptr<Record> copy(new Record(record));
  kept.push_back(copy.get());
  return copy.release();
}

// Overwrites the kept record of the same id or keeps a new copy.
template <typename Record, typename SameId>
Record* replaceOrAppend(std::vector<Record*>& kept, const Record& record, SameId sameId) {
  // Overwriting in place keeps the record's address, so a pointer already posted to the host shows
  // the new contents instead of dangling.
  for (Record* held : kept)
    if (sameId(*held, record)) {
      *held = record;
      return held;
    }
  return appendCopy(kept, record);
}

// Marks the first kept record of the id that is not removed yet.
template <typename Record, typename SameId>
Record* markRemoved(std::vector<Record*>& kept, SameId sameId) {
  // Inserts append without looking for the same id, so an id can occur twice. If the first of two
  // records with id "12" already has status '3', the second is marked. Removed records stay in the
  // vector, which keeps posted pointers valid.
  for (Record* held : kept)
    if (held->Status != '3' && sameId(*held)) {
      held->Status = '3';
      return held;
    }
  return nullptr;
}

bool sameOrder(const CThostFtdcParkedOrderField& a, const CThostFtdcParkedOrderField& b) {
  return fieldText(a.ParkedOrderID) == fieldText(b.ParkedOrderID);
}
bool sameAction(const CThostFtdcParkedOrderActionField& a, const CThostFtdcParkedOrderActionField& b) {
  return fieldText(a.ParkedOrderActionID) == fieldText(b.ParkedOrderActionID);
}
}  // namespace

void CTraderSpi::OnRspParkedOrderInsert(CThostFtdcParkedOrderField* order, CThostFtdcRspInfoField* rspInfo, int,
                                        bool isLast) {
  guardedVoid([&] {
    // A null order posts nothing, not even an error carried by rspInfo; the query answers below
    // treat an empty last answer differently.
    if (order == nullptr || reportRspError(MSG_PARKED_ORDER, rspInfo) != 0) return;
    CThostFtdcParkedOrderField* kept;
    {
      std::lock_guard<std::mutex> lock(book.parkedOrdersMutex);
      kept = appendCopy(book.parkedOrders, *order);
    }
    // Posted after the lock is released, so the host's callback can run without blocking other
    // users of parkedOrdersMutex. The pointer is to the kept record, not to the library's own.
    post(MSG_PARKED_ORDER, kept, nullptr, isLast);
  });
}

void CTraderSpi::OnRspParkedOrderAction(CThostFtdcParkedOrderActionField* action, CThostFtdcRspInfoField* rspInfo,
                                        int, bool isLast) {
  guardedVoid([&] {
    if (action == nullptr || reportRspError(MSG_PARKED_ORDER_ACTION, rspInfo) != 0) return;
    CThostFtdcParkedOrderActionField* kept;
    {
      // Parked actions have a mutex of their own, separate from the one for parked orders.
      std::lock_guard<std::mutex> lock(book.parkedActionsMutex);
      kept = appendCopy(book.parkedOrderActions, *action);
    }
    post(MSG_PARKED_ORDER_ACTION, kept, nullptr, isLast);
  });
}

void CTraderSpi::OnRspRemoveParkedOrder(CThostFtdcRemoveParkedOrderField* removal, CThostFtdcRspInfoField* rspInfo,
                                        int, bool isLast) {
  guardedVoid([&] {
    if (removal == nullptr || reportRspError(MSG_REMOVE_PARKED_ORDER, rspInfo) != 0) return;
    // The answer carries only ids, so the host is shown the full kept record found by this one.
    const std::string id = fieldText(removal->ParkedOrderID);
    CThostFtdcParkedOrderField* removed;
    {
      std::lock_guard<std::mutex> lock(book.parkedOrdersMutex);
      removed = markRemoved(book.parkedOrders,
                            [&](const CThostFtdcParkedOrderField& held) { return fieldText(held.ParkedOrderID) == id; });
    }
    // An id that is unknown or already removed gives null, so a repeated removal answer sends no
    // second message.
    if (removed != nullptr) post(MSG_REMOVE_PARKED_ORDER, removed, nullptr, isLast);
  });
}

void CTraderSpi::OnRspRemoveParkedOrderAction(CThostFtdcRemoveParkedOrderActionField* removal,
                                              CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    if (removal == nullptr || reportRspError(MSG_REMOVE_PARKED_ORDER_ACTION, rspInfo) != 0) return;
    const std::string id = fieldText(removal->ParkedOrderActionID);
    CThostFtdcParkedOrderActionField* removed;
    {
      std::lock_guard<std::mutex> lock(book.parkedActionsMutex);
      // Same search as for orders, but matched on ParkedOrderActionID: cancelling a parked action
      // leaves the parked order's record alone.
      removed = markRemoved(book.parkedOrderActions, [&](const CThostFtdcParkedOrderActionField& held) {
        return fieldText(held.ParkedOrderActionID) == id;
      });
    }
    if (removed != nullptr) post(MSG_REMOVE_PARKED_ORDER_ACTION, removed, nullptr, isLast);
  });
}

void CTraderSpi::OnRspQryParkedOrder(CThostFtdcParkedOrderField* order, CThostFtdcRspInfoField* rspInfo, int,
                                     bool isLast) {
  guardedVoid([&] {
    // Runs before the error check, so a refused or empty answer also reaches the chain. Step 7 of
    // runQueryStep asked for these orders; 8 is the step that asks for parked actions.
    continueChain(8, isLast);
    if (order != nullptr) {
      if (reportRspError(MSG_PARKED_ORDER, rspInfo) != 0) return;
      CThostFtdcParkedOrderField* kept;
      {
        std::lock_guard<std::mutex> lock(book.parkedOrdersMutex);
        // Replaces by id because the query can return orders already kept from their insert answer
        // or an earlier query; appending would list them twice. The front's current Status
        // overwrites the kept one.
        kept = replaceOrAppend(book.parkedOrders, *order, sameOrder);
      }
      post(MSG_PARKED_ORDER, kept, nullptr, isLast);
    } else if (isLast) {
      // With no parked orders the front answers once without a record; the host still gets a
      // closing message, with rspInfo if there is one.
      post(MSG_PARKED_ORDER, nullptr, rspInfo, isLast);
    }
  });
}

void CTraderSpi::OnRspQryParkedOrderAction(CThostFtdcParkedOrderActionField* action,
                                           CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    // Step 9, the position details, follows the parked actions.
    continueChain(9, isLast);
    if (action != nullptr) {
      if (reportRspError(MSG_PARKED_ORDER_ACTION, rspInfo) != 0) return;
      CThostFtdcParkedOrderActionField* kept;
      {
        std::lock_guard<std::mutex> lock(book.parkedActionsMutex);
        // The held pointer is reused for a known action id, as with orders.
        kept = replaceOrAppend(book.parkedOrderActions, *action, sameAction);
      }
      post(MSG_PARKED_ORDER_ACTION, kept, nullptr, isLast);
    } else if (isLast) {
      // Ends the host's list when the last answer has no action; earlier empty answers are
      // ignored.
      post(MSG_PARKED_ORDER_ACTION, nullptr, rspInfo, isLast);
    }
  });
}
