// The resource packer: reads the art manifest and its pictures, bakes the
// fonts, and writes the program with its resource block appended.
//   tamberlow_pack <manifest.txt> <bare program> <output program>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/resources/block_writer.h"
#include "tools/fonts/font_baker.h"
#include "tools/pack/manifest.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: tamberlow_pack <manifest.txt> <bare program> <output program>\n", stderr);
    // Status 2 marks a wrong call; failures while packing give 1.
    return 2;
  }
  try {
    engine::block::BlockContents contents = tamberlow_pack::read_manifest(argv[1]);
    // The baked fonts have to join the contents before write_block turns them into bytes.
    for (engine::Font& font : fonts::bake_game_fonts()) contents.fonts.push_back(std::move(font));

    std::ifstream in(argv[2], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> program((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
    // The trailer is given the program's size, which is also the offset where the block starts, as
    // it is written straight after the program.
    std::vector<std::uint8_t> block =
        engine::block::with_trailer(engine::block::write_block(contents), program.size());

    // Written beside the target under another name, so a failed write leaves an existing output as
    // it was. The inner scope closes the stream before the file is renamed.
    std::string temporary = std::string(argv[3]) + ".partial";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(program.data()),
                static_cast<std::streamsize>(program.size()));
      out.write(reinterpret_cast<const char*>(block.data()),
                static_cast<std::streamsize>(block.size()));
      if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    // A newly created stream file is not executable, so the mode is set before the rename puts it
    // in place.
    chmod(temporary.c_str(), 0755);
    if (std::rename(temporary.c_str(), argv[3]) != 0)
      throw std::runtime_error(std::string("cannot replace ") + argv[3]);
    // The block size printed here includes the trailer.
    std::printf("tamberlow_pack: %zu sprites, %zu backgrounds, %zu fonts, block of %zu bytes\n",
                contents.sprites.size(), contents.backgrounds.size(), contents.fonts.size(),
                block.size());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tamberlow_pack: %s\n", e.what());
    return 1;
  }
  return 0;
}
