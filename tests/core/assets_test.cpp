/*
 * Checks how data files become typed records and how registered templates become objects. Each
 * test writes the JSON it needs into a temporary folder that SetUp has made the data root, then
 * reads it back through Assets and Record. The error tests catch AssetError and search its text
 * for the file, record and field. Assets is static state shared by all tests, so it is cleared on
 * both sides of each one.
 */
#include "platform/assets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

class AssetsTest : public test::EngineTest {
protected:
    // Clearing comes first so that nothing loaded or registered by an earlier test is found under
    // this test's root.
    void SetUp() override {
        Assets::Clear();
        Assets::SetDataRoot(dir.path().string());
    }
    void TearDown() override { Assets::Clear(); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.file(name)) << text; }
    // The message AssetError carries when the first record's field is read as given.
    template <typename Read>
    std::string ErrorOf(Read read) {
        // Loading happens inside the try as well, so a file that cannot be read gives its message
        // the same way. A read that succeeds returns "no error", which contains none of the texts
        // looked for and so fails the test.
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
    const Record& r = Assets::LoadAll("Things").front();
    EXPECT_EQ(r.String("name"), "L04");
    EXPECT_EQ(r.Int("price"), 1000);
    EXPECT_EQ(r.Float("price"), 1000.0f);  // an integer is a number too
    EXPECT_EQ(r.Float("mass"), 1.5f);
    EXPECT_TRUE(r.Bool("review"));
    EXPECT_EQ(r.Strings("bots"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.Vec3("size"), Vector3(1, 2, 3));
    EXPECT_EQ(r.List("parts")[0].Int("id"), 7);
    // The second argument is the value for a field that is not there; without it a missing field
    // is an error, as the next test shows with "speed".
    EXPECT_EQ(r.Int("absent", 5), 5);
}

TEST_F(AssetsTest, ErrorsNameTheFileTheRecordAndTheField) {
    Write("Things.json", R"([{"name": "L04", "price": "cheap", "bots": ["a", 3]}])");
    std::string wrongType = ErrorOf([](const Record& r) { r.Int("price"); });
    // The record is named by its position from 0, with its name in brackets to help find it.
    EXPECT_NE(wrongType.find("Things.json, record 0 (\"L04\")"), std::string::npos) << wrongType;
    EXPECT_NE(wrongType.find("field \"price\": expected an integer, found string"), std::string::npos);
    EXPECT_NE(ErrorOf([](const Record& r) { r.Int("speed"); }).find("field \"speed\": missing"), std::string::npos);
    // The list's first entry is a good string and the second is the number 3, so the error must
    // give the position 1.
    EXPECT_NE(ErrorOf([](const Record& r) { r.Strings("bots"); }).find("bots[1]"), std::string::npos);
    // A default does not hide a bad value: "price" is present with the wrong type, so the 3 is not
    // used.
    EXPECT_NE(ErrorOf([](const Record& r) { r.Int("price", 3); }).find("expected an integer"), std::string::npos);
}

TEST_F(AssetsTest, MalformedFilesAreRefusedWithTheirName) {
    Write("Broken.json", R"([{"name": )");
    Write("NotAList.json", R"({"name": "x"})");
    // Three ways to fail: text that breaks off, valid JSON whose top level is not a list, and a
    // file that was never written.
    for (const char* path : {"Broken", "NotAList", "Missing"}) {
        try {
            Assets::LoadAll(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(path) + ".json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(AssetsTest, TemplatesBuildObjectTrees) {
    LoadSceneNow("Test", [] {});
    Assets::RegisterTemplate("GameReadyCars/Toy", [] {
        GameObject* car = GameObject::Create("Toy");
        GameObject::Create("Wheel", &car->transform());
        return car;
    });
    // Stands outside GameReadyCars, so the listing below must leave it out.
    Assets::RegisterTemplate("Other/Thing", [] { return GameObject::Create("Thing"); });
    GameObject* car = Assets::Instantiate("GameReadyCars/Toy", {1, 2, 3}, Quaternion::identity());
    ASSERT_NE(car, nullptr);
    // The template sets no position itself; it comes from the Instantiate call.
    EXPECT_EQ(car->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(car->transform().childCount(), 1);
    EXPECT_EQ(Assets::TemplatesUnder("GameReadyCars"), (std::vector<std::string>{"GameReadyCars/Toy"}));
    // An unknown template gives null where an unknown record file throws, so callers have to test
    // the pointer.
    EXPECT_EQ(Assets::Instantiate("GameReadyCars/Nope"), nullptr);
}

}  // namespace
}  // namespace crumple
