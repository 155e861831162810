/*
 * Registers the commands that pass time, switch the app between background and foreground, and
 * inspect or call into the scene. Handlers that return an empty Json add nothing to the answer,
 * while the others build an object whose members the driver merges into it. Find and Call share
 * HasType to look objects up by component, Call by way of FirstWithType.
 */
#include "drive/census.h"
#include "drive/commands/commands.h"
#include "platform/data/journal.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

Json Describe(const Object& object) {
  Json components = Json::MakeObject();
  for (const auto& component : object.components()) {
    components.Set(component->type().name,
                   component->type().Write(component.get()).Set("enabled", component->enabled()));
  }
  return Json::MakeObject({{"name", object.name()},
                           {"path", object.path()},
                           {"tag", object.tag()},
                           {"layer", Layers::Name(object.layer())},
                           {"active", object.active()},
                           {"position", ToJson(object.position())},
                           {"rotation", ToJson(object.rotation())},
                           {"components", components}});
}

bool HasType(const Object& object, std::string_view type) {
  return std::ranges::any_of(object.components(), [type](const auto& component) { return component->type().Is(type); });
}

Json Find(Driver&, const Arguments& arguments) {
  const std::string_view query = arguments.Text(0);
  // Without a colon the search gives npos and the prefix is the whole query, which the next check
  // turns down before the text after the colon is cut out. For "tag:Boss" the prefix is "tag" and
  // the wanted text "Boss".
  const std::string_view by = query.substr(0, query.find(':'));
  if (by == query || (by != "name" && by != "tag" && by != "type")) Fail("find takes name:N, tag:T or type:C");
  const std::string_view wanted = query.substr(by.size() + 1);
  Json objects = Json::MakeArray();
  // Hidden objects are listed too; the "active" member of each description tells them apart.
  for (const Object* object : AllObjects(Inactive::kInclude)) {
    if (by == "name" ? object->name() == wanted : by == "tag" ? object->HasTag(wanted) : HasType(*object, wanted)) {
      objects.Push(Describe(*object));
    }
  }
  return Json::MakeObject({{"objects", objects}});
}

// An active object is preferred to a hidden one.
Object& FirstWithType(std::string_view type) {
  // The second pass goes over active objects again, but it is reached only when none of them had
  // the type.
  for (Inactive inactive : {Inactive::kSkip, Inactive::kInclude}) {
    for (Object* object : AllObjects(inactive)) {
      if (HasType(*object, type)) return *object;
    }
  }
  Fail("the scene has no {}", type);
}

Json Call(Driver&, const Arguments& arguments) {
  const std::string& target = arguments.Text(0);
  std::vector<std::string> values;
  // Each argument is rewritten as JSON before it joins the call text: 5 stays 5, while a bare word
  // such as door does not parse and becomes the quoted string "door".
  for (size_t i = 1; i < arguments.size(); ++i)
    values.push_back(Json::TryParse(arguments.Text(i)).value_or(arguments.Text(i)).Dump());
  // A target without a colon starts with a component type: "Door.Open" looks up the first object
  // with a Door. One with a colon is bound from the top of the world instead.
  Object& from =
      target.find(':') == target.npos ? FirstWithType(target.substr(0, target.find('.'))) : World::Get().top();
  Calls calls;
  calls.Bind(fmt::format("{}({})", target, fmt::join(values, ",")), from);
  calls.Fire();
  return {};
}

Json Events(Driver&, const Arguments&) {
  Json events = Journal::Take();
  // A topic with nothing noted gets an empty array, so a script can read these six without testing
  // for them.
  for (const char* topic : {"analytics", "ads", "sounds", "links", "log", "errors"}) {
    if (!events.Has(topic)) events.Set(topic, Json::MakeArray());
  }
  return events;
}

}  // namespace

void AddSceneCommands(CommandTable& commands) {
  commands["run"] = [](Driver& driver, const Arguments& arguments) {
    // Seconds are rounded to whole frames of 1/60: 0.5 runs 30 frames.
    driver.Run(arguments.Number(0));
    return Json();
  };
  commands["background"] = [](Driver& driver, const Arguments&) {
    driver.runtime().SetInBackground(true);
    return Json();
  };
  commands["foreground"] = [](Driver& driver, const Arguments&) {
    driver.runtime().SetInBackground(false);
    return Json();
  };
  commands["clock"] = [](Driver&, const Arguments& arguments) {
    WallClock::Advance(arguments.Number(0));
    return Json();
  };
  commands["census"] = [](Driver& driver, const Arguments&) { return TakeCensus(driver.runtime().registry()); };
  commands["find"] = Find;
  commands["call"] = Call;
  commands["events"] = Events;
}

}  // namespace rb
