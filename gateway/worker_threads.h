#pragma once

class Manager;

// The three worker loops. Each runs while m.keepWorking(generation) holds
// and serves only sessions whose query chain has finished; every call into
// a session is shielded, so one account's failure never stops a thread.
namespace workers {
// Revalues positions from host-pushed market data; every 901st pass it
// refreshes the funds of the accounts that asked for it.
void dispatchThread(Manager& m, unsigned generation);
// Every eleven 100 ms sleeps: one missing rate per account, and a new
// login for an account whose front is up but that is not logged in.
void rateQueryThread(Manager& m, unsigned generation);
// Drains every account's event queue into its book, then sleeps 10 ms.
void bookEventThread(Manager& m, unsigned generation);
}  // namespace workers
