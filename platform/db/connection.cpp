// Connections, statements, batches, errors and transaction scopes on libpq.
#include "platform/db/connection.h"

#include <poll.h>

#include <cstring>

#include "platform/db/internal.h"

namespace db {

namespace {

const char* const kNotOpen = "La conexión no está abierta";

std::string firstDescription(const std::vector<ErrorItem>& items) {
  return items.empty() ? std::string("Error de la base de datos") : items.front().description;
}

std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// Refusals the database raises with SQLSTATE class P5 carry their number as the message.
int refusalNumber(const std::string& sqlState, const std::string& message) {
  if (!sqlState.starts_with("P5")) return 0;
  std::size_t i = 0;
  if (i < message.size() && message[i] == '-') ++i;
  std::size_t digits = i;
  while (digits < message.size() && message[digits] >= '0' && message[digits] <= '9') ++digits;
  if (digits == i || digits - i > 9) return 0;
  if (digits < message.size() && message[digits] != ' ' && message[digits] != ':') return 0;
  return std::stoi(message.substr(0, digits));
}

ErrorItem itemFrom(const PGresult* r) {
  ErrorItem item;
  const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
  const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  const char* detail = PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL);
  item.sqlState = state ? state : "";
  item.description = primary ? std::string(primary) : trimmed(PQresultErrorMessage(r));
  item.nativeNumber = refusalNumber(item.sqlState, item.description);
  if (item.nativeNumber == 0 && detail && *detail) item.description += "\n" + std::string(detail);
  const auto field = [r](int code) {
    const char* value = PQresultErrorField(r, code);
    return std::string(value ? value : "");
  };
  item.schema = field(PG_DIAG_SCHEMA_NAME);
  item.table = field(PG_DIAG_TABLE_NAME);
  item.column = field(PG_DIAG_COLUMN_NAME);
  item.constraint = field(PG_DIAG_CONSTRAINT_NAME);
  return item;
}

// A table's columns and primary key, by attribute number: its name as SQL text, attnum, the quoted
// column name and whether the column is of the key. The condition follows.
constexpr const char* kColumnsOf =
    "SELECT c.oid::regclass::text, a.attnum, quote_ident(a.attname), "
    "       coalesce(a.attnum = ANY (i.indkey), false), c.oid "
    "FROM pg_catalog.pg_class c "
    "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
    "LEFT JOIN pg_catalog.pg_index i ON i.indrelid = c.oid AND i.indisprimary ";
// The same for a table named as SQL text ($1); no rows for a name that is no table.
const std::string kDescription = std::string(kColumnsOf) + "WHERE c.oid = to_regclass($1) ORDER BY a.attnum";

void quietNotices(void*, const PGresult*) {}

// Whether the server has ended an idle session: it sent its farewell and closed the socket. Reads
// only what is already there, without waiting.
bool serverEnded(PGconn* c) {
  for (int i = 0; i < 8; ++i) {
    pollfd waiting{PQsocket(c), POLLIN, 0};
    if (::poll(&waiting, 1, 0) <= 0) return false;
    if (PQconsumeInput(c) == 0 || PQstatus(c) != CONNECTION_OK) return true;
  }
  return false;
}

// The layer's own transaction statements, which the test switch does not count.
bool isControl(const char* sql) {
  return std::strcmp(sql, "BEGIN") == 0 || std::strcmp(sql, "COMMIT") == 0 || std::strcmp(sql, "ROLLBACK") == 0;
}

bool writes(const PGresult* r) {
  const char* tag = PQcmdStatus(const_cast<PGresult*>(r));
  return std::strncmp(tag, "INSERT", 6) == 0 || std::strncmp(tag, "UPDATE", 6) == 0 ||
         std::strncmp(tag, "DELETE", 6) == 0 || std::strncmp(tag, "MERGE", 5) == 0;
}

std::int64_t affected(const PGresult* r) {
  const char* n = PQcmdTuples(const_cast<PGresult*>(r));
  return *n ? std::stoll(n) : 0;
}

// A conninfo value in single quotes, with backslashes and apostrophes escaped.
std::string quoted(std::string_view value) {
  std::string out = "'";
  for (char c : value) {
    if (c == '\\' || c == '\'') out += '\\';
    out += c;
  }
  out += '\'';
  return out;
}

}  // namespace

