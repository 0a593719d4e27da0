/*
 * Puts files in place in two steps: the content goes to a temporary name, and only after a
 * successful write is it renamed over the target. The text and page writers differ in how they
 * fill the temporary file and share the rest.
 */
#include "output_files.h"

#include <fstream>
#include <system_error>

#include "png_io.h"

namespace atlas {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPagePrefix = "sprites_";

fs::path temporary_for(const fs::path& target) {
  fs::path temporary = target;
  // Added to the full name, so sprites_0.png becomes sprites_0.png.tmp in the same folder; a
  // rename across file systems would fail.
  temporary += ".tmp";
  return temporary;
}

bool move_into_place(const fs::path& temporary, const fs::path& target, std::string& error) {
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) error = "cannot rename " + temporary.string() + ": " + ec.message();
  return !ec;
}

}  // namespace

std::string page_file_name(int page) { return kPagePrefix + std::to_string(page) + ".png"; }

bool write_text_file(const fs::path& target, const std::string& text, std::string& error) {
  fs::path temporary = temporary_for(target);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing brings out a late write error before the rename, and a stream that never opened
    // fails here too.
    if (!out.flush()) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  return move_into_place(temporary, target, error);
}

bool write_page(const Image& page, const fs::path& target, std::string& error) {
  fs::path temporary = temporary_for(target);
  return write_png(page, temporary, error) && move_into_place(temporary, target, error);
}

void remove_stale_pages(const fs::path& dir, const std::set<std::string>& keep) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string();
    if (name.starts_with(kPagePrefix) && e.path().extension() == ".png" && !keep.count(name)) {
      fs::remove(e.path(), ec);
    }
  }
}

}  // namespace atlas
