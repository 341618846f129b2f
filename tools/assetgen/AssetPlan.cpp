/*
 * Turns manifest lines into checked plans for object files, textures and sounds. Build passes each
 * line to the handler for its kind, which wraps the keys in a KeyReader and runs the Read and
 * Check helpers until one fails; that helper's error text becomes the line's message. Lines are
 * not independent: AddObject marks the object it stored last, and a part line extends that one, so
 * manifest order matters. Images implied by models are only collected along the way, and Textures
 * weighs them against the explicit texture lines once everything has been read.
 */
#include "assetgen/AssetPlan.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kDefaultTextureSide = 128;
// Limits each side of a single frame; a whole strip may be up to four times as long, see
// AddTexture.
constexpr int kMaxTextureSide = 2048;
// Bounds both frames= and strip=.
constexpr int kMaxFrames = 256;
// Counted in corners; pts holds two numbers for each, so up to 512 numbers pass the count check in
// ReadPolygon.
constexpr size_t kMaxPolygonCorners = 256;

// "1,2.5,-3" into numbers; false (with the bad part in `bad`) for anything else.
bool ParseNumberList(const std::string& text, std::vector<double>& out, std::string& bad) {
  out.clear();
  // getline yields no empty piece after a final comma, so "1,2," would pass as two numbers without
  // this test.
  if (text.empty() || text.back() == ',') {
    bad = text;
    return false;
  }
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) {
    char* end = nullptr;
    double number = std::strtod(part.c_str(), &end);
    // strtod stops at the first character it cannot use, so "2x" leaves `end` on the x. An empty
    // piece leaves `end` on the terminator and needs its own test, and isfinite turns away "nan",
    // "inf" and overflows such as 1e999.
    if (part.empty() || *end != '\0' || !std::isfinite(number)) {
      bad = part;
      return false;
    }
    out.push_back(number);
  }
  return true;
}

// Reads one line's keys: the line's own first, then the file's defaults. Keys the kind does not know
// are an error on the line itself; defaults it does not know are simply not meant for it.
class KeyReader {
public:
  // Both arguments are kept as references, so the line and the key set must outlive the reader.
  KeyReader(const ManifestLine& line, const std::set<std::string>& known) : mLine(line), mKnown(known) {}

  // Handlers call this before reading anything: a misspelt key is one that no reader looks up, so
  // without this check it would be ignored silently.
  bool CheckKnown(std::string& error) const {
    for (const auto& entry : mLine.keys) {
      if (mKnown.count(entry.first) == 0) {
        error = "unknown key '" + entry.first + "' for " + mLine.kind;
        return false;
      }
    }
    return true;
  }

  // Null means that neither the line nor its applicable defaults have the key. The pointer refers
  // to the string held in the manifest line, so it is good only as long as that line is.
  const std::string* Find(const std::string& key) const {
    auto own = mLine.keys.find(key);
    if (own != mLine.keys.end()) return &own->second;
    auto fallback = mLine.defaults.find(key);
    if (fallback != mLine.defaults.end() && mKnown.count(key)) return &fallback->second;
    return nullptr;
  }

  // The fallback applies only when the key is absent; a key present with an empty value yields the
  // empty string.
  std::string Text(const std::string& key, const std::string& fallback) const {
    const std::string* value = Find(key);
    return value ? *value : fallback;
  }

  // Comma-separated numbers, minCount to maxCount of them; `out` stays as it is without the key.
  bool Numbers(const std::string& key, size_t minCount, size_t maxCount, std::vector<double>& out,
               std::string& error) const {
    const std::string* value = Find(key);
    // A missing key counts as success, so callers either preset `out` with their default or test
    // it for emptiness afterwards.
    if (!value) return true;
    std::string bad;
    if (!ParseNumberList(*value, out, bad)) {
      error = key + "=" + *value + ": '" + bad + "' is not a number";
      return false;
    }
    // `out` has already been overwritten here, so after a failure its contents must not be used.
    if (out.size() < minCount || out.size() > maxCount) {
      error = key + "=" + *value + ": expected " + std::to_string(minCount) +
              (maxCount > minCount ? " to " + std::to_string(maxCount) : std::string()) + " numbers";
      return false;
    }
    return true;
  }

