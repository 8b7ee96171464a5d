/*
 * Checks the levels of image pyramids and runs the kernels that fill them. The caller's records
 * are converted to a table in the kernel's layout, the kernel runs on that table, and the sizes it
 * leaves there are copied back into the records. The create calls get a table with one more entry
 * than the caller has records, because entry 0 stands for the base. The gradient call needs three
 * tables of equal length instead. The pixel memory belongs to the caller throughout.
 */
#include "kernels/features/pyramid.h"

#include "frame/wrapper.h"
#include "ops/features/level_table.h"

namespace orv {
namespace {

// Hands the sizes that a kernel has put in a table back to the caller.
template <class Level>
void copySizes(const Level* table, Out<PyramidLevelRecord> pyramid) {
  // The number of records sets the loop, so the table must have at least as many entries from
  // where it starts.
  for (uint32_t i = 0; i < pyramid.length; ++i) {
    pyramid.data[i].width = table[i].width;
    pyramid.data[i].height = table[i].height;
    // Only the newer layout gives a stride back. With PyramidLevel, the stride in the caller's
    // record stays as it was.
    if constexpr (std::is_same_v<Level, PyramidLevelV2>) pyramid.data[i].stride = table[i].stride;
  }
}

// Runs a kernel on the table of `base` and the caller's levels above it.
template <class Level>
Status runOnLevels(const Wrapper& w, Level base, Out<PyramidLevelRecord> pyramid, auto kernelCall) {
  HeapArray<Level> table;
  // The extra entry is for the base: 3 records make a table of 4.
  if (!table.allocate(pyramid.length + 1)) return w.mallocFailure();
  table[0] = base;
  fillLevels(table.data() + 1, pyramid);
  w.run([&] { kernelCall(table.data()); });
  // This has to follow the run, since the kernel writes the sizes. Starting at entry 1 leaves out
  // the base, for which the caller has no record.
  copySizes(table.data() + 1, pyramid);
  return StatusOk;
}

template <class Level, class T>
Status halveRepeatedly(const Wrapper& w, In<T> base, uint32_t width, uint32_t height, uint32_t stride,
                       uint32_t numLevels, Out<PyramidLevelRecord> pyramid, auto kernelCall) {
  if (anyNull(base)) return w.badArgument();
  if (!holds(plane(base, width, height, stride))) return w.badArgument();
  // numLevels counts the base and the records do not, so 4 levels go with exactly 3 records.
  if (Count(pyramid.length) + 1 != numLevels) return w.badArgument();
  for (uint32_t level = 1; level < numLevels; ++level) {
    // Record 0 belongs to level 1, hence the index one lower than the level. The needed size is
    // worked out from the base, not taken from the record.
    if (!coversLevel<T>(pyramid.data[level - 1], sideAtLevel(width, level), sideAtLevel(height, level))) {
      return w.badArgument();
    }
  }
  // The base is put into the form of a caller's record, so that levelOf can turn it into either
  // table layout. Records hold byte pointers that are not const, which is why the type and the
  // constness are cast away.
  const PyramidLevelRecord bottom{{reinterpret_cast<uint8_t*>(base.writable()), 0}, width, height, stride};
  return runOnLevels(w, levelOf<Level>(bottom), pyramid, kernelCall);
}

template <class T>
Status create(const Wrapper& w, PyramidKernel<T>* kernel, In<T> base, uint32_t width, uint32_t height,
              uint32_t numLevels, Out<PyramidLevelRecord> pyramid, int32_t* funcResult) {
  // This revision has no stride, so 0 is passed on. The kernel gets the base twice, as an argument
  // and as entry 0 of the table.
  return halveRepeatedly<PyramidLevel>(w, base, width, height, 0, numLevels, pyramid, [&](PyramidLevel* table) {
    *funcResult = kernel(base.data, width, height, numLevels, table);
  });
}

template <class T>
Status createV2(const Wrapper& w, PyramidKernelV2<T>* kernel, In<T> base, uint32_t width, uint32_t height,
                uint32_t stride, uint32_t numLevels, Out<PyramidLevelRecord> pyramid, int32_t* funcResult) {
  return halveRepeatedly<PyramidLevelV2>(
      w, base, width, height, stride, numLevels, pyramid,
      [&](PyramidLevelV2* table) { *funcResult = kernel(base.data, width, height, stride, numLevels, table); });
}

// The input records give the levels' geometry, and the output records their buffers.
Status createV3(const Wrapper& w, GaussianPyramidKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                uint32_t stride, uint32_t numLevels, uint32_t scale, In<PyramidLevelRecord> geometry,
                Out<PyramidLevelRecord> pyramid, uint32_t* funcResult) {
  if (anyNull(src, geometry, pyramid)) return w.badArgument();
  if (!holds(plane(src, width, height, stride))) return w.badArgument();
  if (Count(geometry.length) + 1 != numLevels) return w.badArgument();
  if (pyramid.length != geometry.length) return w.badArgument();
  for (uint32_t i = 0; i < pyramid.length; ++i) {
    PyramidLevelRecord& level = pyramid.data[i];
    // The buffer pointer is kept while width, height and stride are replaced, so whatever sizes
    // the caller had put into the output records are lost. The check below needs the merged
    // record, as neither input has both parts.
    level = {level.ptr, geometry.data[i].width, geometry.data[i].height, geometry.data[i].stride};
    if (!coversLevel<uint8_t>(level, level.width, level.height, level.stride)) return w.badArgument();
  }
  // Entry 0 stays blank here, since the kernel gets the source image through its own arguments. It
  // still has to exist, so that level i is at entry i.
  return runOnLevels(w, PyramidLevelV2{}, pyramid, [&](PyramidLevelV2* table) {
    *funcResult = kernel(src.data, width, height, stride, numLevels, PyramidScale(scale), table);
  });
}

template <class Gradient>
Status gradients(const Wrapper& w, GradientPyramidKernel* kernel, In<PyramidLevelRecord> images,
                 Out<PyramidLevelRecord> dx, Out<PyramidLevelRecord> dy, uint32_t numLevels, int32_t* funcResult) {
  if (anyNull(images, dx, dy)) return w.badArgument();
  if (images.length != numLevels) return w.badArgument();
  if (dx.length != numLevels) return w.badArgument();
  if (dy.length != numLevels) return w.badArgument();
  if (!coversLevels<PyramidLevel>(images)) return w.badArgument();
  // The images set the size of the gradients: at each level, dx and dy must both cover the width
  // and height of the image.
  for (uint32_t i = 0; i < numLevels; ++i) {
    const uint32_t width = images.data[i].width, height = images.data[i].height;
    if (!coversLevel<Gradient>(dx.data[i], width, height)) return w.badArgument();
    if (!coversLevel<Gradient>(dy.data[i], width, height)) return w.badArgument();
  }

  HeapArray<PyramidLevel> tables;
  // One allocation holds the three tables back to back. With 4 levels there are 12 entries: images
  // at 0 to 3, dx at 4 to 7 and dy at 8 to 11.
  if (!tables.allocate(3 * numLevels)) return w.mallocFailure();
  PyramidLevel *imageTable = tables.data(), *dxTable = imageTable + numLevels, *dyTable = dxTable + numLevels;
  fillLevels(imageTable, images);
  fillLevels(dxTable, dx);
  fillLevels(dyTable, dy);
  w.run([&] { *funcResult = kernel(imageTable, dxTable, dyTable, numLevels); });
  // The image records are input, so only dx and dy get their sizes back.
  copySizes(dxTable, dx);
  copySizes(dyTable, dy);
  return StatusOk;
}

}  // namespace

ORV_WRAP(orvPyramidCreateu8Z, Method, create, orvPyramidCreateu8);
ORV_WRAP(orvPyramidCreatef32Z, Method, create, orvPyramidCreatef32);
ORV_WRAP(orvPyramidCreateu8_v2Z, Method, createV2, orvPyramidCreateu8_v2);
ORV_WRAP(orvPyramidCreatef32_v2Z, Method, createV2, orvPyramidCreatef32_v2);
ORV_WRAP(orvPyramidCreateu8_v3Z, Method, createV3, orvPyramidCreateu8_v3);

// The element type must be written out because no parameter of `gradients` depends on it. It is
// used only to check the sizes of the buffers, as the three kernels have the same signature.
ORV_WRAP(orvPyramidSobelGradientCreatei8Z, Method, gradients<int8_t>, orvPyramidSobelGradientCreatei8);
ORV_WRAP(orvPyramidSobelGradientCreatei16Z, Method, gradients<int16_t>, orvPyramidSobelGradientCreatei16);
ORV_WRAP(orvPyramidSobelGradientCreatef32Z, Method, gradients<float>, orvPyramidSobelGradientCreatef32);

// The caller owns the memory of its pyramids.
ORV_IMPLEMENT(orvPyramidAllocateZ) = doNothing;
// Deleting frees nothing, to match an allocation that reserves nothing.
ORV_IMPLEMENT(orvPyramidDeleteZ) = doNothing;

}  // namespace orv
