#pragma once
// Everything the plan shows that derives from the model, recomputed in one
// fixed order on every full paint. Steps that want to tell the user something
// queue it (analysis/PendingMessages.h); the paint shows it afterwards.
//
// The data travels between the steps through the program-wide arrays, not
// through parameters: a wall's strength goes from WallResults to
// WallStrengthX to Scores and on to the results panel and the report. Each
// step reads only the model (its lists, grid, extents, element tables and
// settings) and what the steps before it wrote in the same run, so one run
// leaves the final results whatever ran before it: the program's start,
// another project, an edit and its undo, a variant switch. The first step
// gives every result array of the list in chain/ResultArrays.h its start
// value (0) wherever the run writes nothing: above the top storey, beyond
// the element counts, under a method not chosen, for a kind of element that
// is absent; what lies above a variant's top storey no step counts. One
// step reads another variant's results: the marks of a retrofit plan compare
// it with the current state's walls and their results, which the current
// state's own last run left; whatever runs the chain for a plan brings the
// current state up to date first (chain/VariantResults.h).
// The steps, in their order, with the exact lists of the variables each
// reads and writes, are the table of chain/RecalculationChain.cpp, which
// RecalculationSteps() gives: the read lists are written there by hand, the
// write lists made from the list of result arrays (chain/ResultArrays.h).
// No copy of it in prose is kept here, where it would go stale beside the
// lists; what a step computes, for which variants and storeys and under
// which method, its own header says (the Calc* and Recalc* headers of
// analysis/ and evaluation/). ChainInputs() gathers from the lists what the
// chain reads and no step writes, the inputs that the variants'
// fingerprint takes (chain/VariantResults.h).
// tests/core/test_recalculation_chain.cpp holds every step to its lists and
// checks the order: a step reads nothing a later step writes, but for the
// parts of WallResults that later steps add (the storey analysis's per-case
// values after the topology, the retrofit marks at the end), which no step
// before them reads. A new step goes where everything it reads is written,
// with its read list and a bit in chain_step; a new result array goes into
// the list of chain/ResultArrays.h, naming the steps that write it.
#include <cstddef>
#include <span>
#include <type_traits>

// A program-wide variable that a step reads: where it lies and its size.
struct ChainRead {
  const void* Address = nullptr;
  std::size_t Bytes = 0;

  constexpr ChainRead() = default;
  // Not explicit: a read list names each variable, and once.
  template <class T>
  constexpr ChainRead(const T& variable) : Address(&variable), Bytes(sizeof variable) {
    static_assert(std::is_trivially_copyable_v<T>,
                  "what the chain reads is plain data, fingerprinted by its bytes");
  }
};

struct RecalculationStep {
  const char* Name;
  void (*Run)();
  std::span<const ChainRead> Reads;     // the program-wide variables it reads
  std::span<const void* const> Writes;  // the addresses of the program-wide variables it may change
};

// The steps in the order the chain runs them, for the tests: the chain runs
// its table itself.
std::span<const RecalculationStep> RecalculationSteps();

// The inputs of the chain: each variable that some step reads and no step
// writes, once, in the order of the steps. What the results rest on
// (chain/VariantResults.h) is taken from them.
std::span<const ChainRead> ChainInputs();

void RunRecalculationChain();