  // Without the key `out` keeps its value, which is how "at" and "off" stay at the zeros set in
  // the plan structs.
  bool Vector(const std::string& key, Vec3d& out, std::string& error) const {
    std::vector<double> values;
    if (!Numbers(key, 3, 3, values, error)) return false;
    if (values.size() == 3) out = {values[0], values[1], values[2]};
    return true;
  }

  // Both limits are inclusive, and `out` changes only on success, so a caller's preset survives a
  // missing key.
  bool Number(const std::string& key, double minValue, double maxValue, double& out, std::string& error) const {
    std::vector<double> values;
    if (!Numbers(key, 1, 1, values, error)) return false;
    // Empty can only mean that the key is absent, since a key that is present must give exactly
    // one number.
    if (values.empty()) return true;
    if (values[0] < minValue || values[0] > maxValue) {
      // A stream prints 0.05 as "0.05", where std::to_string would print "0.050000".
      std::ostringstream text;
      text << key << "=" << values[0] << ": must be between " << minValue << " and " << maxValue;
      error = text.str();
      return false;
    }
    out = values[0];
    return true;
  }

  bool Integer(const std::string& key, int minValue, int maxValue, int& out, std::string& error) const {
    // Starting from the current value lets a missing key pass the whole-number test and write the
    // same value back. The range check in Number comes first, so the cast below cannot overflow.
    double value = out;
    if (!Number(key, minValue, maxValue, value, error)) return false;
    if (value != std::floor(value)) {
      error = key + ": must be a whole number";
      return false;
    }
    out = static_cast<int>(value);
    return true;
  }

private:
  const ManifestLine& mLine;
  const std::set<std::string>& mKnown;
};

// "poly" takes its corners from pts=x,y,x,y,... in the unit square.
bool ReadPolygon(const KeyReader& keys, CShape& shape, std::string& error) {
  std::vector<double> values;
  if (!keys.Numbers("pts", 6, kMaxPolygonCorners * 2, values, error)) return false;
  std::vector<Point2> corners;
  // An odd last number is left out of the corners: seven numbers make three corners. The parity
  // test below then rejects the list, so the stray value is reported instead of dropped.
  for (size_t i = 0; i + 1 < values.size(); i += 2) corners.push_back({values[i], values[i + 1]});
  if (values.size() % 2 == 0 && shape.InitPolygon(corners)) return true;
  error = "a poly takes pts=x,y,x,y,... : three corners or more, each within -0.5..0.5";
  return false;
}

// `fallback` is the shape used without a shape key. `shape` has to be settled before ReadSize,
// which asks whether it is a box.
bool ReadShape(const KeyReader& keys, const std::string& fallback, CShape& shape, std::string& error) {
  std::string name = keys.Text("shape", fallback);
  if (name == "poly") return ReadPolygon(keys, shape, error);
  // Catches pts without shape=poly, which would otherwise have no effect. Find also sees defaults,
  // so a default pts triggers this on a line with another shape as well.
  if (keys.Find("pts")) {
    error = "pts belongs to shape=poly";
    return false;
  }
  if (shape.Init(name)) return true;
  error = "unknown shape '" + name + "' (known: " + CShape::KnownNames() + ")";
  return false;
}

// border=none: the image keeps the fill colour right to the shape's edge.
bool ReadBorder(const KeyReader& keys, bool& border, std::string& error) {
  const std::string value = keys.Text("border", "");
  // An empty value counts as left out and gives the border.
  border = value.empty();
  if (border || value == "none") return true;
  error = "border is none, or left out for the darker edge";
  return false;
}

