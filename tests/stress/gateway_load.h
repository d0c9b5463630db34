#pragma once
// What a host under load does to dealbridge, as a table of actions for the
// stress driver: logins (one account has no front and never connects),
// removals, queries, hostile texts, front pushes, link drops and refusals,
// market data and the readers. A later feature adds its rows to actions().
#include <atomic>
#include <string>
#include <vector>

#include "ctp_substitute/control_client.h"
#include "stress_driver.h"

namespace stress {

class GatewayLoad {
 public:
  // `trader` and `md` steer the substitute files the gateway loads for
  // library type 1.
  GatewayLoad(qbsub::Control& trader, qbsub::Control& md, int accounts);

  std::vector<Action> actions();
  // Logs every account in once, the way a host starts.
  void loginAll();
  // Every UserID the run may have given a session.
  std::vector<std::string> userIds() const;
  // What runs inside the host callback: a host that asks or removes from there.
  void insideCallback(int code, const char* userId);

 private:
  int login(const std::string& userId, bool authenticated);
  void pushToFront(Worker& w);
  void marketData(Worker& w);
  void readBooks(Worker& w);
  void query(Worker& w, const char* userId);
  void hostileQuery(Worker& w);
  void hostileLogin(Worker& w);
  const char* anyUserId(Worker& w) const;

  qbsub::Control& trader_;
  qbsub::Control& md_;
  std::vector<std::string> accounts_;  // accounts_[0] never connects
  std::vector<std::string> oddIds_;    // UserIDs of hostile logins that still make sessions
  std::atomic<int> privatePushes_{0};
  std::atomic<int> publicPushes_{0};
  std::atomic<int> serial_{0};
  std::atomic<int> disconnects_{0};
};

}  // namespace stress