Error::Error(ErrorKind kind, std::vector<ErrorItem> items)
    : std::runtime_error(firstDescription(items)), kind_(kind), items_(std::move(items)) {}

Error::Error(ErrorKind kind, const std::string& description)
    : std::runtime_error(description), kind_(kind), items_{ErrorItem{description, 0, {}}} {}

int Error::number() const noexcept { return items_.empty() ? 0 : items_.front().nativeNumber; }
std::string Error::sqlState() const { return items_.empty() ? std::string() : items_.front().sqlState; }
std::string Error::description() const { return firstDescription(items_); }

namespace detail {

Session::~Session() { close(); }

bool Session::isOpen() const { return conn && PQstatus(conn) == CONNECTION_OK; }

void Session::close() noexcept {
  if (conn) PQfinish(conn);
  conn = nullptr;
  level = 0;
  doomed = false;
  doomedBy.clear();
  citext.clear();
  tables.clear();
  named.clear();
  beginWaits = false;
  later.clear();
  doomedByLater = false;
  lost = false;
}

void Session::lose(const std::vector<ErrorItem>& items) {
  const int scopes = level;
  close();
  level = scopes;
  lost = true;
  lostWith = items;
}

void Session::requireOpen() {
  // Outside a transaction, a session the server has ended meanwhile (it said so and closed the
  // socket) is found before anything goes out, so that this request reconnects at once instead
  // of failing (connection.h: a lost session).
  if (conn && level == 0 && !ending && !beginWaits && later.empty() && PQstatus(conn) == CONNECTION_OK &&
      serverEnded(conn))
    lose({ErrorItem{trimmed(PQerrorMessage(conn)), 0, "08006"}});
  if (isOpen()) return;
  if (!lost) raise(ErrorKind::NotOpen, kNotOpen);
  if (level > 0 || ending) raise(Error(ErrorKind::Connection, lostWith));
  // The next request after a lost session connects again, as the sign-in did.
  const std::string with = openedWith;
  try {
    open(with);
  } catch (const Error&) {
    lost = true;
    throw;
  }
}

void Session::raise(const Error& e) {
  errors = e.errors();
  if (level > 0 && !doomed &&
      (e.kind() == ErrorKind::Server || e.kind() == ErrorKind::RowChanged)) {
    doomed = true;
    doomedBy = e.errors();
  }
  if (e.kind() == ErrorKind::RowChanged) throw RowChangedError(e.description());
  throw e;
}

void Session::raise(ErrorKind kind, const std::string& description) { raise(Error(kind, description)); }

void Session::raiseRowChanged(const std::string& description) {
  raise(Error(ErrorKind::RowChanged, description));
}

void Session::open(const std::string& conninfo) {
  close();
  roundTrips = 0;
  std::string timeout = std::to_string(connectTimeout);
  // Later entries override earlier ones: the caller's arguments win over these defaults.
  // Over TCP, keepalives and a user timeout make a dead network fail a statement within about
  // a minute instead of leaving the program waiting for an answer that never comes.
  const char* const keys[] = {"connect_timeout",     "fallback_application_name",
                              "keepalives",          "keepalives_idle",
                              "keepalives_interval", "keepalives_count",
                              "tcp_user_timeout",    "dbname",
                              nullptr};
  const char* const values[] = {timeout.c_str(), "zentrolia", "1", "30", "10", "3", "60000", conninfo.c_str(), nullptr};
  PGconn* c = PQconnectdbParams(keys, values, 1);
  if (!c) raise(ErrorKind::Connection, "Sin memoria para conectar");
  if (PQstatus(c) != CONNECTION_OK) {
    std::string message = trimmed(PQerrorMessage(c));
    PQfinish(c);
    raise(Error(ErrorKind::Connection, {ErrorItem{message, 0, "08001"}}));
  }
  PQsetNoticeReceiver(c, quietNotices, nullptr);
  conn = c;
  openedWith = conninfo;
  try {
    auto results = run(
        "SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, DMY'; "
        "SET standard_conforming_strings = on; SET bytea_output = 'hex'; SET extra_float_digits = 1; "
        "SELECT oid FROM pg_catalog.pg_type WHERE typname = 'citext'",
        Binding{});
    const PGresult* types = results.back().get();
    for (int i = 0; i < PQntuples(types); ++i) citext.insert(static_cast<Oid>(std::stoul(PQgetvalue(types, i, 0))));
  } catch (...) {
    close();
    throw;
  }
}

Results Session::run(std::string_view sql, const Params& params) {
  Binding binding;
  try {
    for (const Param& p : params) binding.add(p);
  } catch (const Error& e) {
    raise(e);
  }
  return run(sql, binding);
}

Results Session::run(std::string_view sql, const Binding& params) {
  requireOpen();
  if (sql.find('\0') != std::string_view::npos)
    raise(ErrorKind::Usage, "El texto SQL contiene el carácter NUL");
  // libpq takes the text NUL-terminated: a statement of usual length is copied on the stack.
  char shortText[1024];
  std::string longText;
  const char* text = shortText;
  if (sql.size() < sizeof shortText) {
    std::memcpy(shortText, sql.data(), sql.size());
    shortText[sql.size()] = '\0';
  } else {
    longText.assign(sql);
    text = longText.c_str();
  }
  if (waiting()) {
    // Statements with parameters take what waits along; one without may be a batch, which the
    // pipeline cannot carry, and waits for what went before.
    if (!params.empty()) {
      const Wanted wanted{text, &params};
      return std::move(pipeline(&wanted, 1).front());
    }
    pipeline(nullptr, 0);
  }
  // The test switch ends the session once this statement has run, when it is the one it waits for.
  bool endAfter = false;
  if (dropPending() && (level > 0 || drop.everyStatement) && !isControl(text))
    endAfter = ++drop.counted == drop.after;
  int sent = params.empty() ? PQsendQuery(conn, text)
                            : PQsendQueryParams(conn, text, params.size(), params.types(), params.values(),
                                                params.lengths(), params.formats(), 0);
  Results results;
  std::vector<ErrorItem> failures;
  if (sent) ++roundTrips;
  if (!sent) failures.push_back(ErrorItem{trimmed(PQerrorMessage(conn)), 0, "08006"});
  while (sent) {
    ResultPtr r(PQgetResult(conn));
    if (!r) break;
    switch (PQresultStatus(r.get())) {
      case PGRES_FATAL_ERROR:
      case PGRES_BAD_RESPONSE:
      case PGRES_NONFATAL_ERROR:
        failures.push_back(itemFrom(r.get()));
        break;
      case PGRES_COPY_IN:
        PQputCopyEnd(conn, "COPY FROM STDIN is not supported by this program");
        break;
      case PGRES_COPY_OUT: {
        char* buffer = nullptr;
        while (PQgetCopyData(conn, &buffer, 0) > 0) PQfreemem(buffer);
        failures.push_back(ErrorItem{"COPY TO STDOUT no está disponible", 0, {}});
        break;
      }
      case PGRES_EMPTY_QUERY:
        break;
      default:
        if (failures.empty()) results.push_back(std::move(r));
        break;
    }
  }
  if (endAfter) endSessionNow();
  if (!failures.empty()) {
    if (PQstatus(conn) != CONNECTION_OK) {
      // The session is gone, and with it any open transaction.
      if (failures.back().sqlState.empty()) failures.back().sqlState = "08006";
      Error e(ErrorKind::Connection, std::move(failures));
      lose(e.errors());
      raise(e);
    }
    raise(Error(ErrorKind::Server, std::move(failures)));
  }
  return results;
}

void Session::endSessionNow() {
  drop.fired = true;
  if (conn && PQstatus(conn) == CONNECTION_OK && drop.end) drop.end(*this);
}

std::vector<Results> Session::pipeline(const Wanted* wanted, std::size_t count) {
  requireOpen();
  if (!dropPending()) return sendPipeline(wanted, count);
  // The test switch counts the statements of the request in the order they go: those waiting,
  // then the wanted ones (inside a transaction, or all when it counts every statement). When the
  // statement it waits for is not the request's last, the request goes in two: up to that
  // statement, then (after the session ended) the rest, which finds the session gone.
  const std::size_t waited = later.size();
  const bool wantedCount = (level > 0 || drop.everyStatement) && !(count == 1 && isControl(wanted[0].sql));
  const std::size_t counted = waited + (wantedCount ? count : 0);
  const std::int64_t left = drop.after - drop.counted;
  if (left > static_cast<std::int64_t>(counted)) {
    drop.counted += static_cast<std::int64_t>(counted);
    return sendPipeline(wanted, count);
  }
  const auto upTo = static_cast<std::size_t>(left);
  drop.counted = drop.after;
  auto endingAfter = [this](auto&& send) {
    try {
      auto answers = send();
      endSessionNow();
      return answers;
    } catch (...) {
      endSessionNow();
      throw;
    }
  };
  if (upTo < waited || (upTo == waited && count > 0)) {
    std::vector<Later> rest(std::make_move_iterator(later.begin() + static_cast<std::ptrdiff_t>(upTo)),
                            std::make_move_iterator(later.end()));
    later.resize(upTo);
    endingAfter([this] { return sendPipeline(nullptr, 0); });
    later = std::move(rest);
    return sendPipeline(wanted, count);
  }
  const std::size_t first = upTo - waited;
  if (first == count) return endingAfter([&] { return sendPipeline(wanted, count); });
  endingAfter([&] { return sendPipeline(wanted, first); });
  return sendPipeline(wanted + first, count - first);
}

std::vector<Results> Session::sendPipeline(const Wanted* wanted, std::size_t count) {
  requireOpen();
  const bool begin = beginWaits;
  std::vector<Later> waited = std::move(later);
  later.clear();
  beginWaits = false;
  const Binding none;
  auto send = [this](const char* text, const Binding& b) {
    return PQsendQueryParams(conn, text, b.size(), b.types(), b.values(), b.lengths(), b.formats(), 0) == 1;
  };
  bool sent = PQenterPipelineMode(conn) == 1;
  if (sent && begin) sent = send(beginWord, none);
  for (const Later& l : waited)
    if (sent) sent = send(l.sql.c_str(), *l.params);
  for (std::size_t i = 0; i < count; ++i)
    if (sent) sent = send(wanted[i].sql, *wanted[i].params);
  if (sent) sent = PQpipelineSync(conn) == 1;

  std::vector<Results> answers(count);
  std::vector<ErrorItem> failures;
  bool failedLater = false;
  if (sent) {
    ++roundTrips;
    const std::size_t commands = (begin ? 1 : 0) + waited.size() + count;
    const std::size_t firstWanted = commands - count;
    for (std::size_t c = 0; c < commands; ++c) {
      for (;;) {
        ResultPtr r(PQgetResult(conn));
        if (!r) break;
        switch (PQresultStatus(r.get())) {
          case PGRES_FATAL_ERROR:
          case PGRES_BAD_RESPONSE:
          case PGRES_NONFATAL_ERROR:
            if (failures.empty()) {
              failures.push_back(itemFrom(r.get()));
              failedLater = c < firstWanted;
            }
            break;
          case PGRES_PIPELINE_ABORTED:
          case PGRES_EMPTY_QUERY:
            break;
          default:
            if (c >= firstWanted && failures.empty()) answers[c - firstWanted].push_back(std::move(r));
            break;
        }
      }
      if (PQstatus(conn) != CONNECTION_OK) break;
    }
    // The sync's own answer closes the request.
    while (PQstatus(conn) == CONNECTION_OK) {
      ResultPtr r(PQgetResult(conn));
      if (!r || PQresultStatus(r.get()) == PGRES_PIPELINE_SYNC) break;
    }
  } else {
    failures.push_back(ErrorItem{trimmed(PQerrorMessage(conn)), 0, "08006"});
  }
  PQexitPipelineMode(conn);
  if (PQstatus(conn) != CONNECTION_OK) {
    // The session is gone, and with it any open transaction.
    if (failures.empty()) failures.push_back(ErrorItem{trimmed(PQerrorMessage(conn)), 0, "08006"});
    if (failures.back().sqlState.empty()) failures.back().sqlState = "08006";
    Error e(ErrorKind::Connection, std::move(failures));
    lose(e.errors());
    raise(e);
  }
  if (!failures.empty()) {
    if (failedLater && level > 0 && !doomed) doomedByLater = true;
    raise(Error(ErrorKind::Server, std::move(failures)));
  }
  return answers;
}

TableInfo describe(const PGresult* r) {
  TableInfo info;
  for (int row = 0; row < PQntuples(r); ++row) {
    info.name = PQgetvalue(r, row, 0);
    int attnum = std::stoi(PQgetvalue(r, row, 1));
    info.columns[attnum] = PQgetvalue(r, row, 2);
    if (PQgetvalue(r, row, 3)[0] == 't') info.key.push_back(attnum);
  }
  return info;
}

TableInfo& Session::table(Oid oid) {
  auto it = tables.find(oid);
  if (it != tables.end()) return it->second;
  Binding b;
  b.addText(std::to_string(oid));
  auto results = run(std::string(kColumnsOf) + "WHERE c.oid = $1::oid ORDER BY a.attnum", b);
  return tables.emplace(oid, describe(results.back().get())).first->second;
}

Oid Session::tableOid(std::string_view name) {
  if (auto known = named.find(std::string(name)); known != named.end() && tables.contains(known->second))
    return known->second;
  Binding b;
  b.addText(std::string(name));
  auto results = run("SELECT $1::text::regclass::oid", b);
  return static_cast<Oid>(std::stoul(PQgetvalue(results.back().get(), 0, 0)));
}

}  // namespace detail