// Flat shapes take "w,h" (or one number for a square), boxes "x,y,z" (or one number for a cube).
bool ReadSize(const KeyReader& keys, const CShape& shape, Vec3d& size, std::string& error) {
  std::vector<double> values;
  size_t most = shape.IsBox() ? 3 : 2;
  if (!keys.Numbers("size", 1, most, values, error)) return false;
  // Without the key each extent is 1; a single number is repeated below, so size=2 becomes 2,2 for
  // a flat shape and 2,2,2 for a box.
  if (values.empty()) values.assign(most, 1.0);
  if (values.size() == 1) values.assign(most, values[0]);
  // Only a box given two numbers gets this far with the wrong count, as Numbers has already
  // refused more than `most`.
  if (values.size() != most) {
    error = "size of a " + shape.Name() + " takes 1 or " + std::to_string(most) + " numbers";
    return false;
  }
  for (double extent : values) {
    // ReadPart divides the width by the height to get the image proportions, so a zero extent must
    // not get through.
    if (extent <= 0.0) {
      error = "size must be positive";
      return false;
    }
  }
  // The result is always x, y, z with z upwards on the face: a flat size=2,3 is stored as 2,0,3,
  // the depth being zero.
  size = shape.IsBox() ? Vec3d{values[0], values[1], values[2]} : Vec3d{values[0], 0.0, values[1]};
  return true;
}

// Euler degrees about X, then Y, then Z.
bool ReadRotation(const KeyReader& keys, ObjectPlan& object, std::string& error) {
  std::vector<double> degrees;
  if (!keys.Numbers("rot", 3, 3, degrees, error)) return false;
  // Leaves `rotated` false and the identity quaternion in place. An explicit rot=0,0,0 does set
  // `rotated`.
  if (degrees.empty()) return true;
  // Quaternions use half angles, hence 360 and not 180. For rot=0,0,90 hz is 45 degrees, and the
  // result is x=0, y=0, z=0.7071, w=0.7071.
  double hx = degrees[0] * kPi / 360.0, hy = degrees[1] * kPi / 360.0, hz = degrees[2] * kPi / 360.0;
  double cx = std::cos(hx), sx = std::sin(hx), cy = std::cos(hy), sy = std::sin(hy);
  double cz = std::cos(hz), sz = std::sin(hz);
  object.rotated = true;
  object.rotation = {sx * cy * cz - cx * sy * sz, cx * sy * cz + sx * cy * sz, cx * cy * sz - sx * sy * cz,
                     cx * cy * cz + sx * sy * sz};
  return true;
}

// `name` is used only without a color key, to derive a colour from it.
bool ReadColor(const KeyReader& keys, const std::string& name, Rgba& color, std::string& error) {
  const std::string* text = keys.Find("color");
  if (!text) {
    color = ColorForName(name);
    return true;
  }
  if (ParseColor(*text, color)) return true;
  error = "color '" + *text + "' is neither a colour name nor #rrggbb / #rrggbbaa";
  return false;
}

// Pixel size: "px=w,h" or, by default, the longest side 128 with the proportions of the face shown.
bool ReadPixels(const KeyReader& keys, double aspect, int& width, int& height, std::string& error) {
  std::vector<double> values;
  if (!keys.Numbers("px", 1, 2, values, error)) return false;
  if (values.empty()) {
    // `aspect` is width over height. An aspect of 2 gives 128 x 64 and 0.5 gives 64 x 128; the
    // added 0.5 rounds to the nearest pixel. The floor of 8 keeps very thin shapes drawable: an
    // aspect of 100 would otherwise leave a height of 1.
    width = aspect >= 1.0 ? kDefaultTextureSide : std::max(8, int(kDefaultTextureSide * aspect + 0.5));
    height = aspect >= 1.0 ? std::max(8, int(kDefaultTextureSide / aspect + 0.5)) : kDefaultTextureSide;
    return true;
  }
  if (values.size() == 1) values.push_back(values[0]);
  for (double side : values) {
    // The range is tested before the casts below, so they cannot overflow or lose a fraction. The
    // lower limit of 4 is for sizes given explicitly; the computed default never goes under 8.
    if (side < 4 || side > kMaxTextureSide || side != std::floor(side)) {
      error = "px: sides must be whole numbers from 4 to " + std::to_string(kMaxTextureSide);
      return false;
    }
  }
  width = static_cast<int>(values[0]);
  height = static_cast<int>(values[1]);
  return true;
}

