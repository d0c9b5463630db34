#pragma once
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "books/book_event.h"
#include "books/combination_position.h"
#include "books/fund_book.h"
#include "books/instrument_status.h"
#include "books/margin_side_book.h"
#include "books/order_record.h"
#include "books/position_book.h"
#include "books/position_detail.h"
#include "books/rate_query_entry.h"
#include "books/statistics.h"
#include "books/trade_formulas.h"
#include "books/trade_record.h"
#include "ctp/account_fields.h"
#include "ctp/bank_fields.h"
#include "ctp/instrument_fields.h"
#include "ctp/login_fields.h"
#include "ctp/order_fields.h"
#include "ctp/rsp_info.h"
#include "books/msg_callback.h"

class PendingPosts;

// One account's book: orders, trades, position details, funds and the
// records the session keeps for it. Fed by the event queue (book thread)
// and by query answers stored under the container mutexes (CTP callback
// thread); reports every change to the host through postMessage.
//
// Each container has its own plain mutex, held only for the access.
// Where two are held together positionsMutex comes first; eventQueueMutex
// and rateQueryMutex are never held with another. Never post a message
// while holding a book mutex: the host may ask the book from inside its
// callback (collect with PendingPosts and post after unlocking).
class CTradeCalculate {
 public:
  CTradeCalculate();
  // Posts through the owner's callback (the session's copy of the host's);
  // new position records count their days from tradingDay.
  explicit CTradeCalculate(const std::atomic<MsgCallBack>* callbackSource,
                           data_position::TradingDaySource tradingDay = nullptr);
  virtual ~CTradeCalculate();
  CTradeCalculate(const CTradeCalculate&) = delete;
  CTradeCalculate& operator=(const CTradeCalculate&) = delete;

  // --- messages -----------------------------------------------------------
  // The book posts through its owner's callback once bound, else its own.
  void bindMsgCallBack(const std::atomic<MsgCallBack>* source) { callback_ = source; }
  void setMsgCallBack(MsgCallBack callback) { ownCallback_.store(callback); }
  MsgCallBack msgCallBack() const { return callback_->load(); }
  // Hands a zeroed MessageData with the payload to the host; the error part
  // is copied only when rspInfo is given and its ErrorID is not 0.
  void postMessage(int code, const CThostFtdcRspInfoField* rspInfo, void* data, bool isLast);

  // --- login answer (UserID is the third argument of every message) ------
  void setLoginAnswer(const CThostFtdcRspUserLoginField& answer);
  void setLoginIdentity(const char* userId, const char* brokerId);
  CThostFtdcRspUserLoginField loginAnswerCopy() const;
  // The stored record itself, payload of the login message.
  const CThostFtdcRspUserLoginField* loginAnswerRecord() const { return &loginAnswer_; }
  void setStatisticsAccount();

  // --- event queue ----------------------------------------------------------
  // Takes eventQueueMutex itself; the book owns data from here on.
  void queueBookEvent(int32_t kind, void* data);
  // Book thread only: drains the queue and handles its events oldest first.
  void processBookEvents();
  std::size_t queuedEvents() const;
  // True when every event ever queued has been handled to its end.
  bool eventsSettled() const { return eventsHandled_.load() == eventsQueued_.load(); }
  // Calls visit(const BookEvent&) for each queued event, oldest first, with
  // eventQueueMutex held (visit must not queue).
  template <typename Visit>
  void visitQueuedEvents(Visit visit) const {
    std::lock_guard<std::mutex> lock(eventQueueMutex);
    for (const BookEvent* event : eventQueue_) visit(*event);
  }

  // --- order index (callers hold ordersMutex) ------------------------------
  OrderRecord* findOrder(int frontId, int sessionId, const char* orderRef, const char* instrumentId) const;
  OrderRecord* findOrderBySysId(const char* exchangeId, const char* orderSysId) const;
  bool insertOrder(OrderRecord* record);
  bool insertOrderBySysId(OrderRecord* record);
  static std::string orderKey(int frontId, int sessionId, const char* orderRef);

