#pragma once
// Errors of the database layer. Every failure carries the driver's error list: one entry per
// error the server (or the client library) reported, with the server's message, the native
// number, the SQLSTATE and the objects the server names apart from its message.
#include <stdexcept>
#include <string>
#include <vector>

namespace db {

struct ErrorItem {
  std::string description;  // the server's message (with its detail, when it gives one)
  int nativeNumber = 0;     // the refusal number raised by the database (class P5), else 0
  std::string sqlState;     // five characters; empty for errors found by this layer itself
  // The table (with its schema), the column and the constraint of a rule the statement broke (a
  // not-null column, a unique, foreign key or check constraint), as the server names them
  // whatever the language of its message; each empty when the server names none.
  std::string schema = {};
  std::string table = {};
  std::string column = {};
  std::string constraint = {};
};

enum class ErrorKind {
  Server,                 // the server refused a statement
  Connection,             // connecting failed or the connection was lost
  NotOpen,                // the connection is closed or was never opened
  NoCurrentRow,           // a read or move at BOF/EOF
  Usage,                  // a call this result set or connection cannot honour
  RowChanged,             // an optimistic update found the row changed by another user
  TransactionRolledBack,  // the outermost commit rolled back because a part of it failed
};

class Error : public std::runtime_error {
 public:
  Error(ErrorKind kind, std::vector<ErrorItem> items);
  Error(ErrorKind kind, const std::string& description);

  ErrorKind kind() const noexcept { return kind_; }
  const std::vector<ErrorItem>& errors() const noexcept { return items_; }
  // Of the first entry.
  int number() const noexcept;
  std::string sqlState() const;
  std::string description() const;

 private:
  ErrorKind kind_;
  std::vector<ErrorItem> items_;
};

// An optimistic update or delete whose row changed (or vanished) since it was read.
class RowChangedError : public Error {
 public:
  explicit RowChangedError(const std::string& description) : Error(ErrorKind::RowChanged, description) {}
};

}  // namespace db