// "area=w,h" (one number for a square) and "anchor=": the part of the frame the shape is drawn in;
// the whole frame by default.
bool ReadArea(const KeyReader& keys, TexturePlan& texture, std::string& error) {
  std::vector<double> values;
  if (!keys.Numbers("area", 1, 2, values, error)) return false;
  if (values.size() == 1) values.push_back(values[0]);
  // Works from the frame size, so ReadPixels must have filled frameWidth and frameHeight before
  // this runs.
  if (values.empty()) values = {double(texture.frameWidth), double(texture.frameHeight)};
  if (values[0] < 1 || values[1] < 1 || values[0] > texture.frameWidth || values[1] > texture.frameHeight ||
      values[0] != std::floor(values[0]) || values[1] != std::floor(values[1])) {
    error = "area: whole numbers from 1 to the frame's " + std::to_string(texture.frameWidth) + " x " +
            std::to_string(texture.frameHeight);
    return false;
  }
  texture.area.width = static_cast<int>(values[0]);
  texture.area.height = static_cast<int>(values[1]);
  // Each anchor: which fraction of the spare width and height lies left of and above the area.
  static const std::map<std::string, std::pair<int, int>> kAnchors = {
      {"topleft", {0, 0}},    {"top", {1, 0}},    {"topright", {2, 0}},
      {"left", {0, 1}},       {"center", {1, 1}}, {"right", {2, 1}},
      {"bottomleft", {0, 2}}, {"bottom", {1, 2}}, {"bottomright", {2, 2}}};
  const std::string anchor = keys.Text("anchor", "center");
  auto found = kAnchors.find(anchor);
  if (found == kAnchors.end()) {
    error = "unknown anchor '" + anchor +
            "' (known: topleft, top, topright, left, center, right, bottomleft, bottom, bottomright)";
    return false;
  }
  // The table counts in halves of the spare room, 0, 1 or 2. A 100 x 40 area in a 128 x 64 frame
  // has 28 x 24 to spare: center puts it at 14,12 and topright at 28,0. An odd spare pixel ends up
  // right of or below a centred area, because the division rounds down.
  texture.area.x = (texture.frameWidth - texture.area.width) * found->second.first / 2;
  texture.area.y = (texture.frameHeight - texture.area.height) * found->second.second / 2;
  return true;
}

// A relative path inside the Data folder, written with '/'.
bool CheckDataPath(const std::string& path, std::string& error) {
  // Any ".." is refused, even inside a name such as "a..b.png". The same test serves folder=
  // values as well as file paths.
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
      path.find("..") != std::string::npos) {
    error = "'" + path + "' must be a relative path inside Data, with '/'";
    return false;
  }
  return true;
}

// Compares without regard to case, so "A.PNG" matches ".png"; `extensions` must therefore be given
// in lower case with the dot.
bool HasExtension(const std::string& path, std::initializer_list<const char*> extensions, std::string& error) {
  size_t dot = path.rfind('.');
  std::string extension = dot == std::string::npos ? std::string() : path.substr(dot);
  // The cast to unsigned char is required: tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* allowed : extensions) {
    if (extension == allowed) return true;
  }
  error = "'" + path + "' must end in";
  for (const char* allowed : extensions) error += std::string(" ") + allowed;
  return false;
}

bool IsImageName(const std::string& path, std::string& error) {
  return HasExtension(path, {".png", ".tga", ".jpg", ".jpeg"}, error);
}

// `usage` completes the message "<kind> takes ...", so it has to read as the object of that
// sentence.
bool CheckArgs(const ManifestLine& line, size_t count, const char* usage, std::string& error) {
  if (line.args.size() == count) return true;
  error = line.kind + " takes " + usage;
  return false;
}

// Pads to two digits at least: frame 3 gives "_03", frame 120 gives "_120".
std::string FrameName(const std::string& base, int frame) {
  char suffix[16];
  std::snprintf(suffix, sizeof(suffix), "_%02d", frame);
  return base + suffix;
}

// Puts the number before the extension, so that "run.png" with frame 3 becomes "run_03.png" and
// still passes for an image name.
std::string WithFrameSuffix(const std::string& file, int frame) {
  size_t dot = file.rfind('.');
  if (dot == std::string::npos) return FrameName(file, frame);
  return FrameName(file.substr(0, dot), frame) + file.substr(dot);
}

