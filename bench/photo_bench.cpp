// Photo mode's work after the picture is rendered: the logo stamped into a 1280x720 photo and
// the photo saved as a new PNG file; and the drive input's frame cost with the player's bindings.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/services/photo_stamp.h"
#include "game/services/settings_sprites.h"
#include "platform/input.h"
#include "platform/share.h"

namespace crumple {
namespace {

Texture Photo() {
    Texture photo(1280, 720);
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) photo.SetPixel(x, y, {x / 1280.0f, y / 720.0f, 0.5f, 1});
    return photo;
}

void BM_StampLogo(benchmark::State& state) {
    Texture photo = Photo();
    auto logo = SettingsSprites::Get("logo");
    for (auto _ : state) PhotoStamp::StampLogo(photo, *logo);
}
BENCHMARK(BM_StampLogo)->Unit(benchmark::kMicrosecond);

void BM_SavePhoto(benchmark::State& state) {
    Texture photo = Photo();
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "crumple-photo-bench";
    for (auto _ : state) benchmark::DoNotOptimize(Share::SavePicture(photo, folder.string()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SavePhoto)->Unit(benchmark::kMillisecond);

void BM_DriveInputCurrent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DriveInput::Current());
}
BENCHMARK(BM_DriveInputCurrent);

}  // namespace
}  // namespace crumple
