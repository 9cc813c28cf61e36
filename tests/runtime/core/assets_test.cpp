/*
 * Checks how JSON data files become typed records, how bad data is reported, and how registered
 * templates build objects. Each test writes its files into a temporary folder that serves as the
 * data root, loads them by name without the extension, and reads fields or collects the AssetError
 * text. The messages are part of what is tested, as they have to lead a reader to the file, record
 * and field at fault.
 */
#include "platform/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

class AssetsTest : public test::EngineTest {
protected:
    // Assets keeps its state outside the fixture, and several tests reuse the name Things, so it
    // is cleared before and after each test.
    void SetUp() override {
        Assets::Clear();
        Assets::SetDataRoot(dir.path().string());
    }
    void TearDown() override { Assets::Clear(); }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.file(name)) << text; }
    // The message AssetError carries when the first record's field is read as given.
    template <typename Read>
    std::string ErrorOf(Read read) {
        // An error from loading is caught just like one from reading the field. If nothing is
        // thrown, the returned text matches none of the expected fragments and the check fails.
        try {
            read(Assets::LoadAll("Things").front());
        } catch (const AssetError& e) {
            return e.what();
        }
        return "no error";
    }
    test::TempDir dir;
};

TEST_F(AssetsTest, ReadsTypedFieldsOfRecords) {
    Write("Things.json", R"([{"name": "L04", "price": 1000, "mass": 1.5, "review": true,
                             "bots": ["a", "b"], "size": [1, 2, 3], "parts": [{"id": 7}]}])");
    // The record is held by reference, so it may be used only while Assets keeps the list.
    const Record& r = Assets::LoadAll("Things").front();
    EXPECT_EQ(r.String("name"), "L04");
    EXPECT_EQ(r.Int("price"), 1000);
    EXPECT_EQ(r.Float("price"), 1000.0f);  // an integer is a number too
    EXPECT_EQ(r.Float("mass"), 1.5f);
    EXPECT_TRUE(r.Bool("review"));
    EXPECT_EQ(r.Strings("bots"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.Vec3("size"), Vector3(1, 2, 3));
    EXPECT_EQ(r.List("parts")[0].Int("id"), 7);
    // The second argument is the value given for a field that is absent.
    EXPECT_EQ(r.Int("absent", 5), 5);
}

TEST_F(AssetsTest, ErrorsNameTheFileTheRecordAndTheField) {
    // Records are counted from 0 and quoted by their name field. In a list the element is named
    // too: the number 3 among the strings is bots[1].
    Write("Things.json", R"([{"name": "L04", "price": "cheap", "bots": ["a", 3]}])");
    std::string wrongType = ErrorOf([](const Record& r) { r.Int("price"); });
    EXPECT_NE(wrongType.find("Things.json, record 0 (\"L04\")"), std::string::npos) << wrongType;
    EXPECT_NE(wrongType.find("field \"price\": expected an integer, found string"), std::string::npos);
    EXPECT_NE(ErrorOf([](const Record& r) { r.Int("speed"); }).find("field \"speed\": missing"), std::string::npos);
    EXPECT_NE(ErrorOf([](const Record& r) { r.Strings("bots"); }).find("bots[1]"), std::string::npos);
    // A default stands in for a missing field only; a field of the wrong type is still an error.
    EXPECT_NE(ErrorOf([](const Record& r) { r.Int("price", 3); }).find("expected an integer"), std::string::npos);
}

