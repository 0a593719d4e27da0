/*
 * Runs the atlas build in stages over one vector of sprites: worker threads read and rasterize,
 * then the calling thread decodes, checks, packs, blits and writes. A failure is kept as text in
 * the sprite's error field, where empty means good so far, so that one run can report many bad
 * sprites before it stops. Placements and index entries keep the order of the sprites, which ties
 * each placement to its sprite. Nothing is written until the checks and the packing have
 * succeeded.
 */
#include "build_atlas.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "alpha_bleed.h"
#include "index_writer.h"
#include "packer.h"
#include "output_files.h"
#include "page_builder.h"
#include "page_groups.h"
#include "png_io.h"
#include "rasterize.h"
#include "sprite_source.h"
#include "svg_header.h"

namespace atlas {

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndexName = "sprites.json";
constexpr int kBleedPasses = 4;

// The workers set meta, png and error; decoding then fills image and may set error. Once error is
// set, the later steps leave the sprite alone.
struct LoadedSprite {
  SpriteSource source;
  SpriteMeta meta;
  std::string png;
  Image image;
  std::string error;
};

// An empty file is no failure here: it gives empty text and true, and the header reader has to
// judge it.
bool read_text(const fs::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return !in.bad();
}

bool all_transparent(const Image& image) {
  return std::all_of(image.pixels.begin(), image.pixels.end(), [](const Rgba& p) { return p.a == 0; });
}

// Runs on worker threads: only file reading and the external drawing program.
void draw_one(const AtlasOptions& options, LoadedSprite& s) {
  std::string text;
  if (!read_text(s.source.file, text)) {
    s.error = "cannot be read";
    return;
  }
  HeaderResult header = read_svg_header(text);
  if (!header.error.empty()) {
    s.error = header.error;
    return;
  }
  s.meta = header.meta;
  RasterResult raster = rasterize_svg(options.rsvg_convert, s.source.file);
  s.png = std::move(raster.png);
  s.error = std::move(raster.error);
}

void draw_all(const AtlasOptions& options, std::vector<LoadedSprite>& sprites) {
  // With jobs at 0 the machine decides, within 1 to 8. The lower bound matters because
  // hardware_concurrency may return 0 when the number is unknown.
  unsigned jobs = options.jobs > 0 ? static_cast<unsigned>(options.jobs)
                                   : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  // More threads than sprites would have nothing to do: 8 jobs for 3 sprites become 3. The inner
  // max keeps the count at 1 for an empty list.
  jobs = std::min<unsigned>(jobs, static_cast<unsigned>(std::max<std::size_t>(sprites.size(), 1)));
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) {
    workers.emplace_back([&] {
      // The atomic next++ gives each index to exactly one thread, so a sprite is written by one
      // worker alone and needs no lock. The vector must not grow or shrink meanwhile.
      for (std::size_t i = next++; i < sprites.size(); i = next++) draw_one(options, sprites[i]);
    });
  }
  // The workers hold references to next and sprites, so they must end before this function
  // returns.
  for (std::thread& t : workers) t.join();
}

// Runs on the main thread: SDL_image is not made for concurrent use.
void decode_and_check(const AtlasOptions& options, LoadedSprite& s) {
  // Keeps the first error; after a failed read or drawing there is no picture to decode.
  if (!s.error.empty()) return;
  if (std::string error; !decode_png(s.png, s.image, error)) {
    s.error = "rsvg-convert gave " + error;
    return;
  }
  s.png.clear();
  if (s.image.width != s.meta.width || s.image.height != s.meta.height) {
    s.error = "drew " + std::to_string(s.image.width) + "x" + std::to_string(s.image.height) +
              " pixels where the header says " + std::to_string(s.meta.width) + "x" +
              std::to_string(s.meta.height);
  } else if (all_transparent(s.image)) {
    s.error = "draws nothing (every pixel is transparent)";
  } else if (s.meta.width + 2 * options.border > options.max_page_side ||
             s.meta.height + 2 * options.border > options.max_page_side) {
    // The whole cell has to fit: with a border of 2, a sprite 2045 pixels wide needs 2049 and is
    // refused for a page of 2048.
    s.error = "is larger than an atlas page of " + std::to_string(options.max_page_side) + " pixels";
  } else {
    // Bleeding comes before the blit, so the border copied from the sprite's edges gets the spread
    // colours too.
    bleed_colour_into_transparency(s.image, kBleedPasses);
  }
}

}  // namespace

