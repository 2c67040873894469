#pragma once
// Keyed SQLite through SQLCipher: a connection (Database), prepared statements (Statement) and a
// scoped transaction (Transaction). Every value a statement compares or stores is bound by position;
// SQL text is only ever fixed text of the caller's, never built from values.
//
//     engine::Database db;
//     db.Open(path);                       // created when missing
//     db.Key(passPhrase);                  // keys the file and checks that it reads with that key
//     engine::Statement st = db.Prepare("SELECT f_name FROM T WHERE id = ?");
//     st.BindInt64(1, 7);
//     while (st.Step()) use(st.GetText("f_name"));
//
// Errors (open, key, prepare, bind, step, a column of the wrong kind) throw DatabaseError with
// SQLite's message and result code. No message ever carries the pass phrase.
//
// A connection waits for another connection's lock on the same file up to its busy time-out before
// a statement fails with "database is locked" (SQLITE_BUSY).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DerivedKeys;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, int code = 0) : std::runtime_error(message), m_code(code) {}
    // SQLite's result code, or 0 when the error is the wrapper's own.
    int code() const { return m_code; }

private:
    int m_code;
};

// Storage class of a column value in the current row.
enum class DbValueType { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };

class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool IsValid() const { return m_stmt != nullptr; }
    const std::string& sql() const { return m_sql; }

    // Parameters are numbered from 1, as in SQL text.
    Statement& BindInt32(int index, std::int32_t value);
    Statement& BindInt64(int index, std::int64_t value);
    Statement& BindDouble(int index, double value);
    Statement& BindText(int index, std::string_view value);
    // An empty blob is stored as a zero-length blob, not as NULL.
    Statement& BindBlob(int index, std::span<const std::uint8_t> value);
    Statement& BindNull(int index);
    int ParameterCount() const;

    // One step: true when a row is available, false when the statement is done.
    bool Step();
    // Runs the statement to its end (for statements that return no rows).
    void Execute();
    // Ready to run again; bindings are kept unless cleared.
    void Reset();
    void ClearBindings();
    // Releases the statement; called by the destructor.
    void Finalize();

    // Columns of the current row, numbered from 0.
    int ColumnCount() const;
    std::string ColumnName(int index) const;
    // Index of the column of that name (exact match first, then ASCII case-insensitive, as SQLite
    // compares identifiers); throws when the statement has no such column.
    int ColumnIndex(std::string_view name) const;
    DbValueType ColumnType(int index) const;
    bool IsNull(int index) const;

    // Integers: INTEGER values only (anything else throws). GetInt32 keeps the low 32 bits, so a
    // stored unsigned 32-bit value reads back with the same bits.
    std::int64_t GetInt64(int index) const;
    std::int32_t GetInt32(int index) const;
    // INTEGER or REAL values.
    double GetDouble(int index) const;
    // TEXT values, and INTEGER or REAL values as SQLite renders them; NULL and BLOB throw.
    std::string GetText(int index) const;
    // BLOB or TEXT values as bytes; NULL reads as no bytes; numbers throw.
    std::vector<std::uint8_t> GetBlob(int index) const;

    std::int64_t GetInt64(std::string_view column) const { return GetInt64(ColumnIndex(column)); }
    std::int32_t GetInt32(std::string_view column) const { return GetInt32(ColumnIndex(column)); }
    double GetDouble(std::string_view column) const { return GetDouble(ColumnIndex(column)); }
    std::string GetText(std::string_view column) const { return GetText(ColumnIndex(column)); }
    std::vector<std::uint8_t> GetBlob(std::string_view column) const { return GetBlob(ColumnIndex(column)); }
    bool IsNull(std::string_view column) const { return IsNull(ColumnIndex(column)); }
    DbValueType ColumnType(std::string_view column) const { return ColumnType(ColumnIndex(column)); }

private:
    friend class Database;
    Statement(sqlite3_stmt* stmt, sqlite3* db, std::string sql);
    void Check(int rc, const char* what) const;
    void CheckRow(int index) const;
    [[noreturn]] void TypeError(int index, const char* wanted) const;

    sqlite3_stmt* m_stmt = nullptr;
    sqlite3* m_db = nullptr;
    std::string m_sql;
    bool m_hasRow = false;
};

class Database {
public:
    Database() = default;
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // How long a statement waits for another connection's lock before it fails as locked.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};

    // Opens the file for reading and writing, creating it when missing. An open connection is closed
    // first. Throws DatabaseError when the file cannot be opened; a file or folder that cannot be
    // written (a read-only file system, an immutable file, no write permission) is refused as
    // read-only (code SQLITE_READONLY) rather than opened for reading alone.
    void Open(const std::string& path, std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    bool IsOpen() const { return m_db != nullptr; }
    const std::string& path() const { return m_path; }
    // Closes the connection; statements still alive keep it until they are finalized.
    void Close();

    // Sets the key of the open database (the pass phrase goes through SQLCipher's key derivation)
    // and reads the schema once, which tells the failures of a first read apart, each a
    // DatabaseError with SQLite's code that leaves the file untouched:
    //   SQLITE_NOTADB    a file made with another key, or one that is not a database:
    //                    "database 'P' does not read with the pass phrase given (...)"
    //   SQLITE_BUSY/LOCKED  another connection held its lock past the busy time-out:
    //                    "database 'P' is locked by another connection (...)"
    //   SQLITE_READONLY  (or an open or permission error where the file or folder cannot be
    //                    written): "database 'P' is read-only: ..."
    //   SQLITE_CORRUPT   "database 'P' is damaged (...)"
    //   anything else    "database 'P' cannot be read (...)"
    void Key(std::string_view passPhrase);
    // The same with the pass phrase's keys derived once (engine/db/DerivedKeys.h): the file is the
    // one Key(passPhrase) reads and writes, the errors are the same, and only a salt the keys have
    // not met yet pays the derivation.
    void Key(DerivedKeys& keys);

    // Prepares one statement. Throws DatabaseError when it cannot be prepared or when text follows
    // the first statement (one statement per call, so nothing can be appended to it).
    Statement Prepare(std::string_view sql);
    // The same, reporting failure through the result instead of an exception.
    bool TryPrepare(std::string_view sql, Statement& out);
    // Prepares and runs one statement that takes no values.
    void Execute(std::string_view sql);

    std::int64_t LastInsertRowId() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int Changes() const;

    void BeginTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    // SQLite's message for the last failure on this connection.
    std::string LastErrorMessage() const;

private:
    void RequireOpen(const char* what) const;
    // sqlite3_key with the text, then the first read.
    void ApplyKey(std::string_view text);
    int PrepareRaw(std::string_view sql, sqlite3_stmt** out, std::string& error);

    sqlite3* m_db = nullptr;
    std::string m_path;
};

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& m_db;
    bool m_done = false;
};

// Why a database file at the path could not be written, or empty when it can: the file (when it
// exists) and its folder must both be writable, since a write also makes a journal beside it.
std::string DatabaseWriteBlocker(const std::string& path);

// True when the first 16 bytes of the file are the plain SQLite header "SQLite format 3\0".
bool IsPlainSqliteFile(const std::string& path);

}  // namespace engine
