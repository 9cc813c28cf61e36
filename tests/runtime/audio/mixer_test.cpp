/*
 * Checks the software mixer, the WAV reader and the audio service by their numbers, without a
 * sound device. Clips of one constant value go into a Mixer, so that a rendered sample can be
 * compared with clip value times gain. Time moves on in two ways, by rendering samples or by
 * Advance, and both have to end sounds at the same moment. WAV files are written byte by byte into
 * a temporary folder and read back. The service tests reach the shared mixer through Audio and
 * move it on with engine frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "runtime/audio/audio_system.h"
#include "runtime/audio/clip.h"
#include "runtime/audio/mixer.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

// At this low rate the times used here come out as small sample counts: 0.1 s is 800 samples.
constexpr int kRate = 8000;

// The sample count is cut down to a whole number: 0.77 s at 11025 Hz is 8489.25, so the clip holds
// 8489 samples.
AudioClip Constant(const std::string& name, float value, double seconds, int rate = kRate) {
    AudioClip c;
    c.name = name;
    c.sampleRate = rate;
    c.samples.assign(static_cast<std::size_t>(seconds * rate), value);
    return c;
}

// Rendering also moves the mixer on, so successive calls return successive stretches of sound and
// can finish voices and tracks.
std::vector<float> Render(Mixer& m, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * m.outputRate()));
    m.Render(out.data(), static_cast<int>(out.size()));
    return out;
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Counts sign changes, with zero taken as positive. A plain wave crosses twice per cycle, so one
// second of it gives about twice its frequency.
int ZeroCrossings(const std::vector<float>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST(MixerTest, OneShotsPlayAtTheirGainAndEnd) {
    Mixer m(kRate);
    m.AddClip(Constant("bang", 0.5f, 0.1));
    EXPECT_TRUE(m.PlayVoice("bang", 0.5f));
    EXPECT_FALSE(m.PlayVoice("missing", 1));
    auto first = Render(m, 0.05);
    EXPECT_NEAR(first.front(), 0.25f, 1e-6f);
    EXPECT_EQ(m.voiceCount(), 1);
    auto rest = Render(m, 0.1);
    EXPECT_EQ(m.voiceCount(), 0);
    EXPECT_EQ(rest.back(), 0);
}

TEST(MixerTest, ManySoundsAreCappedAndTheMixIsClipped) {
    Mixer m(kRate);
    m.AddClip(Constant("bang", 0.5f, 1));
    // Ten requests beyond the cap must not raise the voice count. The voices that do play add up
    // to far more than full scale, at 0.5 each, so a peak of exactly 1 shows that the sum is
    // limited.
    for (int i = 0; i < Mixer::kMaxVoices + 10; ++i) m.PlayVoice("bang", 1);
    EXPECT_EQ(m.voiceCount(), Mixer::kMaxVoices);
    EXPECT_EQ(Peak(Render(m, 0.01)), 1.0f);
}

TEST(MixerTest, ClipsAtOtherRatesKeepTheirLength) {
    Mixer m(kRate);
    // The clip has 2000 samples at 4000 Hz and has to fill 4000 output samples. The first render
    // stops about 80 short of that and the second runs about 80 past it; a mixer that ignored the
    // clip's rate would finish after 2000.
    m.AddClip(Constant("low", 0.5f, 0.5, kRate / 2));  // half the rate, same half second
    m.PlayVoice("low", 1);
    Render(m, 0.49);
    EXPECT_EQ(m.voiceCount(), 1);
    Render(m, 0.02);
    EXPECT_EQ(m.voiceCount(), 0);
}

TEST(MixerTest, MusicEndsLoopsOrMovesThroughItsPlaylist) {
    Mixer m(kRate);
    for (const char* name : {"t1", "t2", "t3"}) m.AddClip(Constant(name, 0.1f, 1));
    m.SetMusicVolume(0.5f);
    m.PlayMusic("t1", false);
    EXPECT_NEAR(Render(m, 0.1).front(), 0.05f, 1e-6f);
    // With 0.1 s already rendered, one more second passes the end of the one-second track, and an
    // unlooped track leaves no current name.
    m.Advance(1);
    EXPECT_EQ(m.currentMusic(), "");

    m.PlayMusic("t1", true);
    m.Advance(5.5);
    EXPECT_EQ(m.currentMusic(), "t1");

    // The unknown name is passed over without a gap, and the list starts again after its last
    // entry. Each step is exactly one track long, so a track that ends on the boundary must
    // already have handed over to the next.
    m.PlayPlaylist({"t1", "missing", "t2", "t3"});
    std::vector<std::string> heard;
    for (int i = 0; i < 4; ++i) {
        heard.push_back(m.currentMusic());
        m.Advance(1.0);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"t1", "t2", "t3", "t1"}));
    m.StopMusic();
    EXPECT_EQ(Peak(Render(m, 0.1)), 0);
}

TEST(MixerTest, AdvancingSilentlyEndsTracksAndSoundsWhereMixingWould) {
    Mixer mixed(kRate), silent(kRate);
    for (Mixer* m : {&mixed, &silent}) {
        m->AddClip(Constant("short", 0.1f, 0.3));
        // Each output sample moves 11025 / 8000 = 1.378125 clip samples, so rounding in the
        // position would show as an end in different frames.
        m->AddClip(Constant("odd", 0.1f, 0.77, 11025));  // a rate that steps by fractions
        m->AddClip(Constant("bang", 0.1f, 0.2, kRate / 2));
        m->PlayPlaylist({"short", "odd", "short"});
        m->PlayVoice("bang", 1);
        m->PlayVoice("odd", 1);
    }
    std::vector<float> out(250);
    for (int frame = 0; frame < 64; ++frame) {  // 2 s in frames of 1/32 s
        mixed.Render(out.data(), static_cast<int>(out.size()));
        // 250 / 8000 is 0.03125 s, which a double holds exactly, so the time passed in adds no
        // rounding of its own. "short" lasts 2400 samples, or 9.6 frames, so its end falls inside
        // a frame.
        silent.Advance(static_cast<double>(out.size()) / kRate);
        ASSERT_EQ(silent.currentMusic(), mixed.currentMusic()) << "frame " << frame;
        ASSERT_EQ(silent.voiceCount(), mixed.voiceCount()) << "frame " << frame;
    }
}

TEST(MixerTest, EngineToneRisesWithSpeedAndFadesWhenOff) {
    Mixer m(22050);
    m.SetEngineTone(true, 0, 1);
    Render(m, 0.5);  // settle
    int idle = ZeroCrossings(Render(m, 1));
    m.SetEngineTone(true, 120, 1);
    Render(m, 0.5);
    int fast = ZeroCrossings(Render(m, 1));
    EXPECT_GT(fast, idle * 2);
    EXPECT_GT(m.engineFrequency(), 100);
    m.SetEngineTone(false, 0, 0);
    // The tone may fade rather than stop at once, so a second is rendered before the peak is
    // measured.
    Render(m, 1);
    EXPECT_LT(Peak(Render(m, 0.1)), 1e-3f);
    EXPECT_EQ(m.engineFrequency(), 0);
}

// Writes a PCM file with the plain 44-byte header. Samples are the raw stored values, interleaved
// by channel, and only the low bits / 8 bytes of each are written.
void WriteWav(const std::string& path, int bits, int channels, const std::vector<int>& samples, int rate = 11025) {
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian, so the lowest byte goes first: 16 in four bytes is 10 00 00
    // 00 in hex.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::uint32_t data = static_cast<std::uint32_t>(samples.size() * static_cast<std::size_t>(bits / 8));
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put(36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    out.write("data", 4);
    put(data, 4);
    for (int s : samples) put(static_cast<std::uint32_t>(s), bits / 8);
}

TEST(WavTest, ReadsEightAndSixteenBitMonoAndStereo) {
    TempDir dir;
    std::string error;
    // Sixteen-bit samples are signed and scaled by 32768, so 16384 reads as 0.5. The cast stores
    // -16384 as 49152, which has the same two bytes.
    WriteWav(dir.file("a.wav"), 16, 1, {0, 16384, static_cast<int>(static_cast<std::uint16_t>(-16384))});
    auto a = LoadWav(dir.file("a.wav"), error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->sampleRate, 11025);
    EXPECT_EQ(a->samples, (std::vector<float>{0, 0.5f, -0.5f}));

    // Eight-bit samples are unsigned around 128. The first frame is 0 and 127/128, averaged to
    // 127/256; the second is -1 and 0, averaged to -0.5.
    WriteWav(dir.file("b.wav"), 8, 2, {128, 255, 0, 128});  // two stereo frames, folded
    auto b = LoadWav(dir.file("b.wav"), error);
    ASSERT_TRUE(b) << error;
    ASSERT_EQ(b->samples.size(), 2u);
    EXPECT_NEAR(b->samples[0], 127 / 256.0f, 1e-6f);
    EXPECT_NEAR(b->samples[1], -0.5f, 1e-6f);
}

TEST(WavTest, RefusesWhatItCannotPlay) {
    TempDir dir;
    std::string error;
    std::ofstream(dir.file("text.wav")) << "not a sound";
    EXPECT_FALSE(LoadWav(dir.file("text.wav"), error));
    EXPECT_EQ(error, "not a RIFF/WAVE file");
    WriteWav(dir.file("24.wav"), 24, 1, {1, 2, 3});
    EXPECT_FALSE(LoadWav(dir.file("24.wav"), error));
    EXPECT_NE(error.find("unsupported format"), std::string::npos);
    EXPECT_FALSE(LoadWav(dir.file("absent.wav"), error));
}

class AudioServiceTest : public EngineTest {
protected:
    ~AudioServiceTest() override { AudioSystem::Shutdown(); }
};

TEST_F(AudioServiceTest, TheGamesSoundsLoadAndMusicMovesOnWithoutADevice) {
    Log::SetCapture(true);
    Log::ClearCapture();
    // Install returns false here, yet the clips must be loaded and the mixer must run.
    EXPECT_FALSE(AudioSystem::Install({std::string(CRUMPLE_SOURCE_DIR) + "/data/sounds", false}));
    for (const char* clip : {"click1", "coin_pickup", "CarBuy", "AIR_WRENCH3", "car_paint", "photo", "menu_theme", "track1"}) {
        EXPECT_TRUE(Audio::HasClip(clip)) << clip;
    }
    float length = Audio::ClipLength("menu_theme");
    EXPECT_GT(length, 5);
    Audio::PlayMusic("menu_theme");
    Audio::PlayUISound("click1", 0.02f);
    Audio::PlaySound("no_such_sound");
    // At 60 frames a second this stops half a second before the track ends, and the 60 frames
    // below go half a second past it. For a 10 s track that is frame 570, then 630.
    Frames(static_cast<int>(length * 60) - 30);
    EXPECT_EQ(Audio::currentMusic(), "menu_theme");
    Frames(60);
    EXPECT_FALSE(Audio::isMusicPlaying());  // the frames moved the silent mixer on
    // The unknown sound requested above must not log a warning or an error either.
    EXPECT_EQ(Log::Captured().find("[error]"), std::string::npos) << Log::Captured();
    EXPECT_EQ(Log::Captured().find("[warning]"), std::string::npos) << Log::Captured();
    Log::SetCapture(false);
}

TEST_F(AudioServiceTest, VolumesScaleSoundsButNotInterfaceSounds) {
    Mixer& m = AudioSystem::mixer();
    m.AddClip(Constant("beep", 1, 0.5, m.outputRate()));
    Audio::SetSoundVolume(0.05f);
    Audio::PlaySound("beep", 0.5f);
    EXPECT_NEAR(Render(m, 0.01).front(), 0.025f, 1e-6f);
    // Ends the half-second beep, which would otherwise add its 0.025 to the next measurement.
    m.Advance(1);
    Audio::PlayUISound("beep", 0.5f);
    EXPECT_NEAR(Render(m, 0.01).front(), 0.5f, 1e-6f);
}

TEST_F(AudioServiceTest, ButtonsClickWithTheirSoundUnlessSilenced) {
    Mixer& m = AudioSystem::mixer();
    m.AddClip(Constant("click1", 1, 0.1, m.outputRate()));
    Button* button = nullptr;
    LoadSceneNow("Menu", [&] { button = GameObject::Create("Play")->AddComponent<Button>(); });
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(m.voiceCount(), 1);
    EXPECT_NEAR(Render(m, 0.01).front(), button->clickVolume, 1e-6f);
    // Without a sound name the press still counts. The one voice left is the first click, since
    // only 0.01 s of its 0.1 s has been rendered.
    button->clickSound.clear();
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(m.voiceCount(), 1);
}

}  // namespace
}  // namespace crumple::test