// ---- Connection

Connection::Connection() : session_(std::make_shared<detail::Session>()) {}
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

detail::Session& detail::sessionOf(const Connection& connection) {
  detail::Session& s = connection.session();
  s.requireOpen();
  return s;
}

detail::Session& detail::stateOf(const Connection& connection) { return connection.session(); }

detail::Session& Connection::session() const {
  if (!session_) throw Error(ErrorKind::NotOpen, kNotOpen);
  return *session_;
}

std::string Connection::connInfo(std::string_view service, std::string_view database, std::string_view user,
                                 std::string_view password) {
  std::string out;
  auto add = [&out](const char* key, std::string_view value) {
    if (value.empty()) return;
    if (!out.empty()) out += ' ';
    out += key;
    out += '=';
    out += quoted(value);
  };
  add("service", service);
  add("dbname", database);
  add("user", user);
  add("password", password);
  return out;
}

void Connection::open(std::string_view service, std::string_view database, std::string_view user,
                      std::string_view password) {
  session().open(connInfo(service, database, user, password));
}

void Connection::openConnInfo(std::string_view conninfo) { session().open(std::string(conninfo)); }

void Connection::setConnectTimeout(int seconds) { session().connectTimeout = seconds > 0 ? seconds : 15; }

bool Connection::isOpen() const { return session_ && session_->isOpen(); }

