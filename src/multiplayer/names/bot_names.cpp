// The nicknames of the match players, put together from two short word lists so that every one is invented and
// harmless. A few come out twice, as they would among real players.
#include <set>

#include "multiplayer/names/set_name.h"

namespace rb {
namespace {

// With the repeats below this makes the 1,483 names promised in the header.
constexpr size_t kDistinct = 1466;
constexpr size_t kRepeated = 17;

constexpr std::string_view kAdjectives[] = {
    "Rusty",  "Sleepy", "Grumpy", "Lucky",  "Sneaky", "Mighty", "Tiny",   "Brave",  "Fuzzy",  "Quick",  "Silent",
    "Jolly",  "Crispy", "Salty",  "Soggy",  "Wobbly", "Zesty",  "Dusty",  "Lazy",   "Noisy",  "Frosty", "Sunny",
    "Cosmic", "Turbo",  "Mega",   "Hyper",  "Odd",    "Wild",   "Spicy",  "Fancy",  "Shady",  "Stormy", "Gloomy",
    "Bouncy", "Clumsy", "Cheeky", "Toasty", "Rowdy",  "Nifty",  "Plucky", "Sturdy", "Grim",   "Feral",  "Mellow",
    "Crafty", "Swift",  "Steel",  "Iron",   "Neon",   "Pixel",  "Lone",   "Last",   "Little", "Big",
};

constexpr std::string_view kNouns[] = {
    "Badger",  "Pickle",  "Wombat",   "Taco",    "Noodle",  "Muffin",  "Goose",  "Otter",   "Llama",   "Walrus",
    "Turnip",  "Cactus",  "Pigeon",   "Hamster", "Yeti",    "Gizmo",   "Rocket", "Biscuit", "Sprout",  "Beetle",
    "Moose",   "Ferret",  "Pancake",  "Radish",  "Raccoon", "Falcon",  "Shrimp", "Bagel",   "Donut",   "Kettle",
    "Wrench",  "Sock",    "Boot",     "Lantern", "Carrot",  "Mango",   "Pebble", "Comet",   "Toad",    "Gecko",
    "Mole",    "Crow",    "Hedgehog", "Panda",   "Tractor", "Spanner", "Bucket", "Brick",   "Crumpet", "Waffle",
    "Nugget",  "Parsnip", "Squid",    "Lobster", "Hornet",  "Magpie",  "Weasel", "Marmot",  "Scrap",   "Rambler",
    "Drifter", "Scout",   "Rebel",    "Nomad",   "Pilot",   "Ninja",
};

constexpr std::string_view kEndings[] = {"!", ".", "!!"};

// `digits` must be 1 to 4, as it picks the limit. It is the most digits, not a fixed width:
// nothing is padded, so 1507 with 2 digits gives "7".
std::string Number(uint32_t state, int digits) {
  const int limits[] = {10, 100, 1000, 10000};
  return std::to_string(state % limits[digits - 1]);
}

// One name of several forms, chosen by a scrambled counter so that neighbours in the table differ.
std::string Compose(uint32_t draw) {
  // Each word divides the draw by its own salt, so that the words do not move in step. Draw 1000
  // gives adjective 142 % 54 = 34, "Clumsy", and noun 2, "Wombat"; 1000 % 23 = 11 then makes "The
  // Clumsy Wombat".
  const auto pick = [&](auto& list, uint32_t salt) { return std::string(list[(draw / salt) % std::size(list)]); };
  const std::string adjective = pick(kAdjectives, 7);
  const std::string noun = pick(kNouns, 389);
  const std::string other = pick(kNouns, 23);
  // The number of cases sets how common a form is: 4 draws in 23 join adjective and noun, while
  // the default is left with remainder 22 alone.
  switch (draw % 23) {
    case 0:
    case 1:
    case 2:
    case 3:
      return adjective + noun;
    case 4:
    case 5:
    case 6:
      return noun + Number(draw / 5, 2);
    case 7:
    case 8:
      return adjective + " " + noun;
    case 9:
    case 10:
      return adjective + noun + Number(draw / 3, 1 + draw % 3);
    case 11:
      return "The " + adjective + " " + noun;
    case 12:
      return noun + " " + other;
    case 13:
      return "xX" + noun + "Xx";
    case 14:
      return noun + "-" + other;
    case 15:
      return "Mr." + noun;
    case 16:
      return noun + "'s " + other;
    case 17:
      return "@" + adjective + noun;
    case 18:
      return noun + "Lord" + Number(draw / 11, 2);
    case 19:
      return adjective + ", " + noun + "!";
    case 20:
      return "Dr." + noun;
    case 21:
      // `data()` serves as a C string here because each ending views a whole literal, with its
      // closing zero.
      return adjective + noun + kEndings[draw % 3].data();
    default: {
      std::string lower = noun;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return lower + Number(draw / 13, 3);
    }
  }
}

// The order and content of the table follow from the word lists, the forms and the constants
// together; changing one of them changes the names.
std::vector<std::string> MakeNames() {
  std::vector<std::string> names;
  std::set<std::string, std::less<>> seen;
  uint32_t state = 20261229;
  while (names.size() < kDistinct) {
    // Unsigned overflow wraps, which the sequence relies on. The low 8 bits are dropped below
    // because in such a generator they repeat after few steps.
    state = state * 1664525u + 1013904223u;  // a fixed sequence: the table never changes
    std::string name = Compose(state >> 8);
    // A rejected name only costs another step, but the forms must be able to yield `kDistinct`
    // different names of 3 to 22 characters, or the loop would not end.
    if (name.size() < 3 || name.size() > 22 || !seen.insert(name).second) continue;
    names.push_back(std::move(name));
  }
  // Appends copies of entries 41, 124, 207 and so on up to 1369. These are all different, so no
  // name occurs more than twice.
  for (size_t i = 0; i < kRepeated; ++i) names.push_back(names[(i * 83 + 41) % kDistinct]);
  return names;
}

}  // namespace

const std::vector<std::string>& SetName::botNames() {
  // Built at the first call and kept from then on, so references into it, such as those from
  // `RandomBotName`, stay valid.
  static const std::vector<std::string> names = MakeNames();
  return names;
}

}  // namespace rb
