#include "drive/commands/commands.h"
#include "platform/base/error.h"
#include "platform/data/codec.h"
#include "platform/storage/prefs.h"

namespace rb {

void AddSaveCommands(CommandTable& commands) {
  commands["prefs"] = [](Driver&, const Arguments&) {
    Json prefs = Json::MakeObject();
    for (const auto& [key, value] : Prefs::all()) prefs.Set(key, std::visit([](auto& v) { return ToJson(v); }, value));
    return Json::MakeObject({{"prefs", prefs}});
  };
}

// The kind of JSON value gives the type: 5, 5.0 and "5" differ. A boolean is stored as 1 or 0; null deletes the key.
void StorePrefs(const Json& prefs) {
  for (const auto& [key, value] : prefs.members()) {
    if (value.isNull()) {
      Prefs::Delete(key);
    } else if (value.isBool() || value.isInteger()) {
      Prefs::SetInt(key, value.isBool() ? value.AsBool() : value.AsInt());
    } else if (value.isNumber()) {
      Prefs::SetFloat(key, value.AsFloat());
    } else {
      Prefs::SetString(key, value.isString() ? value.AsString() : value.Dump());
    }
  }
}

}  // namespace rb
