#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time_format.h"

namespace crumple {
namespace {

// Stored type tags; a read with the wrong type gives the caller's default.
enum class ValueType { Int = 0, Float = 1, String = 2 };

struct Store {
    sqlite3* db = nullptr;
    std::string path;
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

// Opens the file and checks that it really is our database; false leaves no handle open.
bool TryOpen(Store& s, const std::string& path, std::string& why) {
    int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    bool ok = rc == SQLITE_OK;
    // WAL with full sync: a write is on disk before the call returns, and a crash
    // never leaves a half-written value.
    ok = ok && Exec(s.db, "PRAGMA journal_mode=WAL;") && Exec(s.db, "PRAGMA synchronous=FULL;");
    ok = ok && Exec(s.db,
                    "CREATE TABLE IF NOT EXISTS prefs ("
                    " key TEXT PRIMARY KEY NOT NULL,"
                    " type INTEGER NOT NULL,"
                    " value) WITHOUT ROWID;");
    ok = ok && Exec(s.db, "SELECT count(*) FROM prefs;");
    ok = ok && sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?,?,?)",
                                  -1, &s.put, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(s.db, "SELECT type, value FROM prefs WHERE key = ?", -1, &s.get,
                                  nullptr) == SQLITE_OK;
    if (!ok) {
        why = s.db ? sqlite3_errmsg(s.db) : "cannot allocate a database handle";
        Finalize(s);
    }
    return ok;
}

// Moves the unusable file (and its WAL companions) aside under a name that is not taken.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string stamp = FormatUtc(std::chrono::system_clock::now(), "%Y%m%dT%H%M%SZ");
    std::string base = path + ".corrupt-" + stamp;
    std::string target = base;
    for (int n = 1; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ec;
        if (fs::exists(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

Store& Require() {
    Store& s = TheStore();
    if (!s.db) throw std::logic_error("PrefsStore used before PrefsStore::Open");
    return s;
}

void Put(std::string_view key, ValueType type, auto bindValue) {
    Store& s = Require();
    sqlite3_reset(s.put);
    sqlite3_bind_text(s.put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s.put, 2, static_cast<int>(type));
    bindValue(s.put, 3);
    if (sqlite3_step(s.put) != SQLITE_DONE) {
        Log::Error("PrefsStore: cannot write \"" + std::string(key) + "\": " + sqlite3_errmsg(s.db));
    }
    sqlite3_reset(s.put);
}

// Calls read(stmt, column) when the key holds a value of the type; returns whether it did.
bool Get(std::string_view key, ValueType type, auto read) {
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

std::optional<std::string> PrefsStore::Open(const std::string& path) {
    Store& s = TheStore();
    Close();
    std::optional<std::string> movedTo;
    std::string why;
    if (!TryOpen(s, path, why)) {
        movedTo = MoveAside(path);
        Log::Error("PrefsStore: " + path + " is not a usable store (" + why +
                   "); kept it as " + *movedTo + " and started a fresh store");
        if (!TryOpen(s, path, why)) {
            throw std::runtime_error("PrefsStore: cannot create " + path + ": " + why);
        }
    }
    s.path = path;
    return movedTo;
}

void PrefsStore::Close() {
    Store& s = TheStore();
    Finalize(s);
    s.path.clear();
}

bool PrefsStore::IsOpen() { return TheStore().db != nullptr; }
const std::string& PrefsStore::Path() { return TheStore().path; }

void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, ValueType::Int, [&](sqlite3_stmt* st, int col) { sqlite3_bind_int(st, col, value); });
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    std::int32_t out = defaultValue;
    Get(key, ValueType::Int, [&](sqlite3_stmt* st, int col) { out = sqlite3_column_int(st, col); });
    return out;
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Put(key, ValueType::Float,
        [&](sqlite3_stmt* st, int col) { sqlite3_bind_double(st, col, static_cast<double>(value)); });
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    float out = defaultValue;
    Get(key, ValueType::Float, [&](sqlite3_stmt* st, int col) {
        out = static_cast<float>(sqlite3_column_double(st, col));
    });
    return out;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, ValueType::String, [&](sqlite3_stmt* st, int col) {
        sqlite3_bind_text(st, col, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::string out(defaultValue);
    Get(key, ValueType::String, [&](sqlite3_stmt* st, int col) {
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
    sqlite3_step(st);
    sqlite3_finalize(st);
}

void PrefsStore::DeleteAll() { Exec(Require().db, "DELETE FROM prefs;"); }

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

}  // namespace crumple
