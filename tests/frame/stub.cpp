// The stub's rules, seen from an implementation that is the test's own.
#include "frame/stub.h"

#include "generated/methods.h"
#include "tests/frame/raw_call.h"

namespace orv::test {
namespace {

// Runs `implementation`, a lambda, behind the stub for its parameters.
template <class... Parameters>
Status through(uint32_t scalars, std::vector<RemoteArg> args, auto implementation) {
  // Static, because a lambda that captures could not become the plain function pointer that the
  // stub calls. Each implementation type has its own copy, set anew on every call.
  static std::function<Status(Parameters...)> current;
  current = implementation;
  Status (*const entry)(SessionHandle, Parameters...) = [](SessionHandle, Parameters... p) { return current(p...); };
  return entryFor<false>(&entry).stub(0, scalars, args.data(), &entry);
}

const auto kAccept = [](auto...) { return StatusOk; };

TEST(Stub, LaysFieldsOutByTheirAlignmentAndWritesNothingElse) {
  // By offset: 255 at 0, -2 at 2, 7 at 4, the criteria (1 and 1.5) at 8, 40 at 16 and 3 at 20. The
  // 0xAA bytes are padding. The pure outputs take no room here.
  Bytes in = {0xFF, 0xAA, 0xFE, 0xFF, 7, 0xAA, 0xAA, 0xAA, 1, 0, 0, 0, 0, 0, 0xC0, 0x3F, 40, 0, 0, 0, 3}, out(18, 0xAA);
  const auto call = [&](Status status) {
    return through<uint8_t, int16_t, uint8_t*, uint8_t, const TerminationCriteria*, InOutValue<uint32_t>, uint64_t*,
                   uint8_t>(
        0x010100, {buffer(in), buffer(out)}, [&](auto a, auto b, auto* c, auto d, auto* e, auto f, auto*, auto h) {
          EXPECT_EQ(std::tuple(a, b, *c, d, e->max_iter, e->epsilon, h), std::tuple(255, -2, 0, 7, 1, 1.5f, 3));
          *c = 5;
          *f.value += 2;
          return status;
        });
  };
  EXPECT_EQ(call(5), 5);
  // A failing status leaves the output buffer alone, although the implementation has set its
  // values.
  EXPECT_THAT(out, Each(0xAA));
  EXPECT_EQ(call(StatusOk), StatusOk);
  // The byte is at 0, the 32-bit sum 40 + 2 at 4 and the 64-bit output at 8, which is 0 because
  // nothing set it. Padding and the two spare bytes keep 0xAA.
  EXPECT_THAT(out, ElementsAre(5, 0xAA, 0xAA, 0xAA, 42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xAA, 0xAA));
}

TEST(Stub, TakesExactlyItsBuffersAndNoShorterBlocks) {
  Words in = {0, 0}, out = {0};
  const auto call = [](uint32_t scalars, std::vector<RemoteArg> args) {
    // Some scalars below announce three buffers, so the entries they count must exist.
    args.resize(4);
    return through<uint32_t, uint8_t, uint16_t*>(scalars, args, kAccept);
  };
  const long allocations = host::allocationCount();
  // A 4-byte and a 1-byte field need 5 bytes; the block is not rounded up to 8.
  EXPECT_EQ(call(0x010100, {{{in.data(), 5}}, {{out.data(), 2}}}), StatusOk);
  EXPECT_EQ(call(0x010100, {{{in.data(), 4}}, buffer(out)}), StatusBadArgument);
  EXPECT_EQ(call(0x010100, {buffer(in), {{out.data(), 1}}}), StatusBadArgument);
  EXPECT_EQ(call(0x010100, {{{nullptr, 8}}, buffer(out)}), StatusBadArgument);
  EXPECT_EQ(call(0x010100, {buffer(in), {{nullptr, 8}}}), StatusBadArgument);
  // In turn: an input too many, an output too many, no output, no input, an input handle, an
  // output handle.
  for (const uint32_t scalars : {0x020100, 0x010200, 0x010000, 0x000100, 0x010110, 0x010101}) {
    EXPECT_EQ(call(scalars, {buffer(in), buffer(out)}), StatusBadArgument) << std::hex << scalars;
  }
  EXPECT_EQ(host::allocationCount(), allocations);
}

TEST(Stub, FitsCountsToBuffers) {
  Words memory(4);
  char* const start = reinterpret_cast<char*>(memory.data());
  // Elements take 2 bytes, so 3 fit in 7 bytes and 4 do not. 2^31 elements would take 2^32 bytes,
  // which is 0 in 32 bits and must not pass. An odd address is refused unless the count is 0, and
  // a null one reaches the implementation.
  const struct {
    uint32_t count;
    RemoteBuffer buffer;
    Status expected;
  } kCases[] = {
      {3, {start, 7}, StatusOk},
      {4, {start, 7}, StatusBadArgument},
      {1u << 31, {start, 16}, StatusBadArgument},
      {1, {start + 1, 7}, StatusBadArgument},
      {0, {start + 1, 7}, StatusOk},
      {3, {nullptr, 7}, StatusOk},
  };
  for (const auto& [count, sequence, expected] : kCases) {
    Words in = {count};
    EXPECT_EQ(through<In<int16_t>>(0x020000, {buffer(in), {sequence}}, kAccept), expected) << count;
    EXPECT_EQ(through<Out<int16_t>>(0x010100, {buffer(in), {sequence}}, kAccept), expected) << count;
  }
}

TEST(Stub, MovesInputPartsOneAfterAnother) {
  Bytes memory = {1, 2, 3, 4, 5, 6, 7, 8}, second = {9};
  const auto call = [&](Words in, void* secondOutput) {
    // The first output starts 2 bytes into its own input, so the input part has to be moved as if
    // through a copy.
    return through<InOut<uint8_t>, InOut<uint8_t>>(
        0x030200, {buffer(in), buffer(memory), buffer(second), {{&memory[2], 6}}, {{secondOutput, 1}}},
        [&](auto first, auto) { return first.data == &memory[2] && first.length == 6 ? StatusOk : StatusFailed; });
  };
  EXPECT_EQ(call({4, 6, 1, 0}, second.data()), StatusBadArgument) << "more input than capacity";
  // The first sequence was moved, 4 bytes from offset 0 to 2, before the second was refused for 1
  // element in a capacity of 0.
  EXPECT_THAT(memory, ElementsAre(1, 2, 1, 2, 3, 4, 7, 8));
  EXPECT_EQ(call({0, 6, 1, 1}, nullptr), StatusBadArgument);
  // A null output is fine as long as there is no input to move into it.
  EXPECT_EQ(call({0, 6, 0, 1}, nullptr), StatusOk);
}

// Two levels in and two out, with a plain sequence after them.
struct ComplexCall {
  // in holds the three element counts. Each record is a data length followed by width, height and
  // stride; requests holds the lengths of c and d. results has 7 words, one more than two levels
  // of three need.
  Words in = {2, 2, 1}, records = {3, 30, 31, 32, 4, 40, 41, 42}, requests = {5, 6}, results = Words(7, 9);
  Bytes a = Bytes(3), b = Bytes(4), plain = Bytes(1), c = Bytes(5), d = Bytes(6);
  // Six inputs, three outputs and a spare. The entries point into the vectors above, so a copy of
  // this struct would still refer to the original's memory.
  std::vector<RemoteArg> args = {buffer(in),    buffer(records), buffer(a), buffer(b), buffer(requests),
                                 buffer(plain), buffer(results), buffer(c), buffer(d), {}};