  // --- trades (callers hold tradesMutex / tradeSummaryMutex) ---------------
  void addTradeRecord(TradeRecord* record);
  TradeSummaryRecord* findTradeSummary(const char* instrumentId, char direction, char offsetFlag,
                                       char hedgeFlag) const;
  bool insertTradeSummary(TradeSummaryRecord* record);

  // --- position details (callers hold detailsMutex) ------------------------
  bool pushDetail(PositionDetailCopy* detail);
  PositionDetailCopy* getDetail(const char* instrumentId, char direction, int index) const;
  PositionDetailCopy* findDetailByOpenDate(const char* instrumentId, char direction, int& index,
                                           const char* openDate) const;
  PositionDetailCopy* findDetailByTradeId(const char* instrumentId, char direction, const char* tradeId,
                                          int& index) const;

  // --- funds (book_query_answers.cpp, fund_events.cpp, transfer_serials.cpp) ---
  // The broker's rules for the available funds, as last answered.
  FundRules fundRules() const { return FundRules{Algorithm.load(), AvailIncludeCloseProfit.load()}; }
  // The fund formulas on record, or on the book's FundRecord when null; the
  // caller holds fundMutex.
  void recalcFund(FundRecord* record = nullptr) { fundBook.recalcFund(record, fundRules()); }
  // The funds answer of the query chain as the new base; the caller holds
  // fundMutex.
  FundRecord* setTradingAccount(const CThostFtdcTradingAccountField& account);
  // A funds re-query: takes Deposit and Withdraw of the answer, posts 1136.
  void applyDepositWithdraw(const CThostFtdcTradingAccountField& account);
  // A host's funds query after the chain: the answer with its derived
  // fields, kept apart from the book's own record; posted by the caller.
  FundRecord* setQueriedFunds(const CThostFtdcTradingAccountField& account);
  // Files a transfer answer as a transfer serial and posts it (1170).
  void addTransferSerial(const CThostFtdcRspTransferField& answer);
  // Market values of a position record and the fund's totals (positions
  // book); fundMutexHeld when the caller holds fundMutex.
  void updatePositionValue(char hedgeFlag, const char* instrumentId, bool fundMutexHeld = false) {
    positions.updatePositionValue(hedgeFlag, &fundBook, instrumentId, fundMutex, fundMutexHeld);
  }

  // --- instrument statuses (instrument_statuses.cpp) -------------------------
  // Keeps the push's status; the kept entry (never freed while the book lives).
  const InstrumentStatusEntry* setInstrumentStatus(const CThostFtdcInstrumentStatusField& push);
  // Copies of every kept entry, in InstrumentID order.
  std::vector<InstrumentStatusEntry> instrumentStatuses() const;
  // The status of an instrument or product id; false when none was pushed.
  bool findInstrumentStatus(const char* instrumentId, char& status) const;

  // --- position details and sides (position_detail_booking.cpp) ---------
  // Books a copy of a detail (posting it, 1130) and adds it to its side;
  // posts the side (1131) when postPosition. False, changing nothing, for a
  // detail equal to one held. Called by the position-detail answers and
  // the opening trades.
  bool addPositionDetail(const CThostFtdcInvestorPositionDetailField* detail, bool postPosition);
  // True when a detail of the same identity is booked already (an empty
  // CombInstrumentID matches any, as booking may fill it in).
  bool holdsDetail(const CThostFtdcInvestorPositionDetailField& detail) const;
  // Market values of every position record, then both its sides to the host.
  void postAllPositions();

