#pragma once
// A session with the database server. Every call on a closed (or never opened) connection
// raises db::Error (NotOpen); every failure raises db::Error carrying the driver's error list,
// which the connection also keeps as the list of its last failed call.
//
// A session the server or the network ends is lost, not closed: the request that finds it gone
// raises db::Error (Connection) and the connection shows closed. Inside the transaction scopes
// open then, every statement and commit raises that error again (the server rolled the
// transaction back) and a rollback ends its scope quietly; the first request outside them opens
// a new session with the arguments of the last open, as the sign-in did (a failure to connect
// raises, and the next request tries again). close() and a new open end that.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/error.h"
#include "platform/db/resultset.h"
#include "platform/db/types.h"

namespace db {

class Connection;

namespace detail {
struct Session;
// The session behind an open connection (raises NotOpen when there is none), for the layer's own
// tools: the benchmark reads bare libpq on the very session the layer reads on.
Session& sessionOf(const Connection& connection);
// The same, open or not (the test switch of platform/db/testing.h).
Session& stateOf(const Connection& connection);
}  // namespace detail

class Connection {
 public:
  Connection();
  ~Connection();  // closes
  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens the database `database` of the service `service` (a pg_service.conf entry) as
  // `user`; empty arguments are left to the service and the client defaults. The session reads
  // and writes UTF-8 and reads dates day first (DateStyle ISO, DMY).
  void open(std::string_view service, std::string_view database, std::string_view user,
            std::string_view password);
  // Opens with libpq connection arguments ("host=... dbname=..."), with the same session settings.
  void openConnInfo(std::string_view conninfo);
  // The connection arguments open() uses, each value quoted; empty values are left out.
  static std::string connInfo(std::string_view service, std::string_view database,
                              std::string_view user, std::string_view password);
  void setConnectTimeout(int seconds);  // 15 unless set
  bool isOpen() const;
  void close();  // an open transaction is rolled back by the server

  // Runs a statement (with parameters $1..$n) or, without parameters, a batch of statements;
  // returns the rows inserted, updated or deleted. A batch runs as one unit: when one of its
  // statements fails none of them takes effect (unless it holds its own BEGIN/COMMIT).
  std::int64_t execute(std::string_view sql, const Params& params = {});
  // As execute(), for a statement of the open transaction whose answer its caller does not wait
  // for: it goes out, in order, with the next request that waits for one (the transaction's end
  // included), so a save's writes travel together. A failure surfaces there, as this
  // statement's own error, and dooms the transaction as any failure does; the outermost commit
  // then raises it again. Outside a transaction, or without parameters, it runs at once.
  void executeLater(std::string_view sql, const Params& params = {});
  // As execute(), keeping the rows. `updateTable` names the table a Keyset result set saves to
  // when its columns do not all come from one table.
  Resultset openResultset(std::string_view sql, const Params& params = {},
                          CursorType cursor = CursorType::ForwardOnly,
                          std::string_view updateTable = {});

  // Transactions nest as scopes: only the outermost begin and commit reach the server; the begin
  // goes out with the scope's first statement, and a scope that sent nothing ends without a
  // request. A rollback of an inner scope, or a statement failing inside any scope, dooms the
  // whole: the outermost commit then rolls back and raises db::Error (TransactionRolledBack), or
  // the failure of a statement sent with executeLater() as it came.
  void beginTrans();
  void commitTrans();
  void rollbackTrans();
  int transactionLevel() const;  // 0 outside any scope

  // The requests this session has sent to the server and waited for, its own set-up included:
  // each statement, batch, transaction end and cursor fetch is one, and so is each statement
  // without parameters that finds a begin or executeLater() statements waiting; a statement with
  // parameters takes what waits with it (libpq's pipeline), as a transaction's end does. A
  // save's count is the difference around it; nothing else reads it.
  std::int64_t roundTrips() const;

  // The error list of the last failed call (kept until the next failure or clearErrors()).
  const std::vector<ErrorItem>& errors() const;
  void clearErrors();

 private:
  friend detail::Session& detail::sessionOf(const Connection&);
  friend detail::Session& detail::stateOf(const Connection&);
  detail::Session& session() const;
  std::shared_ptr<detail::Session> session_;
};

// A transaction scope that rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();
  void rollback();

 private:
  Connection* connection_;
  bool open_ = true;
};

}  // namespace db