  Status run(uint32_t scalars = 0x060300, Status status = StatusOk) {
    const long blocks = host::liveBlocks();
    const Status outcome = through<In<PyramidLevelRecord>, Out<PyramidLevelRecord>, In<uint8_t>>(
        scalars, args, [&](auto from, auto to, auto last) {
          using testing::FieldsAre;
          EXPECT_EQ(last.data, plain.data());
          EXPECT_THAT(from.data[1], FieldsAre(FieldsAre(b.data(), 4), 40, 41, 42));
          EXPECT_THAT(to.data[1], FieldsAre(FieldsAre(d.data(), 6), 0, 0, 0));
          to.data[0].width = 50;
          to.data[1].stride = 62;
          return status;
        });
    // Whatever the stub allocates for the records must be gone again, after a failure too.
    EXPECT_EQ(host::liveBlocks(), blocks);
    return outcome;
  }
};

TEST(ComplexSequence, TravelsBothWays) {
  ComplexCall call;
  EXPECT_EQ(call.run(0x060300, 3), 3);
  EXPECT_THAT(call.results, Each(9));
  EXPECT_EQ(call.run(), StatusOk);
  // Width, height and stride of each level: 50 is the first level's width, 62 the second's stride,
  // and the seventh word is not touched.
  EXPECT_THAT(call.results, ElementsAre(50, 0, 0, 0, 0, 62, 9));
  EXPECT_EQ(call.run(0x060400), StatusOk) << "a spare buffer is ignored";
}

TEST(ComplexSequence, CountsItsBuffersBeforeItAllocates) {
  const long allocations = host::allocationCount();
  // 0x050400 has the right total of nine buffers but one on the wrong side.
  for (const uint32_t scalars : {0x060200, 0x050400, 0x060310, 0x060301, 0x000900}) {
    EXPECT_EQ(ComplexCall().run(scalars), StatusBadArgument) << std::hex << scalars;
  }
  ComplexCall call;
  // A count this large must not wrap around when the buffers it needs are added up.
  call.in[0] = UINT32_MAX;
  EXPECT_EQ(call.run(), StatusBadArgument);
  EXPECT_EQ(host::allocationCount(), allocations);
}

TEST(ComplexSequence, RefusesAnyBufferThatIsTooShortAndRecordsThatAreNull) {
  for (int index = 0; index < 9; ++index) {
    ComplexCall call;
    // Drops the spare seventh word, so that one byte less is too short here as well.
    call.args[6].buffer.length = 24;
    --call.args[index].buffer.length;
    EXPECT_EQ(call.run(), StatusBadArgument) << index;
  }
  // The records, the requested lengths and the results.
  for (const int index : {1, 4, 6}) {
    ComplexCall call;
    call.args[index].buffer.address = nullptr;
    EXPECT_EQ(call.run(), StatusBadArgument) << index;
  }
}

TEST(ComplexSequence, IsNullWhenEmpty) {
  Words in = {0};
  // The answer 2 stands for a null data pointer.
  EXPECT_EQ(through<In<CorrespondenceRecord>>(0x020000, {buffer(in), {}}, [](auto list) { return list.data ? 1 : 2; }),
            2);
}

}  // namespace
}  // namespace orv::test
