/*
 * Turns a run into a list of 64-bit fingerprints so that two runs can be compared step by step.
 * record_steps() advances the harness, which must already be started, and hashes the engine state,
 * the extra locals and the caller's own data in that fixed order; first_difference() then finds
 * where two lists part.
 */
#include "tests/support/step_record.h"

#include "engine/instance/instance_store.h"
#include "program/headless/state_report.h"
#include "tests/support/runtime_harness.h"

namespace step_record {

namespace {

void add_extra_locals(Hash& hash, const ExtraLocals& locals) {
  if (!locals.lookup) return;
  for (engine::Link* e = engine::first_live(engine::instances().all); e; e = engine::next_live(e)) {
    for (const std::string& name : locals.names) {
      const engine::var* local = locals.lookup(*e->instance, name);
      // An instance without this local adds nothing to the hash.
      if (!local) continue;
      const engine::variant& v = local->value();
      // The kind goes in too, so values of different kinds stay distinct even where their number
      // and text read the same.
      hash.add(static_cast<std::uint64_t>(v.kind()));
      hash.add(v.real());
      hash.add(std::string_view(v.text()));
    }
  }
}

}  // namespace

void add_render_calls(Hash& hash, const test_support::RecordingRenderer& renderer) {
  for (const test_support::RenderCall& call : renderer.calls) {
    hash.add(static_cast<std::uint64_t>(call.kind));
    // A texture of -1 becomes the largest 64-bit value, which is well defined and the same in each
    // run.
    hash.add(static_cast<std::uint64_t>(call.texture));
    for (const auto& corner : call.quad.corner) {
      hash.add(corner.x);
      hash.add(corner.y);
    }
    for (const double v : {call.quad.src_left, call.quad.src_top, call.quad.src_width,
                           call.quad.src_height, call.alpha, call.x1, call.y1, call.x2, call.y2})
      hash.add(v);
    hash.add(static_cast<std::uint64_t>(call.colour));
  }
}

std::vector<std::uint64_t> record_steps(int steps, const ExtraLocals& locals,
                                        const std::function<void(Hash&)>& extra) {
  std::vector<std::uint64_t> fingerprints;
  fingerprints.reserve(static_cast<std::size_t>(steps));
  for (int k = 0; k < steps; ++k) {
    test_support::run_steps(1);
    // A new hash for each step, so one step's value does not carry over into the next fingerprint.
    Hash hash;
    hash.add(std::string_view(engine::state_hash()));
    add_extra_locals(hash, locals);
    if (extra) extra(hash);
    fingerprints.push_back(hash.value());
  }
  return fingerprints;
}

int first_difference(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < common; ++k)
    if (a[k] != b[k]) return static_cast<int>(k);
  // {5, 7} against {5, 7, 9} gives 2, the length of the shorter run; two equal lists give -1.
  return a.size() == b.size() ? -1 : static_cast<int>(common);
}

}  // namespace step_record
