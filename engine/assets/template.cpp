/*
 * Turns JSON object descriptions into ObjectSpec trees and builds live objects from them. Parsing
 * tries each component setting on a throwaway component and keeps the raw value, so that building
 * can apply it again to the real one. Building starts from the base template, applies the
 * variant's edits, then its own values, components, children and overrides. References wait in a
 * shared list until the tree stands; finish() then resolves them, marks the objects ready and
 * activates the root, so it has to follow build().
 */
#include "engine/assets/template.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/component_registry.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// An empty place adds no leading slash: "" and "name" give "name", while "objects/0" and "name"
// give "objects/0/name".
std::string join(const std::string& place, const std::string& key) { return place.empty() ? key : place + "/" + key; }

// The first resource the value names (a string, or a list of strings) that the check misses.
std::string missing_resource(const FieldInfo& f, const DataValue& value, const ResourceCheck& check) {
  // Without a check installed nothing is reported as missing. Empty names are passed over too, so
  // a resource setting may be left blank.
  if (f.resource == ResourceKind::None || !check) return "";
  if (value.is_string()) return value.text.empty() ? "" : check(f.resource, value.text);
  for (auto& item : value.items)
    if (item.is_string() && !item.text.empty())
      if (std::string missing = check(f.resource, item.text); !missing.empty()) return missing;
  return "";
}

// Applies one setting to a component; returns an error text or "".
std::string apply_setting(Component& c, const ComponentType& type, const std::string& key, const DataValue& value,
                          FieldContext& ctx, const ResourceCheck& check) {
  // Looked up first so that a misspelt setting is answered with the list of names the type does
  // have.
  const FieldInfo* f = type.field(key);
  if (!f) {
    std::string known;
    for (auto& field : type.fields) known += (known.empty() ? "" : ", ") + field.name;
    return "unknown setting '" + key + "' of " + type.name + (known.empty() ? " (it has none)" : " (known: " + known + ")");
  }
  // Callers reuse one context for several settings, so text left by an earlier failure would
  // otherwise show up in this one's message.
  ctx.error.clear();
  if (!f->apply(c, value, ctx))
    return "setting '" + key + "' of " + type.name + " should be " +
           (ctx.error.empty() ? f->expected + std::string(", not ") + value.kind_name() : ctx.error);
  // Runs after the value has been applied. A missing resource therefore yields an error although
  // the component already holds the new name; that matters for apply_override, which works on a
  // live component.
  if (std::string missing = missing_resource(*f, value, check); !missing.empty())
    return "setting '" + key + "' of " + type.name + ": " + missing;
  return "";
}

// Returns false only when no component type can be determined. A bad setting is reported and left
// out, and the component is still kept with its remaining settings.
bool parse_component(const DataValue& data, ComponentSpec& out, const std::string& file, const std::string& place,
                     const Assets& assets, LoadErrors& errors) {
  out.place = place;
  if (!data.is_object()) {
    errors.add(file, place, "a component should be an object with a \"type\"");
    return false;
  }
  const DataValue* type = data.get("type");
  if (!type || !type->is_string()) {
    errors.add(file, place, "a component needs \"type\": the component's name");
    return false;
  }
  // This pointer is what building later uses to create the component and look up its fields, so a
  // spec that parsed with true has it non-null.
  out.type = ComponentRegistry::global().find(type->text);
  if (!out.type) {
    errors.add(file, place, "unknown component '" + type->text + "'");
    return false;
  }
  // Check every setting on a scratch instance now, so errors show at load time.
  std::unique_ptr<Component> scratch = out.type->create();
  FieldContext ctx;
  for (auto& [key, value] : data.members) {
    // These two keys belong to the spec itself and never reach the type's field table, so a
    // component field called "type" or "enabled" could not be set from a file.
    if (key == "type") continue;
    if (key == "enabled") {
      if (value.kind != DataValue::Kind::Bool) errors.add(file, join(place, key), "\"enabled\" should be a boolean");
      else out.enabled = value.boolean;
      continue;
    }
    std::string error = apply_setting(*scratch, *out.type, key, value, ctx, assets.resource_check());
    if (!error.empty()) {
      errors.add(file, join(place, key), error);
      continue;
    }
    // Only settings that passed are stored, as JSON rather than as converted values. add_component
    // relies on this when it ignores the result of applying them.
    out.settings.emplace_back(key, value);
  }
  return true;
}

