#pragma once
// Collects what building a map into a scene found wrong, as diagnostics naming the map file and
// the place in it (the same form the map reader uses).
#include <string>

#include "engine/assets/tiled/diagnostic.h"
#include "engine/assets/tiled/map.h"
#include "engine/assets/tiled/place_text.h"

namespace engine {

class BindReport {
 public:
  BindReport(std::string file, tiled::Diagnostics& out) : file_(std::move(file)), out_(&out) {}
  void error(std::string place, std::string message) { add(tiled::Severity::Error, std::move(place), std::move(message)); }
  void warning(std::string place, std::string message) {
    add(tiled::Severity::Warning, std::move(place), std::move(message));
  }

 private:
  void add(tiled::Severity severity, std::string place, std::string message) {
    out_->push_back({severity, file_, std::move(place), std::move(message)});
  }
  std::string file_;
  tiled::Diagnostics* out_;
};

// "layer \"Enemy\", object 12 \"scout\"".
inline std::string object_place(const tiled::ObjectLayer& layer, const tiled::Object& object) {
  using tiled::detail::in_quotes;
  return "layer " + in_quotes(layer.name) + ", object " + std::to_string(object.id) +
         (object.name.empty() ? "" : " " + in_quotes(object.name));
}

}  // namespace engine
