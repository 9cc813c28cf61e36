/*
 * Turns a PCM WAV file into a mono clip of floats. LoadWav reads the whole file within a size
 * limit, checks the RIFF/WAVE header, then walks the chunks: "fmt " fills a Format, and the first
 * "data" chunk is decoded with it and ends the walk. The format chunk must therefore come before
 * the samples. A failure returns nullopt with the reason in `error`.
 */
#include <cstdint>
#include <cstring>

#include "platform/assets.h"
#include "runtime/audio/clip.h"
#include "runtime/core/file_read.h"

namespace crumple {
namespace {

// Little-endian, whatever the host's byte order. The top byte is made unsigned first, since
// shifting it by 24 as an int could reach the sign bit.
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct Format {
    int channels = 0, rate = 0, bits = 0;
};

// Averages a frame's channels into one sample. Eight-bit data is unsigned around 128, so 192 gives
// 0.5; 16-bit data is signed, so 0xC000 gives -0.5. An incomplete frame at the end is dropped.
bool ReadSamples(const unsigned char* data, std::size_t size, const Format& f, std::vector<float>& out) {
    int bytes = f.bits / 8;
    std::size_t frame = static_cast<std::size_t>(bytes * f.channels);
    if (frame == 0) return false;
    std::size_t frames = size / frame;
    out.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < f.channels; ++c) {
            const unsigned char* p = data + i * frame + static_cast<std::size_t>(c * bytes);
            sum += bytes == 1 ? (static_cast<float>(p[0]) - 128.0f) / 128.0f
                              : static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
        }
        out[i] = sum / static_cast<float>(f.channels);
    }
    return true;
}

}  // namespace

std::optional<AudioClip> LoadWav(const std::string& path, std::string& error) {
    std::string text;
    try {
        text = ReadFileUpTo(path, Assets::kMaxDataFileBytes);  // the data files' limit
    } catch (const FileReadError& e) {
        error = e.reason();
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(text.begin(), text.end());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    Format fmt;
    for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + pos;
        std::size_t size = U32(chunk + 4);
        std::size_t body = pos + 8;
        if (body + size > bytes.size()) size = bytes.size() - body;  // a short last chunk: use what is there
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (U16(bytes.data() + body) != 1) {
                error = "not PCM";
                return std::nullopt;
            }
            fmt = {U16(bytes.data() + body + 2), static_cast<int>(U32(bytes.data() + body + 4)), U16(bytes.data() + body + 14)};
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk met before any format chunk ends here too, because Format starts out as
            // zeros.
            if ((fmt.bits != 8 && fmt.bits != 16) || fmt.channels < 1 || fmt.channels > 2 || fmt.rate <= 0) {
                error = "unsupported format (8 or 16 bit, mono or stereo PCM)";
                return std::nullopt;
            }
            AudioClip clip;
            clip.sampleRate = fmt.rate;
            ReadSamples(bytes.data() + body, size, fmt, clip.samples);
            return clip;
        }
        // Chunks start on even offsets, so a body of 5 bytes is followed by one padding byte.
        pos = body + size + (size & 1);
    }
    error = "no data chunk";
    return std::nullopt;
}

}  // namespace crumple
