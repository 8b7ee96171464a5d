#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"initZn_with_attributes", "", StatusBadArgument, {any(2).of<int32_t>({0, 500, 3, 1})}},
    {"deinitZn", "", StatusBadArgument, {}},
    {"orvZnGetClk", "", StatusBadArgument, {}},
    {"probeZnTime", "", StatusBadArgument, {0, 0}},
    {"orvInvalidateOutputBufferZ", "", StatusBadArgument, {any(1)}},
    {"orvInvalidateOutputBuffer2Z", "", StatusBadArgument, {any(1), any(2)}},
    {"orvInvalidateOutputBuffer3Z", "", StatusBadArgument, {any(1), any(2), any(3)}},
    {"orvInvalidateOutputBuffer4Z", "", StatusBadArgument, {any(1), any(2), any(3), any(4)}},
    {"orvInvalidateOutputBuffer5Z", "", StatusBadArgument, {any(1), any(2), any(3), any(4), any(5)}},
    {"orvInvalidateOutputBuffer6Z", "", StatusBadArgument, {any(1), any(2), any(3), any(4), any(5), any(6)}},
    {"cache_flush_invalidateZ", "", StatusBadArgument, {any(10), any(20)}},
    {"orvUpdateDSPMsgFlagZ", "", StatusBadArgument, {1}},
    {"orvCheckMemoryLeaksZ", "", StatusBadArgument, {}},
    {"orvGetVersionZ", "*Z", StatusBadArgument, {any(8)}},
});

}  // namespace
}  // namespace orv::test