void Connection::close() {
  if (session_) session_->close();
}

std::int64_t Connection::execute(std::string_view sql, const Params& params) {
  auto results = session().run(sql, params);
  std::int64_t total = 0;
  for (const auto& r : results)
    if (writes(r.get())) total += affected(r.get());
  return total;
}

void Connection::executeLater(std::string_view sql, const Params& params) {
  detail::Session& s = session();
  s.requireOpen();
  if (s.level == 0 || params.empty()) {
    execute(sql, params);
    return;
  }
  if (sql.find('\0') != std::string_view::npos) s.raise(ErrorKind::Usage, "El texto SQL contiene el carácter NUL");
  auto binding = std::make_unique<detail::Binding>();
  try {
    for (const Param& p : params) binding->add(p);
  } catch (const Error& e) {
    s.raise(e);
  }
  s.later.push_back({std::string(sql), std::move(binding)});
}

Resultset Connection::openResultset(std::string_view sql, const Params& params, CursorType cursor,
                                    std::string_view updateTable) {
  detail::Session& s = session();
  detail::Results results;
  const std::string table(updateTable);
  if (cursor == CursorType::Keyset && !table.empty() && !params.empty() && !s.named.contains(table)) {
    // A result set that names the table it saves to reads the table's description with its rows.
    s.requireOpen();
    if (sql.find('\0') != std::string_view::npos) s.raise(ErrorKind::Usage, "El texto SQL contiene el carácter NUL");
    detail::Binding binding;
    try {
      for (const Param& p : params) binding.add(p);
    } catch (const Error& e) {
      s.raise(e);
    }
    detail::Binding name;
    name.addText(table);
    const std::string text(sql);
    const detail::Session::Wanted wanted[] = {{text.c_str(), &binding}, {kDescription.c_str(), &name}};
    auto answers = s.pipeline(wanted, 2);
    results = std::move(answers[0]);
    if (!answers[1].empty()) {
      const PGresult* d = answers[1].back().get();
      if (PQntuples(d) > 0) {
        const Oid oid = static_cast<Oid>(std::stoul(PQgetvalue(d, 0, 4)));
        if (!s.tables.contains(oid)) s.tables.emplace(oid, detail::describe(d));
        s.named[table] = oid;
      }
    }
  } else {
    results = s.run(sql, params);
  }
  auto state = std::make_unique<detail::ResultsetState>();
  state->session = session_;
  state->cursor = cursor;
  state->updateTable = updateTable;
  state->open = true;
  for (auto& r : results) {
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) continue;
    detail::ResultData data;
    int n = PQnfields(r.get());
    data.columns.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      detail::Column c;
      c.name = PQfname(r.get(), i);
      c.type = PQftype(r.get(), i);
      c.table = PQftable(r.get(), i);
      c.attnum = PQftablecol(r.get(), i);
      c.modifier = PQfmod(r.get(), i);
      auto kind = detail::kindOf(c.type, s.citext);
      c.category = kind.category;
      c.conv = kind.conv;
      data.convs.push_back(kind.conv);
      data.columns.push_back(std::move(c));
    }
    data.fetched = PQntuples(r.get());
    data.result = std::move(r);
    state->sets.push_back(std::move(data));
  }
  return Resultset(std::move(state));
}