// "child/path:Component" or "Component" (the root's).
void split_component_key(const std::string& key, std::string& path, std::string& component) {
  // Splits at the last colon: "hull/turret:Gun" gives path "hull/turret" and component "Gun". With
  // no colon the path is empty, which apply_edit takes as the object itself.
  auto colon = key.rfind(':');
  path = colon == std::string::npos ? "" : key.substr(0, colon);
  component = colon == std::string::npos ? key : key.substr(colon + 1);
}

// Also decides what a removal without a colon means, so registering a new component type can
// change how an existing entry is read.
bool known_component(const std::string& name) { return ComponentRegistry::global().find(name) != nullptr; }

// Turns each entry into one edit, in list order. A bad entry is reported and skipped without
// dropping the others.
void parse_removals(const DataValue& value, ObjectSpec& out, const std::string& file, const std::string& at,
                    LoadErrors& errors) {
  if (!value.is_array()) {
    errors.add(file, at, "\"remove\" should be an array of \"Component\", \"child/path:Component\" or \"child/path\"");
    return;
  }
  for (std::size_t i = 0; i < value.items.size(); ++i) {
    const DataValue& item = value.items[i];
    std::string place = at + "/" + std::to_string(i);
    if (!item.is_string() || item.text.empty()) {
      errors.add(file, place, "a removal should be a non-empty string");
      continue;
    }
    ObjectEdit edit;
    edit.place = place;
    // A colon or a registered component name means a component; anything else is a child path. A
    // direct child that shares its name with a component type is thus taken for the component.
    if (item.text.find(':') != std::string::npos || known_component(item.text)) {
      edit.kind = ObjectEdit::Kind::RemoveComponent;
      split_component_key(item.text, edit.path, edit.component);
      if (!known_component(edit.component)) {
        errors.add(file, place, "unknown component '" + edit.component + "'");
        continue;
      }
    } else {
      edit.kind = ObjectEdit::Kind::RemoveChild;
      edit.path = item.text;
    }
    out.edits.push_back(std::move(edit));
  }
}

// The key picks the component to take out, and the value is a complete component with its own
// "type", which may differ: "turret:Gun" can map to {"type": "Laser"} if both are registered.
void parse_replacements(const DataValue& value, ObjectSpec& out, const std::string& file, const std::string& at,
                        const Assets& assets, LoadErrors& errors) {
  if (!value.is_object()) {
    errors.add(file, at, "\"replace\" should be an object of \"child/path:Component\": component");
    return;
  }
  for (auto& [key, spec] : value.members) {
    ObjectEdit edit;
    edit.kind = ObjectEdit::Kind::ReplaceComponent;
    edit.place = at + "/" + key;
    split_component_key(key, edit.path, edit.component);
    if (!known_component(edit.component)) {
      errors.add(file, edit.place, "unknown component '" + edit.component + "'");
      continue;
    }
    ComponentSpec replacement;
    if (!parse_component(spec, replacement, file, edit.place, assets, errors)) continue;
    // A ReplaceComponent edit holds exactly one component, and apply_edit reads it with front().
    // An edit whose replacement failed to parse must not be pushed.
    edit.components.push_back(std::move(replacement));
    out.edits.push_back(std::move(edit));
  }
}

