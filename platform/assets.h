#pragma once
// The asset catalogue: templates (builders of object trees) and record sets, by path.
//
// Templates: "GameReadyCars/L04" -> a builder registered by game/scenes or the content code.
// Record sets: "DerbyTrials" -> the JSON array in data/DerbyTrials.json. A malformed file, a
// value of the wrong type, or a number its type cannot hold (an Int past 32 bits, a Float
// past the float range) raises AssetError naming the file, the record and the field.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace crumple {

class GameObject;
class Transform;

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One record (a JSON object) of a record file; copies are cheap and share the document.
class Record {
public:
    bool Has(std::string_view field) const;
    std::int32_t Int(std::string_view field) const;
    float Float(std::string_view field) const;
    bool Bool(std::string_view field) const;
    std::string String(std::string_view field) const;
    // Optional fields: the fallback when the field is absent (a wrong type still throws).
    std::int32_t Int(std::string_view field, std::int32_t fallback) const;
    float Float(std::string_view field, float fallback) const;
    bool Bool(std::string_view field, bool fallback) const;
    std::string String(std::string_view field, std::string_view fallback) const;
    std::vector<std::string> Strings(std::string_view field) const;
    std::vector<float> Floats(std::string_view field) const;
    std::vector<std::int32_t> Ints(std::string_view field) const;
    Vector3 Vec3(std::string_view field) const;  // [x, y, z]
    Color Colour(std::string_view field) const;  // [r, g, b] or [r, g, b, a], each 0..1
    Record Object(std::string_view field) const;
    std::vector<Record> List(std::string_view field) const;

    // "data/cars.json, record 3 (\"L04\")": where this record came from, for messages.
    const std::string& where() const { return where_; }

private:
    friend class Assets;
    friend struct RecordAccess;
    std::shared_ptr<const void> document_;
    const void* node_ = nullptr;
    std::string where_;
};

using TemplateBuilder = std::function<GameObject*()>;

class Assets {
public:
    // The folder that holds the game's data files (cars.json, localization/, ...).
    static void SetDataRoot(std::string folder);
    static const std::string& DataRoot();

    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    // Template paths under a folder ("PreTutorialTrials" -> "PreTutorialTrials/..."), sorted.
    static std::vector<std::string> TemplatesUnder(std::string_view folder);
    // Builds the template's object tree; nullptr (and a logged error) when it is unknown.
    static GameObject* Instantiate(std::string_view path);
    static GameObject* Instantiate(std::string_view path, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // Every data file is read through this: its bytes, or AssetError naming the file when it
    // is missing, a folder, unreadable, or larger than kMaxDataFileBytes.
    static constexpr std::size_t kMaxDataFileBytes = 16 * 1024 * 1024;
    static std::string ReadDataFile(const std::string& file);

    // Every record of data/<path>.json (a JSON array of objects); read once, then cached.
    static const std::vector<Record>& LoadAll(std::string_view path);
    // Parses one record file from an explicit file path (no cache).
    static std::vector<Record> ReadRecordFile(const std::string& file);

    static void Clear();  // forget templates and cached records (tests)
};

}  // namespace crumple