namespace {

// Marks the outermost scope's end going out (detail::Session::ending).
struct Ending {
  explicit Ending(detail::Session& session) : s(session) { s.ending = true; }
  ~Ending() { s.ending = false; }
  Ending(const Ending&) = delete;
  Ending& operator=(const Ending&) = delete;
  detail::Session& s;
};

// Ends the outermost scope undone: what waits is dropped, and a transaction the server began is
// rolled back.
void endWithoutCommit(detail::Session& s) {
  s.later.clear();
  if (s.beginWaits) {
    s.beginWaits = false;
    return;
  }
  Ending ending(s);
  s.run(s.rollbackWord, detail::Binding{});
}

}  // namespace

void Connection::beginTrans() {
  detail::Session& s = session();
  if (s.level == 0) {
    // The BEGIN goes out with the scope's first statement.
    s.requireOpen();
    s.beginWaits = true;
    s.doomed = false;
    s.doomedBy.clear();
    s.doomedByLater = false;
  }
  ++s.level;
}

void Connection::commitTrans() {
  detail::Session& s = session();
  if (s.lostInTransaction()) {
    // The server rolled the transaction back when the session ended.
    --s.level;
    s.raise(Error(ErrorKind::Connection, s.lostWith));
  }
  s.requireOpen();
  if (s.level == 0) s.raise(ErrorKind::Usage, "No hay una transacción abierta");
  if (--s.level > 0) return;
  if (s.doomed) {
    std::vector<ErrorItem> items{ErrorItem{"La transacción se revirtió porque una de sus partes falló", 0, "40000"}};
    items.insert(items.end(), s.doomedBy.begin(), s.doomedBy.end());
    std::vector<ErrorItem> later = s.doomedBy;
    const bool byLater = s.doomedByLater;
    s.doomed = false;
    s.doomedBy.clear();
    s.doomedByLater = false;
    endWithoutCommit(s);
    // A statement sent later failed where nobody saw it: its own error, as it would have come.
    if (byLater) s.raise(Error(ErrorKind::Server, std::move(later)));
    s.raise(Error(ErrorKind::TransactionRolledBack, std::move(items)));
  }
  if (s.beginWaits && s.later.empty()) {
    s.beginWaits = false;  // nothing reached the server: nothing to commit
    return;
  }
  const detail::Binding none;
  const detail::Session::Wanted commit{s.commitWord, &none};
  detail::Results results;
  Ending ending(s);
  try {
    results = std::move(s.pipeline(&commit, 1).front());
  } catch (const Error& e) {
    // A statement that went with the COMMIT failed: the server's transaction waits, aborted.
    if (e.kind() == ErrorKind::Server && s.isOpen()) {
      try {
        s.run(s.rollbackWord, detail::Binding{});
      } catch (const Error&) {
      }
      s.errors = e.errors();
    }
    throw;
  }
  // A transaction the server had already aborted answers COMMIT with ROLLBACK.
  if (!results.empty() && std::strcmp(PQcmdStatus(results.back().get()), "ROLLBACK") == 0)
    s.raise(Error(ErrorKind::TransactionRolledBack,
                  {ErrorItem{"La transacción se revirtió porque una de sus partes falló", 0, "40000"}}));
}

