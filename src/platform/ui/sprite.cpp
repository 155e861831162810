#include "platform/ui/sprite.h"

#include "platform/render/texture.h"
#include "platform/scene/schema.h"
#include "platform/ui/brush.h"

namespace rb {

// Its parts are painted in the order of the fields; each is left out while it is clear or empty.
struct SpriteLook {
  static void Describe(Schema<SpriteLook>& type) {
    using L = SpriteLook;
    type.Field("square", &L::square).Field("area", &L::area).Field("turn", &L::turn).Field("radius", &L::radius);
    type.Field("shadow", &L::shadow).Field("lip", &L::lip).Field("lipColor", &L::lipColor);
    type.Field("color", &L::color).Field("bottomColor", &L::bottomColor).Field("softness", &L::softness);
    type.Field("rays", &L::rays).Field("border", &L::border).Field("borderColor", &L::borderColor);
    type.Field("icon", &L::icon).Field("iconColor", &L::iconColor);
    type.Field("model", &L::model).Field("layers", &L::layers);
  }

  Json source;
  bool square = false;    // keeps to the largest square in the middle of the box
  Vec4 area{0, 0, 1, 1};  // left, bottom, right and top, in shares of the box
  float turn = 0;         // degrees, anticlockwise
  float radius = 0;       // canvas units, as are the other lengths
  float shadow = 0;
  float lip = 0;  // the thickness that a button shows under its face
  Color lipColor = colors::kBlack;
  Color color = colors::kClear;
  std::optional<Color> bottomColor;  // with rays, the colour at the rim
  float softness = 0;
  int rays = 0;  // paints that many wedges in place of the box
  float border = 0;
  Color borderColor;
  std::string icon;
  Color iconColor;
  std::string model;  // its name and the words of a Portrait
  std::shared_ptr<const Texture> texture;
  std::vector<Sprite> layers;

  char32_t iconLetter = 0;
  mutable Asset<Texture> portrait;  // of the model, at the size in which it was last painted
};

namespace {

constexpr Color kShadowColor{0, 0, 0.03f, 0.45f};

// Every entry of every file in ui/sprites/, read when it is first asked for.
class SpriteSheet {
 public:
  static std::unique_ptr<SpriteSheet> Load(const std::string& folder) {
    auto sheet = std::make_unique<SpriteSheet>();
    for (const std::string& file : Assets::List(folder)) {
      for (const Json entries = Assets::ReadData(file); const auto& [name, entry] : entries.members()) {
        if (!sheet->entries_.emplace(name, Entry{entry, {}}).second)
          Fail("{}.json: a second sprite \"{}\"", file, name);
      }
    }
    return sheet;
  }

  const Sprite& Find(const std::string& name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) Fail("unknown sprite \"{}\"", name);
    Entry& entry = found->second;
    if (!entry.sprite) entry.sprite = InContext("sprite " + name, [&] { return FromJson<Sprite>(entry.data); });
    return entry.sprite;
  }

 private:
  struct Entry {
    Json data;
    Sprite sprite;
  };
  std::map<std::string, Entry> entries_;
};

float Shorter(const Box2& box) { return std::min(box.size().x, box.size().y); }

void PaintShape(const SpriteLook& look, const Brush& brush, Box2 box) {
  if (look.shadow > 0) {
    brush.Fill(box.Grown(look.shadow / 4).Moved({0, -look.shadow / 3}), look.radius + look.shadow / 2, kShadowColor,
               kShadowColor, look.shadow);
  }
  if (look.lip > 0) {
    brush.Fill(box.Moved({0, -look.lip}), look.radius, look.lipColor);
  }
  const Color bottom = look.bottomColor.value_or(look.color);
  for (int ray = 0; ray < look.rays; ++ray) {
    const float period = 360.f / static_cast<float>(look.rays);
    const float from = period * static_cast<float>(ray);
    brush.Wedge(box.center(), Shorter(box) / 2, from, from + period / 2, look.color, bottom);
  }
  if (look.rays == 0) brush.Fill(box, look.radius, bottom, look.color, look.softness);
  if (look.border > 0) brush.Outline(box, look.radius, look.border, look.borderColor);
}

void PaintModel(const SpriteLook& look, const Brush& brush, Box2 box) {
  // In a few steps, so that a box that grows or shrinks does not ask for a new picture in every frame.
  constexpr float kPixelStep = 32;
  const glm::ivec2 pixels(glm::ceil(brush.PixelsOf(box.size()) / kPixelStep) * kPixelStep);
  const Vec2 size = Vec2(pixels) * std::min(box.size().x / pixels.x, box.size().y / pixels.y);
  if (look.portrait->size() != pixels) {
    look.portrait = Asset<Texture>(fmt::format("model:{} size={},{}", look.model, pixels.x, pixels.y));
  }
  brush.Picture(Box2::Around(box.center(), size), *look.portrait, {});
}

}  // namespace

Sprite::Sprite(std::string_view name) : Sprite(FromJson<Sprite>(name)) {}

Sprite::Sprite(std::shared_ptr<const Texture> texture) {
  auto look = std::make_shared<SpriteLook>();
  look->texture = std::move(texture);
  look_ = std::move(look);
}

void Sprite::Paint(const Brush& outer, Box2 box) const {
  if (!look_) return outer.Fill(box, 0, colors::kWhite);
  const SpriteLook& look = *look_;
  if (look.square) box = Box2::Around(box.center(), Vec2(Shorter(box)));
  box = {box.At({look.area.x, look.area.y}), box.At({look.area.z, look.area.w})};
  if (Shorter(box) <= 0) return;
  Brush brush = outer;
  brush.placement.box = box;
  if (look.turn != 0) brush.Transform(Vec2(0), look.turn, 1);

  PaintShape(look, brush, box);
  if (look.iconLetter) brush.Icon(look.iconLetter, box.center(), Shorter(box), look.iconColor);
  if (!look.model.empty()) PaintModel(look, brush, box);
  if (look.texture) brush.Picture(box, *look.texture, {});
  for (const Sprite& layer : look.layers) layer.Paint(brush, box);
}

void Codec<Sprite>::Read(const Json& json, Sprite& sprite) {
  Json fields = json;
  if (json.isString()) {
    const std::string& name = json.AsString();
    const size_t colon = name.find(':');
    fields = colon == std::string::npos ? Json::MakeObject({{"like", name}})
                                        : Json::MakeObject({{name.substr(0, colon), name.substr(colon + 1)}});
  }
  auto look = std::make_shared<SpriteLook>();
  if (const Json* like = fields.Find("like")) *look = *Asset<SpriteSheet>("ui/sprites")->Find(like->AsString()).look_;
  fields.Erase("like");
  Codec<SpriteLook>::Read(fields, *look);
  look->source = json;
  if (!look->icon.empty()) {
    look->iconLetter = fonts::FindIcon(look->icon).value_or(0);
    if (!look->iconLetter) Fail("unknown icon \"{}\"", look->icon);
  }
  if (!look->model.empty()) look->portrait = Asset<Texture>("model:" + look->model);
  sprite.look_ = std::move(look);
}

Json Codec<Sprite>::Write(const Sprite& sprite) { return sprite ? sprite.look_->source : Json(); }

}  // namespace rb