// "Textures/Game/Ball.png" gives "Ball". The folder is cut off first, so a dot in a folder name
// does no harm; a name without a dot is returned whole.
std::string Stem(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.rfind('.'));
}

// run=down: the frames of a strip are stacked top to bottom; run=across (the default): side by side.
bool ReadRun(const KeyReader& keys, bool& down, std::string& error) {
  const std::string run = keys.Text("run", "across");
  if (run != "across" && run != "down") {
    error = "run is across or down";
    return false;
  }
  down = run == "down";
  return true;
}

// Reads the keys a model line and a part line share into one sub-mesh and the image it implies.
bool ReadPart(const KeyReader& keys, const std::string& textureBase, const std::string& defaultLabel,
              PartPlan& part, std::string& folder, std::string& label, int& width, int& height,
              std::string& error) {
  // The order counts: ReadSize needs the shape, and the pixel size at the end needs part.size.
  // `textureBase` names both the default image and the default colour.
  if (!ReadShape(keys, "quad", part.shape, error) || !ReadSize(keys, part.shape, part.size, error) ||
      !keys.Vector("off", part.offset, error) || !ReadColor(keys, textureBase, part.color, error)) {
    return false;
  }
  std::string texture = keys.Text("tex", textureBase + ".png");
  // "none" becomes an empty name, which ImplyTexture takes as the sign to make no image.
  part.texture = texture == "none" ? std::string() : texture;
  // The folder is kept apart because ImplyTexture builds the full path from folder and file name.
  if (part.texture.find('/') != std::string::npos) {
    error = "tex names a file only; the folder goes in folder=";
    return false;
  }
  if (!part.texture.empty() && !IsImageName(part.texture, error)) return false;
  folder = keys.Text("folder", "Game");
  if (!CheckDataPath(folder, error) || !keys.Integer("strip", 1, kMaxFrames, part.strip, error) ||
      !ReadRun(keys, part.stripDown, error)) {
    return false;
  }
  part.renderSetting = keys.Text("rs", "MT_ALPHA");
  label = keys.Text("label", defaultLabel);
  // The face shown spans x and z, so the default image takes its proportions from those two
  // extents; ReadSize has made sure the divisor is positive.
  return ReadBorder(keys, part.textureBorder, error) && ReadPixels(keys, part.size[0] / part.size[2], width, height, error);
}

// A key that a handler reads must also be in its set. Otherwise CheckKnown refuses it on a line,
// and Find passes over it in the defaults.
const std::set<std::string> kModelKeys = {"shape", "pts", "size",   "at",    "off", "rot",
                                          "color", "label", "tex",  "folder", "rs",   "px",
                                          "frames", "strip", "run", "border"};
// Leaves out at, rot and frames, which belong to the whole object and are taken from its model
// line.
const std::set<std::string> kPartKeys = {"shape",  "pts", "size", "off",   "color", "label",
                                         "tex",    "folder", "rs", "px", "strip", "run", "border"};
const std::set<std::string> kPickKeys = {"shape", "pts", "size", "at", "off", "rot"};
const std::set<std::string> kPointKeys = {"at", "rot"};
const std::set<std::string> kTextureKeys = {"shape", "pts",   "px",     "area", "anchor", "color",
                                            "label", "frames", "fill", "run",  "border"};
const std::set<std::string> kFills = {"bar", "drain", "pie", "pulse", "sway", "turn"};
const std::set<std::string> kSoundKeys = {"kind", "len", "pitch", "vol"};
const std::set<std::string> kSoundKinds = {"tone", "chime", "noise", "sweep", "music"};

}  // namespace

// Carries on after a bad line, so one run reports an error for every line that fails. Nothing is
// cleared at the start: a second call adds to the plan of the first, and objects named again count
// as duplicates.
bool CAssetPlan::Build(const CManifest& manifest, std::vector<std::string>& errors) {
  bool ok = true;
  for (const ManifestLine& line : manifest.Lines()) {
    std::string error;
    if (!AddLine(line, error)) {
      errors.push_back(line.Where() + ": " + error);
      ok = false;
    }
  }
  return ok;
}

