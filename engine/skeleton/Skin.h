// Skins: named sets of attachments, each bound to a slot by slot index and attachment name.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/Atlas.h"

namespace engine::skeleton {

enum class AttachmentKind { Region, BoundingBox, Point };

// What a slot shows. A region attachment is a rectangle placed relative to its slot's bone and drawn
// from an atlas region; the other kinds do not render.
struct Attachment {
    AttachmentKind kind = AttachmentKind::Region;
    std::string name;
    std::shared_ptr<const AtlasRegion> region;  // region attachments only; may be missing
    float x = 0;
    float y = 0;
    float rotation = 0;  // degrees
    float scaleX = 1;
    float scaleY = 1;
    float width = 0;
    float height = 0;
    // Texture coordinates (u, v) of the corners bottom-left, top-left, top-right, bottom-right,
    // refreshed from the region by updateRegion().
    std::array<float, 8> uvs{};

    bool renders() const { return kind == AttachmentKind::Region; }
    void updateRegion();
};

class Skin {
  public:
    using Key = std::pair<int, std::string>;  // slot index, attachment name
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.first != b.first ? a.first < b.first
                                      : std::string_view(a.second) < std::string_view(b.second);
        }
    };
    using Attachments = std::map<Key, Attachment, KeyLess>;

    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Replaces any attachment under the same slot and name.
    void setAttachment(int slot, Attachment attachment);
    const Attachment* attachment(int slot, std::string_view name) const;
    Attachment* attachment(int slot, std::string_view name);
    // Copies every attachment of `other` into this skin; those of `other` win.
    void addSkin(const Skin& other);
    void clear() { attachments_.clear(); }
    bool empty() const { return attachments_.empty(); }
    const Attachments& attachments() const { return attachments_; }
    Attachments& attachments() { return attachments_; }

  private:
    std::string name_;
    Attachments attachments_;
};

}  // namespace engine::skeleton