  // --- combination positions (combination_positions.cpp) -------------------
  // Keeps a copy of a combination detail (takes combinationDetailsMutex);
  // false, keeping nothing, for a detail already held. A first leg (LegID
  // 0) adds its volume to its combination position and posts it (1137).
  bool addCombinationDetail(const CThostFtdcInvestorPositionCombineDetailField& detail);
  // The combination position of the id and direction, or null; the caller
  // holds combinationPositionsMutex.
  CombinationPosition* findCombinationPosition(const char* combInstrumentId, char direction) const;
  // Adds volume to Position and Closeable of a held combination position.
  void addCombinationPositionVolume(const char* combInstrumentId, char direction, int volume);
  // A known instrument of ProductClass '3' (any case).
  static bool isCombinationInstrument(const char* instrumentId);
  // 0 for the combination's first leg, 1 for its second, -1 otherwise.
  static int legIndexOf(const char* combInstrumentId, const char* instrumentId);
  // A copy of the first combination detail of the trade, exchange and open
  // date; false when none matches. Takes combinationDetailsMutex.
  bool findCombinationLeg(const char* tradeId, const char* exchangeId, const char* openDate,
                          CThostFtdcInvestorPositionCombineDetailField& out) const;
  // The CombInstrumentID of the first such detail into out, which is left
  // as it was when none matches. Takes combinationDetailsMutex.
  void findCombinationOfDetail(const char* openDate, const char* tradeId, const char* exchangeId,
                               char (&combInstrumentId)[31]) const;
  // Of the details of this leg, direction, hedge flag, volume and
  // combination, the oldest (then the smallest TradeID); the caller holds
  // combinationDetailsMutex.
  CThostFtdcInvestorPositionCombineDetailField* findCombinationLegForMatch(const char* instrumentId, char direction,
                                                                         char hedgeFlag, int volume,
                                                                         const char* combInstrumentId) const;

  // Copies of every filled side in key order, long before short, read under
  // positionsMutex (trade_containers.cpp).
  std::vector<PositionSide> filledSideCopies() const;

  // --- trading-capacity questions (trading_capacity.cpp) -------------------
  // Direction is that of the order the host means to place; it closes the
  // other side. Host threads; each lookup holds its container's mutex only
  // for the read. Null outputs are left out.
  // '0' open, '1' close, '3' close today (first where the exchange keeps
  // today's lots apart).
  char GetOffsetFlagByFilter(char hedgeFlag, char direction, const char* instrumentId);
  // All three outputs, set to 0 first.
  void AccountInvestorOffset(char hedgeFlag, char direction, const char* instrumentId, int* maxOpen,
                             int* closeToday, int* close, double price);
  // Lots the available funds open at price (a combination at its first
  // leg's last settlement): 0 until margin and commission rates are known.
  void AccountInvestorOpenVolume(char hedgeFlag, char direction, const char* instrumentId, int* maxOpen,
                                 double price);
  // Closable lots with close-today and with an ordinary close; a
  // combination has only the latter.
  void AccountInvestorCloseVolume(char hedgeFlag, char direction, const char* instrumentId, int* closeToday,
                                  int* close);

  // --- registered orders (registered_orders.cpp; callers hold ordersMutex) --
  // Files the order under its OrderSysID; false when it has none or the id
  // is filed already.
  bool registerInstrument(OrderRecord* order);
  // The InstrumentID of the order filed under the id into out (empty and
  // false when there is none).
  bool findRegisteredInstrument(const char* orderSysId, char (&instrumentId)[31]) const;

  // --- combination leg settlement (combination_settlement.cpp) ------------
  // The leg's combination-derived details of the combination with volume,
  // in detail order, until their volumes reach limit; the caller holds
  // detailsMutex.
  std::vector<PositionDetailCopy*> collectCombinationDetails(const char* instrumentId, char direction,
                                                             char hedgeFlag, const char* combInstrumentId,
                                                             int limit) const;
  // Pending combination matches of the book thread's closing trades.
  std::size_t pendingCombinationMatches() const { return pendingMatches_.size(); }