std::vector<TexturePlan> CAssetPlan::Textures() const {
  std::vector<TexturePlan> all;
  for (const auto& entry : mExplicitTextures) all.push_back(entry.second);
  std::set<std::string> seen;
  for (const TexturePlan& texture : mImpliedTextures) {
    // An explicit texture line wins over an implied image of the same path wherever either stands
    // in the manifest. Among implied ones the first wins: two models with the same folder and tex
    // share one image, drawn with the first model's shape, colour and label.
    if (mExplicitTextures.count(texture.path) == 0 && seen.insert(texture.path).second) {
      all.push_back(texture);
    }
  }
  return all;
}

bool CAssetPlan::AddLine(const ManifestLine& line, std::string& error) {
  // Done before the handler runs, so that a model line which fails leaves no object marked. Part
  // lines after it then report an error instead of extending an earlier model.
  if (line.kind != "part") mLastModelFile = mLastModelObject = -1;
  if (line.kind == "model") return AddModel(line, error);
  if (line.kind == "part") return AddPart(line, error);
  if (line.kind == "pick") return AddPick(line, error);
  if (line.kind == "points") return AddPoints(line, error);
  if (line.kind == "texture") return AddTexture(line, error);
  if (line.kind == "sound") return AddSound(line, error);
  error = "unknown entry '" + line.kind + "' (known: default, model, part, pick, points, texture, sound)";
  return false;
}

// Groups objects by file, in the order in which the files are first mentioned. Names must be
// unique within one file, whatever the kind of object; different files may use the same name.
bool CAssetPlan::AddObject(const std::string& file, ObjectPlan object, std::string& error) {
  if (!CheckDataPath(file, error)) return false;
  auto found = mFileIndex.find(file);
  if (found == mFileIndex.end()) {
    // The index is taken before the push_back, so it is the position the new file is about to get.
    found = mFileIndex.emplace(file, mFiles.size()).first;
    mFiles.push_back({file, {}});
  }
  ObjectFilePlan& target = mFiles[found->second];
  for (const ObjectPlan& other : target.objects) {
    if (other.name == object.name) {
      error = "object '" + object.name + "' is already in " + file + " (" + other.where + ")";
      return false;
    }
  }
  target.objects.push_back(std::move(object));
  // Indices, not pointers, because later additions can move the contents of both vectors.
  mLastModelFile = static_cast<long>(found->second);
  mLastModelObject = static_cast<long>(target.objects.size()) - 1;
  return true;
}

void CAssetPlan::ImplyTexture(const PartPlan& part, const std::string& folder, const std::string& label,
                              int width, int height, const std::string& where) {
  // An untextured part implies no image.
  if (part.texture.empty()) return;
  TexturePlan texture;
  texture.path = "Textures/" + folder + "/" + part.texture;
  texture.where = where;
  // A box gets a plain quad image for its faces; any other shape is drawn as its own outline.
  if (part.shape.IsBox())
    texture.shape.Init("quad");
  else
    texture.shape = part.shape;
  texture.border = part.textureBorder;
  texture.frameWidth = width;
  texture.frameHeight = height;
  texture.area = {0, 0, width, height};
  texture.color = part.color;
  texture.label = label;
  mImpliedTextures.push_back(texture);
}

