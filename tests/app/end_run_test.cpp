// The last save of a run comes after the runtime is gone, so what destroy handlers write is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/game_app.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/store/key_value_store.h"

namespace {

// A component writes a counter to the global store from on_destroy(), the test gives the runtime
// that holds it to app::end_run(), and a second store opened on the same folder then has to read
// that counter.
class WritesOnDestroy : public engine::Component {
  TREADFIRE_COMPONENT(WritesOnDestroy)
 public:
  void on_destroy() override { engine::global_store().set_int("KILL_ENEMY", 7); }
};

TEST(EndRun, WritesOfDestroyHandlersReachTheSavedStore) {
  char tmpl[] = "/tmp/treadfire-endrun-XXXXXX";
  std::filesystem::path dir = mkdtemp(tmpl);
  engine::KeyValueStore& store = engine::global_store();
  store.reset_in_memory();
  ASSERT_TRUE(store.open(dir));
  auto runtime = std::make_unique<engine::Runtime>();
  runtime->scene().create_object("Counters")->add_component<WritesOnDestroy>();
  app::end_run(std::move(runtime));

  // Read through a fresh store, because the global one could return 7 from memory even if nothing
  // had been saved.
  engine::KeyValueStore reopened;
  ASSERT_TRUE(reopened.open(dir));
  EXPECT_EQ(reopened.get_int("KILL_ENEMY", 0), 7);
  store.reset_in_memory();
  std::filesystem::remove_all(dir);
}

}  // namespace
