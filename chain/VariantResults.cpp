#include "chain/VariantResults.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "analysis/GridAxisLabels.h"
#include "analysis/PendingMessages.h"
#include "chain/RecalculationChain.h"
#include "model/ModelAccess.h"
#include "model/ModelExtents.h"
#include "model/ViewState.h"

uint64_t ComputedInputsFingerprint[VariantCount];

namespace {

// The messages queued before a computation behind the scenes, given back after it.
PendingMessage gSavedMessages[PendingMessageCapacity];

// --- What the results rest on ------------------------------------------------

// A 64-bit fingerprint of bytes, in four lanes of eight bytes.
class Fingerprint {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
      uint64_t words[4];
      std::memcpy(words, bytes + i, 32);
      for (int k = 0; k < 4; ++k) lanes_[k] = Mix(lanes_[k] ^ words[k]);
    }
    for (; i + 8 <= size; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      lanes_[0] = Mix(lanes_[0] ^ word);
    }
    uint64_t tail = size;
    for (; i < size; ++i) tail = (tail << 8) | bytes[i];
    lanes_[1] = Mix(lanes_[1] ^ tail);
  }
  template <class T>
  void AddValue(const T& value) {
    Add(&value, sizeof value);
  }
  uint64_t Value() const {
    uint64_t h = 0;
    for (const uint64_t lane : lanes_) h = Mix(h ^ lane);
    return h;
  }

 private:
  static uint64_t Mix(uint64_t x) {
    x *= 0x9E3779B97F4A7C15ULL;
    return x ^ (x >> 29);
  }
  uint64_t lanes_[4] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL,
                        0x082EFA98EC4E6C89ULL};
};

// Whether the chain reads the variable at address (and no step writes it).
bool IsChainInput(const void* address) {
  const std::span<const ChainRead> inputs = ChainInputs();
  return std::any_of(inputs.begin(), inputs.end(), [&](const ChainRead& r) { return r.Address == address; });
}

// The element lists of one variant that the chain reads: the counts and the
// records in use.
uint64_t ListsFingerprint(int32_t v) {
  Fingerprint f;
#define QUILMORA_ADD_LISTS(kind, Record, records, counts, swap, maximum)                     \
  {                                                                                          \
    const bool recordsRead = IsChainInput(&(records)), countsRead = IsChainInput(&(counts)); \
    for (int32_t s = 0; s < StoreyCount && (recordsRead || countsRead); ++s) {               \
      const int32_t n = ListLength((counts)[v][s], maximum);                                 \
      if (countsRead) f.AddValue((counts)[v][s]);                                            \
      if (recordsRead) f.Add((records)[v][s], sizeof(Record) * static_cast<std::size_t>(n)); \
    }                                                                                        \
  }
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_ADD_LISTS)
#undef QUILMORA_ADD_LISTS
  return f.Value();
}

// The element lists, of every slot: each variant's are taken apart.
#define QUILMORA_LIST_VARIABLES(kind, Record, records, counts, swap, maximum) &(records), &(counts),
constexpr const void* ElementListVariables[] = {QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_LIST_VARIABLES)};
#undef QUILMORA_LIST_VARIABLES

// Which variant the chain runs for, which the fingerprint takes as v, and
// the storey shown, which only the results panel reads: no variant's
// results rest on them.
constexpr const void* ShownVariantAndStorey[] = {&CurrentVariant, &CurrentStorey};

bool Among(std::span<const void* const> variables, const void* address) {
  return std::find(variables.begin(), variables.end(), address) != variables.end();
}

// What every variant's results rest on besides the lists: every other input
// of the chain.
uint64_t SharedInputsFingerprint() {
  Fingerprint f;
  for (const ChainRead& input : ChainInputs())
    if (!Among(ElementListVariables, input.Address) && !Among(ShownVariantAndStorey, input.Address))
      f.Add(input.Address, input.Bytes);
  return f.Value();
}

// The fingerprints of the inputs as the model stands, each list taken once.
class Inputs {
 public:
  Inputs() : shared_(SharedInputsFingerprint()) {}