bool CAssetPlan::AddModel(const ManifestLine& line, std::string& error) {
  KeyReader keys(line, kModelKeys);
  if (!keys.CheckKnown(error) || !CheckArgs(line, 2, "a file and an object name", error)) return false;
  int frames = 1;
  if (!keys.Integer("frames", 1, kMaxFrames, frames, error)) return false;
  // Asks whether the key is there, not how large it is: frames=1 still numbers the object, as
  // "name_01".
  bool framed = keys.Find("frames") != nullptr;
  for (int frame = 1; frame <= frames; ++frame) {
    ObjectPlan object;
    object.name = framed ? FrameName(line.args[1], frame) : line.args[1];
    object.where = line.Where();
    PartPlan part;
    std::string folder, label;
    int width = 0, height = 0;
    // All keys are read again for each frame, since the default texture name comes from
    // object.name, which already carries the frame number.
    if (!keys.Vector("at", object.at, error) || !ReadRotation(keys, object, error) ||
        !ReadPart(keys, object.name, framed ? std::string() : object.name, part, folder, label, width, height,
                  error)) {
      return false;
    }
    if (framed) {
      // FrameColor is given a zero-based frame, whereas names and labels count from 1.
      part.color = FrameColor(part.color, frame - 1, frames);
      label = label.empty() ? std::to_string(frame) : label + " " + std::to_string(frame);
      // Only a tex given by key needs the suffix, or all frames would share one image. The default
      // name already has it: frame 2 of "ball" uses "ball_02.png".
      if (keys.Find("tex") && !part.texture.empty()) part.texture = WithFrameSuffix(part.texture, frame);
    }
    ImplyTexture(part, folder, label, width, height, line.Where());
    // Must come before AddObject, which takes the object over by move.
    object.parts.push_back(part);
    if (!AddObject(line.args[0], std::move(object), error)) return false;
  }
  // AddObject has marked the last frame; clearing the mark keeps a following part line from
  // extending that frame alone.
  if (framed) mLastModelFile = mLastModelObject = -1;
  return true;
}

bool CAssetPlan::AddPart(const ManifestLine& line, std::string& error) {
  KeyReader keys(line, kPartKeys);
  if (!keys.CheckKnown(error) || !CheckArgs(line, 0, "only key=value pairs", error)) return false;
  if (mLastModelObject < 0) {
    error = "a part line must follow a model line (without frames) or another part line";
    return false;
  }
  ObjectPlan& object = mFiles[mLastModelFile].objects[mLastModelObject];
  // The model line made part 1, so the first part line after a model "tank" gets the base
  // "tank_2", used for its default image, colour and label. A part line that fails adds nothing,
  // and the next one takes the same number.
  std::string base = object.name + "_" + std::to_string(object.parts.size() + 1);
  PartPlan part;
  std::string folder, label;
  int width = 0, height = 0;
  if (!ReadPart(keys, base, base, part, folder, label, width, height, error)) return false;
  ImplyTexture(part, folder, label, width, height, line.Where());
  object.parts.push_back(part);
  return true;
}

// Reads the shape keys directly and not through ReadPart, so a pick object has no texture and
// implies no image.
bool CAssetPlan::AddPick(const ManifestLine& line, std::string& error) {
  KeyReader keys(line, kPickKeys);
  if (!keys.CheckKnown(error) || !CheckArgs(line, 2, "a file and an object name", error)) return false;
  ObjectPlan object;
  object.kind = ObjectPlan::Kind::Pick;
  object.name = line.args[1];
  object.where = line.Where();
  PartPlan part;
  if (!keys.Vector("at", object.at, error) || !ReadRotation(keys, object, error) ||
      !ReadShape(keys, "quad", part.shape, error) || !ReadSize(keys, part.shape, part.size, error) ||
      !keys.Vector("off", part.offset, error)) {
    return false;
  }
  object.parts.push_back(part);
  return AddObject(line.args[0], std::move(object), error);
}

bool CAssetPlan::AddPoints(const ManifestLine& line, std::string& error) {
  KeyReader keys(line, kPointKeys);
  if (!keys.CheckKnown(error)) return false;
  // Counts the file, the object name and the first point; everything after the name is a point.
  if (line.args.size() < 3) {
    error = "points takes a file, an object name and at least one point x,y,z";
    return false;
  }
  ObjectPlan object;
  object.kind = ObjectPlan::Kind::Points;
  object.name = line.args[1];
  object.where = line.Where();
  if (!keys.Vector("at", object.at, error) || !ReadRotation(keys, object, error)) return false;
  for (size_t i = 2; i < line.args.size(); ++i) {
    std::vector<double> values;
    std::string bad;
    // `bad` is not used, because the message quotes the whole point. One bad point rejects the
    // line, and no object is stored.
    if (!ParseNumberList(line.args[i], values, bad) || values.size() != 3) {
      error = "point '" + line.args[i] + "' is not x,y,z";
      return false;
    }
    Vec3d position{values[0], values[1], values[2]};
    object.points.push_back(position);
  }
  return AddObject(line.args[0], std::move(object), error);
}

