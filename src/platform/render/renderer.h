#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/environment.h"
#include "platform/render/view.h"
#include "platform/scene/system.h"

namespace rb {

class Camera;
class Drawable;
struct Model;
struct StaticMesh;
class Particles;
class Texture;

struct DrawCounts {
  int calls = 0;
  int triangles = 0;
};

// Knows all that can be seen. Every frame it moves particles on and finds out what is visible; when a frame is drawn it
// makes the picture, in the window or off screen.
class Renderer : public System {
 public:
  static Renderer& Get() { return GetSystem<Renderer>(); }
  Renderer();
  ~Renderer() override;

  // Draws the world as it stands and reads the picture back.
  Bitmap Capture(bool withInterface = true);
  // Pictures are taken from here instead of from the cameras. The game does not notice.
  void SetFreeView(std::optional<Pose> pose) { freeView = pose; }
  // Of the last picture.
  DrawCounts counts() const { return counts_; }
  // Where the main camera stood as the frame began; none without one. For what may do less far from it.
  static std::optional<Vec3> eye() { return Get().eye_; }
  // Just loaded, as a scene's fields are read: its copy in the driver is made over the next drawn frames, a few at a
  // time, and not all in the first picture that shows it.
  static void CopySoon(const Model& model);
  static void CopySoon(const StaticMesh& mesh);

 private:
  friend struct Atmosphere;
  friend class Camera;
  friend class Drawable;
  friend class Light;
  friend class Particles;
  struct Drawing;

  void BeginFrame() override;
  void LateFrame() override;
  void Draw() override;
  void SceneChanging() override { atmosphere = {}; }

  // Of a drawable that keeps its sphere here.
  struct Sphere {
    Vec3 centre{0};
    float radius = 0;
    float farthest = 0;  // 0 leaves it to the view
    int layer = 0;
    bool known = false;  // false asks the drawable each frame
    bool seen = false;   // at the last test
    bool quiet = false;  // the drawable has nothing to do in the test and is never asked
    bool SeenBy(const View& view) const;
  };

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  bool Holds(const Drawable& drawable) const;
  void FindShownCameras();
  void Cull();
  Drawing& drawing();
  void DrawPicture(bool still, bool withInterface);
  void CopySome();
  void Collect(const Camera* camera, Vec2 pixels);
  void CopyPicture(const Camera& camera, Texture& picture);

  Atmosphere atmosphere;
  std::vector<Drawable*> drawables;
  std::vector<Sphere> spheres;  // one for each drawable, in the same order
  std::vector<Camera*> cameras;
  std::vector<Light*> suns;
  std::vector<Particles*> effects;  // those that play; null where one has just stopped
  std::vector<Ref<Camera>> shown;   // in the order of drawing
  std::vector<View> views;
  std::vector<Ref<Drawable>> changed;
  std::optional<Pose> freeView;
  std::unique_ptr<Drawing> drawing_;
  std::deque<std::variant<const Model*, const StaticMesh*>> toCopy;
  DrawCounts counts_;
  std::optional<Vec3> eye_;
};

}  // namespace rb