  // --- rates (rate_query_list.cpp, rate_events.cpp) ---
  // The account's section of the rate store: its UserID.
  std::string rateSection() const;
  // Adds an entry for every futures or 'z' instrument of the instrument
  // book that has none in the map.
  void buildRateQueryList();
  // Moves the instrument's entry from the map to the end of the priority list.
  void prioritizeRateQuery(const char* instrumentId);
  // The next rate to ask for: RATE_QUERY_MARGIN or RATE_QUERY_COMMISSION
  // with its InstrumentID, RATE_QUERY_NONE when nothing is due. An entry is
  // asked again no sooner than 6 seconds after its last request. With
  // prioritizedOnly only the priority list is served.
  void nextRateQuery(char (&instrumentId)[31], int* type, bool prioritizedOnly = false);
  // Marks a rate (RATE_QUERY_MARGIN or RATE_QUERY_COMMISSION) of the
  // instrument as answered; false when no entry names it.
  bool markRateReceived(const char* instrumentId, int type);
  // Margins of the instrument's positions and orders from the stored rates.
  void recalcPositionMargins(const char* instrumentId);
  // Commissions of the instrument's trades, summaries and orders from r.
  void recalcTradeCommissions(const CThostFtdcInstrumentCommissionRateField* r);

  // --- calculations (margin.cpp, commission.cpp, profit.cpp) ---------------
  // Every formula answers false with 0 for an unknown instrument, a missing
  // rate or a missing price. They take no lock of the book.
  bool getInstrumentMultipliers(const char* instrumentId, double& underlying, double& volume) const;
  bool getInstrumentProductId(const char* instrumentId, char (&productId)[31]) const;
  // The account's own rates: the long ('0') or short ('1') margin pair of
  // the hedge flag, the commission pair of the offset flag.
  bool getAccountMarginRate(char direction, const char* instrumentId, char hedgeFlag, double& byMoney,
                            double& byVolume) const;
  bool getAccountCommissionRate(char offsetFlag, const char* instrumentId, double& byMoney, double& byVolume) const;
  // Margin from the account's rates; without a rate for the hedge flag the
  // rates of the other flags stand in.
  bool calcMargin(char hedgeFlag, char direction, const char* instrumentId, double& margin, double price,
                  double volume) const;
  // Margin from the instrument's exchange ratios.
  bool calcExchangeMargin(char direction, const char* instrumentId, double& margin, double price,
                          double volume) const;
  bool calcCommission(char offsetFlag, const char* instrumentId, double& commission, double price,
                      double volume) const;
  // The trade's Commission: open ratios on an opening trade, else the
  // close-today ratios on TodayVolume and the close ratios on HistoryVolume.
  bool calcTradeCommission(TradeRecord* trade) const;
  // Profit of a volume bought ('0') or sold ('1') at price against the
  // LastPrice stored in the pushed market-data book.
  bool calcProfitAtStorePrice(char direction, const char* instrumentId, double& profit, double price,
                              double volume) const;
  // The margin price of the instrument by MarginPriceType ('1' settlement,
  // '2' last, '3' average; 0 without a price), any other type: fallback.
  double marginPrice(const char* instrumentId, double fallback) const;

  // Margin and ExchMargin of a side, with their today and history parts,
  // at a margin price for today's volume (the older volume at its
  // PreSettlementPrice). Today's combination volume is taken at
  // CombTodayAvgPrice when the margin price is within the tolerance of
  // TodayOpenAvgPrice. The caller holds positionsMutex.
  void sideMargins(PositionSide& side, double marginPrice, double tolerance, bool inclusive) const;
  // The margin price rule for a side, falling back to its TodayOpenAvgPrice.
  double sideMarginPrice(const PositionSide& side) const;
  // Margin and commission an order in the queue freezes (0 for others).
  void calcOrderFrozen(const OrderRecord* order, double& frozenMargin, double& frozenCommission) const;

  // --- revaluation (revaluation.cpp) -----------------------------------------
  // The account holds a position record of the instrument.
  bool holdsInstrument(const char* instrumentId) const;
  // New market data: profits (and margins under MarginPriceType '2' and
  // '3') of every side of the instrument, then one funds message.
  void revaluePositions(const char* instrumentId, double lastPrice, double averagePrice);
  // One side; the caller holds positionsMutex. False, with only LastPrice
  // written, for a side without volume.
  bool revaluePosition(PositionSide* side, double lastPrice, double averagePrice);