bool build_atlas(const AtlasOptions& options) {
  SourceList list = find_sprites(options.source);
  for (const std::string& e : list.errors) std::cerr << "treadfire_atlas: " << e << "\n";

  std::vector<LoadedSprite> sprites;
  for (const SpriteSource& s : list.sprites) sprites.push_back({s, {}, {}, {}, {}});
  draw_all(options, sprites);
  for (LoadedSprite& s : sprites) decode_and_check(options, s);

  // Errors from the search count as well, so one of them stops the run even if every sprite found
  // was drawn.
  std::size_t bad = list.errors.size();
  for (const LoadedSprite& s : sprites) {
    if (s.error.empty()) continue;
    std::cerr << "treadfire_atlas: " << s.source.file.string() << ": " << s.error << "\n";
    ++bad;
  }
  if (bad > 0) {
    std::cerr << "treadfire_atlas: " << bad << " problem(s) found; the atlas was not written\n";
    return false;
  }

  // Each group is packed onto pages of its own, in the order of the groups' names.
  std::map<std::string, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < sprites.size(); ++i) groups[page_group(sprites[i].source.resource_path)].push_back(i);
  PackResult packed;
  packed.placements.resize(sprites.size());
  for (const auto& [group, members] : groups) {
    std::vector<PackItem> items;
    for (std::size_t i : members) {
      items.push_back({sprites[i].meta.width + 2 * options.border, sprites[i].meta.height + 2 * options.border});
    }
    PackResult part = pack(items, options.max_page_side);
    // pack numbers its pages from 0 for each group. If earlier groups filled 3 pages, this group's
    // page 1 becomes page 4.
    const int first_page = static_cast<int>(packed.pages.size());
    for (std::size_t k = 0; k < members.size(); ++k) {
      Placement at = part.placements[k];
      // Page -1 marks an item without a place and must stay negative; shifted, it would pass the
      // later check and land on another group's page.
      if (at.page >= 0) at.page += first_page;
      packed.placements[members[k]] = at;
    }
    packed.pages.insert(packed.pages.end(), part.pages.begin(), part.pages.end());
  }

  IndexData index;
  index.pixels_per_unit = options.pixels_per_unit;
  index.border = options.border;
  std::vector<Image> pages;
  for (std::size_t p = 0; p < packed.pages.size(); ++p) {
    pages.emplace_back(packed.pages[p].width, packed.pages[p].height);
    index.pages.push_back({page_file_name(static_cast<int>(p)), packed.pages[p]});
  }
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const Placement& at = packed.placements[i];
    if (at.page < 0) {
      std::cerr << "treadfire_atlas: " << sprites[i].source.file.string() << ": does not fit a page\n";
      return false;
    }
    // A placement is the corner of the cell, and the sprite starts inside its border: a cell at
    // (0, 0) with border 2 puts the sprite at (2, 2), the point that the index records.
    int x = at.x + options.border, y = at.y + options.border;
    blit_with_border(pages[static_cast<std::size_t>(at.page)], sprites[i].image, x, y,
                     options.border, sprites[i].meta.wrap);
    index.sprites.push_back({sprites[i].source.resource_path, sprites[i].meta, at.page, x, y});
  }

  std::error_code ec;
  // The result is not checked here: a folder that could not be made shows up as an error when the
  // first file is written.
  fs::create_directories(options.output, ec);
  std::set<std::string> written;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::string error;
    if (!write_page(pages[p], options.output / index.pages[p].file, error)) {
      std::cerr << "treadfire_atlas: " << error << "\n";
      return false;
    }
    written.insert(index.pages[p].file);
  }
  // Runs only after every page is in place, so a failed page write leaves older extra pages alone.
  remove_stale_pages(options.output, written);
  // The index goes last: its time stamp tells the build that the pages are complete.
  if (std::string error; !write_text_file(options.output / kIndexName, index_json(index), error)) {
    std::cerr << "treadfire_atlas: " << error << "\n";
    return false;
  }
  std::cout << "treadfire_atlas: " << sprites.size() << " sprites on " << pages.size()
            << " page(s) in " << options.output.string() << "\n";
  return true;
}

}  // namespace atlas
