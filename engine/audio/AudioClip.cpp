// Sound decoding: WAV read here, Ogg Vorbis through stb_vorbis (linked as libstb).
#define STB_VORBIS_HEADER_ONLY
#include "engine/audio/AudioClip.h"

#include <stb_vorbis.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace engine::audio {

namespace {

// Reads four bytes, lowest first. The caller makes sure that at + 3 lies within b. Going through
// unsigned char keeps a byte of 0x80 or more from spreading its sign into the higher bits.
std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

// One sample of the data chunk as 16 bits.
std::int16_t sampleAt(std::string_view data, std::size_t at, int bits, bool isFloat) {
    if (isFloat) {
        float f = 0;
        std::memcpy(&f, data.data() + at, sizeof f);
        if (!(f > -1.0f)) f = -1.0f;  // NaN too
        if (f > 1.0f) f = 1.0f;
        // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767. The
        // cast cuts the fraction, so 0.5 gives 16383.
        return static_cast<std::int16_t>(f * 32767.0f);
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 128 gives 0, 255 gives 127 * 256 = 32512 and
            // 0 gives -32768.
            return static_cast<std::int16_t>((static_cast<unsigned char>(data[at]) - 128) << 8);
        case 16:
            return static_cast<std::int16_t>(le16(data, at));
        case 24:
            // Keeps the upper two bytes and drops the lowest.
            return static_cast<std::int16_t>(le16(data, at + 1));
        default:
            return static_cast<std::int16_t>(le16(data, at + 2));
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : Asset(std::move(name)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {
    // Set in the body because length_ is declared, and so initialised, before the members that
    // frames() reads. A channel count or frequency below 1 leaves it 0.
    if (channels_ > 0 && frequency_ > 0) length_ = static_cast<double>(frames()) / frequency_;
}

std::shared_ptr<AudioClip> AudioClip::decode(std::string name, std::string_view bytes) {
    if (bytes.substr(0, 4) == "RIFF") return decodeWav(std::move(name), bytes);
    if (bytes.substr(0, 4) == "OggS") return decodeVorbis(std::move(name), bytes);
    return nullptr;
}

// Walks the chunks and converts the samples only afterwards, so complete format and data chunks
// may come in either order; of several data chunks the last one counts.
std::shared_ptr<AudioClip> AudioClip::decodeWav(std::string name, std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return nullptr;
    int channels = 0, frequency = 0, bits = 0;
    bool isFloat = false, haveFormat = false;
    std::string_view data;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = le32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the bytes, so this subtraction cannot wrap, while
        // body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            if (id != "data") return nullptr;
            data = bytes.substr(body);  // a data chunk cut short keeps what is there
            haveData = true;
            break;
        }
        if (id == "fmt " && size >= 16) {
            const std::uint16_t format = le16(bytes, body);
            channels = le16(bytes, body + 2);
            frequency = static_cast<int>(le32(bytes, body + 4));
            bits = le16(bytes, body + 14);
            isFloat = format == 3;
            haveFormat = (format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                         (isFloat && bits == 32);
            if (!haveFormat) return nullptr;
        } else if (id == "data") {
            data = bytes.substr(body, size);
            haveData = true;
        }
        // A chunk of odd size is followed by a padding byte: size 5 moves on by 6.
        at = body + size + (size & 1);
    }
    // An accepted format has at least 8 bits, so with one channel or more the frame size divided
    // by below is not zero.
    if (!haveFormat || !haveData || channels < 1 || channels > 8 || frequency < 1) return nullptr;
    const std::size_t width = static_cast<std::size_t>(bits / 8);
    const std::size_t frame = width * static_cast<std::size_t>(channels);
    // Counts whole frames only: 10 bytes of 16-bit stereo are 10 / 4 = 2 frames, so 4 samples, and
    // the last 2 bytes are dropped.
    const std::size_t count = data.size() / frame * static_cast<std::size_t>(channels);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = sampleAt(data, i * width, bits, isFloat);
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::decodeVorbis(std::string name, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    int channels = 0, frequency = 0;
    short* output = nullptr;
    const int frames =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()), &channels, &frequency, &output);
    // A negative count means that decoding failed. The decoder allocates the output with malloc,
    // so both paths free it; free accepts null.
    if (frames < 0 || !output || channels < 1 || frequency < 1) {
        std::free(output);
        return nullptr;
    }
    std::vector<std::int16_t> samples(output, output + static_cast<std::size_t>(frames) * channels);
    std::free(output);
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

}  // namespace engine::audio
