// Inflating the zlib streams of the resource block, bounded by the caller's
// buffer: the reader checks every picture's stream once at load, and a
// picture dropped after its upload is inflated again from its stream when a
// renderer needs it anew. Internal to engine/resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine::block {

// Inflates the stream, throwing away the first `skip` bytes it gives and
// filling `out` with the ones after them; with `whole`, the stream must also
// end right there. False when the stream is damaged or ends early.
bool inflate_range(const std::uint8_t* stream, std::size_t stream_size, std::uint64_t skip,
                   std::span<std::uint8_t> out, bool whole);

}  // namespace engine::block
