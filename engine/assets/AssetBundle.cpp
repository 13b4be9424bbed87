#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/assets/Files.h"

namespace engine::assets {

namespace {

// Minimal protobuf wire reading and writing for the bundle message.
class WireReader {
  public:
    WireReader(std::string_view data, std::size_t base = 0) : data_(data), base_(base) {}

    bool atEnd() const { return pos_ >= data_.size(); }

    bool varint(std::uint64_t& out) {
        out = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (pos_ >= data_.size()) return false;
            auto byte = static_cast<std::uint8_t>(data_[pos_++]);
            out |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return true;
        }
        return false;
    }

    // Reads one field: its number, wire type, and for length-delimited fields the span of its bytes.
    bool field(std::uint32_t& number, std::uint32_t& type, std::uint64_t& value, std::size_t& offset,
               std::size_t& size) {
        std::uint64_t tag = 0;
        if (!varint(tag) || tag >> 3 == 0 || tag >> 3 > UINT32_MAX) return false;
        number = static_cast<std::uint32_t>(tag >> 3);
        type = static_cast<std::uint32_t>(tag & 7);
        switch (type) {
            case 0:
                return varint(value);
            case 1:
                return skip(8);
            case 5:
                return skip(4);
            case 2: {
                std::uint64_t length = 0;
                if (!varint(length) || length > data_.size() - pos_) return false;
                offset = base_ + pos_;
                size = static_cast<std::size_t>(length);
                pos_ += size;
                return true;
            }
            default:
                return false;
        }
    }

  private:
    bool skip(std::size_t n) {
        if (n > data_.size() - pos_) return false;
        pos_ += n;
        return true;
    }
    std::string_view data_;
    std::size_t base_;
    std::size_t pos_ = 0;
};

void putVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

void putBytes(std::string& out, std::uint32_t number, std::string_view bytes) {
    putVarint(out, (static_cast<std::uint64_t>(number) << 3) | 2);
    putVarint(out, bytes.size());
    out.append(bytes);
}

}  // namespace

std::string encodeBundle(const std::vector<BundleEntry>& entries, std::optional<std::string> main) {
    std::string out;
    putBytes(out, 1, kBundleFormat);
    if (main) putBytes(out, 2, *main);
    for (const auto& e : entries) {
        std::string entry;
        putBytes(entry, 1, e.name);
        putVarint(entry, (2 << 3) | 0);
        putVarint(entry, static_cast<std::uint32_t>(e.kind));
        putBytes(entry, 3, e.data);
        putBytes(out, 3, entry);
    }
    return out;
}

std::unique_ptr<AssetBundle> AssetBundle::open(const std::filesystem::path& file, std::string* error) {
    auto bytes = readFile(file);
    if (!bytes) {
        if (error) *error = "cannot read bundle " + file.string();
        return nullptr;
    }
    return fromBytes(std::move(*bytes), error);
}

std::unique_ptr<AssetBundle> AssetBundle::fromBytes(std::string bytes, std::string* error) {
    std::unique_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->bytes_ = std::move(bytes);
    auto fail = [&](const char* why) -> std::unique_ptr<AssetBundle> {
        if (error) *error = why;
        return nullptr;
    };
    const std::string_view all = bundle->bytes_;
    WireReader reader(all);
    bool formatSeen = false;
    while (!reader.atEnd()) {
        std::uint32_t number = 0, type = 0;
        std::uint64_t value = 0;
        std::size_t offset = 0, size = 0;
        if (!reader.field(number, type, value, offset, size)) return fail("malformed bundle");
        if (type != 2) continue;
        std::string_view span = all.substr(offset, size);
        if (number == 1) {
            if (span != kBundleFormat) return fail("unknown bundle format");
            formatSeen = true;
        } else if (number == 2) {
            bundle->main_ = std::string(span);
        } else if (number == 3) {
            WireReader entryReader(span, offset);
            Entry entry{{}, AssetKind::Text, 0, 0};
            bool hasName = false, hasData = false;
            while (!entryReader.atEnd()) {
                std::uint32_t n = 0, t = 0;
                std::uint64_t v = 0;
                std::size_t o = 0, s = 0;
                if (!entryReader.field(n, t, v, o, s)) return fail("malformed bundle entry");
                if (n == 1 && t == 2) {
                    entry.name = std::string(all.substr(o, s));
                    hasName = true;
                } else if (n == 2 && t == 0) {
                    if (v > kLastAssetKind) return fail("unknown asset kind");
                    entry.kind = static_cast<AssetKind>(v);
                } else if (n == 3 && t == 2) {
                    entry.offset = o;
                    entry.size = s;
                    hasData = true;
                }
            }
            if (!hasName || !hasData) return fail("bundle entry without name or data");
            if (bundle->find(entry.name)) continue;
            bundle->names_.push_back(entry.name);
            bundle->entries_.push_back(std::move(entry));
        }
    }
    if (!formatSeen) return fail("not an asset bundle");
    return bundle;
}

const AssetBundle::Entry* AssetBundle::find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool AssetBundle::contains(std::string_view name) const {
    return !unloaded_ && find(name);
}

AssetPtr AssetBundle::mainAsset() {
    if (!main_) return nullptr;
    return load(*main_);
}

AssetPtr AssetBundle::load(std::string_view name) {
    if (unloaded_) return nullptr;
    const Entry* e = find(name);
    if (!e) return nullptr;
    AssetPtr asset = makeAsset(e->kind, e->name, bytes_.substr(e->offset, e->size));
    if (asset) loaded_.push_back(asset);
    return asset;
}

void AssetBundle::unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects)
        for (auto& weak : loaded_)
            if (auto asset = weak.lock()) asset->release();
    loaded_.clear();
    entries_.clear();
    names_.clear();
    std::string().swap(bytes_);
    unloaded_ = true;
}

struct BundleLoad::Reader {
    std::ifstream in;
};

BundleLoad::BundleLoad(std::filesystem::path file, std::size_t chunkBytes)
    : file_(std::move(file)), chunk_(chunkBytes == 0 ? 1 : chunkBytes) {}

BundleLoad::~BundleLoad() = default;

bool BundleLoad::step() {
    if (done_) return true;
    if (!reader_) {
        reader_ = std::make_unique<Reader>();
        reader_->in.open(file_, std::ios::binary);
        if (!reader_->in) {
            error_ = "cannot read bundle " + file_.string();
            done_ = true;
            return true;
        }
        if (auto size = fileSize(file_)) {
            expected_ = static_cast<std::size_t>(*size);
            bytes_.reserve(*expected_ + 1);
        }
    }
    const std::size_t old = bytes_.size();
    // No further than the file's size and one byte, which finds its end: the buffer keeps to the
    // file's size (a chunk for a small file would cost a chunk of memory per pending load).
    std::size_t want = chunk_;
    if (expected_ && *expected_ >= old) want = std::min(chunk_, *expected_ - old + 1);
    bytes_.resize(old + want);
    reader_->in.read(bytes_.data() + old, static_cast<std::streamsize>(want));
    bytes_.resize(old + static_cast<std::size_t>(reader_->in.gcount()));
    if (reader_->in.bad()) {
        error_ = "cannot read bundle " + file_.string();
        done_ = true;
    } else if (reader_->in.eof()) {
        bundle_ = AssetBundle::fromBytes(std::move(bytes_), &error_);
        done_ = true;
    }
    if (done_) reader_.reset();
    return done_;
}

}  // namespace engine::assets
