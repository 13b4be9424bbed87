// Loaded assets: a named object taken out of a bundle or the built-in resources. Callers ask for a
// class with `as<T>()`, which gives none when the asset is of another class.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// The class of an asset as stored in a bundle entry: text or bytes, an image file (PNG, JPEG...), a
// sound file (WAV or Ogg Vorbis), and the JSON descriptions of a material, an object template
// (prefab) and an animation clip.
enum class AssetKind : std::uint32_t {
    Text = 0,
    Texture = 1,
    AudioClip = 2,
    Material = 3,
    Prefab = 4,
    AnimationClip = 5,
};
inline constexpr std::uint32_t kLastAssetKind = 5;

class Asset : public std::enable_shared_from_this<Asset> {
  public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset() = default;

    const std::string& name() const { return name_; }
    // Frees the content when the bundle it came from is unloaded with its objects.
    virtual void release() = 0;
    bool released() const { return released_; }

    // A loaded asset may be shared: every holder a lookup hands it to takes a hold of its own.
    void hold() { ++holds_; }
    // Gives back one hold; the last one (or that of a holder of an asset never shared) frees the
    // content. Other holders' holds are untouched.
    void letGo() {
        if (holds_ > 1) {
            --holds_;
            return;
        }
        holds_ = 0;
        release();
    }
    int holds() const { return holds_; }

    template <class T>
    std::shared_ptr<T> as() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

  protected:
    bool released_ = false;

  private:
    std::string name_;
    int holds_ = 0;
};

using AssetPtr = std::shared_ptr<Asset>;

// Text or raw bytes (config tables, scripts, JSON, package descriptions).
class TextAsset : public Asset {
  public:
    TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& bytes() const { return bytes_; }
    std::string_view text() const { return bytes_; }
    // Moves the content out (for a sole owner that keeps only the bytes); the asset is left released.
    std::string takeBytes() {
        released_ = true;
        return std::move(bytes_);
    }
    void release() override {
        released_ = true;
        std::string().swap(bytes_);
    }

  private:
    std::string bytes_;
};

// A decoded image: 8-bit RGBA pixels, rows top to bottom.
class Texture : public Asset {
  public:
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
        : Asset(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

    // Decodes PNG, JPEG, BMP, TGA or GIF bytes; none when the bytes are no image.
    static std::shared_ptr<Texture> decode(std::string name, std::string_view bytes);
    // The largest picture decode accepts (4096 x 4096); a larger one is refused before decoding.
    static constexpr std::size_t kMaxPixels = std::size_t{4096} * 4096;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    // The pixels to write into (their number stays width * height * 4).
    std::vector<std::uint8_t>& mutableRgba() { return rgba_; }
    void release() override {
        released_ = true;
        width_ = height_ = 0;
        std::vector<std::uint8_t>().swap(rgba_);
    }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

// Makes the asset of a kind from its stored bytes (a texture or a sound is decoded); none when they
// are invalid. Every asset but a text is entered in the registry of loaded assets.
AssetPtr makeAsset(AssetKind kind, std::string name, std::string bytes);

// Encodes RGBA pixels as a PNG file (for tools and test fixtures); empty on failure.
std::string encodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::assets
