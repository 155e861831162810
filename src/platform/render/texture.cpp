/*
 * Makes textures from bitmaps, patterns, render targets and portraits of models. A portrait is
 * drawn only when image() first asks for its pixels, while its size is known from the start.
 * Changes to the pixels give a new version number, and SetBitmap and Update also record the rows
 * touched, which TakeChangedRows hands over once.
 */
#include "platform/render/texture.h"

#include <atomic>

#include "platform/render/gl/painter.h"
#include "platform/render/model.h"
#include "platform/render/pattern.h"
#include "platform/render/words.h"

namespace rb {
namespace {

constexpr int kLargest = 4096;

// Counting starts at 1, which leaves 0 to render targets. The counter is atomic, so two threads
// never get the same number.
uint64_t NextVersion() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

Portrait ReadPortrait(std::string_view text) {
  Portrait portrait;
  for (const Word& word : SplitWords(text)) {
    if (portrait.Read(word)) continue;
    // Words that are no field go back into the model's name: "uzi paint=red yaw=90" leaves "uzi
    // paint=red".
    portrait.model += word.value.empty() ? std::string(word.name) : fmt::format(" {}={}", word.name, word.value);
  }
  return portrait;
}

}  // namespace

bool Portrait::Read(const Word& word) {
  if (word.name == "yaw") {
    yaw = word.number();
  } else if (word.name == "pitch") {
    pitch = word.number();
  } else if (word.name == "roll") {
    roll = word.number();
  } else if (word.name == "zoom") {
    zoom = word.number();
  } else if (word.name == "focus") {
    focus = word.pair();
  } else if (word.name == "size") {
    // A single number gives a square, and "size=9000,0" becomes 4096 by 1.
    size = glm::clamp(word.pair(), Vec2(1), Vec2(kLargest));
  } else if (word.name == "night") {
    night = true;
  } else {
    return false;
  }
  return true;
}

Bitmap Portrait::Draw() const {
  const Asset<Model> subject(model);
  const Quat turn = Euler(pitch, 180 + yaw, roll);
  Extent seen;
  for (const auto* faces : {&subject->mesh.faces, &subject->mesh.glass}) {
    for (const Face& face : *faces) {
      // Undoes the camera's turn, so that the model is measured along the picture's own axes.
      for (const Vertex& vertex : face.corners) seen.Add(glm::conjugate(turn) * vertex.position);
    }
  }
  constexpr float kMargin = 1.06f;
  // The small addend gives even a flat model some depth, on which the clip planes below depend.
  const Vec3 half = seen.size() / 2.0f + 0.001f;
  // Fits whichever side is tighter: halves of 2 across and 1 up in a picture of 256 by 128 both
  // need 1, and the margin makes it 1.06. A zoom of 2 halves that.
  const float halfHeight =
      std::max(half.y, half.x * static_cast<float>(size.y) / static_cast<float>(size.x)) * kMargin / zoom;
  // The eye stands four half depths before the centre, so the model lies between 3 and 5 of them,
  // well within the clip planes at 1 and 6.
  const Vec3 eye = turn * (seen.center() + half * Vec3(focus, -4));
  const View view(eye, turn, {true, 0, halfHeight, half.z, half.z * 6}, size);

  // Lit from over the viewer's shoulder, wherever he stands.
  Lighting lighting{.ambient = Vec3(0.68f),
                    .sun = Vec3(0.46f, 0.44f, 0.39f),
                    .towardsSun = glm::normalize(Euler(0, 180 + yaw, 0) * Vec3(-0.45f, 0.7f, -0.6f))};
  if (night)
    lighting = {
        .ambient = {0.33f, 0.37f, 0.58f}, .sun = {0.18f, 0.22f, 0.34f}, .towardsSun = lighting.towardsSun, .night = 1};
  DrawList list;
  list.Reset(view, lighting);
  // Joints get identity matrices, which shows the model at rest; there is at least one even for a
  // model without joints.
  list.AddModel(*subject, nullptr, colors::kWhite,
                std::vector(std::max<size_t>(subject->mesh.joints.size(), 1), Mat4(1)));
  list.sprites.corners.clear();  // a glare has nothing to add to in a clear background
  return gl::Painter::Get().Snapshot(list);
}

// The size is read before the image is moved away, because size_ is declared before image_ in the
// class.
Texture::Texture(Bitmap image, Kind kind)
    : kind_(kind), size_(image.width, image.height), image_(std::move(image)), version_(NextVersion()) {}

Texture::Texture(Portrait subject)
    : kind_(Kind::kPicture), size_(subject.size), undrawn(std::move(subject)), version_(NextVersion()) {
  // Looks the model up now rather than at the first drawing. The name comes from `undrawn`, since
  // `subject` has already been moved from.
  const Asset<Model> checked(undrawn->model);
}

std::unique_ptr<Texture> Texture::MakeTarget(glm::ivec2 size) {
  auto target = std::make_unique<Texture>(Bitmap(), Kind::kTarget);
  target->version_ = 0;
  target->size_ = glm::clamp(size, glm::ivec2(1), glm::ivec2(kLargest));
  return target;
}

std::unique_ptr<Texture> Texture::Load(const std::string& name) {
  // Without a colon, find gives npos, and adding 1 wraps to 0, so `rest` is the whole name.
  const std::string_view rest = std::string_view(name).substr(name.find(':') + 1);
  if (name.starts_with("model:")) return std::make_unique<Texture>(ReadPortrait(rest));
  if (name.starts_with("target:")) return MakeTarget(ReadPortrait(rest).size);
  return std::make_unique<Texture>(Patterns::Get(name).image, Kind::kPattern);
}

const Bitmap& Texture::image() const {
  if (undrawn) {
    // The portrait is taken out before it is drawn, so this happens once.
    image_ = std::exchange(undrawn, std::nullopt)->Draw();
    version_ = NextVersion();
  }
  return image_;
}

void Texture::SetBitmap(Bitmap image) {
  undrawn.reset();
  image_ = std::move(image);
  size_ = {image_.width, image_.height};
  changed = {0, size_.y};
  version_ = NextVersion();
}

void Texture::Update(int x, int y, const Bitmap& part) {
  image_.Paste(part, x, y);
  const Rows rows{std::max(y, 0), std::min(y + part.height, size_.y)};
  // Joins both spans into one that also covers the gap: rows 0 to 4 and 10 to 12 become 0 to 12.
  changed =
      changed.end > changed.first ? Rows{std::min(changed.first, rows.first), std::max(changed.end, rows.end)} : rows;
  version_ = NextVersion();
}

Bitmap Texture::ReadBack() const { return kind_ == Kind::kTarget ? gl::CanvasOf(*this).Read() : image(); }

}  // namespace rb