  // --- mutexes --------------------------------------------------------------
  mutable std::mutex ordersMutex;
  mutable std::mutex tradesMutex;
  mutable std::mutex tradeSummaryMutex;
  mutable std::mutex detailsMutex;
  mutable std::mutex positionsMutex;
  mutable std::mutex combinationDetailsMutex;
  mutable std::mutex combinationPositionsMutex;
  mutable std::mutex fundMutex;
  mutable std::mutex parkedOrdersMutex;
  mutable std::mutex parkedActionsMutex;
  mutable std::mutex transferSerialsMutex;
  mutable std::mutex eventQueueMutex;
  mutable std::mutex rateQueryMutex;
  mutable std::mutex instrumentStatusMutex;

  // --- containers (each under the mutex of its name) ------------------------
  std::map<std::string, OrderRecord*> registeredInstruments;  // OrderSysID -> order (not owned)
  data_Margin_MaxSize brokerMarginSides;                       // broker margins, larger-side rule
  data_Margin_MaxSize exchangeMarginSides;                     // exchange margins, larger-side rule
  data_AccountFund fundBook;                                   // fundMutex
  statistics stats;
  std::map<std::string, InstrumentStatusEntry*> instrumentStatusMap;  // instrumentStatusMutex
  data_position positions;                                     // changed under positionsMutex
  // orders by instrument: InstrumentID -> "%d%d%s" key -> record (owned)
  std::map<std::string, std::map<std::string, OrderRecord*>> ordersByInstrument;
  // the same records under ExchangeID and OrderSysID (not owned twice)
  std::map<std::string, OrderRecord*> ordersBySysId;
  std::map<std::string, std::vector<TradeRecord*>> tradesByInstrument;
  std::map<std::string, std::map<std::string, TradeSummaryRecord*>> tradeSummaries;
  std::map<std::string, std::vector<PositionDetailCopy*>> positionDetails;
  FundRecord queriedFunds;                                   // fundMutex
  CThostFtdcRspTransferField bankToFutureCopy;               // payload of 1165
  CThostFtdcRspTransferField futureToBankCopy;               // payload of 1167
  CThostFtdcNotifyQueryAccountField bankBalance;             // payload of 1169
  std::map<std::string, CThostFtdcTransferSerialField*> transferSerials;
  std::vector<CThostFtdcParkedOrderField*> parkedOrders;
  std::vector<CThostFtdcParkedOrderActionField*> parkedOrderActions;
  std::vector<CThostFtdcInvestorPositionCombineDetailField*> combinationDetails;
  // CombInstrumentID followed by the direction -> position (owned).
  std::map<std::string, CombinationPosition*> combinationPositions;  // combinationPositionsMutex
  // Instruments waiting for rates, and those moved out to be asked first.
  std::map<std::string, std::unique_ptr<RateQueryEntry>> rateQueries;  // rateQueryMutex
  std::vector<std::unique_ptr<RateQueryEntry>> rateQueryPriority;       // rateQueryMutex
  // Broker trading parameters, as the session last received them.
  std::atomic<char> MarginPriceType{0};
  std::atomic<char> Algorithm{0};
  std::atomic<char> AvailIncludeCloseProfit{0};

 private:
  // What a margin change of one side does to the fund: the side's own
  // change, the change the fund carries (the larger side under the
  // larger-side rule) and the frozen margin orders add above it.
  struct FundChange {
    double margin = 0;
    double exchMargin = 0;
    double fundMargin = 0;
    double fundExchMargin = 0;
    double frozenMargin = 0;
  };
  // Fills the fund's part of a side's margin change (positionsMutex held).
  void applyMarginSideRule(const PositionSide& side, double oldMargin, double oldExchMargin, FundChange& change);
  // Adds a change to the fund by the side's direction (fundMutex held).
  static void addMarginChange(FundRecord& f, char direction, const FundChange& change);