void Connection::rollbackTrans() {
  detail::Session& s = session();
  if (s.lostInTransaction()) {
    --s.level;  // the server rolled back when the session ended
    return;
  }
  s.requireOpen();
  if (s.level == 0) s.raise(ErrorKind::Usage, "No hay una transacción abierta");
  if (--s.level > 0) {
    if (!s.doomed) {
      s.doomed = true;
      s.doomedBy = {ErrorItem{"Se revirtió una parte de la transacción", 0, {}}};
    }
    return;
  }
  s.doomed = false;
  s.doomedBy.clear();
  s.doomedByLater = false;
  endWithoutCommit(s);
}

int Connection::transactionLevel() const { return session_ ? session_->level : 0; }

std::int64_t Connection::roundTrips() const { return session_ ? session_->roundTrips : 0; }

const std::vector<ErrorItem>& Connection::errors() const {
  static const std::vector<ErrorItem> none;
  return session_ ? session_->errors : none;
}

void Connection::clearErrors() {
  if (session_) session_->errors.clear();
}

// ---- Transaction

Transaction::Transaction(Connection& connection) : connection_(&connection) { connection_->beginTrans(); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    connection_->rollbackTrans();
  } catch (...) {
    // The connection is gone: the server has rolled back already.
  }
}

void Transaction::commit() {
  if (!open_) throw Error(ErrorKind::Usage, "La transacción ya terminó");
  open_ = false;
  connection_->commitTrans();
}

void Transaction::rollback() {
  if (!open_) throw Error(ErrorKind::Usage, "La transacción ya terminó");
  open_ = false;
  connection_->rollbackTrans();
}

bool isTransientConflict(const Error& error) {
  for (const ErrorItem& item : error.errors())
    if (item.sqlState == "40P01" || item.sqlState == "40001") return true;
  return false;
}

bool runTransaction(Connection& connection, const std::function<bool()>& work) {
  const bool outermost = connection.transactionLevel() == 0;
  for (int attempt = 1;; ++attempt) {
    try {
      Transaction transaction(connection);
      if (!work()) return false;
      transaction.commit();
      return true;
    } catch (const Error& error) {
      if (!outermost || attempt > 1 || !isTransientConflict(error) || !connection.isOpen()) throw;
    }
  }
}

}  // namespace db