TEST_F(AssetsTest, NumbersTheirTypeCannotHoldAreRefused) {
    // Read as they are these would be other values: 4294967297 as 1, 1e308 as infinity.
    Write("Things.json", R"([{"big": 4294967297, "low": -2147483649, "huge": 1e308, "tiny": -3.5e38,
                             "max": 2147483647, "float": 3.4e38, "bright": [1.5, 0, 0], "dark": [0, -0.1, 0, 1],
                             "grey": [0.5, 0.5, 0.5, 0]}])");
    // Pairs one read with a fragment its error must contain. The bad values share one record,
    // since a field is checked only when it is read.
    struct Case {
        std::function<void(const Record&)> read;
        const char* message;
    };
    const Case cases[] = {
        {[](const Record& r) { r.Int("big"); },
         "field \"big\": expected an integer from -2147483648 to 2147483647, found 4294967297"},
        {[](const Record& r) { r.Int("low"); }, "found -2147483649"},
        {[](const Record& r) { r.Float("huge"); }, "field \"huge\": expected a number from -3.4e38 to 3.4e38, found 1e+308"},
        {[](const Record& r) { r.Float("tiny"); }, "found -3.5e+38"},
        {[](const Record& r) { r.Colour("bright"); }, "field \"bright\": each part must be from 0 to 1, found 1.5"},
        {[](const Record& r) { r.Colour("dark"); }, "each part must be from 0 to 1, found -0.1"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.read);
        EXPECT_NE(error.find("Things.json, record 0"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // The largest int and a float just inside the range still pass. A colour may have three parts,
    // as "bright" does, or four, and the fourth is its alpha; 0 and 1 themselves are allowed.
    const Record& r = Assets::LoadAll("Things").front();
    EXPECT_EQ(r.Int("max"), 2147483647);
    EXPECT_EQ(r.Float("float"), 3.4e38f);
    EXPECT_EQ(r.Colour("grey"), Color(0.5f, 0.5f, 0.5f, 0));
}

TEST_F(AssetsTest, DataFilesAreReadWithinALimit) {
    std::filesystem::create_directory(dir.file("Folder.json"));
    // /dev/zero has no end and reports no useful size, so the limit has to be applied to the bytes
    // as they are read. Checking the file size beforehand would not stop it.
    std::filesystem::create_symlink("/dev/zero", dir.file("Endless.json"));
    struct Case {
        const char* path;
        std::string message;
    };
    const Case cases[] = {
        {"Folder", dir.file("Folder.json") + ": is a folder, not a file"},
        {"Endless", dir.file("Endless.json") + ": larger than the limit of 16 MiB"},
        {"Missing", dir.file("Missing.json") + ": cannot be read (No such file or directory)"},
    };
    for (const Case& c : cases) {
        try {
            Assets::LoadAll(c.path);
            // Reached only if the load did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(AssetsTest, MalformedFilesAreRefusedWithTheirName) {
    Write("Broken.json", R"([{"name": )");
    Write("NotAList.json", R"({"name": "x"})");
    Write("Overflow.json", R"([{"name": 1e999}])");  // past a double: not a number JSON can give
    // Missing is not written above, so a file that does not exist is held to the same rule as one
    // that does not parse: the message names it.
    for (const char* path : {"Broken", "NotAList", "Missing", "Overflow"}) {
        try {
            Assets::LoadAll(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(path) + ".json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(AssetsTest, TemplatesBuildObjectTrees) {
    // Templates create game objects, so a scene is loaded first.
    LoadSceneNow("Test", [] {});
    // The function runs at Instantiate, not here; the object it returns is the root that gets the
    // position, and its children come along.
    Assets::RegisterTemplate("GameReadyCars/Toy", [] {
        GameObject* car = GameObject::Create("Toy");
        GameObject::Create("Wheel", &car->transform());
        return car;
    });
    Assets::RegisterTemplate("Other/Thing", [] { return GameObject::Create("Thing"); });
    GameObject* car = Assets::Instantiate("GameReadyCars/Toy", {1, 2, 3}, Quaternion::identity());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(car->transform().childCount(), 1);
    // Only names below the given folder are listed, in full; Other/Thing is registered to show
    // that the rest is left out.
    EXPECT_EQ(Assets::TemplatesUnder("GameReadyCars"), (std::vector<std::string>{"GameReadyCars/Toy"}));
    // An unknown template gives null, unlike an unknown data file, which throws.
    EXPECT_EQ(Assets::Instantiate("GameReadyCars/Nope"), nullptr);
}

}  // namespace
}  // namespace crumple
