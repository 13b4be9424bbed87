/*
 * Turns local bone poses into world matrices, and the attachments the slots show into quads ready
 * to draw. bones_ and slots_ are sized from the shared data, so one index means the same bone or
 * slot in both places. Changing a pose touches local values only: updateWorldTransform must run
 * before drawList, which reads the matrices as they stand. A change of attachment needs no such
 * step, because drawList reads the slots directly.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>
#include <string>

namespace engine::skeleton {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

const Bone* Skeleton::findBone(std::string_view name) const {
    int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

// The names are copied out before skin_ is replaced, because the slots hold bare pointers into the
// old skin, and dropping the last reference to it would leave them dangling. A hidden slot keeps
// an empty name, which getAttachment resolves to none, so it stays hidden.
void Skeleton::setSkin(std::shared_ptr<const Skin> skin) {
    std::vector<std::string> shown(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].attachment) shown[i] = slots_[i].attachment->name;
    skin_ = std::move(skin);
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i].attachment = getAttachment(static_cast<int>(i), shown[i]);
}

const Attachment* Skeleton::getAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (const Attachment* found = skin_->attachment(slot, name)) return found;
    if (const Skin* fallback = data_->defaultSkin()) return fallback->attachment(slot, name);
    return nullptr;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& setup = data_->bones[i];
        Bone& bone = bones_[i];
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX;
        bone.scaleY = setup.scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i].attachment = getAttachment(static_cast<int>(i), data_->slots[i].attachment);
}

// One forward pass is enough because a parent comes before its children in the data, so p already
// holds this pass's values. The JSON reader refuses a bone listed before its parent.
void Skeleton::updateWorldTransform() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        const float cosR = std::cos(bone.rotation * kDegrees);
        const float sinR = std::sin(bone.rotation * kDegrees);
        // The local matrix is rotation times scale. With rotation 90, scaleX 2 and scaleY 1 it is
        // about (0 -1; 2 0): the bone's x axis points up and is twice as long.
        const float la = cosR * bone.scaleX, lb = -sinR * bone.scaleY;
        const float lc = sinR * bone.scaleX, ld = cosR * bone.scaleY;
        const int parent = data_->bones[i].parent;
        if (parent < 0) {
            // The skeleton's scale multiplies whole rows, so it stretches along the skeleton's
            // axes after the root's own rotation. Children take it over through the parent's
            // matrix and must not apply it again.
            bone.a = la * scaleX_;
            bone.b = lb * scaleX_;
            bone.c = lc * scaleY_;
            bone.d = ld * scaleY_;
            bone.worldX = bone.x * scaleX_;
            bone.worldY = bone.y * scaleY_;
            continue;
        }
        const Bone& p = bones_[static_cast<std::size_t>(parent)];
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

std::vector<DrawItem> Skeleton::drawList() const {
    std::vector<DrawItem> items;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Attachment* attachment = slots_[i].attachment;
        if (!attachment || !attachment->renders()) continue;
        const Bone& bone = bones_[static_cast<std::size_t>(data_->slots[i].bone)];
        DrawItem item;
        item.slot = static_cast<int>(i);
        item.attachment = attachment;
        // An attachment without a region leaves the page null, and the renderer then falls back to
        // another texture.
        if (attachment->region) item.page = attachment->region->page;
        item.uvs = attachment->uvs;
        const float cosR = std::cos(attachment->rotation * kDegrees);
        const float sinR = std::sin(attachment->rotation * kDegrees);
        // Half sizes, since the attachment's x and y place the centre of the quad. Width 10 with
        // scaleX 2 gives hw 10, so the corners run from -10 to 10 around it.
        const float hw = attachment->width * attachment->scaleX / 2;
        const float hh = attachment->height * attachment->scaleY / 2;
        const float corners[4][2] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        for (int k = 0; k < 4; ++k) {
            // Corner in bone space, then in skeleton space.
            const float lx = attachment->x + corners[k][0] * cosR - corners[k][1] * sinR;
            const float ly = attachment->y + corners[k][0] * sinR + corners[k][1] * cosR;
            item.vertices[static_cast<std::size_t>(2 * k)] = bone.a * lx + bone.b * ly + bone.worldX;
            item.vertices[static_cast<std::size_t>(2 * k + 1)] = bone.c * lx + bone.d * ly + bone.worldY;
        }
        items.push_back(item);
    }
    return items;
}

}  // namespace engine::skeleton
