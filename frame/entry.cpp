/*
 * Takes a call, finds its method number and hands it to the matching stub in kMethodTable. The
 * number comes from the scalars word or, for an extended call, from the start of the first input
 * buffer. The stub's status is returned unchanged.
 */
#include "frame/buffers.h"
#include "frame/dispatch.h"
#include "frame/exports.h"

using namespace orv;

const char ruvuzidoz_skel_handle_invoke_uri[] = "file:///libruvuzidoz_skel.so?ruvuzidoz_skel_handle_invoke&_modver=1.0";
const uint32_t ruvuzidoz_skel_handle_invoke_ridl_version = 0x273F;

Status ruvuzidoz_skel_handle_invoke(SessionHandle handle, uint32_t scalars, RemoteArg* args) {
  if (!args && !hasCounts(scalars, {})) return StatusBadArgument;
  const ScalarsWord word = ScalarsWord::unpack(scalars);
  uint32_t number = word.method;
  if (number == ExtendedCallCode) {
    if (word.numInBuffers == 0 || !hasRoom(args[0].buffer, sizeof(ExtendedMethodId))) return StatusBadArgument;
    // Read once into a local, so the number checked is the number used.
    number = fetch<ExtendedMethodId>(args[0].buffer.address, 0);
    if (!isExtended(number) || number >= kMethodCount) return StatusUnknownMethod;
  }
  const MethodEntry& entry = kMethodTable[number];
  return entry.stub(handle, scalars, args, entry.implementation);
}
