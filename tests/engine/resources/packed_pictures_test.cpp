// Pictures read from the resource block stay packed in the store: a renderer
// that reads pixels gets them unpacked for its upload and the store drops
// them right after, also when the upload is refused (the refusal is kept);
// the headless renderer takes pictures without their pixels. A new renderer
// (the textures forgotten) gets the same pixels, unpacked again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/draw/draw.h"
#include "engine/render/null_renderer.h"
#include "engine/resources/block_reader.h"
#include "tests/support/block_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/recording_renderer.h"

namespace {

enum class First { records, refuses, draws_nothing };

struct PackedCase {
  const char* name;
  First first;
  bool uploaded;  // the first renderer's handle is a texture
};

const PackedCase packed_cases[] = {
    {"recording", First::records, true},
    {"refusing", First::refuses, false},
    {"headless", First::draws_nothing, true},
};

class PackedPictures : public testing::TestWithParam<PackedCase> {
 protected:
  void SetUp() override {
    engine::resources() = engine::ResourceStore{};
    const auto image = tamberlow_test::sample_image(contents_);
    ASSERT_TRUE(engine::block::read_image(image.data(), image.size(), engine::resources(),
                                          [](const std::string& m) { ADD_FAILURE() << m; }));
  }
  void TearDown() override { engine::resources() = engine::ResourceStore{}; }

  const engine::block::BlockContents contents_ = tamberlow_test::sample_contents();
};

TEST_P(PackedPictures, AreUnpackedForEachUploadAndDroppedAfterIt) {
  const PackedCase& c = GetParam();
  engine::Picture& frame = engine::resources().sprites[7].frames[1];
  engine::Picture& tiles = engine::resources().backgrounds[3].picture;
  const auto& frame_pixels = contents_.sprites[1].sprite.frames[1].rgba;
  const auto& tile_pixels = contents_.backgrounds[0].background.picture.rgba;
  ASSERT_TRUE(frame.rgba.empty());

  test_support::RecordingRenderer* recording = nullptr;
  if (c.first == First::draws_nothing) {
    test_support::install_renderer(std::make_unique<engine::NullRenderer>());
  } else {
    recording = &test_support::install_recording_renderer();
    recording->refuse_textures = c.first == First::refuses;
  }
  for (int k = 0; k < 3; ++k) {
    engine::draw_sprite(7, 1, 10, 10);
    engine::draw_background_part(3, 0, 0, 4, 4, 0, 0);
  }
  EXPECT_EQ(frame.texture >= 0, c.uploaded);
  EXPECT_EQ(frame.texture == engine::texture_refused, !c.uploaded);
  EXPECT_TRUE(frame.rgba.empty());
  EXPECT_TRUE(tiles.rgba.empty());
  if (recording) {
    EXPECT_EQ(recording->texture_requests, 2);  // once each, refused or not
    if (c.uploaded) {
      EXPECT_EQ(recording->textures.at(static_cast<std::size_t>(frame.texture)).rgba, frame_pixels);
      EXPECT_EQ(recording->textures.at(static_cast<std::size_t>(tiles.texture)).rgba, tile_pixels);
    }
  }

  test_support::RecordingRenderer& next = test_support::install_recording_renderer();
  engine::draw_sprite(7, 1, 10, 10);
  engine::draw_background_part(3, 0, 0, 4, 4, 0, 0);
  ASSERT_GE(frame.texture, 0);
  ASSERT_GE(tiles.texture, 0);
  EXPECT_EQ(next.textures.at(static_cast<std::size_t>(frame.texture)).rgba, frame_pixels);
  EXPECT_EQ(next.textures.at(static_cast<std::size_t>(tiles.texture)).rgba, tile_pixels);
  EXPECT_TRUE(frame.rgba.empty());
  EXPECT_TRUE(tiles.rgba.empty());
}

INSTANTIATE_TEST_SUITE_P(Renderers, PackedPictures, testing::ValuesIn(packed_cases),
                         test_support::case_name);

}  // namespace
