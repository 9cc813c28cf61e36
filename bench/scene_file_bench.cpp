// Building a scene file of 2,000 widgets and lights headless, as a scene loads: the file read
// and planned, a batch of objects a frame, references and bindings resolved, then activated.
// Goals: the whole build within 50 ms, and no single frame of it over 50 ms (max_step_ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/engine/component_class.h"
#include "platform/engine/scene_files.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "runtime/core/engine_loop.h"
#include "runtime/scene/scene_build.h"

namespace crumple {
namespace {

namespace fs = std::filesystem;

constexpr int kPanels = 100;
constexpr int kObjectsPerPanel = 20;  // the panel, 4 buttons of 2, 4 labels, 3 sliders of 2, a light

// One panel: buttons from a template whose clicks press the next button, labels, sliders that
// fill a child of their own, and a light.
std::string Panel(int p) {
    std::string out = "{\"name\": \"Panel" + std::to_string(p) + "\", \"position\": [" + std::to_string(p % 10 * 30) +
                      ", 0, " + std::to_string(p / 10 * 30) + "], \"components\": [" +
                      "{\"class\": \"RectTransform\", \"anchor\": [0.5, 0.5], \"size\": [300, 200]}, " +
                      "{\"class\": \"Image\", \"color\": [0.1, 0.1, 0.12, 0.8], \"sprite\": \"rounded\"}], \"children\": [\n";
    for (int b = 0; b < 4; ++b) {
        out += "  {\"template\": \"Bench/Button\", \"name\": \"Button" + std::to_string(b) + "\", \"components\": [" +
               "{\"class\": \"RectTransform\", \"offset\": [" + std::to_string(20 + 70 * b) + ", -20]}, " +
               "{\"class\": \"Button\", \"onClick\": [{\"call\": \"Press\", \"on\": \"../Button" + std::to_string((b + 1) % 4) +
               "\"}]}]},\n";
    }
    for (int t = 0; t < 4; ++t) {
        out += "  {\"name\": \"Label" + std::to_string(t) + "\", \"components\": [" +
               "{\"class\": \"RectTransform\", \"anchor\": [0, 0], \"offset\": [20, " + std::to_string(20 + 30 * t) +
               "], \"size\": [260, 28]}, {\"class\": \"Text\", \"text\": \"Label " + std::to_string(t) +
               "\", \"fontSize\": 18, \"alignment\": \"Left\"}]},\n";
    }
    for (int s = 0; s < 3; ++s) {
        out += "  {\"name\": \"Slider" + std::to_string(s) + "\", \"components\": [" +
               "{\"class\": \"RectTransform\", \"anchor\": [1, 0], \"size\": [120, 12]}, " +
               "{\"class\": \"Slider\", \"maxValue\": 100, \"fillRect\": \"Fill\", \"value\": 50}], \"children\": [" +
               "{\"name\": \"Fill\", \"components\": [{\"class\": \"RectTransform\", \"stretch\": 0}, " +
               "{\"class\": \"Image\", \"color\": [0.2, 0.8, 0.3]}]}]},\n";
    }
    out += "  {\"name\": \"Light\", \"components\": [{\"class\": \"Light\", \"type\": \"Point\", \"range\": 12}]}\n]}";
    return out;
}

// A data folder of the benchmark's own: the scene list, the generated scene and the button.
class GeneratedScene {
public:
    GeneratedScene() {
        folder_ = fs::temp_directory_path() / ("crumple-scene-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "scenes");
        fs::create_directories(folder_ / "templates/Bench");
        std::ofstream(folder_ / "scenes.json") << R"({"scenes": [{"name": "Generated", "file": "scenes/Generated"}]})";
        std::ofstream(folder_ / "templates/Bench/Button.json")
            << R"({"object": {"name": "Button", "components": [
                 {"class": "RectTransform", "anchor": [0, 1], "size": [64, 40]},
                 {"class": "Image", "color": [1, 0.62, 0.1], "sprite": "rounded"}, {"class": "Button"}],
               "children": [{"name": "Label", "components": [{"class": "RectTransform", "stretch": 0},
                 {"class": "Text", "text": "Go", "color": [0.1, 0.1, 0.12]}]}]}})";
        std::ofstream scene(folder_ / "scenes/Generated.json");
        scene << "{\"objects\": [\n";
        for (int p = 0; p < kPanels; ++p) scene << (p ? ",\n" : "") << Panel(p);
        scene << "\n]}\n";
    }
    ~GeneratedScene() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string folder() const { return folder_.string(); }

private:
    fs::path folder_;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_SceneFile_Build2000Objects(benchmark::State& state) {
    GeneratedScene files;
    Engine::Reset();
    Log::SetLevel(LogLevel::Warning);
    Screen::SetHeadlessSize(1280, 720);
    Components::RegisterEngineClasses();
    Assets::Clear();
    Assets::SetDataRoot(files.folder());
    SceneFiles::RegisterAll();
    SceneManager::RegisterScene("Empty", 1, [](ScenePlan&) {});
    std::vector<DataIssue> issues;
    SetIssueSink(&issues);

    double longestSteps = 0;  // the sum of each build's longest frame
    std::size_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::LoadScene("Empty");  // the last build goes, outside the measure
        Engine::Tick(1.0 / 60);
        SceneFiles::ForgetFiles();  // read the file as a first load does
        state.ResumeTiming();

        auto start = std::chrono::steady_clock::now();
        auto op = SceneManager::LoadSceneAsync("Generated");  // reads and plans, in the frame that asks
        double longest = MillisecondsSince(start);
        while (!op->isDone()) {
            auto frame = std::chrono::steady_clock::now();
            Engine::Tick(1.0 / 60);
            longest = std::max(longest, MillisecondsSince(frame));
            ++frames;
        }
        longestSteps += longest;
    }
    SetIssueSink(nullptr);
    std::size_t built = SceneManager::GetActiveScene().objects().size();
    if (!issues.empty()) state.SkipWithError(("the generated scene has issues: " + issues.front().Text()).c_str());
    if (built != kPanels * kObjectsPerPanel) state.SkipWithError("the generated scene is not 2,000 objects");
    state.counters["max_step_ms"] = benchmark::Counter(longestSteps, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(built);
    Engine::Reset();
    SceneFiles::ForgetFiles();
    Assets::Clear();
}
BENCHMARK(BM_SceneFile_Build2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crumple
