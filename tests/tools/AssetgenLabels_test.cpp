// The art tells by pictures: over the gathered manifests (the committed ones and those the art scripts
// draw), no picture of a sprite carries a word or a number, except the signs, buttons and combo words
// that are text by nature.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kManifests = std::filesystem::path(QUORVALE_BUILD_DIR) / "generated" / "all-art";

// One picture a manifest line makes or implies, with the text assetgen writes into it.
struct SPicture {
  std::string where;  // "file:line"
  std::string entry;  // "file name": the manifest's file name and the object, part or texture path
  std::string path;   // the image, relative to Data/
  std::string label;
  bool numbered = false;  // frame strips write each frame's number
};

using Keys = std::map<std::string, std::string>;

// The words of a manifest line: blanks split them, quotes group them, a '#' that begins a word ends the line.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, started = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      started = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (started) words.push_back(word);
      word.clear();
      started = false;
    } else if (c == '#' && !quoted && !started) {
      break;
    } else {
      word += c;
      started = true;
    }
  }
  if (started) words.push_back(word);
  return words;
}

std::string Get(const Keys& keys, const std::string& key, const std::string& fallback) {
  const auto found = keys.find(key);
  return found == keys.end() ? fallback : found->second;
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The pictures of one manifest: texture lines, and the images models and parts imply.
class CManifestReader {
public:
  void Read(std::istream& in, const std::string& name) {
    Keys defaults;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::vector<std::string> words = Words(line);
      if (words.empty()) continue;
      Keys keys = words[0] == "default" ? Keys() : defaults;
      std::vector<std::string> args;
      for (size_t i = 1; i < words.size(); ++i) {
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos) args.push_back(words[i]);
        else keys[words[i].substr(0, equals)] = words[i].substr(equals + 1);
      }
      const std::string where = name + ":" + std::to_string(number);
      if (words[0] == "default") {
        for (const auto& [key, value] : keys) {
          if (value.empty()) defaults.erase(key);
          else defaults[key] = value;
        }
      } else if (words[0] == "texture" && !args.empty()) {
        Texture(where, name, args[0], keys);
      } else if (words[0] == "model" && args.size() > 1) {
        mObject = args[1];
        mPart = 1;
        Implied(where, name, mObject, keys);
      } else if (words[0] == "part") {
        Implied(where, name, mObject + "_" + std::to_string(++mPart), keys);
      }
    }
  }

  // Every picture: a texture line's own, else the one a model or part implies.
  std::vector<SPicture> Pictures() const {
    std::vector<SPicture> pictures;
    for (const auto& [path, picture] : mTextures) pictures.push_back(picture);
    for (const SPicture& picture : mImplied)
      if (!mTextures.count(picture.path)) pictures.push_back(picture);
    return pictures;
  }

private:
  void Texture(const std::string& where, const std::string& file, const std::string& path, const Keys& keys) {
    const std::string stem = std::filesystem::path(path).stem().string();
    const bool strip = std::stoi(Get(keys, "frames", "1")) > 1;
    mTextures[path] = {where, file + " " + path, path, Get(keys, "label", stem), strip && !keys.count("fill")};
  }

  void Implied(const std::string& where, const std::string& file, const std::string& base, const Keys& keys) {
    const std::string image = Get(keys, "tex", base + ".png");
    if (image == "none") return;
    const bool framed = keys.count("frames") != 0;
    const std::string path = "Textures/" + Get(keys, "folder", "Game") + "/" + image;
    mImplied.push_back({where, file + " " + base, path, Get(keys, "label", framed ? "" : base), framed});
  }

  std::map<std::string, SPicture> mTextures;
  std::vector<SPicture> mImplied;
  std::string mObject;
  int mPart = 0;
};

std::vector<SPicture> AllPictures() {
  std::vector<std::filesystem::path> files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(kManifests))
    if (item.path().extension() == ".txt") files.push_back(item.path());
  std::sort(files.begin(), files.end());
  std::vector<SPicture> pictures;
  for (const auto& file : files) {
    CManifestReader reader;
    std::ifstream in(file);
    reader.Read(in, file.filename().string());
    for (SPicture& picture : reader.Pictures()) pictures.push_back(std::move(picture));
  }
  return pictures;
}

bool CarriesText(const SPicture& picture) { return picture.numbered || !Blank(picture.label); }

