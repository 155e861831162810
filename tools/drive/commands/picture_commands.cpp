/*
 * Registers the commands that take pictures or change how the scene is drawn. Shot captures the
 * renderer's current view, which FreeView can replace until it is switched off, while Sheet draws
 * models by name, apart from the scene.
 */
#include "drive/commands/commands.h"
#include "platform/render/contact_sheet.h"
#include "platform/render/model.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/words.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

Json Shot(Driver&, const Arguments& arguments) {
  // Any other second word is ignored.
  const bool bare = arguments.size() > 1 && arguments.Text(1) == "bare";
  Renderer::Get().Capture(!bare).SavePng(arguments.Text(0));
  const DrawCounts counts = Renderer::Get().counts();
  return Json::MakeObject({{"calls", counts.calls}, {"triangles", counts.triangles}});
}

Json FreeView(Driver&, const Arguments& arguments) {
  // Stays empty for "off", which takes the free view away.
  std::optional<Pose> pose;
  if (arguments.Text(0) != "off") pose = {arguments.Point(0), Euler(arguments.Number(3), arguments.Number(4), 0)};
  Renderer::Get().SetFreeView(pose);
  return {};
}

Json Sheet(Driver&, const Arguments& arguments) {
  const std::vector<std::string> models = ListModels(arguments.Text(0));
  if (models.empty()) Fail("no model's name starts with \"{}\"", arguments.Text(0));
  Portrait style;
  // The more models, the smaller the cells: 6 get 360 pixels, 7 get 220 and 29 get 150. Set before
  // the words are read, so that "cell" can override it.
  style.size = glm::ivec2(models.size() <= 6 ? 360 : models.size() <= 28 ? 220 : 150);
  for (size_t i = 2; i < arguments.size(); ++i) {
    for (const Word& word : SplitWords(arguments.Text(i))) {
      if (word.name == "back") {
        // Adds to the yaw so far, so it shows the far side of whatever view the style has.
        style.yaw += 180;
      } else if (!style.Read(word.name == "cell" ? Word{"size", word.value} : word)) {
        Fail("unknown word \"{}\"", word.name);
      }
    }
  }
  std::vector<std::string> faults;
  // Saved before the faults are raised, so the sheet can be looked at even when the command fails.
  DrawContactSheet(models, style, faults).SavePng(arguments.Text(1));
  // Passed as an argument, since braces in a fault would otherwise be read as format fields.
  if (!faults.empty()) Fail("{}", fmt::join(faults, "; "));
  return Json::MakeObject({{"models", models.size()}});
}

// Only the light and the air, for looking at a place: the game's own weather does not change.
Json Look(Driver&, const Arguments& arguments) {
  Instantiate(FromJson<Prefab>("looks/" + arguments.Text(0)));
  return {};
}

}  // namespace

void AddPictureCommands(CommandTable& commands) {
  commands["shot"] = Shot;
  commands["view"] = FreeView;
  commands["sheet"] = Sheet;
  commands["look"] = Look;
  commands["quality"] = [](Driver&, const Arguments& arguments) {
    Quality::SetLevel(RoundToInt(arguments.Number(0)));
    return Json();
  };
  commands["draw"] = [](Driver& driver, const Arguments& arguments) {
    // Any word but "on" turns drawing off.
    driver.SetDrawing(arguments.Text(0) == "on");
    return Json();
  };
}

}  // namespace rb