// Each key is a child path whose object receives the listed components and children. An empty key
// means the edited object itself.
void parse_additions(const DataValue& value, ObjectSpec& out, const std::string& file, const std::string& at,
                     Assets& assets, LoadErrors& errors, int depth) {
  if (!value.is_object()) {
    errors.add(file, at, "\"add\" should be an object of \"child/path\": {\"components\": [...], \"children\": [...]}");
    return;
  }
  for (auto& [key, body] : value.members) {
    ObjectEdit edit;
    edit.kind = ObjectEdit::Kind::Add;
    edit.path = key;
    edit.place = at + "/" + key;
    if (!body.is_object()) {
      errors.add(file, edit.place, "an addition should be an object with \"components\" and/or \"children\"");
      continue;
    }
    for (auto& [what, list] : body.members) {
      std::string place = edit.place + "/" + what;
      if ((what != "components" && what != "children") || !list.is_array()) {
        errors.add(file, place, what == "components" || what == "children"
                                    ? "\"" + what + "\" should be an array"
                                    : "unknown key '" + what + "' (expected components, children)");
        continue;
      }
      for (std::size_t i = 0; i < list.items.size(); ++i) {
        std::string item_place = place + "/" + std::to_string(i);
        if (what == "components") {
          ComponentSpec spec;
          if (parse_component(list.items[i], spec, file, item_place, assets, errors))
            edit.components.push_back(std::move(spec));
        } else {
          ObjectSpec child;
          // Tested inside the loop so that an empty list at the limit is no error; the break keeps
          // a long list from repeating the same message.
          if (what == "children" && depth >= kMaxChildNesting) {
            errors.add(file, place, "children nest deeper than " + std::to_string(kMaxChildNesting) +
                                        " levels; these are skipped");
            break;
          }
          // Added children count as one level deeper, just like those under "children", so "add"
          // cannot be used to recurse past the limit.
          if (parse_object_spec(list.items[i], child, file, item_place, assets, errors, depth + 1))
            edit.children.push_back(std::move(child));
        }
      }
    }
    // Pushed even when some items failed to parse, so the good ones are still added.
    out.edits.push_back(std::move(edit));
  }
}

}  // namespace

