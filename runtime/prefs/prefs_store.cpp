#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time_format.h"
#include "runtime/prefs/wal_header.h"

namespace crumple {
namespace {

// How long a write waits for another connection to the file before it gives up. The data
// folder lock keeps other games out; this covers tools that open the file for a moment.
constexpr int kBusyTimeoutMs = 5000;

struct Store {
    sqlite3* db = nullptr;
    std::string path;
    PrefsStore::Durability durability = PrefsStore::Durability::Synced;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* get = nullptr;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Finalize(Store& s) {
    sqlite3_finalize(s.put);
    sqlite3_finalize(s.get);
    s.put = s.get = nullptr;
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

enum class OpenFailure { None, Damaged, Busy, Other };

// Only a file that is not a database, or one whose pages do not check out, is damaged;
// "locked", "busy", "read-only" or "cannot open" say nothing about the file's content.
OpenFailure Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_OK: return OpenFailure::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return OpenFailure::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return OpenFailure::Busy;
        default: return OpenFailure::Other;
    }
}

// Runs one statement; the result code of the first step that failed.
int Run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Opens the file and checks that it really is our database; a failure leaves no handle open.
OpenFailure TryOpen(Store& s, const std::string& path, std::string& why) {
    int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(s.db, kBusyTimeoutMs);
    // WAL with full sync, and every write checkpointed into the main file before it returns:
    // a crash never leaves a half-written value, and a damaged journal holds nothing committed.
    // A scratch store leaves the syncing to the system.
    bool synced = s.durability == PrefsStore::Durability::Synced;
    for (const char* sql : {"PRAGMA journal_mode=WAL;", synced ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=OFF;",
                            "CREATE TABLE IF NOT EXISTS prefs ("
                            " key TEXT PRIMARY KEY NOT NULL,"
                            " type INTEGER NOT NULL,"
                            " value) WITHOUT ROWID;",
                            "SELECT count(*) FROM prefs;"}) {
        if (rc == SQLITE_OK) rc = Run(s.db, sql);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?,?,?)", -1, &s.put,
                                nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(s.db, "SELECT type, value FROM prefs WHERE key = ?", -1, &s.get, nullptr);
    }
    if (rc != SQLITE_OK) {
        why = s.db ? sqlite3_errmsg(s.db) : "cannot allocate a database handle";
        Finalize(s);
    }
    return Classify(rc);
}

// A name beside `path` with the given tag that is not taken yet.
std::string FreeName(const std::string& path, const std::string& tag) {
    namespace fs = std::filesystem;
    std::string base = path + tag + FormatUtc(std::chrono::system_clock::now(), "%Y%m%dT%H%M%SZ");
    std::string target = base;
    for (int n = 1; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    return target;
}

// Moves the unusable file (and its WAL companions) aside under a name that is not taken.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string target = FreeName(path, ".corrupt-");
    fs::rename(path, target);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ec;
        if (fs::exists(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

// A journal whose header does not check out cannot be applied: SQLite would drop it and the
// commits in it without a word. It is kept aside for whoever can still read it, and the
// shared-memory index built from it goes (it is only a cache of the journal).
void KeepDamagedJournalAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string wal = path + "-wal";
    if (CheckWalHeader(wal) != WalState::Damaged) return;
    std::string target = FreeName(wal, ".damaged-");
    fs::rename(wal, target);
    std::error_code ec;
    fs::remove(path + "-shm", ec);
    Log::Error("PrefsStore: the write-ahead journal " + wal + " is damaged and cannot be applied; kept it as " +
               target + " (the store goes on from its main file)");
}

// Writes what the journal holds into the main file and empties the journal.
void Checkpoint(Store& s) {
    int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) Log::Warning(std::string("PrefsStore: cannot checkpoint the journal: ") + sqlite3_errmsg(s.db));
}

Store& Require() {
    Store& s = TheStore();
    if (!s.db) throw std::logic_error("PrefsStore used before PrefsStore::Open");
    return s;
}

bool Put(std::string_view key, PrefsType type, auto bindValue) {
    Store& s = Require();
    sqlite3_reset(s.put);
    sqlite3_bind_text(s.put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s.put, 2, static_cast<int>(type));
    bindValue(s.put, 3);
    bool written = sqlite3_step(s.put) == SQLITE_DONE;
    if (!written) Log::Error("PrefsStore: cannot write \"" + std::string(key) + "\": " + sqlite3_errmsg(s.db));
    sqlite3_reset(s.put);
    if (written && s.durability == PrefsStore::Durability::Synced) Checkpoint(s);
    return written;
}

// Calls read(stmt, column) when the key holds a value of the type; returns whether it did.
bool Get(std::string_view key, PrefsType type, auto read) {
    Store& s = Require();
    sqlite3_reset(s.get);
    sqlite3_bind_text(s.get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(s.get) == SQLITE_ROW && sqlite3_column_int(s.get, 0) == static_cast<int>(type)) {
        read(s.get, 1);
        found = true;
    }
    sqlite3_reset(s.get);
    return found;
}

}  // namespace

std::optional<std::string> PrefsStore::Open(const std::string& path, Durability durability) {
    Store& s = TheStore();
    Close();
    s.durability = durability;
    KeepDamagedJournalAside(path);
    std::optional<std::string> movedTo;
    std::string why;
    OpenFailure failure = TryOpen(s, path, why);
    if (failure == OpenFailure::Damaged) {
        movedTo = MoveAside(path);
        Log::Error("PrefsStore: " + path + " is not a usable store (" + why + "); kept it as " + *movedTo +
                   " and started a fresh store");
        failure = TryOpen(s, path, why);
    }
    if (failure == OpenFailure::Busy) {
        throw StoreError("the store " + path + " is in use by another program (" + why + ")");
    }
    if (failure != OpenFailure::None) throw StoreError("cannot open the store " + path + ": " + why);
    s.path = path;
    Checkpoint(s);  // a journal left by a crash goes into the main file now
    return movedTo;
}

void PrefsStore::Close() {
    Store& s = TheStore();
    Finalize(s);
    s.path.clear();
}

bool PrefsStore::IsOpen() { return TheStore().db != nullptr; }
const std::string& PrefsStore::Path() { return TheStore().path; }

bool PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    return Put(key, PrefsType::Int, [&](sqlite3_stmt* st, int col) { sqlite3_bind_int(st, col, value); });
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    std::int32_t out = defaultValue;
    Get(key, PrefsType::Int, [&](sqlite3_stmt* st, int col) { out = sqlite3_column_int(st, col); });
    return out;
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    return Put(key, PrefsType::Float,
        [&](sqlite3_stmt* st, int col) { sqlite3_bind_double(st, col, static_cast<double>(value)); });
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    float out = defaultValue;
    Get(key, PrefsType::Float, [&](sqlite3_stmt* st, int col) {
        out = static_cast<float>(sqlite3_column_double(st, col));
    });
    return out;
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return Put(key, PrefsType::String, [&](sqlite3_stmt* st, int col) {
        sqlite3_bind_text(st, col, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::string out(defaultValue);
    Get(key, PrefsType::String, [&](sqlite3_stmt* st, int col) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        out.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
    });
    return out;
}

bool PrefsStore::HasKey(std::string_view key) {
    Store& s = Require();
    sqlite3_reset(s.get);
    sqlite3_bind_text(s.get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(s.get) == SQLITE_ROW;
    sqlite3_reset(s.get);
    return found;
}

void PrefsStore::DeleteKey(std::string_view key) {
    Store& s = Require();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool deleted = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    if (deleted) Checkpoint(s);
}

std::optional<PrefsType> PrefsStore::TypeOf(std::string_view key) {
    Store& s = Require();
    sqlite3_reset(s.get);
    sqlite3_bind_text(s.get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<PrefsType> type;
    if (sqlite3_step(s.get) == SQLITE_ROW) type = static_cast<PrefsType>(sqlite3_column_int(s.get, 0));
    sqlite3_reset(s.get);
    return type;
}

bool PrefsStore::CopyValue(std::string_view from, std::string_view to) {
    Store& s = Require();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs(key, type, value) SELECT ?, type, value FROM prefs WHERE key = ?",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, to.data(), static_cast<int>(to.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
    bool copied = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(s.db) > 0;
    sqlite3_finalize(st);
    if (copied) Checkpoint(s);
    return copied;
}

void PrefsStore::DeleteAll() {
    Store& s = Require();
    if (Exec(s.db, "DELETE FROM prefs;")) Checkpoint(s);
}

std::vector<std::string> PrefsStore::Keys() {
    Store& s = Require();
    std::vector<std::string> keys;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(s.db, "SELECT key FROM prefs ORDER BY key", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return keys;
}

const char* ToString(PrefsType type) {
    switch (type) {
        case PrefsType::Int: return "int";
        case PrefsType::Float: return "float";
        case PrefsType::String: return "string";
    }
    return "unknown";
}

}  // namespace crumple