bool CAssetPlan::AddTexture(const ManifestLine& line, std::string& error) {
  KeyReader keys(line, kTextureKeys);
  if (!keys.CheckKnown(error) || !CheckArgs(line, 1, "a file", error)) return false;
  TexturePlan texture;
  texture.path = line.args[0];
  texture.where = line.Where();
  // ReadPixels has to come before ReadArea, which fits the area into the frame. The aspect of 1
  // makes a frame 128 x 128 unless px says otherwise.
  if (!CheckDataPath(texture.path, error) || !IsImageName(texture.path, error) ||
      !ReadShape(keys, "quad", texture.shape, error) ||
      !ReadPixels(keys, 1.0, texture.frameWidth, texture.frameHeight, error) || !ReadArea(keys, texture, error) ||
      !keys.Integer("frames", 1, kMaxFrames, texture.frames, error) ||
      !ReadColor(keys, texture.path, texture.color, error) || !ReadRun(keys, texture.framesDown, error) ||
      !ReadBorder(keys, texture.border, error)) {
    return false;
  }
  // Measured along the run only. At 128 pixels a frame, 64 frames make exactly 8192 and pass,
  // while 65 do not. The largest product, 2048 * 256, fits easily in an int.
  if ((texture.framesDown ? texture.frameHeight : texture.frameWidth) * texture.frames > kMaxTextureSide * 4) {
    error = "the strip is longer than " + std::to_string(kMaxTextureSide * 4) + " pixels";
    return false;
  }
  texture.label = keys.Text("label", Stem(texture.path));
  texture.fill = keys.Text("fill", "");
  if (!texture.fill.empty() && !kFills.count(texture.fill)) {
    error = "fill is bar, drain, pie, pulse, sway or turn";
    return false;
  }
  // Numbers appear only on strips without a fill; a single frame has nothing to count.
  texture.numberFrames = texture.frames > 1 && texture.fill.empty();
  auto inserted = mExplicitTextures.emplace(texture.path, texture);
  // emplace leaves the existing entry alone, so the first line keeps the path and the message can
  // name where it stands.
  if (!inserted.second) {
    error = "texture " + texture.path + " is already made by " + inserted.first->second.where;
    return false;
  }
  return true;
}

bool CAssetPlan::AddSound(const ManifestLine& line, std::string& error) {
  KeyReader keys(line, kSoundKeys);
  if (!keys.CheckKnown(error) || !CheckArgs(line, 1, "a file", error)) return false;
  SoundPlan sound;
  sound.path = line.args[0];
  sound.where = line.Where();
  sound.seed = HashName(sound.path);
  sound.kind = keys.Text("kind", "tone");
  if (!CheckDataPath(sound.path, error) || !HasExtension(sound.path, {".ogg"}, error)) return false;
  if (kSoundKinds.count(sound.kind) == 0) {
    error = "unknown sound kind '" + sound.kind + "' (known: tone, chime, noise, sweep, music)";
    return false;
  }
  // Length and pitch get their defaults before the keys are read, as Number leaves them alone when
  // a key is missing. The pitch climbs in semitones from 220: a seed remainder of 12 gives 440,
  // and the highest, 23, about 831.
  sound.seconds = sound.kind == "music" ? 6.0 : sound.kind == "chime" ? 1.0 : 0.3;
  // Without a given pitch the name picks one, two octaves wide, so that sounds differ.
  sound.pitch = 220.0 * std::pow(2.0, (sound.seed % 24) / 12.0);
  if (!keys.Number("len", 0.05, 30.0, sound.seconds, error) ||
      !keys.Number("pitch", 20.0, 8000.0, sound.pitch, error) ||
      !keys.Number("vol", 0.0, 1.0, sound.volume, error)) {
    return false;
  }
  // Kept beside mSounds, which stays in manifest order, to find duplicates and tell where the
  // first one was declared.
  auto inserted = mSoundWhere.emplace(sound.path, line.Where());
  if (!inserted.second) {
    error = "sound " + sound.path + " is already made by " + inserted.first->second;
    return false;
  }
  mSounds.push_back(sound);
  return true;
}

}  // namespace assetgen
