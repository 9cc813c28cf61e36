#pragma once
// A free-ride map in the game's own window, looked at from its fixed viewpoints
// (Anchors/Views/...): the whole game runs onto the map in a temporary data folder, then the
// chase camera and the play screen are put aside and the camera stands at a viewpoint.
// What a picture shows is measured by taking objects out of it: the share of the frame that
// changes when they are hidden is the share they cover. Without a display the tests skip.
// Set CRUMPLE_RENDER_SHOTS to a folder to keep the pictures for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/screen_capture.h"
#include "platform/render/texture.h"
#include "runtime/render/graphics.h"
#include "tests/support/game_run.h"
#include "tests/support/temp_dir.h"
#include "tests/window/picture.h"

namespace crumple::test {

// Where a set of objects shows in a picture: the pixels that change when they are hidden.
struct Coverage {
    int width = 0, height = 0;
    std::vector<bool> mask;  // row by row from the top

    // Share of the frame (or of rows y0..y1 from the top) that the objects cover.
    double Share(int y0 = 0, int y1 = -1) const {
        if (y1 < 0) y1 = height;
        long n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x) n += mask[static_cast<std::size_t>(y) * width + x];
        return static_cast<double>(n) / (static_cast<double>(width) * std::max(1, y1 - y0));
    }
};

class MapView : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display (scripts/test runs these under Xvfb)";
        std::filesystem::create_directories(data);
        std::ofstream(data + "/remote_config.json") << R"({"EnablePreTutor": false})";
    }

    // Runs the game onto the map and lets its first frames pass.
    void Open(const std::string& map) {
        run = std::make_unique<GameRun>(data, RunOptions{.language = "en", .headless = false});
        ASSERT_TRUE(run->RunOntoMap(map)) << "the map never came";
        // The loading panel slides away after the map is on, in real time.
        for (int i = 0; i < 300 && Shown("SceneLoader/LoaderCanvas/LoadPanel"); ++i) run->Frames(1);
        ASSERT_FALSE(Shown("SceneLoader/LoaderCanvas/LoadPanel")) << "the loading panel stays";
        for (GameObject* canvas : GameObject::FindGameObjectsWithTag("canvas")) canvas->SetActive(false);
        camera = Camera::main();
        ASSERT_TRUE(camera);
        if (auto* chase = camera->GetComponent<FollowCamera>()) chase->setEnabled(false);
    }

    static bool Shown(const std::string& path) {
        GameObject* o = GameObject::FindByPath(path);
        return o && o->activeInHierarchy();
    }
    // Puts the camera at a viewpoint of the map ("Anchors/Views/" + name) and draws there.
    void LookFrom(const std::string& view) {
        GameObject* at = GameObject::FindByPath("Anchors/Views/" + view);
        ASSERT_TRUE(at) << "no viewpoint " << view;
        camera->transform().SetPositionAndRotation(at->transform().position(), at->transform().rotation());
        run->Frames(3);
    }

    std::shared_ptr<Texture> Shot(const std::string& name) {
        run->Frames(1);
        std::string error;
        auto picture = ScreenCapture::CaptureScreenshotAsTexture(&error);
        EXPECT_TRUE(picture) << error;
        const char* dir = std::getenv("CRUMPLE_RENDER_SHOTS");
        if (picture && dir && *dir) {
            std::filesystem::create_directories(dir);
            picture->WritePng((std::filesystem::path(dir) / (name + ".png")).string());
        }
        return picture;
    }

    // Where the objects show from here: the frame with them and without them compared.
    Coverage CoverageOf(const std::vector<GameObject*>& objects, const std::string& name) {
        Coverage c;
        auto with = Shot(name);
        std::vector<GameObject*> hidden;
        for (GameObject* o : objects) {
            if (o->activeSelf()) o->SetActive(false), hidden.push_back(o);
        }
        auto without = Shot(name + "_without");
        for (GameObject* o : hidden) o->SetActive(true);
        if (!with || !without) return c;
        c.width = with->width();
        c.height = with->height();
        c.mask.resize(static_cast<std::size_t>(c.width) * c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                Rgb p = PixelAt(*with, x, y), q = PixelAt(*without, x, y);
                bool differs = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
                c.mask[static_cast<std::size_t>(y) * c.width + x] = differs;
            }
        }
        return c;
    }
    // Every object below the one at path that carries a component of class T.
    template <typename T>
    static std::vector<GameObject*> WithComponent(const std::string& path) {
        std::vector<GameObject*> found;
        if (GameObject* root = GameObject::FindByPath(path)) {
            for (T* t : root->GetComponentsInChildren<T>()) found.push_back(&t->gameObject());
        }
        return found;
    }
    // Every object below the one at path with that name (a generator's part: "paint_white").
    static std::vector<GameObject*> Named(const std::string& path, const std::string& name) {
        std::vector<GameObject*> found;
        std::vector<Transform*> open;
        if (GameObject* root = GameObject::FindByPath(path)) open.push_back(&root->transform());
        while (!open.empty()) {
            Transform* t = open.back();
            open.pop_back();
            if (t->gameObject().name == name) found.push_back(&t->gameObject());
            for (Transform* child : t->children()) open.push_back(child);
        }
        return found;
    }
    static std::vector<GameObject*> Objects(const std::vector<std::string>& paths) {
        std::vector<GameObject*> found;
        for (const std::string& p : paths) {
            GameObject* o = GameObject::FindByPath(p);
            EXPECT_TRUE(o) << "no object " << p;
            if (o) found.push_back(o);
        }
        return found;
    }
    // The picture row (from the top) of the horizon straight ahead of the camera.
    int HorizonRow(int height) const {
        Vector3 ahead = camera->transform().forward();
        ahead.y = 0;
        Vector3 far = camera->transform().position() + ahead.normalized() * 5000;
        far.y = camera->transform().position().y;
        Vector3 v = camera->WorldToViewportPoint(far);
        return std::clamp(static_cast<int>((1 - v.y) * height), 0, height);
    }
    static int DrawCalls() { return Graphics::Backend()->stats().drawCalls; }

    TempDir dir;
    std::string data = dir.file("data");
    std::unique_ptr<GameRun> run;
    Camera* camera = nullptr;
};

}  // namespace crumple::test