// Returns false only when data is not an object; other faults are reported while the rest is kept.
// Lists in out are appended to and flags are only ever set, so pass a fresh spec. The has_ flags
// record what the file wrote, which lets a variant leave the base's other values alone.
bool parse_object_spec(const DataValue& data, ObjectSpec& out, const std::string& file, const std::string& place,
                       Assets& assets, LoadErrors& errors, int depth) {
  out.place = place;
  if (!data.is_object()) {
    errors.add(file, place, "an object should be a JSON object, not " + std::string(data.kind_name()));
    return false;
  }
  // Edits from "remove", "replace" and "add" go into one list in the order these keys are visited,
  // and they are applied in that order.
  for (auto& [key, value] : data.members) {
    std::string at = join(place, key);
    if (key == "name") {
      // The comma in the else branch keeps both assignments under the else; as two plain
      // statements without braces, the flag would be set for a bad value too.
      if (!value.is_string()) errors.add(file, at, "\"name\" should be a string");
      else out.name = value.text, out.has_name = true;
    } else if (key == "tag") {
      if (!value.is_string()) errors.add(file, at, "\"tag\" should be a string");
      else out.tag = value.text, out.has_tag = true;
    } else if (key == "layer") {
      // Takes a layer name or an integer from 0 to kLayerCount - 1. The range is tested before the
      // conversion to int, so a huge number becomes -1 instead of being narrowed into a valid
      // index.
      int index = value.is_string()                                                    ? layer_index(value.text)
                  : value.kind == DataValue::Kind::Int && value.integer >= 0 && value.integer < kLayerCount ? int(value.integer)
                                                                                                  : -1;
      if (index < 0 || index >= kLayerCount) errors.add(file, at, "unknown layer");
      else out.layer = index, out.has_layer = true;
    } else if (key == "active") {
      if (value.kind != DataValue::Kind::Bool) errors.add(file, at, "\"active\" should be a boolean");
      else out.active = value.boolean, out.has_active = true;
    } else if (key == "position") {
      FieldContext ctx;
      if (!FieldReader<Vec3>::read(value, out.position, ctx)) errors.add(file, at, "\"position\" should be [x, y] or [x, y, z]");
      else out.has_position = true;
    } else if (key == "rotation") {
      if (!value.is_number()) errors.add(file, at, "\"rotation\" should be a number of degrees");
      else out.rotation = float(value.number()), out.has_rotation = true;
    } else if (key == "scale") {
      FieldContext ctx;
      // One number scales both axes: 2 is stored as {2, 2}.
      if (value.is_number()) out.scale = {float(value.number()), float(value.number())}, out.has_scale = true;
      else if (!FieldReader<Vec2>::read(value, out.scale, ctx)) errors.add(file, at, "\"scale\" should be a number or [x, y]");
      else out.has_scale = true;
    } else if (key == "template") {
      if (!value.is_string()) {
        errors.add(file, at, "\"template\" should be a resource path string");
        continue;
      }
      // Passing the same errors lets the template's own faults be reported next to this one. After
      // a failed load base is null, and the object is built as if it had none.
      out.base = assets.load_template(value.text, errors);
      if (!out.base) errors.add(file, at, "template '" + value.text + "' could not be loaded");
    } else if (key == "components") {
      if (!value.is_array()) {
        errors.add(file, at, "\"components\" should be an array");
        continue;
      }
      for (std::size_t i = 0; i < value.items.size(); ++i) {
        ComponentSpec spec;
        if (parse_component(value.items[i], spec, file, at + "/" + std::to_string(i), assets, errors))
          out.components.push_back(std::move(spec));
      }
    } else if (key == "children") {
      if (!value.is_array()) {
        errors.add(file, at, "\"children\" should be an array");
        continue;
      }
      // At the limit the whole list is dropped but the object itself stays. The limit bounds how
      // deep this function calls itself.
      if (depth >= kMaxChildNesting && !value.items.empty()) {
        errors.add(file, at, "children nest deeper than " + std::to_string(kMaxChildNesting) +
                                 " levels; these are skipped");
        continue;
      }
      for (std::size_t i = 0; i < value.items.size(); ++i) {
        ObjectSpec child;
        if (parse_object_spec(value.items[i], child, file, at + "/" + std::to_string(i), assets, errors, depth + 1))
          out.children.push_back(std::move(child));
      }
    } else if (key == "overrides") {
      if (!value.is_object()) {
        errors.add(file, at, "\"overrides\" should be an object of \"Component.field\": value");
        continue;
      }
      // Stored unchecked, because a key may point at a child that comes from the base.
      // apply_override judges it once the tree has been built.
      for (auto& [k, v] : value.members) out.overrides.emplace_back(k, v);
    } else if (key == "remove") {
      parse_removals(value, out, file, at, errors);
    } else if (key == "replace") {
      parse_replacements(value, out, file, at, assets, errors);
    } else if (key == "add") {
      parse_additions(value, out, file, at, assets, errors, depth);
    } else if (key == "comment" || key == "//") {
      // free text for people editing the file
    } else {
      errors.add(file, at, "unknown key '" + key +
                               "' (expected name, tag, layer, active, position, rotation, scale, template, "
                               "components, children, overrides, remove, replace, add)");
    }
  }
  // Asks whether the key was written, not whether the base loaded, so a template that failed to
  // load does not cause this second error. Without a base, build() ignores the edits.
  if (!out.edits.empty() && !data.get("template"))
    errors.add(file, out.edits.front().place, "\"remove\", \"replace\" and \"add\" edit a base: they need \"template\"");
  // An unnamed variant must keep the base's name, so the default is given only when there is no
  // base. has_name stays false; build() passes the name to the Object constructor.
  if (!out.has_name && !out.base) out.name = "Object";
  return true;
}

