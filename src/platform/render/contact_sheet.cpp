/*
 * Lays out one cell per model, row by row, with the portrait above its name and figures. Each
 * portrait is drawn with transparency, put over a day or night colour by Over, and pasted into the
 * sheet. An Error from one model is caught inside the loop, so the others are still drawn.
 */
#include "platform/render/contact_sheet.h"

#include "platform/render/block_font.h"
#include "platform/render/model.h"

namespace rb {
namespace {

constexpr int kLabelHeight = 28;
constexpr Pixel kDay{150, 172, 190, 255}, kNight{30, 36, 70, 255}, kPaper{24, 25, 32, 255}, kBroken{190, 40, 40, 255};
constexpr Pixel kName{255, 255, 255, 255}, kFigures{160, 166, 180, 255};

Bitmap Over(Bitmap picture, Pixel background) {
  for (Pixel& pixel : picture.pixels) {
    // The colours need the old alpha, so it may be set to 255 only after this loop.
    for (int i = 0; i < 3; ++i)
      pixel[i] = static_cast<uint8_t>((pixel[i] * pixel[3] + background[i] * (255 - pixel[3])) / 255);
    pixel[3] = 255;
  }
  return picture;
}

}  // namespace

Bitmap DrawContactSheet(const std::vector<std::string>& models, Portrait style, std::vector<std::string>& faults) {
  const int count = static_cast<int>(models.size());
  // Twelve models give the root of 20.4, rounded up to 5 columns, and so 3 rows. With no models
  // there is still one column, which keeps the divisions valid, and no row.
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.7))), 1, std::max(count, 1));
  const glm::ivec2 cell = style.size + glm::ivec2(2, kLabelHeight);
  Bitmap sheet(columns * cell.x, (count + columns - 1) / columns * cell.y, kPaper);
  for (int i = 0; i < count; ++i) {
    const int x = i % columns * cell.x, y = i / columns * cell.y, middle = x + cell.x / 2;
    style.model = models[i];
    // Without a slash rfind gives npos, and adding 1 wraps to 0: the whole name is kept.
    const std::string name = models[i].substr(models[i].rfind('/') + 1);
    sheet.Write(name, middle, y + style.size.y + 3, BlockText(name).width * 2 < cell.x ? 2 : 1, kName);
    // The name is written before this, so that a broken cell can still be told by its label.
    try {
      sheet.Paste(Over(style.Draw(), style.night ? kNight : kDay), x + 1, y);
      const Mesh& mesh = Asset<Model>(models[i])->mesh;
      const Vec3 size = mesh.extent.size();
      sheet.Write(fmt::format("{} tris  {:.1f} x {:.1f} x {:.1f}", mesh.triangles(), size.x, size.y, size.z), middle,
                  y + style.size.y + 17, 1, kFigures);
    } catch (const Error& fault) {
      sheet.Fill(x + 1, y, style.size.x, style.size.y, kBroken);
      faults.push_back(fault.what());
    }
  }
  return sheet;
}

}  // namespace rb
