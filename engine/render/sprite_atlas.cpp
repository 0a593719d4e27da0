/*
 * Reads a JSON sprite index into lookup maps. Pages are checked and registered as textures first,
 * because each sprite is then checked against its page and its pixel rectangle turned into page
 * fractions; frame sequences are copied last. Faulty entries are logged while the rest still load,
 * and only an unreadable file or a top level that is not an object makes load fail, before
 * anything is changed.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/data_value.h"
#include "engine/core/log.h"
#include "engine/render/texture_registry.h"

namespace engine {
namespace {

// Wants exactly count numbers. On failure out may be partly written, so callers must not use its
// values.
bool read_numbers(const DataValue* v, std::size_t count, double* out) {
  if (!v || !v->is_array() || v->items.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!v->items[i].is_number()) return false;
    out[i] = v->items[i].number();
  }
  return true;
}

// Far beyond what any graphics device takes; keeps the pixel arithmetic in int range.
constexpr int kMaxPageSide = 65536;

// A page that failed its checks keeps a default texture handle, which the sprite loop tests to
// reject sprites placed on it.
struct Page {
  TextureHandle texture;
  int width = 0, height = 0;
};

}  // namespace

bool SpriteAtlas::load(const std::string& index_file, TextureRegistry& textures) {
  DataValue root;
  std::string error;
  if (!parse_json_file(index_file, root, error)) {
    log(index_file + ": cannot read the sprite index: " + error);
    return false;
  }
  auto fault = [&](const std::string& place, const std::string& what) { log(index_file + ": " + place + ": " + what); };
  if (!root.is_object()) {
    fault("top level", "expected an object with \"pages\" and \"sprites\"");
    return false;
  }
  const std::filesystem::path folder = std::filesystem::path(index_file).parent_path();

  std::vector<Page> pages;
  const DataValue* page_list = root.get("pages");
  // Not fatal: loading goes on with no pages, and each sprite is then rejected for its page
  // number.
  if (!page_list || !page_list->is_array()) fault("pages", "expected an array of pages");
  else
    for (std::size_t i = 0; i < page_list->items.size(); ++i) {
      const DataValue& p = page_list->items[i];
      const DataValue* file = p.get("file");
      const DataValue* w = p.get("width");
      const DataValue* h = p.get("height");
      Page page;
      if (!file || !file->is_string() || !w || !w->is_number() || !h || !h->is_number() || w->number() < 1 ||
          h->number() < 1 || w->number() > kMaxPageSide || h->number() > kMaxPageSide) {
        fault("pages[" + std::to_string(i) + "]", "expected {\"file\", \"width\", \"height\"} with a size of 1 to " +
                                                      std::to_string(kMaxPageSide) + " pixels");
      } else {
        page.width = int(w->number());
        page.height = int(h->number());
        page.texture = textures.add_file((folder / file->text).string(), page.width, page.height);
      }
      pages.push_back(page);  // kept even when bad, so later page numbers stay right
    }

  const DataValue* sprites = root.get("sprites");
  if (!sprites || !sprites->is_object()) fault("sprites", "expected an object of sprites by path");
  else
    for (auto& [path, s] : sprites->members) {
      const std::string place = "sprites \"" + path + "\"";
      const DataValue* page_value = s.get("page");
      double rect[4], pivot[2] = {0.5, 0.5}, size[2];
      // The range is tested before the value is used as an index. A fraction is cut off: with two
      // pages, 1.7 means page 1.
      if (!page_value || !page_value->is_number() || page_value->number() < 0 ||
          page_value->number() >= double(pages.size()) || !pages[std::size_t(page_value->number())].texture) {
        fault(place, "\"page\" should be the number of a listed page");
        continue;
      }
      const Page& page = pages[std::size_t(page_value->number())];
      // Touching the far edge is allowed: on a page 256 wide, x 192 with width 64 passes and x 193
      // does not.
      if (!read_numbers(s.get("rect"), 4, rect) || rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 ||
          rect[0] + rect[2] > page.width || rect[1] + rect[3] > page.height) {
        fault(place, "\"rect\" should be [x, y, width, height] inside its page");
        continue;
      }
      // Without a pivot the centre set above stays; a malformed one drops the sprite instead of
      // falling back to it.
      if (s.get("pivot") && !read_numbers(s.get("pivot"), 2, pivot)) {
        fault(place, "\"pivot\" should be [x, y]");
        continue;
      }
      if (!read_numbers(s.get("size"), 2, size) || size[0] <= 0 || size[1] <= 0) {
        fault(place, "\"size\" should be [width, height] in world units, both positive");
        continue;
      }
      SpriteInfo info;
      info.path = path;
      info.texture = page.texture;
      // For example, [64, 32, 128, 64] on a 256 x 256 page gives 0.25, 0.125, 0.5, 0.25.
      info.uv = {float(rect[0] / page.width), float(rect[1] / page.height), float(rect[2] / page.width),
                 float(rect[3] / page.height)};
      info.size = {float(size[0]), float(size[1])};
      info.pivot = {float(pivot[0]), float(pivot[1])};
      info.pixel_width = int(rect[2]);
      info.pixel_height = int(rect[3]);
      // A bad slice does not drop the sprite: it is logged and the borders stay 0.
      if (const DataValue* slice = s.get("slice")) {
        double borders[4];
        if (!read_numbers(slice, 4, borders) ||
            !std::all_of(borders, borders + 4, [](double b) { return b >= 0 && b <= kMaxPageSide; }))
          fault(place, "\"slice\" should be [left, top, right, bottom] in pixels");
        else
          for (int k = 0; k < 4; ++k) info.slice[k] = int(borders[k]);
      }
      if (const DataValue* wrap = s.get("wrap"); wrap && wrap->is_string()) {
        info.wrap_x = wrap->text == "x" || wrap->text == "xy";
        info.wrap_y = wrap->text == "y" || wrap->text == "xy";
      }
      // An equal path is overwritten in place, so a pointer from find() stays valid across loads
      // but may then show the new file's data.
      sprites_[path] = std::move(info);
    }

  if (const DataValue* seqs = root.get("sequences"); seqs && seqs->is_object())
    for (auto& [base, list] : seqs->members) {
      // A value that is not an array still stores an empty sequence, so sequence() returns an
      // empty list for it, not null. Frame names are not checked against the sprites.
      std::vector<std::string> frames;
      if (list.is_array())
        for (auto& item : list.items)
          if (item.is_string()) frames.push_back(item.text);
      sequences_[base] = std::move(frames);
    }

  files_.push_back(index_file);
  ++version_;
  return true;
}

// An empty path gives null without a log. With several indexes loaded, the message names only the
// last one.
const SpriteInfo* SpriteAtlas::find(std::string_view path) const {
  auto it = sprites_.find(path);
  if (it != sprites_.end()) return &it->second;
  if (!path.empty()) {
    std::string key = "sprite:" + std::string(path);
    log_once(key, "unknown sprite '" + std::string(path) + "'" +
                      (files_.empty() ? " (no sprite index is loaded)" : " (not in " + files_.back() + ")"));
  }
  return nullptr;
}

std::vector<std::string> SpriteAtlas::paths() const {
  std::vector<std::string> out;
  out.reserve(sprites_.size());
  for (auto& [path, info] : sprites_) out.push_back(path);
  return out;
}

// Unlike find(), this logs nothing for an unknown base.
const std::vector<std::string>* SpriteAtlas::sequence(std::string_view base) const {
  auto it = sequences_.find(base);
  return it == sequences_.end() ? nullptr : &it->second;
}

}  // namespace engine
