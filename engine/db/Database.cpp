/*
 * Wraps the C interface of SQLCipher in owning types that turn SQLite's result codes into
 * DatabaseError. A connection is opened, then keyed, and only then used to prepare statements,
 * because keying makes the first read of the file. A statement is bound, stepped and read column
 * by column, and it borrows the connection's handle for its error texts. Transactions are plain
 * SQL run through the same prepare path, with a guard object that rolls back unless it was
 * committed.
 */
#include "engine/db/Database.h"

#include <openssl/crypto.h>
#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include <unistd.h>

#include "engine/db/DerivedKeys.h"

namespace engine {

namespace {

// Prefers the connection's own text, which is more exact than the general text of the code. That
// text belongs to the connection's latest call, so callers copy it before they finalize, reset or
// close anything.
std::string Message(sqlite3* db, int rc) {
    if (db != nullptr) {
        const char* msg = sqlite3_errmsg(db);
        if (msg != nullptr && *msg != '\0') return msg;
    }
    return sqlite3_errstr(rc);
}

// Decides whether the text after a first statement holds another one. After "SELECT 1; -- done"
// the rest is " -- done" and passes; after "SELECT 1; SELECT 2" the scan stops at the S and
// returns false.
bool OnlySpaceOrComments(const char* text) {
    const char* p = text;
    while (*p != '\0') {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p != '\0' && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = std::strstr(p + 2, "*/");
            if (end == nullptr) return true;  // an unterminated comment holds no statement
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// Folds only A to Z, whatever the locale; the bytes of other UTF-8 characters must match exactly.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Only a refusal by rights or by a read-only mount counts. Other errors, such as ENOENT for a
// missing folder, are left for SQLite's own open to report.
bool MeansReadOnly(int error) { return error == EROFS || error == EACCES || error == EPERM; }

[[noreturn]] void ThrowReadOnly(const std::string& path, const std::string& why) {
    throw DatabaseError("database '" + path + "' is read-only: " + why, SQLITE_READONLY);
}

// The error of a failed first read, told apart by SQLite's code.
[[noreturn]] void ThrowFirstReadError(const std::string& path, int rc, const std::string& message) {
    const std::string name = "database '" + path + "' ";
    switch (rc) {
        // With a wrong key the first page decrypts to noise, and SQLite then reports that the file
        // is not a database.
        case SQLITE_NOTADB:
            throw DatabaseError(name + "does not read with the pass phrase given (" + message + ")", rc);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw DatabaseError(name + "is locked by another connection (" + message + ")", rc);
        case SQLITE_CORRUPT:
            throw DatabaseError(name + "is damaged (" + message + ")", rc);
        case SQLITE_READONLY:
            ThrowReadOnly(path, message);
        default:
            break;
    }
    // An open or permission error on a file or folder that cannot be written (its journal or
    // write-ahead log cannot be made) is that, not a fault of the file.
    if (rc == SQLITE_CANTOPEN || rc == SQLITE_PERM || rc == SQLITE_IOERR || rc == SQLITE_AUTH) {
        const std::string blocked = DatabaseWriteBlocker(path);
        if (!blocked.empty()) ThrowReadOnly(path, blocked + "; " + message);
    }
    throw DatabaseError(name + "cannot be read (" + message + ")", rc);
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "INTEGER";
        case SQLITE_FLOAT: return "REAL";
        case SQLITE_TEXT: return "TEXT";
        case SQLITE_BLOB: return "BLOB";
        default: return "NULL";
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Statement

Statement::Statement(sqlite3_stmt* stmt, sqlite3* db, std::string sql)
    : m_stmt(stmt), m_db(db), m_sql(std::move(sql)) {}

Statement::~Statement() { Finalize(); }

// The source is left without a handle, so its destructor finalizes nothing and a later bind or
// step on it throws. The row flag moves too, because the SQLite statement still stands on its row.
Statement::Statement(Statement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_db(std::exchange(other.m_db, nullptr)),
      m_sql(std::move(other.m_sql)),
      m_hasRow(std::exchange(other.m_hasRow, false)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        Finalize();
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_db = std::exchange(other.m_db, nullptr);
        m_sql = std::move(other.m_sql);
        m_hasRow = std::exchange(other.m_hasRow, false);
    }
    return *this;
}

// May be called repeatedly. The SQL text stays, so later errors can still quote it; the result of
// sqlite3_finalize is ignored because it only repeats the error of the last step.
void Statement::Finalize() {
    if (m_stmt != nullptr) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_db = nullptr;
    m_hasRow = false;
}

void Statement::Check(int rc, const char* what) const {
    if (rc != SQLITE_OK) {
        throw DatabaseError(std::string(what) + " failed: " + Message(m_db, rc) + " [" + m_sql + "]", rc);
    }
}

// Parameter indexes start at 1, while column indexes start at 0. SQLite refuses a bind on a
// statement that was stepped and not yet reset, and Check turns that into an exception.
Statement& Statement::BindInt32(int index, std::int32_t value) {
    if (!m_stmt) throw DatabaseError("bind on a released statement");
    Check(sqlite3_bind_int(m_stmt, index, value), "bind");
    return *this;
}

Statement& Statement::BindInt64(int index, std::int64_t value) {
    if (!m_stmt) throw DatabaseError("bind on a released statement");
    Check(sqlite3_bind_int64(m_stmt, index, static_cast<sqlite3_int64>(value)), "bind");
    return *this;
}

Statement& Statement::BindDouble(int index, double value) {
    if (!m_stmt) throw DatabaseError("bind on a released statement");
    Check(sqlite3_bind_double(m_stmt, index, value), "bind");
    return *this;
}

Statement& Statement::BindText(int index, std::string_view value) {
    if (!m_stmt) throw DatabaseError("bind on a released statement");
    // SQLite binds NULL when given a null pointer, which an empty view may hold; this pointer
    // keeps an empty text an empty text.
    static const char kEmpty[] = "";
    const char* data = value.empty() ? kEmpty : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's buffer need
    // not live until the step.
    Check(sqlite3_bind_text64(m_stmt, index, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8), "bind");
    return *this;
}

Statement& Statement::BindBlob(int index, std::span<const std::uint8_t> value) {
    if (!m_stmt) throw DatabaseError("bind on a released statement");
    // An empty span may have a null pointer, which would bind NULL; a zero-length zeroblob binds a
    // real empty blob.
    if (value.empty()) {
        Check(sqlite3_bind_zeroblob(m_stmt, index, 0), "bind");
    } else {
        Check(sqlite3_bind_blob64(m_stmt, index, value.data(), value.size(), SQLITE_TRANSIENT), "bind");
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (!m_stmt) throw DatabaseError("bind on a released statement");
    Check(sqlite3_bind_null(m_stmt, index), "bind");
    return *this;
}

int Statement::ParameterCount() const { return m_stmt ? sqlite3_bind_parameter_count(m_stmt) : 0; }

// Returns true while a row is ready to read and false at the end. On any other code the error text
// is taken first, then the statement is reset so that it can be bound and run again.
bool Statement::Step() {
    if (!m_stmt) throw DatabaseError("step on a released statement");
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_hasRow = true;
        return true;
    }
    m_hasRow = false;
    if (rc == SQLITE_DONE) return false;
    const std::string message = Message(m_db, rc);
    sqlite3_reset(m_stmt);
    throw DatabaseError("step failed: " + message + " [" + m_sql + "]", rc);
}

// Steps to the end and drops any rows. It does not reset, so Reset must come before new values are
// bound.
void Statement::Execute() {
    while (Step()) {
    }
}

// Keeps the bound values; ClearBindings is what sets them to NULL. The code from sqlite3_reset is
// ignored, since it repeats a failure that Step has already thrown.
void Statement::Reset() {
    if (!m_stmt) return;
    m_hasRow = false;
    sqlite3_reset(m_stmt);
}

void Statement::ClearBindings() {
    if (m_stmt) sqlite3_clear_bindings(m_stmt);
}

int Statement::ColumnCount() const { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }

std::string Statement::ColumnName(int index) const {
    if (!m_stmt || index < 0 || index >= sqlite3_column_count(m_stmt)) {
        throw DatabaseError("no column " + std::to_string(index) + " [" + m_sql + "]");
    }
    const char* name = sqlite3_column_name(m_stmt, index);
    return name ? name : "";
}

// An exact match anywhere wins over a match that ignores case. With columns "id" and "ID", the
// name "ID" finds index 1, while "Id" falls to the second pass and finds index 0.
int Statement::ColumnIndex(std::string_view name) const {
    const int count = ColumnCount();
    for (int i = 0; i < count; ++i) {
        const char* n = sqlite3_column_name(m_stmt, i);
        if (n != nullptr && name == n) return i;
    }
    for (int i = 0; i < count; ++i) {
        const char* n = sqlite3_column_name(m_stmt, i);
        if (n != nullptr && EqualsIgnoreAsciiCase(name, n)) return i;
    }
    throw DatabaseError("no column named '" + std::string(name) + "' [" + m_sql + "]");
}

// Every typed read passes through here first, because SQLite leaves the result undefined when
// there is no current row or the index is out of range.
void Statement::CheckRow(int index) const {
    if (!m_stmt || !m_hasRow) throw DatabaseError("no current row [" + m_sql + "]");
    if (index < 0 || index >= sqlite3_column_count(m_stmt)) {
        throw DatabaseError("no column " + std::to_string(index) + " [" + m_sql + "]");
    }
}

void Statement::TypeError(int index, const char* wanted) const {
    const char* name = sqlite3_column_name(m_stmt, index);
    throw DatabaseError(std::string("column '") + (name ? name : "?") + "' holds " +
                        TypeName(sqlite3_column_type(m_stmt, index)) + ", not " + wanted + " [" + m_sql + "]");
}

DbValueType Statement::ColumnType(int index) const {
    CheckRow(index);
    // The cast relies on DbValueType having the same numbers as SQLite's type codes.
    return static_cast<DbValueType>(sqlite3_column_type(m_stmt, index));
}

bool Statement::IsNull(int index) const { return ColumnType(index) == DbValueType::Null; }

std::int64_t Statement::GetInt64(int index) const {
    CheckRow(index);
    // The stored value's type is asked before the value is read, since a converting read leaves
    // the type undefined. Nothing is converted here: a text '12' or a NULL throws.
    if (sqlite3_column_type(m_stmt, index) != SQLITE_INTEGER) TypeError(index, "INTEGER");
    return static_cast<std::int64_t>(sqlite3_column_int64(m_stmt, index));
}

// Keeps the low 32 bits instead of checking the range: 4294967295 reads as -1 and 4294967301 as 5.
std::int32_t Statement::GetInt32(int index) const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(GetInt64(index))));
}

double Statement::GetDouble(int index) const {
    CheckRow(index);
    const int type = sqlite3_column_type(m_stmt, index);
    // Integers are accepted as well, so a stored 3 reads as 3.0.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) TypeError(index, "REAL");
    return sqlite3_column_double(m_stmt, index);
}

std::string Statement::GetText(int index) const {
    CheckRow(index);
    const int type = sqlite3_column_type(m_stmt, index);
    // Numbers pass and SQLite writes them out as text, so the integer 42 reads as "42".
    if (type == SQLITE_NULL || type == SQLITE_BLOB) TypeError(index, "TEXT");
    const unsigned char* text = sqlite3_column_text(m_stmt, index);
    // The size is asked after the text, because it then counts the bytes of the converted form.
    // Using it also keeps zero bytes inside the text.
    const int size = sqlite3_column_bytes(m_stmt, index);
    if (text == nullptr) return std::string();
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::vector<std::uint8_t> Statement::GetBlob(int index) const {
    CheckRow(index);
    const int type = sqlite3_column_type(m_stmt, index);
    // NULL reads as an empty vector, the same as an empty blob, whereas GetText throws on NULL;
    // IsNull tells the two apart.
    if (type == SQLITE_NULL) return {};
    if (type != SQLITE_BLOB && type != SQLITE_TEXT) TypeError(index, "BLOB");
    const void* data = sqlite3_column_blob(m_stmt, index);
    const int size = sqlite3_column_bytes(m_stmt, index);
    if (data == nullptr || size <= 0) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

// ---------------------------------------------------------------------------------------------
// Database

Database::~Database() { Close(); }

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_path(std::move(other.m_path)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        Close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
    }
    return *this;
}

// Closes any earlier connection first and sets the members last, so a failed open leaves the
// object closed.
void Database::Open(const std::string& path, std::chrono::milliseconds busyTimeout) {
    Close();
    // SQLite would open a file it cannot write for reading alone, and fail on the first write, or
    // on the first read of a database whose write-ahead log it cannot make: refused here instead.
    const std::string blocked = DatabaseWriteBlocker(path);
    if (!blocked.empty()) ThrowReadOnly(path, blocked);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = Message(db, rc);
        // SQLite usually hands back a handle even when the open fails, and it must still be
        // closed, after its message was copied.
        sqlite3_close_v2(db);
        throw DatabaseError("cannot open database '" + path + "': " + message, rc);
    }
    // SQLite can fall back to a read-only open and still return SQLITE_OK, so the mode is asked
    // for separately.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close_v2(db);
        ThrowReadOnly(path, "the file opens for reading only");
    }
    // Keeps to primary codes, which ThrowFirstReadError compares with; an extended form of
    // SQLITE_BUSY would miss its case.
    sqlite3_extended_result_codes(db, 0);
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
    m_db = db;
    m_path = path;
}

void Database::Close() {
    if (m_db != nullptr) {
        // With statements still alive, sqlite3_close_v2 puts off the real close until the last one
        // is finalized, so a Statement may outlive its Database.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_path.clear();
}

void Database::RequireOpen(const char* what) const {
    if (m_db == nullptr) throw DatabaseError(std::string(what) + ": no database is open");
}

void Database::Key(std::string_view passPhrase) {
    RequireOpen("key");
    if (passPhrase.empty()) throw DatabaseError("key: the pass phrase is empty");
    ApplyKey(passPhrase);
}

void Database::Key(DerivedKeys& keys) {
    RequireOpen("key");
    std::string text = keys.KeyTextFor(m_path);
    try {
        ApplyKey(text);
    } catch (...) {
        // The key text is wiped on both ways out, here before the error travels on and below after
        // success.
        OPENSSL_cleanse(text.data(), text.size());
        throw;
    }
    OPENSSL_cleanse(text.data(), text.size());
}

// Must run before anything else reads the connection. A new, empty file has nothing to decrypt, so
// any key passes the check below.
void Database::ApplyKey(std::string_view text) {
    int rc = sqlite3_key(m_db, text.data(), static_cast<int>(text.size()));
    if (rc != SQLITE_OK) throw DatabaseError("cannot key database '" + m_path + "': " + Message(m_db, rc), rc);
    // The key takes effect on first read: read the schema now, so a wrong key shows here.
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(m_db, "SELECT count(*) FROM sqlite_master;", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        const int step = sqlite3_step(stmt);
        if (step != SQLITE_ROW && step != SQLITE_DONE) rc = step;
    }
    const std::string message = rc == SQLITE_OK ? std::string() : Message(m_db, rc);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) ThrowFirstReadError(m_path, rc, message);
}

// Shared by Prepare, which throws the error, and TryPrepare, which drops it. On failure the out
// pointer is null and nothing is left to finalize.
int Database::PrepareRaw(std::string_view sql, sqlite3_stmt** out, std::string& error) {
    *out = nullptr;
    const char* tail = nullptr;
    // The copy supplies the terminating zero counted in the length below. The tail points into
    // this copy, so it has to be examined before the function returns.
    const std::string text(sql);
    int rc = sqlite3_prepare_v2(m_db, text.c_str(), static_cast<int>(text.size() + 1), out, &tail);
    if (rc != SQLITE_OK) {
        error = Message(m_db, rc);
        sqlite3_finalize(*out);
        *out = nullptr;
        return rc;
    }
    // Empty text or a lone comment prepares without error but yields no statement.
    if (*out == nullptr) {
        error = "no statement in the text";
        return SQLITE_MISUSE;
    }
    // SQLite compiles only the first statement, so "BEGIN; DELETE FROM t" would silently skip the
    // DELETE; such text is refused instead.
    if (tail != nullptr && !OnlySpaceOrComments(tail)) {
        sqlite3_finalize(*out);
        *out = nullptr;
        error = "text follows the first statement";
        return SQLITE_MISUSE;
    }
    return SQLITE_OK;
}

Statement Database::Prepare(std::string_view sql) {
    RequireOpen("prepare");
    sqlite3_stmt* stmt = nullptr;
    std::string error;
    const int rc = PrepareRaw(sql, &stmt, error);
    if (rc != SQLITE_OK) throw DatabaseError("prepare failed: " + error + " [" + std::string(sql) + "]", rc);
    return Statement(stmt, m_db, std::string(sql));
}

bool Database::TryPrepare(std::string_view sql, Statement& out) {
    // Released before anything can fail, so after a false result the caller does not hold its
    // earlier statement.
    out.Finalize();
    if (m_db == nullptr) return false;
    sqlite3_stmt* stmt = nullptr;
    std::string error;
    if (PrepareRaw(sql, &stmt, error) != SQLITE_OK) return false;
    out = Statement(stmt, m_db, std::string(sql));
    return true;
}

// Takes exactly one statement, as Prepare does; the temporary is finalized at the end of the line.
void Database::Execute(std::string_view sql) { Prepare(sql).Execute(); }

std::int64_t Database::LastInsertRowId() const {
    RequireOpen("last insert row id");
    return static_cast<std::int64_t>(sqlite3_last_insert_rowid(m_db));
}

int Database::Changes() const {
    RequireOpen("changes");
    return sqlite3_changes(m_db);
}

// A plain BEGIN takes no lock yet, so a busy error can first show at a later statement. SQLite
// refuses a BEGIN inside an open transaction.
void Database::BeginTransaction() { Execute("BEGIN;"); }
void Database::Commit() { Execute("COMMIT;"); }
void Database::Rollback() { Execute("ROLLBACK;"); }

bool Database::InTransaction() const { return m_db != nullptr && sqlite3_get_autocommit(m_db) == 0; }

std::string Database::LastErrorMessage() const { return m_db ? sqlite3_errmsg(m_db) : "no database is open"; }

// ---------------------------------------------------------------------------------------------
// Transaction

Transaction::Transaction(Database& db) : m_db(db) { m_db.BeginTransaction(); }

// SQLite may already have rolled back by itself after some errors, so the connection is asked
// before a ROLLBACK is sent. Nothing may be thrown from here.
Transaction::~Transaction() {
    if (!m_done && m_db.InTransaction()) {
        try {
            m_db.Rollback();
        } catch (...) {
            // A failed rollback leaves SQLite to roll back when the connection closes.
        }
    }
}

void Transaction::Commit() {
    m_db.Commit();
    // Set only once the commit has succeeded; if it throws, for example because the database is
    // busy, the destructor still rolls back.
    m_done = true;
}

// Returns the reason why writing is refused, or an empty string. A file that does not exist yet is
// judged by its folder alone.
std::string DatabaseWriteBlocker(const std::string& path) {
    // In-memory and temporary databases have no file of their own.
    if (path.empty() || path == ":memory:") return {};
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && ::access(path.c_str(), W_OK) != 0 && MeansReadOnly(errno))
        return std::string("the file cannot be written (") + std::strerror(errno) + ")";
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "data.db" has no parent part and means the working directory.
    if (folder.empty()) folder = ".";
    if (::access(folder.c_str(), W_OK) != 0 && MeansReadOnly(errno))
        return "its folder '" + folder + "' cannot be written (" + std::strerror(errno) + ")";
    return {};
}

// An encrypted file does not start with this plain header and gives false, as does one that is
// missing or shorter than 16 bytes. The header is 15 characters and a zero byte, so the comparison
// covers 16.
bool IsPlainSqliteFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char header[16] = {};
    in.read(header, sizeof header);
    if (in.gcount() != static_cast<std::streamsize>(sizeof header)) return false;
    return std::memcmp(header, "SQLite format 3\0", 16) == 0;
}

}  // namespace engine