  // What variant v's results rest on; a plan's change marks compare it with
  // the current state's walls.
  uint64_t Of(int32_t v) {
    Fingerprint f;
    f.AddValue(v), f.AddValue(shared_), f.AddValue(Lists(v));
    if (v != CurrentState) f.AddValue(Lists(CurrentState));
    return f.Value() | 1;  // never 0, which stands for "not computed"
  }

 private:
  uint64_t Lists(int32_t v) {
    if (!taken_[v]) lists_[v] = ListsFingerprint(v), taken_[v] = true;
    return lists_[v];
  }
  uint64_t shared_;
  uint64_t lists_[VariantCount] = {};
  bool taken_[VariantCount] = {};
};

// Runs the chain for v and notes inputs, the fingerprint v's results now
// rest on. Messages queued meanwhile are dropped and those queued before
// kept; the spacing warning stays as armed as it was.
void Compute(int32_t v, uint64_t inputs) {
  const int32_t shown = CurrentVariant;
  const int32_t messages = PendingMessageCount();
  for (int32_t i = 0; i < messages; ++i) gSavedMessages[i] = PendingMessageAt(i);
  const int32_t spacingCheck = GridSpacingCheckPending;

  CurrentVariant = v;
  RunRecalculationChain();
  ComputedInputsFingerprint[v] = inputs;
  CurrentVariant = shown;

  GridSpacingCheckPending = spacingCheck;
  ClearPendingMessages();
  for (int32_t i = 0; i < messages; ++i)
    QueueMessage(gSavedMessages[i].Text, gSavedMessages[i].Caption, gSavedMessages[i].Flags);
}

// The variants computed behind the scenes in one call, and the last of them.
class Computations {
 public:
  // Computes v when it is out of date, the variant shown as well.
  void IfStale(int32_t v) {
    const uint64_t now = inputs_.Of(v);
    if (ComputedInputsFingerprint[v] == now) return;
    Compute(v, now);
    last_ = v;
  }

  // A plan after the current state, whose results its marks read.
  void PlanOrCurrentState(int32_t v) {
    if (v != CurrentState && ComputedInputsFingerprint[v] != inputs_.Of(v)) IfStale(CurrentState);
    IfStale(v);
  }

  // The chain run once more for the variant shown when another variant ran
  // last, so that the arrays the variants share are the shown variant's again.
  void RecomputeShownVariant() {
    if (last_ < 0 || last_ == CurrentVariant) return;
    Compute(CurrentVariant, inputs_.Of(CurrentVariant));
    last_ = CurrentVariant;
  }

 private:
  Inputs inputs_;
  int32_t last_ = -1;
};

}  // namespace

bool VariantResultsUpToDate(int32_t v) {
  if (!ValidVariant(v)) return false;
  return ComputedInputsFingerprint[v] == Inputs().Of(v);
}

void BringVariantUpToDate(int32_t v) {
  if (!ValidVariant(v) || !ValidVariant(CurrentVariant) || v == CurrentVariant) return;
  UpdateUsedExtents();
  Computations computations;
  computations.PlanOrCurrentState(v);
  computations.RecomputeShownVariant();
}

void BringEveryVariantUpToDate() {
  if (!ValidVariant(CurrentVariant)) return;
  UpdateUsedExtents();
  Computations computations;
  // The current state first: the plans' marks read its results.
  for (int32_t v = 0; v < VariantCount; ++v) computations.IfStale(v);
  computations.RecomputeShownVariant();
}

void RecalculateForPaint() {
  if (!ValidVariant(CurrentVariant)) {
    RunRecalculationChain();
    return;
  }
  Inputs inputs;
  // A plan's change marks read the current state's walls and their results;
  // the paint's own run, which follows, gives the plan its results.
  if (CurrentVariant != CurrentState) {
    const uint64_t now = inputs.Of(CurrentState);
    if (ComputedInputsFingerprint[CurrentState] != now) Compute(CurrentState, now);
  }
  RunRecalculationChain();
  ComputedInputsFingerprint[CurrentVariant] = inputs.Of(CurrentVariant);
}
