/*
 * Keeps the settings of one database connection and opens a driver session for them. The password
 * is masked in open errors and wiped once a connect succeeds. It runs explicit transactions on
 * that session, numbering each start, and tells every registered observer when a transaction ends
 * and when the connection goes away.
 */
#include "platform/db/connection.h"

#include <algorithm>

#include "platform/db/errors.h"

namespace zavro::db {

namespace {

// An error text never carries the password, even if a driver were to echo it.
std::string withoutSecret(std::string text, const std::string& secret) {
  // An empty secret would be found at position 0 again after every replacement, so the loop would
  // never end.
  if (secret.empty()) return text;
  for (size_t pos; (pos = text.find(secret)) != std::string::npos;) text.replace(pos, secret.size(), "***");
  return text;
}

}  // namespace

Connection::Connection() : rules_(suiteMappingRules()) {}

Connection::~Connection() {
  // close() can throw through rollback(), and a destructor must not let that escape.
  try {
    close();
  } catch (...) {
    // Closing while the process goes down: nothing left to tell.
  }
  // Iterates a copy because an observer may unregister itself from inside connectionDestroyed().
  for (auto* o : std::vector<TransactionObserver*>(observers_)) o->connectionDestroyed();
  wipePassword();
}

void Connection::setPassword(const std::string& p) {
  // The old value is zeroed before it is replaced, so its bytes do not linger in the buffer.
  wipePassword();
  password_ = p;
}

void Connection::wipePassword() {
  // clear() alone leaves the old characters in memory; they are zeroed first, and shrink_to_fit
  // asks for the storage to be released.
  std::fill(password_.begin(), password_.end(), '\0');
  password_.clear();
  password_.shrink_to_fit();
}

void Connection::setParam(const std::string& name, const std::string& value) {
  // Empty means remove, so hasParam() is false for a parameter that was set to "".
  if (value.empty())
    params_.erase(name);
  else
    params_[name] = value;
}

std::string Connection::param(const std::string& name) const {
  auto it = params_.find(name);
  return it == params_.end() ? std::string() : it->second;
}

bool Connection::hasParam(const std::string& name) const {
  return params_.count(name) > 0;
}

void Connection::open() {
  // Opening an open connection does nothing, and afterConnect does not run a second time.
  if (connected()) return;
  auto driver = findDriver(driverId_);
  if (!driver) throw DatabaseError(0, "Unknown database driver '" + driverId_ + "'");
  try {
    // The password is wiped only after a successful connect, so it is still there if the caller
    // retries open() after a failure.
    link_ = driver->connect(ConnectRequest{database_, userName_, password_, params_});
  } catch (const DatabaseError& e) {
    // Rebuilds the error with the same code and the password masked as "***".
    throw DatabaseError(e.code(), withoutSecret(e.what(), password_));
  }
  wipePassword();
  if (afterConnect) {
    try {
      afterConnect(*this);
    } catch (...) {
      // A failing afterConnect leaves the connection closed, as if it had never connected.
      link_.reset();
      throw;
    }
  }
}

void Connection::close() {
  if (!link_) return;
  // An open transaction is rolled back first, so observers hear committed == false before the
  // session goes.
  if (link_->inTransaction()) rollback();
  link_.reset();
}

DriverConnection& Connection::link() {
  if (!link_) throw DatasetError("Connection '" + connectionName_ + "' is not open");
  return *link_;
}

void Connection::startTransaction() {
  // Transactions do not nest.
  if (inTransaction()) throw DatasetError("A transaction is already active");
  link().startTransaction();
  // The id changes only after the driver has started the transaction: the first transaction is 1,
  // and a failed start uses up no number.
  ++transactionId_;
}

void Connection::commit() {
  // If the driver's commit throws, endTransaction is skipped and observers hear nothing.
  link().commit();
  endTransaction(true);
}

void Connection::rollback() {
  link().rollback();
  endTransaction(false);
}

bool Connection::inTransaction() const {
  return link_ && link_->inTransaction();
}

void Connection::endTransaction(bool committed) {
  const auto observers = observers_;  // an observer may unregister while told
  for (auto* o : observers) o->transactionEnded(transactionId_, committed);
}

void Connection::addTransactionObserver(TransactionObserver* o) {
  // Registering the same observer twice keeps one entry, so it is told once per event.
  if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Connection::removeTransactionObserver(TransactionObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

}  // namespace zavro::db