// Builds a tree with hooks held back, then wires references and activates it.
class TemplateInstantiator {
 public:
  // Holds the state of one tree under construction, so build_and_finish makes a new one for each.
  // A null errors pointer sends faults to the log.
  TemplateInstantiator(Scene& scene, LoadErrors* errors) : scene_(scene), errors_(errors) {}

  // Recurses through the bases first, so a chain of variants ends in a single object: with Boss
  // based on Tank based on Unit, Unit's spec creates it, then Tank's values are laid over it, then
  // Boss's.
  Object* build(const ObjectSpec& spec, Object* parent, bool is_template_root, const std::string& file) {
    Object* o = nullptr;
    Object* saved_root = current_root_;
    if (spec.base) {
      o = build(spec.base->root, parent, true, spec.base->file);
      // The base used its own root while it was built. What this spec adds resolves its references
      // from the root that was current before, or from the new object when there was none.
      current_root_ = saved_root ? saved_root : o;
      // Edits come before this spec's own components and children, so a removal or replacement
      // finds only what the base supplied or an earlier edit added.
      for (auto& edit : spec.edits) apply_edit(*o, edit, file);
    } else {
      auto made = std::make_unique<Object>(scene_, spec.name);
      o = made.get();
      // Holds the object back until finish() has wired the references of the whole tree.
      o->ready_ = false;
      all_.push_back(o);
      // Ownership goes to the parent or, without one, to the scene. The raw pointer stays valid
      // because moving the unique_ptr does not move the object.
      if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(std::move(made));
      } else {
        scene_.adopt_root(std::move(made));
      }
      // An ordinary child keeps the current root, so its references are looked up from the top of
      // the tree it was written in.
      if (is_template_root || !current_root_) current_root_ = o;
    }
    if (spec.has_name) o->name_ = spec.name;
    if (spec.has_tag) o->tag_ = spec.tag;
    if (spec.has_layer) o->set_layer(spec.layer);
    if (spec.has_active) o->active_self_ = spec.active;
    if (spec.has_position) o->local_position_ = spec.position;
    if (spec.has_rotation) o->local_rotation_ = spec.rotation;
    if (spec.has_scale) o->local_scale_ = spec.scale;
    // The local values above are written straight to the fields, so the cached world transform has
    // to be marked stale by hand.
    if (spec.has_position || spec.has_rotation || spec.has_scale) o->mark_world_dirty();