// Entries ("manifest object") whose text is what they are.
const char* const kTextByNature[] = {
    // The combo words and their numbers.
    R"(level_shared\.txt (BonusCombo_text|SuperCombo_text|Dwa|Tri|Chetire|Pyat|Shest|Sem|Vosem|Devet))",
    // Buttons: the level's menu button, the hint's close cross and the house panel's tabs.
    R"(hud\.txt (Menu|Hint_close)(_[SND])?)", R"(house\.txt TR_back_\d+)",
    // Signs: captions of the panels, the salon's and studio's name boards, the loading line, the closed
    // station's card, the leaflets' adverts, the map's streets and places.
    R"(hud\.txt Game_panel_\d+)", R"(mainmenu\.txt Main_decl_\d+)", R"(shell\.txt (Start_loder_\d+|Logo))",
    R"(shell\.txt Textures/Logo/Logo\d+\.jpg)", R"(windows\.txt Logos)", R"(shop\.txt B_Tovary_Tabl_text)",
    R"(stations\.txt Textures/Game/Stan_Closed\.png)", R"(stylegames\.txt Textures/Interface/mini_rekl_\w+\.png)",
    R"(trophies\.txt Magazin_\d_\d+)", R"(map\.txt (MAP_back|(VaruvHouse|Shop\d|Minigame_\d\d)(_[SND])?)_\d+)",
    // The client's-pet games' and the quizzes' panel captions, the rooms' name boards, the studio's name.
    R"(petgames\.txt (Panel_[35]|S_back_\w+_\d+))", R"(quizzes\.txt (Panel_4|S_tervolin_3))",
    // The food quiz's captions: a food's name says no more than its picture, and not who eats it.
    R"(quizzes\.txt S_food_\w+_\d+)",
    // Question marks whose meaning is the question: a wish not yet told, any procedure at all.
    R"(level_shared\.txt (vopros|Textures/Game/Icon_Question\.png))",
    // The art pipeline's own samples, which its tests read.
    R"(samples\.txt .*)",
};

template <size_t N>
bool Matches(const char* const (&patterns)[N], const std::string& entry) {
  return std::any_of(std::begin(patterns), std::end(patterns),
                     [&](const char* pattern) { return std::regex_match(entry, std::regex(pattern)); });
}

// The pictures of a manifest's text that carry text and are not text by nature.
std::vector<std::string> Offending(const std::string& file, const std::string& text) {
  CManifestReader reader;
  std::istringstream in(text);
  reader.Read(in, file);
  std::vector<std::string> entries;
  for (const SPicture& picture : reader.Pictures())
    if (CarriesText(picture) && !Matches(kTextByNature, picture.entry)) entries.push_back(picture.entry);
  return entries;
}

TEST(AssetgenLabels, AWordOnADiscIsFoundWhereverTheManifestPutsIt) {
  using Entries = std::vector<std::string>;
  // A named label, the object's name as the default one, a file's default label and numbered frames.
  EXPECT_EQ(Offending("icons.txt", "model M.KYRM S_moika_1 shape=disc label=\"BATH\"\n"), Entries{"icons.txt S_moika_1"});
  EXPECT_EQ(Offending("icons.txt", "model M.KYRM Tor shape=ring label=\"\"\npart shape=quad\n"), Entries{"icons.txt Tor_2"});
  EXPECT_EQ(Offending("a.txt", "default label=RUG\nmodel M.KYRM Kovrik shape=disc\n"), Entries{"a.txt Kovrik"});
  EXPECT_EQ(Offending("a.txt", "texture Textures/Game/Mark.png frames=4 label=\"\"\n"),
            Entries{"a.txt Textures/Game/Mark.png"});
  // Plain colour, a picture without text, a texture line's blank picture over a model's word, a gauge.
  EXPECT_EQ(Offending("a.txt", "model M.KYRM Disc shape=disc tex=none\n"), Entries{});
  EXPECT_EQ(Offending("a.txt", "default label=\" \"\nmodel M.KYRM Bone shape=quad\n"), Entries{});
  EXPECT_EQ(Offending("a.txt", "model M.KYRM Ball label=BALL tex=B.png folder=Interface\n"
                               "texture Textures/Interface/B.png label=\"\"\n"), Entries{});
  EXPECT_EQ(Offending("a.txt", "texture Textures/Game/Gauge.png frames=8 fill=bar label=\"\"\n"), Entries{});
  // The combo words are words by nature.
  EXPECT_EQ(Offending("level_shared.txt", "model M.KYRM Tri label=3\n"), Entries{});
}

TEST(AssetgenLabels, NoSpriteIsAWordOnAShape) {
  for (const SPicture& picture : AllPictures()) {
    if (!CarriesText(picture) || Matches(kTextByNature, picture.entry)) continue;
    ADD_FAILURE() << picture.where << ": " << picture.entry << " carries \""
                  << (picture.numbered ? picture.label + " <frame numbers>" : picture.label) << "\"";
  }
}

}  // namespace
