/*
 * Checks text measuring, wrapping, fitting and drawing with real font metrics, in English and
 * Russian. SetUp gives the shared text engine a TTF rasterizer. The first tests call the engine
 * and the layout functions directly; the last two put a Text on a canvas and read its layout, or
 * the quads and texture it draws. Widths are compared with ranges or with each other, so the tests
 * do not depend on exact font numbers.
 */
#include <algorithm>

#include "engine/platform/sdl/text/ttf_text_rasterizer.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"
#include "engine/render/texture_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/text_layout.h"
#include "ui_fixture.h"

namespace {

using engine::TextEngine;
using engine::TextLayout;
using engine::TextStyle;
using engine::Vec2;

struct TextFixture : uitest::UiFixture {
  // The member has the same name as the namespace. engine:: still means the namespace, because
  // lookup of a name before :: skips variables, while engine.width uses the member.
  TextEngine& engine = TextEngine::shared();
  void SetUp() override {
    UiFixture::SetUp();
    engine.use_rasterizer(engine::make_ttf_text_rasterizer());
  }
};

TEST_F(TextFixture, RealGlyphMetricsWithoutAWindow) {
  // Both strings have 16 characters, so both must fall between 128 and 384 pixels. The Russian one
  // takes 31 bytes in UTF-8; the limits count characters, not bytes.
  float en = engine.width("Mission complete", "", 24);
  float ru = engine.width("Миссия выполнена", "", 24);
  // Plausible for a 24 px sans: between a third and a whole em per letter.
  EXPECT_GT(en, 16 * 24 / 3.0f);
  EXPECT_LT(en, 16 * 24);
  EXPECT_GT(ru, 16 * 24 / 3.0f);
  EXPECT_LT(ru, 16 * 24);
  EXPECT_GT(engine.width("Ш", "", 24), engine.width("г", "", 24)) << "proportional Cyrillic, not a fixed estimate";
  EXPECT_NEAR(engine.width("Танк", "", 48) / engine.width("Танк", "", 24), 2.0f, 0.1f) << "widths scale with the size";
  EXPECT_GT(engine.line_height("", 24), 24.0f);
  EXPECT_LT(engine.line_height("", 24), 40.0f);
}

TEST_F(TextFixture, BothLanguagesWrapWithinTheBox) {
  const char* texts[] = {"Destroy all enemy tanks before they reach the base",
                         "Уничтожьте все вражеские танки, пока они не дошли до базы"};
  for (const char* t : texts) {
    TextLayout l = engine::layout_text(t, TextStyle{"", 24, true, 1}, 260, engine);
    ASSERT_GE(l.lines.size(), 3u) << t;
    for (auto& line : l.lines) {
      EXPECT_GT(line.width, 0) << line.text;
      EXPECT_LE(line.width, 260) << line.text;
      EXPECT_NE(line.text.back(), ' ');
    }
    std::string joined;
    // Joining the lines with single spaces must give the text back, so no word is lost, doubled or
    // split.
    for (auto& line : l.lines) joined += (joined.empty() ? "" : " ") + line.text;
    EXPECT_EQ(joined, t) << "breaking only replaces spaces";
    EXPECT_NEAR(l.extent.y, l.line_height * float(l.lines.size()), 1e-3);
  }
}

TEST_F(TextFixture, LineBreaksWordsTooLongAndNoWrap) {
  TextStyle style{"", 24, true, 1};
  TextLayout l = engine::layout_text("Уровень\n12", style, 1000, engine);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(l.lines[1].text, "12");

  l = engine::layout_text("Сверхпрочнаяброня", style, 80, engine);
  ASSERT_GE(l.lines.size(), 3u) << "a word wider than the box breaks between letters";
  std::string joined;
  // Joined without spaces this time, since the breaks fall inside the word and replace nothing.
  for (auto& line : l.lines) {
    EXPECT_LE(line.width, 80);
    joined += line.text;
  }
  EXPECT_EQ(joined, "Сверхпрочнаяброня") << "no letter is cut in half";

  style.wrap = false;
  l = engine::layout_text("Destroy all enemy tanks", style, 80, engine);
  EXPECT_EQ(l.lines.size(), 1u);
  EXPECT_GT(l.extent.x, 80);
}

TEST_F(TextFixture, BestFitPicksTheLargestSizeThatFits) {
  TextStyle style{"", 24, true, 1};
  const char* t = "Купить танк";
  // The two boxes differ in width alone, so the smaller size comes from the narrower one. 10 and
  // 1000 are the limits of the search.
  int big = engine::best_fit_size(t, style, {400, 60}, 10, 1000, engine);
  int small = engine::best_fit_size(t, style, {100, 60}, 10, 1000, engine);
  EXPECT_GT(big, small);
  style.size = big;
  EXPECT_LE(engine::layout_text(t, style, 400, engine).extent.y, 60);
  style.size = big + 1;
  TextLayout over = engine::layout_text(t, style, 400, engine);
  // Either direction may be the one that overflows, since larger text can wrap onto another line
  // or stick out sideways.
  EXPECT_TRUE(over.extent.y > 60 || over.extent.x > 400) << "one size more does not fit";
  EXPECT_EQ(engine::best_fit_size(t, style, {5, 5}, 10, 1000, engine), 10) << "nothing fits: the smallest";
}

TEST_F(TextFixture, LayoutIsInCanvasUnitsSoScreensDoNotChangeIt) {
  engine::Object* root = make_canvas();
  engine::Object* o = place(root, "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
  auto* text = o->add_component<engine::Text>();
  text->set_text("Нажмите, чтобы продолжить игру");
  text->best_fit = true;
  text->max_size = 60;
  TextLayout small_screen = text->current_layout();
  // Twice the size in both directions gives a canvas scale of 2 for whatever match, while the
  // layout in units must stay the same.
  engine::ui_set_screen(rt, {2560, 1440});
  TextLayout large_screen = text->current_layout();
  EXPECT_EQ(small_screen.size, large_screen.size);
  ASSERT_EQ(small_screen.lines.size(), large_screen.lines.size());
  EXPECT_EQ(text->resolved_font_size(), small_screen.size);
  // A size below max_size shows that best fit really had to shrink the text and did not just stop
  // at its cap.
  EXPECT_LT(small_screen.size, 60);
}

TEST_F(TextFixture, EnglishAndRussianDrawAsTexturedQuads) {
  engine::Object* root = make_canvas();
  auto& textures = engine::RenderContext::of(rt).textures();
  for (const char* s : {"Score: 120", "Счёт: 120"}) {
    engine::Object* o = place(root, s, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* text = o->add_component<engine::Text>();
    text->set_text(s);
    text->alignment = engine::TextAnchor::MIDDLE_CENTER;
    text->effect = engine::TextEffect::OUTLINE;
    engine::DrawList list;
    list.reset(1280, 720);
    root->get_component<engine::Canvas>()->draw_screen(list);
    ASSERT_EQ(list.batches().size(), 1u) << s;
    // Each copy is one quad for the whole string, so five quads make 10 triangles, and their
    // shared texture keeps them in a single batch.
    EXPECT_EQ(list.triangle_count(), 10u) << "four outline copies and the text";
    const auto* entry = textures.find(list.batches()[0].texture);
    ASSERT_NE(entry, nullptr);
    int inked = int(std::count_if(entry->pixels.begin(), entry->pixels.end(), [](engine::Rgba8 p) { return p.a > 128; }));
    EXPECT_GT(inked, 50) << s << ": glyphs were drawn";
    EXPECT_GT(entry->width, 60);
    // Hidden so that the next string is drawn alone and is again batch 0.
    o->set_active(false);
  }
}

}  // namespace