    for (auto& cs : spec.components) add_component(*o, cs);
    for (auto& child : spec.children) build(child, o, false, file);
    // Overrides come last so that they can reach components and children from the base, the edits
    // and this spec alike. One that fails is reported and the others still run.
    for (auto& [key, value] : spec.overrides) {
      std::string error;
      if (!apply_override(*o, key, value, error)) report(file, join(spec.place, "overrides/" + key), error);
    }
    current_root_ = saved_root;
    return o;
  }

  // Call once, after the outermost build(). A requested position and rotation replace the ones the
  // spec gave the root.
  void finish(Object* root, bool force_inactive, bool set_transform, Vec3 position, float rotation) {
    if (set_transform) {
      root->set_position(position);
      root->set_rotation(rotation);
    }
    // Only now does every object exist, so a reference may point to one that was built after its
    // owner. Resolving before activation lets hooks find their references in place.
    for (auto& d : deferred_) d.resolve();
    deferred_.clear();
    // Must precede refresh_activation(), or the tree would come up active first.
    if (force_inactive) root->active_self_ = false;
    // The whole tree is made ready before activation starts, so no object is activated while
    // another is still held back.
    for (Object* o : all_) o->ready_ = true;
    root->refresh_activation();
  }

 private:
  void report(const std::string& file, const std::string& place, const std::string& what) {
    // The key combines file, place and message, so instantiating the same faulty template many
    // times logs the fault once.
    if (errors_) errors_->add(file, place, what);
    else log_once(file + ":" + place + ":" + what, file + ": " + place + ": " + what);
  }

  // Needs current_root_ to be set, since references start from it. The component is attached
  // before its settings are applied.
  Component* add_component(Object& o, const ComponentSpec& cs) {
    std::unique_ptr<Component> c = cs.type->create();
    Component* raw = c.get();
    raw->set_enabled(cs.enabled);
    o.attach(std::move(c));
    FieldContext ctx;
    ctx.root = current_root_;
    ctx.deferred = &deferred_;
    // Marks the deferred references as this component's, which is how forget() finds them if an
    // edit removes it again.
    ctx.owner = raw;
    for (auto& [key, value] : cs.settings) {
      ctx.error.clear();
      // The result can be ignored: parse_component kept only settings that applied cleanly to an
      // instance of the same type.
      if (const FieldInfo* f = cs.type->field(key)) f->apply(*raw, value, ctx);
    }
    return raw;
  }

  // References a removed component would have resolved point into freed memory: drop them.
  void forget(const Component* c) {
    std::erase_if(deferred_, [c](const DeferredRef& d) { return d.owner == c; });
  }
  // Has to run while the subtree is still alive. Its objects leave all_ as well, because finish()
  // writes through those pointers.
  void forget_tree(Object* o) {
    for (auto& c : o->components_) forget(c.get());
    std::erase(all_, o);
    for (auto& child : o->children_) forget_tree(child.get());
  }

  // Returns the index of the first component of that type, or components_.size() when there is
  // none; callers must test for that.
  static std::size_t find_component(const Object& o, const std::string& type) {
    for (std::size_t i = 0; i < o.components_.size(); ++i)
      if (o.components_[i]->type_name() == type) return i;
    return o.components_.size();
  }

  void apply_edit(Object& root, const ObjectEdit& edit, const std::string& file) {
    // Paths start at the object being edited, not at current_root_. Earlier edits have already
    // taken effect, so a child they removed is no longer found.
    Object* target = edit.path.empty() ? &root : root.find(edit.path);
    if (!target) {
      report(file, edit.place, "no child '" + edit.path + "' in the base template");
      return;
    }
    switch (edit.kind) {
      case ObjectEdit::Kind::RemoveChild: {
        forget_tree(target);
        // Takes ownership from the parent, and the subtree is destroyed when this case ends. The
        // path cannot be empty here, since parse_removals rejects empty entries.
        std::unique_ptr<Object> gone = target->detach_from_parent();
        break;
      }
      case ObjectEdit::Kind::RemoveComponent:
      case ObjectEdit::Kind::ReplaceComponent: {
        std::size_t i = find_component(*target, edit.component);
        if (i == target->components_.size()) {
          report(file, edit.place, "object '" + target->name() + "' has no " + edit.component);
          return;
        }
        // Must come before the erase, which destroys the component its deferred references would
        // write to.
        forget(target->components_[i].get());
        target->components_.erase(target->components_.begin() + std::ptrdiff_t(i));
        if (edit.kind == ObjectEdit::Kind::ReplaceComponent) {
          // The new component lands at the end. Replacing Gun in [Body, Gun, Radar] with Laser
          // goes through [Body, Radar] and [Body, Radar, Laser]; the rotate from index 1 then
          // gives [Body, Laser, Radar].
          add_component(*target, edit.components.front());
          // The replacement keeps the old one's place in the order.
          std::rotate(target->components_.begin() + std::ptrdiff_t(i), target->components_.end() - 1,
                      target->components_.end());
        }
        break;
      }
      case ObjectEdit::Kind::Add:
        for (auto& cs : edit.components) add_component(*target, cs);
        for (auto& child : edit.children) build(child, target, false, file);
        break;
    }
  }

  Scene& scene_;
  LoadErrors* errors_;
  // Where references of components being added are looked up from. build() saves it on entry and
  // restores it on exit, so nested templates do not disturb the outer one.
  Object* current_root_ = nullptr;
  // Objects created and not removed again, borrowed from their parents or the scene. finish()
  // marks them ready.
  std::vector<Object*> all_;
  // References waiting for the complete tree. Entries of removed components must be dropped before
  // finish() runs.
  std::vector<DeferredRef> deferred_;
};