  int maxOpenVolume(char hedgeFlag, char direction, const char* instrumentId, double price);
  void closeVolumes(char hedgeFlag, char direction, const char* instrumentId, int& closeToday, int& close);
  void handleEvent(BookEvent& event);
  // The book's trading day, from the login answer.
  std::string tradingDay() const;
  // The held order of the report's keys (also one without OrderRef), or null.
  OrderRecord* heldOrder(const CThostFtdcOrderField& order) const;
  // Takes the volumes a close order reserves out of the closable volumes of
  // the position it closes; negative volumes give them back.
  void applyFrozenCloseVolumes(char hedgeFlag, char direction, const char* instrumentId, int historyVolume,
                               int todayVolume, PendingPosts& posts);
  // What a trade does to the fund and the statistics.
  struct TradeEffect {
    double closeProfit = 0;
    double positionProfit = 0;
    char sideDirection = '0';
    FundChange margins;
  };
  // Files the trade, its summary and its commission, updates its order and
  // reports them (1126, 1132, 1133); the commission charged.
  double storeTrade(const CThostFtdcTradeField& trade);
  // The trade's commission, split outside SHFE/INE into the lots closed
  // today and before; the caller holds tradeSummaryMutex.
  void splitTradeCommission(TradeRecord* record, TradeSummaryRecord* summary);
  void openPosition(const CThostFtdcTradeField& trade, TradeEffect& effect);
  void closePosition(const CThostFtdcTradeField& trade, TradeEffect& effect);
  // Margins of a side at the margin price rule, and what the change does
  // to the fund (positionsMutex held).
  FundChange remarginSide(PositionSide& side);
  bool bookPositionDetail(const CThostFtdcInvestorPositionDetailField& detail, bool postPosition,
                          FundChange* change);
  // Turns the other legs' combination details of the pending matches into
  // ordinary ones, re-margins those legs and frees the matches.
  void settleCombinationMatches();
  void applyCombinationMatch();
  // Handlers of the event kinds; each one frees nothing, the pump does.
  void onOrderEvent(CThostFtdcOrderField* order);
  void onTradeEvent(CThostFtdcTradeField* trade);
  void onCommissionRateEvent(CThostFtdcInstrumentCommissionRateField* rate);
  void onMarginRateEvent(CThostFtdcInstrumentMarginRateField* rate);
  void onRepealBankToFuture(CThostFtdcRspRepealField* repeal);
  void onRepealFutureToBank(CThostFtdcRspRepealField* repeal);
  void onBankToFutureByBank(CThostFtdcRspTransferField* transfer);
  void onFutureToBankByBank(CThostFtdcRspTransferField* transfer);
  void onBankToFutureByFuture(CThostFtdcRspTransferField* transfer);
  void onFutureToBankByFuture(CThostFtdcRspTransferField* transfer);
  void onFundRecordEvent(const struct ExtFundRecord* record);
  // Changes the FundRecord under fundMutex, recalculates, then posts 1136.
  template <typename Change>
  void changeFund(Change change);

  std::atomic<MsgCallBack> ownCallback_{nullptr};
  const std::atomic<MsgCallBack>* callback_ = &ownCallback_;
  mutable std::mutex loginMutex_;
  CThostFtdcRspUserLoginField loginAnswer_;
  std::deque<BookEvent*> eventQueue_;  // eventQueueMutex
  std::vector<std::unique_ptr<CombinationMatch>> pendingMatches_;  // book thread only
  std::atomic<uint64_t> eventsQueued_{0};
  std::atomic<uint64_t> eventsHandled_{0};
};

// Messages collected while a book mutex is held, posted in order after it
// is released.
class PendingPosts {
 public:
  void add(int code, void* data, bool isLast) { posts_.push_back({code, data, isLast}); }
  void flush(CTradeCalculate& book);

 private:
  struct Post {
    int code;
    void* data;
    bool isLast;
  };
  std::vector<Post> posts_;
};