namespace {
// With no parent in the options, the new object becomes a root of the scene.
Object* build_and_finish(const ObjectSpec& spec, const std::string& file, Scene& scene, const InstantiateOptions& options) {
  TemplateInstantiator builder(scene, options.errors);
  Object* root = builder.build(spec, options.parent, true, file);
  builder.finish(root, options.force_inactive, options.set_transform, options.position, options.rotation);
  return root;
}

}  // namespace

Object* instantiate(const ObjectSpec& spec, Scene& scene, const InstantiateOptions& options) {
  return build_and_finish(spec, options.file, scene, options);
}

// Faults are reported under the template's own file; options.file is not used here, unlike in the
// overload for a bare spec.
Object* instantiate(const Template& t, Scene& scene, const InstantiateOptions& options) {
  return build_and_finish(t.root, t.file, scene, options);
}

namespace {
// The object's own keys a variant may change ("turret:position"); error stays empty for a name
// that is none of them.
bool set_object_property(Object& o, const std::string& name, const DataValue& value, std::string& error) {
  // Uses the public setters, whereas build() writes the fields directly. The return statements
  // with a comma call the setter and then yield true.
  FieldContext ctx;
  if (name == "position") {
    Vec3 p;
    if (FieldReader<Vec3>::read(value, p, ctx)) return o.set_local_position(p), true;
    error = "\"position\" should be [x, y] or [x, y, z]";
  } else if (name == "rotation") {
    if (value.is_number()) return o.set_local_rotation(float(value.number())), true;
    error = "\"rotation\" should be a number of degrees";
  } else if (name == "scale") {
    Vec2 v;
    if (value.is_number()) return o.set_local_scale({float(value.number()), float(value.number())}), true;
    if (FieldReader<Vec2>::read(value, v, ctx)) return o.set_local_scale(v), true;
    error = "\"scale\" should be a number or [x, y]";
  } else if (name == "active") {
    if (value.kind == DataValue::Kind::Bool) return o.set_active(value.boolean), true;
    error = "\"active\" should be a boolean";
  }
  return false;
}
}  // namespace

// Reads "path:Component.field", "Component.field", "path:property" or "property". For
// "turret:Gun.rate" the target is the child turret, the type is Gun and the field is rate. Pass an
// empty error, because its being empty is how an unknown property name is told from a bad value.
bool apply_override(Object& root, const std::string& key, const DataValue& value, std::string& error) {
  Object* target = &root;
  std::string rest = key;
  if (auto colon = key.find(':'); colon != std::string::npos) {
    target = root.find(key.substr(0, colon));
    rest = key.substr(colon + 1);
    if (!target) {
      error = "override '" + key + "': no child '" + key.substr(0, colon) + "'";
      return false;
    }
  }
  // A dot separates component from field; without one the rest must name a property of the object
  // itself.
  auto dot = rest.find('.');
  if (dot == std::string::npos) {
    if (set_object_property(*target, rest, value, error)) return true;
    error = "override '" + key + "': " +
            (error.empty() ? "should read Component.field, or name position, rotation, scale or active" : error);
    return false;
  }
  std::string type_name = rest.substr(0, dot), field = rest.substr(dot + 1);
  const ComponentType* type = ComponentRegistry::global().find(type_name);
  if (!type) {
    error = "override '" + key + "': unknown component '" + type_name + "'";
    return false;
  }
  // Stops at the first component of that type; further ones on the same object keep their values.
  for (std::size_t i = 0; i < target->component_count(); ++i) {
    Component* c = target->component(i);
    if (c->type_name() != type_name) continue;
    FieldContext ctx;
    error = apply_setting(*c, *type, field, value, ctx, root.runtime().assets().resource_check());
    return error.empty();
  }
  error = "override '" + key + "': object '" + target->name() + "' has no " + type_name;
  return false;
}

}  // namespace engine
